// Every text StrToInt accepts gives the value its rules define, every text
// it rejects raises the conversion error naming that text, and nothing else
// happens. The rules are restated here in another way, as a pattern and the
// C library's conversions, to compare with.

#include "toolkit/conversions/int_text.h"
#include "toolkit/qt/string.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

std::optional<int> ByTheRules(const String& text) {
    for (char16_t c : text)
        if (c > 127) return std::nullopt;
    static const std::regex pattern("^ *([+-]?)(?:(\\$|x|X|0x|0X)([0-9A-Fa-f]+)|([0-9]+))$");
    std::smatch match;
    const std::string ascii = ToUtf8(text);
    if (!std::regex_match(ascii, match, pattern)) return std::nullopt;
    const bool negative = match[1] == "-";
    if (match[2].matched) {
        const std::string digits = match[3].str();
        const std::size_t first = digits.find_first_not_of('0');
        if (first != std::string::npos && digits.size() - first > 8) return std::nullopt;
        const auto pattern32 = static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
        return static_cast<int>(negative ? 0u - pattern32 : pattern32);
    }
    const std::string digits = match[4].str();
    const std::size_t first = digits.find_first_not_of('0');
    if (first != std::string::npos && digits.size() - first > 10) return std::nullopt;
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, 10);
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const String text =
        FromQString(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const std::optional<int> expected = ByTheRules(text);
    try {
        const int value = StrToInt(text);
        if (!expected || value != *expected) std::abort();
    } catch (const EConvertError& error) {
        if (expected) std::abort();
        if (error.Message() != u'\'' + text + u"' is not a valid integer value") std::abort();
    }
    return 0;
}
