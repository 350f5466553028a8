#include "tests/support/drawn_levels.h"
#include "tests/support/form_invariants.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/qt/error_box_watcher.h"
#include "tests/support/qt/key_name.h"
#include "tests/support/qt/scroll_bar_part.h"
#include "toolkit/qt/native.h"

#include <QStyle>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <random>
#include <unistd.h>

namespace {

// HILBERT_SOAK_SEED replays a run; HILBERT_SOAK_ACTIONS makes it longer or shorter.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::stoul(value) : fallback;
}

// The program's own memory: the test's pictures for comparison are let go first.
long ResidentKilobytes() {
    ForgetExpectedPictures();
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Drives the form as a restless user would.
class RandomUser {
public:
    explicit RandomUser(unsigned long seed) : random_(seed) {}

    // Does one thing and says what.
    std::string Act() {
        switch (Pick(10)) {
        case 0:
        case 1: return TypeCharacter();
        case 2: return PasteText();
        case 3: return Erase();
        case 4: return ClickScrollBar();
        case 5: return DragThumb();
        case 6:
        case 7: return PressScrollBarKey();
        default: return Resize();
        }
    }

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void FocusEdit() {
        Widget(*Form1->Edit1).setFocus(Qt::MouseFocusReason);
        if (Pick(2)) QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_A, Qt::ControlModifier);
        else QTest::keyClick(&Widget(*Form1->Edit1), Pick(2) ? Qt::Key_End : Qt::Key_Home);
    }

    std::string TypeCharacter() {
        static const char characters[] = "0123456789012345+-  $xXab.";
        const char c = characters[Pick(sizeof characters - 1)];
        FocusEdit();
        QTest::keyClick(&Widget(*Form1->Edit1), c);
        return std::string("type '") + c + "'";
    }

    std::string PasteText() {
        static const char* const texts[] = {"5",  "05", "12", "$9", " 9", "9 ", "-2", "0", "x3", "0X4",
                                            "2147483647", "-2147483648", "99999999999", "$FFFFFFFF", "abc",
                                            "\u0663", "\u65e5\u672c", "caf\u00e9", "1e1", ""};
        QString text = QString::fromUtf8(texts[Pick(std::size(texts))]);
        if (Pick(8) == 0) text = text.repeated(1 + Pick(200));
        FocusEdit();
        Widget(*Form1->Edit1).insert(text);  // what a paste does to the edit box
        return "paste '" + text.left(40).toStdString() + "'";
    }

    std::string Erase() {
        FocusEdit();
        const Qt::Key key = Pick(2) ? Qt::Key_Backspace : Qt::Key_Delete;
        QTest::keyClick(&Widget(*Form1->Edit1), key);
        return key == Qt::Key_Backspace ? "backspace" : "delete";
    }

    std::string ClickScrollBar() {
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
        const QRect where = ScrollBarPart(parts[Pick(4)]);
        if (where.isEmpty()) return "click on a hidden part";
        QTest::mouseClick(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, where.center());
        return "click on the scroll bar at x " + std::to_string(where.center().x());
    }

    std::string DragThumb() {
        const QRect groove = ScrollBarPart(QStyle::SC_ScrollBarGroove);
        QPoint at = ScrollBarPart(QStyle::SC_ScrollBarSlider).center();
        const int to = groove.left() + Pick(std::max(groove.width(), 1));
        QTest::mousePress(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, at);
        while (at.x() != to) {
            at.rx() += to > at.x() ? std::min(7, to - at.x()) : std::max(-7, to - at.x());
            QTest::mouseMove(&Widget(*Form1->ScrollBar1), at);
        }
        QTest::mouseRelease(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, at);
        return "drag the thumb to x " + std::to_string(to);
    }

    std::string PressScrollBarKey() {
        const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[Pick(8)];
        Widget(*Form1->ScrollBar1).setFocus(Qt::TabFocusReason);
        QTest::keyClick(&Widget(*Form1->ScrollBar1), key);
        return "press " + KeyName(key);
    }

    std::string Resize() {
        const int width = Pick(4001);
        const int height = Pick(1201);
        Widget(*Form1).resize(width, height);
        QCoreApplication::sendPostedEvents();
        return "resize to " + std::to_string(width) + " x " + std::to_string(height);
    }

    std::mt19937 random_;
};

class SoakTest : public MainFormTest {};

TEST_F(SoakTest, RandomUseKeepsTheControlsTheLevelAndThePictureInStep) {
    const unsigned long seed = EnvironmentNumber("HILBERT_SOAK_SEED", 20261222);
    const unsigned long actions = EnvironmentNumber("HILBERT_SOAK_ACTIONS", 10000);
    std::printf("soak: seed %lu, %lu actions (HILBERT_SOAK_SEED, HILBERT_SOAK_ACTIONS)\n", seed, actions);
    RandomUser user(seed);
    DrawnLevels drawn(*Form1);
    ErrorBoxWatcher errors;
    long residentAfterWarmUp = 0;

    for (unsigned long i = 1; i <= actions; ++i) {
        const LevelControls before = CurrentLevelControls();
        const std::size_t boxesBefore = errors.Boxes().size();
        const std::string action = user.Act();
        const std::size_t boxes = errors.Boxes().size() - boxesBefore;
        SCOPED_TRACE("action " + std::to_string(i) + ": " + action);

        ASSERT_LE(boxes, 1u);
        ASSERT_EQ(LevelControlsViolation(before, CurrentLevelControls(), boxes == 1), "");
        ASSERT_LE(drawn.Highest(), Form1->ScrollBar1->Max());
        ASSERT_EQ(PictureViolation(), "");
        if (i == std::min(actions, 1000ul)) residentAfterWarmUp = ResidentKilobytes();
    }
    const long residentAtEnd = ResidentKilobytes();
    std::printf("soak: resident %ld kB after the first thousand actions, %ld kB at the end\n", residentAfterWarmUp,
                residentAtEnd);
#if defined(__SANITIZE_ADDRESS__)
    std::printf("soak: memory not judged: AddressSanitizer holds freed memory back on purpose\n");
#else
    EXPECT_LE(residentAtEnd, residentAfterWarmUp + 2048) << "resident memory grew";
#endif
}

}  // namespace
