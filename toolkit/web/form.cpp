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

// The browser window's title is the document's.
void TForm::SetCaption(const String& caption) { PageSetTitle(caption.data(), Length(caption)); }

void TForm::SetFont(const String& family, int pixelHeight) {
    PageSetFont(native_->element, family.data(), Length(family), scale_->FontPixelHeight(pixelHeight));
}

// F10 goes to the menu bar, as on most desktops; the menus have no access keys.
void TForm::SetMenu(TMainMenu* menu) { PageSetMenuBar(native_->element, menu ? menu->Handle().element : 0); }

void TForm::Close() {
    PageHideForm(native_->element);
    Closed();
}

// The browser window is the client area: the outer bounds place nothing.
void TForm::ShowBounds() {}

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

extern "C" EMSCRIPTEN_KEEPALIVE void WebFormResized(void* form) {
    static_cast<TForm::Native*>(form)->ReportClientSize();
}
