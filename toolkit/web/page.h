#pragma once

// The page: the JavaScript of page.js and the page_*.js beside it, which
// make and change the DOM elements behind the components and report what the
// user does there. Elements are known by number; texts pass as UTF-16 with
// their length.

#include "toolkit/system/string.h"

#include <cstdint>

// The kinds of control the page makes, as page.js numbers them.
enum class PageControl : int { Picture, Caption, EditBox, ScrollBar };

// What the user asked of a control, as page.js numbers it: a typed text; a
// scroll bar's arrow or page area pressed; its thumb dragged, its left edge
// the value along a travel of the extent, both in device pixels; a key, the
// value, numbered as TNavigationKey.
enum class PageRequest : int { Input, LineLeft, LineRight, PageLeft, PageRight, Thumb, Key };

extern "C" {
// The form, a window on the page, hidden until shown; its client area reports
// each change of size.
int PageCreateForm(void* native);
void PageShowForm(int form);
void PageHideForm(int form);
// In CSS pixels, the window's frame, title bar and menu bar included.
void PageSetWindowBounds(int form, double left, double top, double width, double height);
void PageSetCaption(int form, const char16_t* text, int length);
void PageSetFont(int form, const char16_t* family, int length, int pixels);
// In device pixels, less the client area's own scroll bars.
int PageClientWidth(int form);
int PageClientHeight(int form);
void PageSetClientWidth(int form, int width);
double PageDevicePixelRatio();
// The controls that Tab goes round, in its order.
void PageSetTabStops(int form, const int* stops, int count);
void PageFocus(int element, bool byKeyboard);
void PageRemove(int element);

// A control on the form's client area, reporting to native.
int PageCreateControl(int form, PageControl kind, void* native);
// In CSS pixels.
void PageSetBounds(int element, double left, double top, double width, double height);
void PageSetText(int element, const char16_t* text, int length);
// An edit box's whole text selected, without the focus.
void PageSelectAll(int element);
int PageTextLength(int element);
void PageCopyText(int element, char16_t* to);
void PageSetAccessibleName(int element, const char16_t* text, int length);
void PageSetAlignment(int element, int alignment);
void PageSetLabelFor(int label, int control);
void PageShowScrollBar(int element, int min, int max, int position);
// Asks for a repaint at the next frame, which the page asks native for.
void PageInvalidate(int element, void* native);
void PagePaint(int element, const std::uint32_t* pixels, int width, int height);

int PageCreateMenuBar();
// The form's menu bar, 0 for none.
void PageSetMenuBar(int form, int bar);
int PageAddMenu(int bar, const char16_t* caption, int length);
int PageAddCommand(int menu, const char16_t* caption, int length, void* native);

// One error box, modal, its OK with the focus; returns at once, the box
// showing until dismissed, which it reports.
void PageShowErrorBox(const char16_t* caption, int captionLength, const char16_t* text, int textLength);
// Keeps where the focus is now; gives it back there, if that is still on the page.
void PageKeepFocus();
void PageReturnFocus();
// Calls WebAfterEvents(native) once the events already waiting are handled.
void PageAfterEvents(void* native);
void PageShowEnded();
// The path of the program's script, as much of it as fits; its length.
int PageProgramPath(char16_t* to, int capacity);
int PageLowerCase(const char16_t* text, int length, char16_t* to, int capacity);

// What the page reports, each to the native object it was given.
void WebFormResized(void* form);
void WebControlRequest(void* control, PageRequest request, int value, int extent);
void WebPaint(void* control);
void WebMenuCommand(void* item);
void WebAfterEvents(void* application);
void WebErrorBoxClosed();
}

inline int Length(const String& text) { return static_cast<int>(text.size()); }

// The text an element shows: an edit box's, a label's.
inline String PageText(int element) {
    String text(static_cast<std::size_t>(PageTextLength(element)), u'\0');
    PageCopyText(element, text.data());
    return text;
}
