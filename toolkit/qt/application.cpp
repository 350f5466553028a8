// The application over QApplication, which brings the event loop, the
// window icon and the desktop entry by which a desktop matches the program's
// windows to it. SIGTERM and SIGINT close the main form, as its close button
// does (termination_signals.h).

#include "toolkit/application/application.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>

TApplication::TApplication(int& argc, char** argv, TProgramIdentity identity)
    : identity_(std::move(identity)),
      native_(MakeNative<Native>(argc, argv,
                                       [this] {
                                           if (TForm* main = MainForm()) main->Close();
                                           else Terminate();
                                       })),
      title_(TitleFromExecutable(FromQString(QCoreApplication::applicationFilePath()))) {
    Application = this;
    QApplication& qt = native_->qt;
    // Only closing the main form ends the program.
    qt.setQuitOnLastWindowClosed(false);
    qt.setApplicationName(ToQString(title_));
    qt.setWindowIcon(QIcon(ToQString(u":/" + identity_.IconResource)));
    QGuiApplication::setDesktopFileName(ToQString(identity_.DesktopEntry));
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        Widget(*main).show();
        Widget(*main).activateWindow();
    }
    native_->qt.exec();
}

void TApplication::Terminate() {
    QMetaObject::invokeMethod(&native_->qt, &QCoreApplication::quit, Qt::QueuedConnection);
}
