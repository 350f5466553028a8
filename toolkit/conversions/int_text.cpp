#include "toolkit/conversions/int_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

constexpr std::int64_t LargestMagnitude = 2147483648;  // of a negative value
constexpr int MaxHexDigits = 8;

std::optional<int> HexDigitValue(char16_t u) {
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return std::nullopt;
}

// Digits of text from position `from` to its end, as a 32-bit pattern.
std::optional<std::uint32_t> ParseHex(const String& text, std::size_t from) {
    if (from == text.size()) return std::nullopt;
    std::uint32_t value = 0;
    int significant = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const std::optional<int> digit = HexDigitValue(text[i]);
        if (!digit) return std::nullopt;
        if (value != 0 || *digit != 0) ++significant;
        if (significant > MaxHexDigits) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(*digit);
    }
    return value;
}

// Decimal digits of text from position `from` to its end, as a magnitude no
// larger than that of the most negative 32-bit value.
std::optional<std::int64_t> ParseDecimal(const String& text, std::size_t from) {
    if (from == text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u < u'0' || u > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > LargestMagnitude) return std::nullopt;
    }
    return magnitude;
}

std::optional<int> ParseInteger(const String& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    std::optional<std::size_t> hexFrom;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        hexFrom = i + 1;
    else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexFrom = i + 2;
    if (hexFrom) {
        const std::optional<std::uint32_t> pattern = ParseHex(text, *hexFrom);
        if (!pattern) return std::nullopt;
        // Negation wraps like the pattern itself: "-$80000000" is the most negative value.
        return static_cast<int>(negative ? 0u - *pattern : *pattern);
    }

    const std::optional<std::int64_t> magnitude = ParseDecimal(text, i);
    if (!magnitude || (!negative && *magnitude == LargestMagnitude)) return std::nullopt;
    return static_cast<int>(negative ? -*magnitude : *magnitude);
}

}  // namespace

int StrToInt(const String& text) {
    const std::optional<int> value = ParseInteger(text);
    if (!value) throw EConvertError(u"'" + text + u"' is not a valid integer value");
    return *value;
}

String IntToStr(int value) {
    const std::string digits = std::to_string(value);
    return String(digits.begin(), digits.end());
}
