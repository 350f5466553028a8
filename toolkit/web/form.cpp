// The form: a window on the page (page_form.js, page_window.js), placed in
// CSS pixels, its client area measured in device pixels, Tab kept to its
// order by the page.

#include "toolkit/controls/form.h"

#include "toolkit/web/native.h"

#include <emscripten.h>

namespace {

// CSS pixels are the layout's: 96 to the inch.
constexpr double CssDotsPerInch = 96;

}  // namespace

TForm::TForm()
    : TComponent(nullptr),
      scale_(std::make_unique<TLayoutScale>(CssDotsPerInch, PageDevicePixelRatio())),
      native_(MakeNative<Native>(*this)) {}

int TForm::ClientWidth() const { return PageClientWidth(native_->element); }

// The page lays the form out at once, scroll bars included: one try is enough.
void TForm::ResizeClientTowards(int width) {
    PageSetClientWidth(native_->element, width);
    native_->ReportClientSize();
}

// The page lays the form out as soon as it is asked for its size.
void TForm::SettleLayout() { native_->ReportClientSize(); }

// The window's title bar shows it, and so does the browser's tab.
void TForm::SetCaption(const String& caption) { PageSetCaption(native_->element, caption.data(), Length(caption)); }

void TForm::ShowFont(const String& family, int pixelHeight) {
    PageSetFont(native_->element, family.data(), Length(family), pixelHeight);
}

// F10 goes to the menu bar, as on most desktops; the menus have no access keys.
void TForm::SetMenu(TMainMenu* menu) { PageSetMenuBar(native_->element, menu ? menu->Handle().element : 0); }

void TForm::Close() {
    PageHideForm(native_->element);
    Closed();
}

// The window stands on the page at its outer bounds, scaled as the controls
// are, in CSS pixels; the page keeps it inside the browser window.
void TForm::ShowBounds() {
    const TRect device = scale_->ControlBounds(outerBounds_);
    const double ratio = scale_->DevicePixelRatio();
    PageSetWindowBounds(native_->element, device.Left / ratio, device.Top / ratio, (device.Right - device.Left) / ratio,
                        (device.Bottom - device.Top) / ratio);
}

// The page takes the whole order at once, and keeps Tab to it.
void TForm::ShowTabOrder(const std::vector<TControl*>& stops) {
    std::vector<int> elements;
    for (const TControl* stop : stops) elements.push_back(stop->Handle().element);
    PageSetTabStops(native_->element, elements.data(), static_cast<int>(elements.size()));
}

void TForm::ShowFirstFocus(TControl& control) { native_->firstStop = control.Handle().element; }

// The client area scrolls over its elements by itself.
void TForm::ShowExtent(TPoint) {}

// An edit box takes the focus with its text selected, as from the keyboard.
void TForm::Native::Show() {
    PageShowForm(element);
    if (firstStop) PageFocus(firstStop, true);
    ReportClientSize();
    form.Shown();
}

void TForm::Native::ReportClientSize() { form.ClientResized(PageClientWidth(element), PageClientHeight(element)); }

void TForm::Native::DensityChanged() { form.DensityChanged(CssDotsPerInch, PageDevicePixelRatio(), std::nullopt); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebFormResized(void* form) {
    static_cast<TForm::Native*>(form)->ReportClientSize();
}
extern "C" EMSCRIPTEN_KEEPALIVE void WebDensityChanged(void* form) { static_cast<TForm::Native*>(form)->DensityChanged(); }
