/*
 * Decodes UTF-8 one character at a time and appends one or two UTF-16 units; the input must be
 * well formed.
 */
#pragma once

#include "toolkit/system/string.h"

#include <string_view>

// UTF-8 text, as tables of cases are written, in the controls' UTF-16.
inline String Utf16(std::string_view utf8) {
    String out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[at])); };
        const char32_t lead = byte(i);
        const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask keeps the lead byte's payload: e2 82 ac has length 3, so 0xe2 & 0x0f is 2, and
        // the loop builds 0x20ac.
        char32_t code = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int k = 1; k < length; ++k) code = code << 6 | (byte(i + static_cast<std::size_t>(k)) & 0x3f);
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // U+1F600 leaves 0xf600, giving the pair d83d, de00.
            out.push_back(static_cast<char16_t>(0xd800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + ((code - 0x10000) & 0x3ff)));
        }
        i += static_cast<std::size_t>(length);
    }
    return out;
}
