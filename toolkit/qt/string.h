#pragma once

#include "toolkit/system/string.h"

#include <QString>

// Qt's strings are UTF-16 too: these copy, unchanged.
inline QString ToQString(const String& text) { return QString::fromStdU16String(text); }
inline String FromQString(const QString& text) { return text.toStdU16String(); }
