/*
 * Checks the conversion between UTF-16 and UTF-8: valid text must survive in both directions, and
 * malformed input must turn into U+FFFD, without failing or vanishing.
 */
#include "toolkit/system/string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8, WholeTextGoesBothWaysUnchanged) {
    // The explicit length 3 keeps the embedded null, at which the literal alone would end. The
    // last row holds the edges between encoded lengths, such as U+07FF in two bytes and U+0800 in
    // three.
    const struct {
        String utf16;
        std::string utf8;
    } cases[] = {
        {u"", ""},
        {u"Level 9", "Level 9"},
        {String(u"a\0b", 3), std::string("a\0b", 3)},
        {u"caf\u00e9", "caf\xc3\xa9"},
        {u"\u20ac", "\xe2\x82\xac"},
        {u"\U0001d11e", "\xf0\x9d\x84\x9e"},
        {u"\u007f\u0080\u07ff\u0800\uffff\U00010000\U0010ffff",
         "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.utf8;
    }
}

TEST(Utf8, WhatIsNotUtf8BecomesTheReplacementCharacter) {
    // How many replacements come out matters: E2 82 cut short by z gives one, but C0 C1 F5 FF give
    // four.
    const struct {
        const char* name;
        std::string utf8;
        String utf16;
    } cases[] = {
        {"lone continuation byte", "a\x80z", u"a\ufffdz"},
        {"lead bytes that no sequence has", "\xc0\xc1\xf5\xff", u"\ufffd\ufffd\ufffd\ufffd"},
        {"sequence cut short by a character", "\xe2\x82z", u"\ufffdz"},
        {"sequence cut short by the end", "z\xf0\x9d\x84", u"z\ufffd"},
        {"overlong encoding", "\xe0\x80\xaf", u"\ufffd"},
        {"encoded surrogate", "\xed\xa0\x80", u"\ufffd"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\ufffd"},
    };
    for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.utf16) << c.name;
    EXPECT_EQ(ToUtf8(u"a\xd800z\xdc00"), "a\xef\xbf\xbdz\xef\xbf\xbd") << "lone surrogates";
}

}  // namespace
