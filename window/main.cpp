#include "toolkit/application/application.h"
#include "window/main_form.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    // Desktops match the program's windows to its installed entry by this
    // name; on Wayland it is the only way.
    QGuiApplication::setDesktopFileName(QStringLiteral(HILBERT_DESKTOP_ENTRY));
    TApplication application(argc, argv);
    application.CreateForm(Form1);
    application.Run();
    return 0;
}
