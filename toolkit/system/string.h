#pragma once

#include <string>
#include <string_view>

// Text as the controls hold it: UTF-16, as on the platforms' own windows.
using String = std::u16string;

// The same text in UTF-8, for std::exception::what() and the like. A lone
// surrogate becomes U+FFFD.
std::string ToUtf8(const String& text);
// UTF-8 text, such as a std::exception's what(), in UTF-16. Each byte
// sequence that is not UTF-8 becomes U+FFFD.
String FromUtf8(std::string_view text);

// Every letter in lower case, by the platform's own rules.
String LowerCase(const String& text);
