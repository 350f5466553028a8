#pragma once

#include "toolkit/controls/control.h"

#include <QLineEdit>

// A one-line edit box. OnChange comes synchronously with every change of the
// text, whether the user made it or the program, inside the call that made
// it; setting the text it already holds changes nothing and says nothing.
class TEdit : public TControl<QLineEdit> {
public:
    TNotifyEvent OnChange;

    explicit TEdit(TForm& owner);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

private:
    void TextChanged(const QString& text);

    // Qt also signals some edits that leave the text as it was, such as
    // inserting nothing; those are no change.
    QString notifiedText_;
};
