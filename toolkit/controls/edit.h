#pragma once

#include "toolkit/controls/control.h"

// A one-line edit box. OnChange comes synchronously with every change of the
// text, whether the user made it or the program, inside the call that made
// it; setting the text it already holds changes nothing and says nothing.
// Its whole text is selected when it takes the focus from the keyboard.
class TEdit : public TControl {
public:
    TNotifyEvent OnChange;

    explicit TEdit(TForm& owner);

    String Text() const;
    void SetText(const String& text);

private:
    // Some platforms signal edits that leave the text as it was, such as
    // inserting nothing; those are no change.
    void TextChanged(const String& text);

    String notifiedText_;
};
