#include "toolkit/application/application.h"
#include "window/main_form.h"

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    application.Run();
    return 0;
}
