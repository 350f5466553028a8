#pragma once

#include "toolkit/system/exception.h"
#include "toolkit/system/string.h"

// Raised for a text that StrToInt rejects; the message names the text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Accepts leading spaces, at most one sign, then decimal digits within the
// signed 32-bit range or a hexadecimal number introduced by "$", "x", "X",
// "0x" or "0X" of at most 8 significant digits, read as a 32-bit pattern.
// Nothing may follow. Raises EConvertError on anything else.
int StrToInt(const String& text);

// Plain decimal text.
String IntToStr(int value);
