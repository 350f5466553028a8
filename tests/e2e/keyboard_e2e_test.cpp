#include "tests/e2e/eventually.h"
#include "tests/e2e/keyboard_cases.h"
#include "tests/e2e/running_program.h"

#include <X11/keysym.h>

#include <cctype>

namespace {

class KeyboardTest : public RunningProgramTest, public ::testing::WithParamInterface<KeyboardCase> {
protected:
    void Press(const KeyboardKey& key) {
        const XKeySym keySym = XSession::KeySymNamed(key.name);
        ASSERT_NE(keySym, 0u) << "no key is named " << key.name;
        if (!key.toErrorBox) return Tap(keySym, key.shift);
        const std::optional<XWindow> box = AwaitErrorBox();
        ASSERT_TRUE(box) << "no error box took the focus before " << key.name;
        Tap(keySym, key.shift);
        ASSERT_TRUE(AwaitGone(*box)) << "the error box stayed after " << key.name;
        ASSERT_TRUE(RefocusMainWindow()) << "the main window has no keyboard focus";
    }

    void Tap(XKeySym keySym, bool shift) {
        if (shift) return x_->TapKey(keySym, XK_Shift_L);
        x_->TapKey(keySym);
    }
};

TEST_P(KeyboardTest, ShowsWhatTheTableSays) {
    const KeyboardCase& row = GetParam();
    for (const KeyboardKey& key : row.keys) ASSERT_NO_FATAL_FAILURE(Press(key));
    if (row.level) {
        EXPECT_EQ(AwaitPicture(*row.level), "");
    } else {
        EXPECT_EQ(program_->WaitForExit(PatientTimeout), 0);
    }
}

// The rule's words run together, each capitalised: a test's name.
std::string TestName(const ::testing::TestParamInfo<KeyboardCase>& row) {
    std::string name;
    bool wordStarts = true;
    for (const char c : row.param.rule) {
        if (c == '\'') continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStarts = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Table, KeyboardTest, ::testing::ValuesIn(KeyboardCases()), TestName);

}  // namespace
