#include "toolkit/qt/string.h"

String LowerCase(const String& text) { return FromQString(ToQString(text).toLower()); }
