#pragma once

#include "toolkit/controls/control.h"

#include <QLabel>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A caption at the top of its box.
class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(TForm& owner) : TControl(owner) { SetAlignment(taLeftJustify); }

    void SetCaption(const QString& caption) { setText(caption); }
    void SetAlignment(TAlignment alignment);
    // The control this label names, for assistive technology.
    void SetFocusControl(QWidget* control) { setBuddy(control); }
};
