#include "toolkit/controls/form.h"

#include "toolkit/application/delivery.h"
#include "toolkit/web/native.h"

#include <emscripten.h>

namespace {

// CSS pixels are the layout's: 96 to the inch.
constexpr double CssDotsPerInch = 96;

}  // namespace

TForm::TForm()
    : TComponent(nullptr),
      scale_(std::make_unique<TLayoutScale>(CssDotsPerInch, PageDevicePixelRatio())),
      native_(std::make_unique<Native>(*this)) {}

// The controls go first, while the element they stand on is still there.
TForm::~TForm() { DestroyComponents(); }

int TForm::ClientWidth() const { return PageClientWidth(native_->element); }

// The page lays the form out at once, scroll bars included: one try is enough.
void TForm::SetClientWidth(int width) {
    PageSetClientWidth(native_->element, width);
    WebFormResized(native_.get());
}

// The browser window's title is the document's.
void TForm::SetCaption(const String& caption) { PageSetTitle(caption.data(), Length(caption)); }

void TForm::SetFont(const String& family, int pixelHeight) {
    PageSetFont(native_->element, family.data(), Length(family), scale_->FontPixelHeight(pixelHeight));
}

// F10 goes to the menu bar, as on most desktops; the menus have no access keys.
void TForm::SetMenu(TMainMenu* menu) { PageSetMenuBar(native_->element, menu ? menu->Handle().element : 0); }

// Closing the main form ends the program.
void TForm::Close() {
    PageHideForm(native_->element);
    native_->shown = false;
    if (Application && Application->MainForm() == this) Application->Terminate();
}

// The browser window is the client area: the outer bounds place nothing.
void TForm::Complete() {
    std::vector<int> stops;
    for (const TControl* stop : TabStops()) stops.push_back(stop->Handle().element);
    PageSetTabStops(native_->element, stops.data(), static_cast<int>(stops.size()));
    native_->firstStop = stops.empty() ? 0 : stops.front();
    native_->complete = true;
    Deliver(OnCreate, this);
}

// An edit box takes the focus with its text selected, as from the keyboard.
void TForm::Native::Show() {
    PageShowForm(element);
    shown = true;
    if (firstStop) PageFocus(firstStop, true);
    WebFormResized(this);
}

// Every change of the client area's size, once the form is shown.
extern "C" EMSCRIPTEN_KEEPALIVE void WebFormResized(void* form) {
    auto& native = *static_cast<TForm::Native*>(form);
    if (!native.complete || !native.shown) return;
    const int width = PageClientWidth(native.element);
    const int height = PageClientHeight(native.element);
    if (width == native.width && height == native.height) return;
    native.width = width;
    native.height = height;
    Deliver(native.form.OnResize, &native.form);
}
