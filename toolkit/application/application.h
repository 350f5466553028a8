#pragma once

#include "toolkit/application/termination_signals.h"
#include "toolkit/controls/form.h"

#include <QApplication>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

// The application object: owns the Qt application and the forms, runs the
// message loop and reports exceptions that escape event handlers.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a form, stores it in reference and completes it, which runs its
    // OnCreate. The first form created becomes the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main form and takes events until the application is told to end.
    void Run();
    // Ends the message loop once the events already waiting have been handled.
    void Terminate();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const QString& Title() const { return title_; }
    void ShowException(const std::exception& error);

private:
    void Adopt(std::unique_ptr<TForm> form);

    QApplication qt_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    // SIGTERM and SIGINT close the main form, as its close button does.
    TerminationSignals terminationSignals_;
};

extern TApplication* Application;

// The title an application takes from its executable: the file name up to
// its first dot, every letter after the first in lower case.
QString TitleFromExecutable(const QString& path);
