#pragma once

#include "toolkit/controls/control.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A caption at the top of its box, left-justified unless told.
class TLabel : public TControl {
public:
    explicit TLabel(TForm& owner);

    String Caption() const;
    void SetCaption(const String& caption);
    void SetAlignment(TAlignment alignment);
    // The control this label names, for assistive technology.
    void SetFocusControl(TControl* control);

private:
    static NativePtr<Native> CreateHandle(TForm& owner, TLabel& label);
};
