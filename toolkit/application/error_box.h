#pragma once

#include "toolkit/system/string.h"

// The message as the error box shows it: a full stop is added unless the
// message is empty or already ends in a character that sorts at or before '.'.
String ErrorBoxText(const String& message);
