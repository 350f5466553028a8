#include "toolkit/application/application.h"
#include "window/main_form.h"
#include "window/program_identity.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv, ProgramIdentity);
    application.CreateForm(Form1);
    application.Run();
    return 0;
}
