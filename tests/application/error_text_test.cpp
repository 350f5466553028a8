#include "toolkit/application/application.h"
#include "toolkit/application/error_box.h"
#include "toolkit/system/string.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAboveIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"", ""},          {"abc", "abc."},  {"value 9", "value 9."}, {"why?", "why?."}, {"a:", "a:."},
        {"a/", "a/."},     {"a.", "a."},     {"a!", "a!"},            {"a,", "a,"},      {"a-", "a-"},
        {"a)", "a)"},      {"a'", "a'"},     {"a\"", "a\""},          {"a ", "a "},      {"caf\u00e9", "caf\u00e9."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(FromUtf8(c.message)), FromUtf8(c.shown)) << c.message;
}

TEST(TitleFromExecutable, TakesTheNameUpToItsFirstDotInLowerCaseAfterTheFirstLetter) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {{"/usr/bin/hilbert", "hilbert"},
                 {"/opt/HILBERT.EXE", "Hilbert"},
                 {"relative/Curvas.de.Hilbert", "Curvas"},
                 {"/x/mIxEd", "mixed"},
                 {"/x/.hidden", ""}};
    for (const auto& c : cases) EXPECT_EQ(TitleFromExecutable(FromUtf8(c.path)), FromUtf8(c.title)) << c.path;
}

}  // namespace
