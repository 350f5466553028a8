#pragma once

#include "toolkit/controls/layout_scale.h"
#include "toolkit/graphics/geometry.h"
#include "toolkit/system/native_ptr.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

#include <functional>
#include <memory>
#include <vector>

class TApplication;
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
    // The font of the form and its controls, its height given for the layout's screen.
    void SetFont(const String& family, int pixelHeight);
    void SetMenu(TMainMenu* menu);
    void Close();

    const TLayoutScale& Scale() const { return *scale_; }

    // Called once the form and all its components are built: places the
    // window, fixes the scroll range and the tab order, and runs OnCreate.
    void Complete();

    // The platform's own window, behind this form.
    struct Native;
    Native& Handle() const { return *native_; }

protected:
    template <class Form>
    TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
        Form* form = static_cast<Form*>(this);
        return [form, handler](TObject* sender) { (form->*handler)(sender); };
    }

private:
    friend class TApplication;
    friend class TControl;

    // The controls that Tab goes through, in its order.
    std::vector<TControl*> TabStops() const;

    // What the platform does for Complete: places the window at its outer
    // bounds; has Tab go through these controls in this order; gives the
    // focus to this control when the form is first shown; and lets the
    // client area scroll over the controls' extent, from its origin to that
    // corner.
    void ShowBounds();
    void ShowTabOrder(const std::vector<TControl*>& stops);
    void ShowFirstFocus(TControl& control);
    void ShowExtent(TPoint corner);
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
    // Delivers OnResize if the form is complete and shown, at a size it has not been delivered for.
    void DeliverResize();

    // The controls in the order they were made.
    std::vector<TControl*> controls_;
    std::unique_ptr<TLayoutScale> scale_;
    NativePtr<Native> native_;
    TRect outerBounds_;
    bool complete_ = false;
    bool shown_ = false;
    // The client area's size as last reported, and as OnResize last went out for; none is negative.
    TPoint clientSize_{-1, -1};
    TPoint resizedAt_{-1, -1};
    // Set by the application on its main form: closing that ends it.
    std::function<void()> afterClose_;
};
