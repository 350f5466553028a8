#pragma once

#include "toolkit/controls/control.h"

// A one-line edit box. OnChange comes synchronously with every change of the
// text, whether the user made it or the program, inside the call that made
// it; setting the text it already holds changes nothing and says nothing,
// so the caret stays where it is. Its whole text is selected when it takes
// the focus from the keyboard.
class TEdit : public TControl {
public:
    TNotifyEvent OnChange;

    explicit TEdit(TForm& owner);

    String Text() const;
    void SetText(const String& text);
    void SelectAll();

private:
    // The platform's own edit box on the form, which reports to TextChanged.
    static NativePtr<Native> CreateHandle(TForm& owner, TEdit& edit);
    // What the platform reports of its control's text whenever that may
    // have changed, by the user or by ShowText. Some platforms signal edits
    // that leave the text as it was, such as inserting nothing; those are no
    // change.
    void TextChanged(const String& text);
    // Puts the text into the platform's own control, which may or may not
    // report it back.
    void ShowText(const String& text);

    String notifiedText_;
};
