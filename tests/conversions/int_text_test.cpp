#include "toolkit/conversions/int_text.h"

#include "toolkit/system/string.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(StrToInt, AcceptsTheTextsItsRulesDefine) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"7", 7},
        {" 7", 7},
        {"   7", 7},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"0", 0},
        {"-0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"000000000002147483647", INT_MAX},
        {"$7", 7},
        {"x7", 7},
        {"X7", 7},
        {"0x7", 7},
        {"0X7", 7},
        {"-$7", -7},
        {"+$7", 7},
        {" -x1F", -31},
        {"$aBcD", 0xabcd},
        {"$f", 15},
        {"0xff", 255},
        {"$01234567", 0x01234567},  // every digit of both cases
        {"$89abcdef", static_cast<int>(0x89abcdefu)},
        {"$ABCDEF", 0xabcdef},
        {"$7FFFFFFF", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"-$80000000", INT_MIN},
        {"$000000000001", 1},  // leading zeros are not significant
        {"$0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(FromUtf8(c.text)), c.value);
    }
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
    const char* const cases[] = {
        "",          "   ",         "7 ",          "- 5",        "+",          "-",     "+-7",  "--7",
        "\t7",       "7\t",         "1e1",         "1.0",        "1,000",      "abc",   "7a",   "$",
        "x",         "0x",          "$-7",         "$+7",        "$ 7",        "$G",    "00x7", "0x-1",
        "2147483648", "-2147483649", "99999999999999999999", "$100000000", "$FFFFFFFFF", "٣", "７", "7\n",
        "$/",        "$:",          "$@",          "$`",         "$g",  // just outside each range of digits
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        const String input = FromUtf8(text);
        try {
            StrToInt(input);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), u'\'' + input + u"' is not a valid integer value");
        }
    }
}

TEST(StrToInt, MessageKeepsTextThatLooksLikeAPlaceholder) {
    try {
        StrToInt(u"%1%2");
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'%1%2' is not a valid integer value");
    }
}

// What() is a C string; the message itself keeps all of the text.
TEST(StrToInt, MessageKeepsTextWithANulCharacter) {
    const String text{u"a\0b", 3};
    try {
        StrToInt(text);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), (String{u"'a\0b' is not a valid integer value", 34}));
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), u"0");
    EXPECT_EQ(IntToStr(9), u"9");
    EXPECT_EQ(IntToStr(-2), u"-2");
    EXPECT_EQ(IntToStr(INT_MIN), u"-2147483648");
}

}  // namespace
