#include "toolkit/application/application.h"

#include "toolkit/application/exception.h"
#include "toolkit/qt/error_box.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>

TApplication::TApplication(int& argc, char** argv)
    : native_(std::make_unique<Native>(argc, argv,
                                       [this] {
                                           if (TForm* main = MainForm()) main->Close();
                                           else Terminate();
                                       })),
      title_(TitleFromExecutable(FromQString(QCoreApplication::applicationFilePath()))) {
    Application = this;
    QApplication& qt = native_->qt;
    // Closing the main form ends the program, whatever other windows are open.
    qt.setQuitOnLastWindowClosed(false);
    qt.setApplicationName(ToQString(title_));
    qt.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
    // Desktops match the program's windows to its installed entry by this
    // name; on Wayland it is the only way.
    QGuiApplication::setDesktopFileName(QStringLiteral(HILBERT_DESKTOP_ENTRY));
}

// The forms go first, while the platform's application they stand on is there.
TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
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

void TApplication::ShowException(const std::exception& error) {
    QWidget* parent = QApplication::activeWindow();
    if (!parent && MainForm()) parent = &Widget(*MainForm());
    ShowErrorBox(parent, title_, MessageOf(error));
}
