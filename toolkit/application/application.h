#pragma once

#include "toolkit/system/program_identity.h"
#include "toolkit/controls/form.h"
#include "toolkit/system/native_ptr.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

// The application object: owns the forms, runs the message loop and reports
// exceptions that escape event handlers.
class TApplication {
public:
    // Takes the exceptions that escape event handlers instead of the error box.
    std::function<void(TObject* sender, const std::exception& error)> OnException;

    TApplication(int& argc, char** argv, TProgramIdentity identity);
    // The forms go first, while the platform's application they stand on is there.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a form, stores it in reference, which the form clears as it
    // goes, and completes it, which runs its OnCreate. The first form created
    // becomes the main form.
    template <class Form>
    void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        form->ClearOnDestroy(reference);
        Adopt(std::move(form));
    }

    // Shows the main form and takes events until the application is told to end.
    void Run();
    // Ends the message loop once the events already waiting have been handled.
    void Terminate();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }
    const String& Title() const { return title_; }
    const TProgramIdentity& Identity() const { return identity_; }
    // An exception that escaped an event handler: to OnException if it is
    // set, else to the error box.
    void HandleException(TObject* sender, const std::exception& error) {
        if (OnException) OnException(sender, error);
        else ShowException(error);
    }
    // The error box, over the window that is active, else over the main form.
    void ShowException(const std::exception& error);

    // The platform's own application, behind this one.
    struct Native;
    Native& Handle() const { return *native_; }

private:
    // Has the exceptions that escape any handler come to the application,
    // and the platform's windows take its identity, while it lives; made as
    // soon as the identity is, before anything of the platform's.
    struct Registrations {
        explicit Registrations(const TProgramIdentity& identity);
        ~Registrations();
        Registrations(const Registrations&) = delete;
        Registrations& operator=(const Registrations&) = delete;
    };

    void Adopt(std::unique_ptr<TForm> form);

    TProgramIdentity identity_;
    Registrations registrations_{identity_};
    NativePtr<Native> native_;
    String title_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

// The title an application takes from its executable: the file name without
// its folder, up to its first dot, every letter after the first in lower case.
String TitleFromExecutable(const String& path);
