#pragma once

#include <string>

// Text as the controls hold it: UTF-16, as on the platforms' own windows.
using String = std::u16string;

// The same text in UTF-8, for std::exception::what() and the like. A lone
// surrogate becomes U+FFFD.
std::string ToUtf8(const String& text);

// Every letter in lower case, by the platform's own rules.
String LowerCase(const String& text);
