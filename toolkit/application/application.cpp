#include "toolkit/application/application.h"

#include "toolkit/application/error_box.h"
#include "toolkit/system/delivery.h"
#include "toolkit/system/exception.h"

TApplication* Application = nullptr;

TApplication::Registrations::Registrations(const TProgramIdentity& identity) {
    SetExceptionSink([](TObject* sender, const std::exception& error) { Application->HandleException(sender, error); });
    SetProgramIdentity(&identity);
}

TApplication::Registrations::~Registrations() {
    SetProgramIdentity(nullptr);
    SetExceptionSink(nullptr);
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::ShowException(const std::exception& error) {
    ShowErrorBox(MainForm(), title_, ErrorBoxText(MessageOf(error)));
}

// Closing the main form ends the application, whatever other windows are open.
void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    if (&created == MainForm()) created.OnClosed = [this](TObject*) { Terminate(); };
    created.Complete();
}
