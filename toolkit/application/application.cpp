#include "toolkit/application/application.h"

#include "toolkit/application/delivery.h"
#include "toolkit/application/error_box.h"
#include "toolkit/application/exception.h"

#include <QFileInfo>
#include <QIcon>
#include <QMetaObject>

TApplication* Application = nullptr;

QString TitleFromExecutable(const QString& path) {
    const QString name = QFileInfo(path).fileName().section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv),
      title_(TitleFromExecutable(QCoreApplication::applicationFilePath())),
      terminationSignals_([this] {
          if (TForm* main = MainForm()) main->close();
          else Terminate();
      }) {
    Application = this;
    // Closing the main form ends the program, whatever other windows are open.
    qt_.setQuitOnLastWindowClosed(false);
    qt_.setApplicationName(title_);
    qt_.setWindowIcon(QIcon(QStringLiteral(":/MAINICON")));
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.Complete();
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->show();
        main->activateWindow();
    }
    qt_.exec();
}

void TApplication::Terminate() { QMetaObject::invokeMethod(&qt_, &QCoreApplication::quit, Qt::QueuedConnection); }

void TApplication::ShowException(const std::exception& error) {
    QWidget* parent = QApplication::activeWindow();
    const auto* own = dynamic_cast<const Exception*>(&error);
    ShowErrorBox(parent ? parent : MainForm(), title_, own ? own->Message() : QString::fromUtf8(error.what()));
}
