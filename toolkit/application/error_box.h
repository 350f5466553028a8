#pragma once

#include "toolkit/system/string.h"

class TForm;

// The message as the error box shows it: a full stop is added unless the
// message is empty or already ends in a character that sorts at or before '.'.
String ErrorBoxText(const String& message);

// The platform's error box: modal, with the stop icon, the caption, the text
// and one OK button, over the window that is active, else over the owner
// given, if any. Returns once dismissed.
void ShowErrorBox(const TForm* owner, const String& caption, const String& text);
