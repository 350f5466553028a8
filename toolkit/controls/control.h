#pragma once

#include "toolkit/graphics/geometry.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

#include <memory>

class TForm;

// A window of the platform's placed on a form's client area at a fixed
// position and size.
class TControl : public TComponent {
public:
    ~TControl() override;

    // In device pixels.
    int Width() const { return bounds_.Right - bounds_.Left; }
    int Height() const { return bounds_.Bottom - bounds_.Top; }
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
    // The native window is the derived control's, made for it.
    TControl(TForm& owner, std::unique_ptr<Native> native);
    // Called once SetBounds has given the control its size.
    virtual void Resized() {}

private:
    TForm& owner_;
    std::unique_ptr<Native> native_;
    TRect bounds_;
    int tabOrder_ = -1;
};
