#pragma once

#include "toolkit/controls/layout_scale.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/system/native_ptr.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TControl;
class TMainMenu;

// A top-level window with a menu bar over a client area that scrolls
// automatically when it is smaller than the controls placed on it.
class TForm : public TComponent {
public:
    TNotifyEvent OnCreate;
    // Once when the complete form is first shown, then at every change of
    // the client area's size while it shows.
    TNotifyEvent OnResize;
    // Once the window has closed, by Close or by the user. The application
    // sets it on its main form, whose closing ends it.
    TNotifyEvent OnClosed;

    TForm();
    ~TForm() override;

    // The client area's width in device pixels, less the vertical scroll bar when that shows.
    int ClientWidth() const;
    // Resizes the window so that its client area is this wide, or as near as
    // the device-pixel ratio lets it come.
    void SetClientWidth(int width);

    // The outer bounds in device pixels, frame, caption and menu bar included.
    void SetBounds(int left, int top, int width, int height) { outerBounds_ = {left, top, left + width, top + height}; }
    void SetCaption(const String& caption);
    // The font of the form and its controls, its height given for the layout's
    // screen; kept, so that the form can be laid out again for another.
    void SetFont(const String& family, int pixelHeight);
    void SetMenu(TMainMenu* menu);
    void Close();

    const TLayoutScale& Scale() const { return *scale_; }

    // Called once the form and all its components are built: places the
    // window, fixes the scroll range and the tab order, and runs OnCreate.
    void Complete();

    // Has the variable that names the form now, as the one CreateForm
    // stores it in, cleared as the form goes, unless it names another form
    // by then: it never names a form that is gone.
    template <class Form>
    void ClearOnDestroy(Form*& reference) {
        clearReference_ = [&reference, named = reference] {
            if (reference == named) reference = nullptr;
        };
    }

    // The platform's own window, behind this form.
    struct Native;
    Native& Handle() const { return *native_; }

private:
    friend class TControl;

    // The controls that Tab goes through, in its order.
    std::vector<TControl*> TabStops() const;
    // The bottom right corner of the controls' bounds.
    TPoint Extent() const;

    // What the platform reports when the form's window comes to stand on a
    // screen of another density: its logical dots per inch and device-pixel
    // ratio, with the outer bounds the platform asks the window to take
    // there, if it asks for any. The form is laid out afresh from its layout,
    // as when it loaded, and then redrawn once through OnResize; a report of
    // the density it has already changes nothing.
    void DensityChanged(double logicalDotsPerInch, double devicePixelRatio, std::optional<TRect> outerBounds);

    // What the platform does for Complete: places the window at its outer
    // bounds; has Tab go through these controls in this order; gives the
    // focus to this control when the form is first shown; and lets the
    // client area scroll over the controls' extent, from its origin to that
    // corner.
    void ShowBounds();
    // The font, its height in logical pixels, on the form and every control in controls_.
    void ShowFont(const String& family, int pixelHeight);
    void ShowTabOrder(const std::vector<TControl*>& stops);
    void ShowFirstFocus(TControl& control);
    void ShowExtent(TPoint corner);
    // Handles at once what laying the form out again set in train, such as
    // its scroll bars showing, and reports the client area's size then, which
    // a new device-pixel ratio changes even where the window keeps its own.
    void SettleLayout();
    // One try of SetClientWidth: resizes the window by what the client area
    // lacks of this width now, and lets the platform settle it.
    void ResizeClientTowards(int width);
    // What the platform reports: the window has closed, by Close or by the
    // user; it shows on the screen, not minimised (as often as it likes);
    // the client area's size in device pixels, whenever it may have changed
    // and the platform has settled it.
    void Closed();
    void Shown();
    void ClientResized(int width, int height);
    // Delivers OnResize if the form is complete and shown, and not being laid
    // out again, at a size it has not been delivered for.
    void DeliverResize();

    // The controls in the order they were made, each until it goes.
    std::vector<TControl*> controls_;
    std::unique_ptr<TLayoutScale> scale_;
    NativePtr<Native> native_;
    TRect outerBounds_;
    String fontFamily_;
    int fontHeight_ = 0;
    bool complete_ = false;
    bool shown_ = false;
    // The client area's size as last reported, and as OnResize last went out for; none is negative.
    TPoint clientSize_{-1, -1};
    TPoint resizedAt_{-1, -1};
    // Set while DensityChanged lays the form out, when no handler runs.
    bool layingOut_ = false;
    std::function<void()> clearReference_;
};

// What a turn of the mouse wheel over a form moves, and how far, for a
// platform that reports the wheel rather than scrolling the form on it
// itself. The wheel scrolls the client area up and down; tilted, or turned
// with Shift held, sideways. Over a scroll bar control it is the control's,
// a line of it a notch, as the control's arrows step. A notch is Notch
// units; a wheel that sends fewer moves that part of a notch, the parts
// carried until they make a whole line or page. A turn the other way, or of
// another thing, starts afresh.
enum class TWheelTarget { ClientUpDown, ClientSideways, ScrollBar };

struct TWheelTurn {
    // Above 0 when turned away from the user, or tilted to the right.
    int delta = 0;
    bool tilted = false;
    bool shift = false;
    // Whether the pointer is over a scroll bar control.
    bool overScrollBar = false;
};

// How far a notch scrolls the client area, as the platform's settings have
// it: so many lines up and down, so many columns sideways, or a page where
// they say TWheelScroll::Page; 0 scrolls nothing.
struct TWheelSettings {
    int lines = 0;
    int columns = 0;
};

// Towards the end (down, right, Max) where above 0; one of the two is 0.
struct TWheelMove {
    TWheelTarget target = TWheelTarget::ClientUpDown;
    int lines = 0;
    int pages = 0;

    friend bool operator==(const TWheelMove&, const TWheelMove&) = default;
};

class TWheelScroll {
public:
    static constexpr int Notch = 120;
    static constexpr int Page = -1;

    TWheelMove Turned(const TWheelTurn& turn, const TWheelSettings& settings);

private:
    TWheelTarget target_ = TWheelTarget::ClientUpDown;
    // Units turned, times the lines or pages a notch moves, short of a whole one.
    long long carried_ = 0;
};
