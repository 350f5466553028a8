// Lower case by Qt's own rules, its Unicode tables.

#include "toolkit/qt/string.h"

String LowerCase(const String& text) { return FromQString(ToQString(text).toLower()); }
