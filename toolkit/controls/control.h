#pragma once

#include "toolkit/graphics/geometry.h"
#include "toolkit/system/native_ptr.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

class TForm;

// A window of the platform's placed on a form's client area at a fixed
// position and size.
class TControl : public TComponent {
public:
    // Leaves the owner's controls, which go on without it.
    ~TControl() override;

    // In device pixels.
    int Width() const { return bounds_.Right - bounds_.Left; }
    int Height() const { return bounds_.Bottom - bounds_.Top; }
    // Where the control stands on the form's scrolled area, in device pixels.
    const TRect& BoundsRect() const { return bounds_; }
    // Bounds from the layout, scaled for the screen.
    void SetBounds(int left, int top, int width, int height);
    // The control's place in the order that Tab goes through the form's
    // controls; a control without one is passed over.
    void SetTabOrder(int order) { tabOrder_ = order; }
    int TabOrder() const { return tabOrder_; }
    // What assistive technology calls the control.
    void SetAccessibleName(const String& name);

    TForm& Owner() const { return owner_; }

    // The platform's own window, behind this control.
    struct Native;
    Native& Handle() const { return *native_; }

protected:
    // The native window is the derived control's, made for it by its
    // CreateHandle.
    TControl(TForm& owner, NativePtr<Native> native);
    // Called once SetBounds has given the control its size.
    virtual void Resized() {}

private:
    friend class TForm;

    // Bounds_ from the layout's bounds, for the form's scale now.
    void LayOut();
    // Moves the platform's window to BoundsRect(), wherever the form's
    // client area is scrolled to.
    void ShowBounds();

    TForm& owner_;
    NativePtr<Native> native_;
    TRect bounds_;
    // As the layout gives them, for the layout's screen.
    TRect layoutBounds_;
    int tabOrder_ = -1;
};
