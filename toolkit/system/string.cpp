#include "toolkit/system/string.h"

namespace {

constexpr char32_t Replacement = 0xfffd;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xd800 && unit <= 0xdbff; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xdc00 && unit <= 0xdfff; }

void AppendUtf8(std::string& out, char32_t code) {
    const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xc0 | code >> 6);
        byte(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        byte(0xe0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3f));
        byte(0x80 | (code & 0x3f));
    } else {
        byte(0xf0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3f));
        byte(0x80 | (code >> 6 & 0x3f));
        byte(0x80 | (code & 0x3f));
    }
}

void AppendUtf16(String& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        out.push_back(static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xdc00 + ((code - 0x10000) & 0x3ff)));
    }
}

}  // namespace

std::string ToUtf8(const String& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xd800) << 10) + (char32_t{text[i + 1]} - 0xdc00));
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

String FromUtf8(std::string_view text) {
    String out;
    out.reserve(text.size());
    const auto byte = [&text](std::size_t at) { return char32_t{static_cast<unsigned char>(text[at])}; };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t lead = byte(i);
        // The length a sequence has by its lead byte, and the least code it may hold.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        char32_t code = length == 1 ? lead : lead & (0x7f >> length);
        std::size_t taken = 1;
        for (; taken < length && i + taken < text.size() && (byte(i + taken) & 0xc0) == 0x80; ++taken)
            code = code << 6 | (byte(i + taken) & 0x3f);
        const bool whole = length > 0 && taken == length;
        const bool valid = length == 1 || (whole && code >= least && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff));
        AppendUtf16(out, valid ? code : Replacement);
        i += taken;
    }
    return out;
}
