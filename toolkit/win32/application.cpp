#include "toolkit/application/application.h"

#include "toolkit/win32/crash_report.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/show_command.h"
#include "toolkit/win32/string.h"

#include <commctrl.h>

// The application: COM on the program's thread for assistive technology, the
// report of a crash, and the message loop, whose IsDialogMessage gives Tab
// and Shift+Tab through each form's controls, as in a dialog box.

namespace {

String ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return FromWide(path.data(), length);
        path.resize(path.size() * 2);
    }
}

}  // namespace

TApplication::Native::Native() : com(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
    if (com)
        CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                         reinterpret_cast<void**>(&annotations));
    UseAnnotationService(annotations);
}

TApplication::Native::~Native() {
    UseAnnotationService(nullptr);
    if (annotations) annotations->Release();
    if (com) CoUninitialize();
}

TApplication::TApplication(int&, char**, TProgramIdentity identity)
    : identity_(std::move(identity)), native_(MakeNative<Native>()), title_(TitleFromExecutable(ExecutablePath())) {
    Application = this;
    ReportCrashes();
    // The controls of the version the manifest asks for.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(INITCOMMONCONTROLSEX);
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

// Tab and Shift+Tab go through the form's controls, as in a dialog box.
void ProcessMessage(MSG& message, const TForm* form) {
    if (form && IsDialogMessageW(Window(*form), &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void TApplication::Run() {
    const TForm* main = MainForm();
    if (main) ShowWindow(Window(*main), FormShowCommand(StartupShowCommand()));
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) ProcessMessage(message, main);
}

void TApplication::Terminate() { PostQuitMessage(0); }
