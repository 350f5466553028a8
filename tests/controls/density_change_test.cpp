#include "tests/support/form_invariants.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/rect_printing.h"
#include "tests/support/user_input.h"

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// The form moved from the layout's screen to screens of other densities, as
// the platform reports each move: every time it is laid out as it would load
// there, redrawn once, and the user's level, text, selection and focus stay.
namespace {

struct Density {
    double logicalDotsPerInch;
    double devicePixelRatio;

    bool operator==(const Density&) const = default;
};

struct Moves {
    const char* name;
    std::vector<Density> screens;
};
void PrintTo(const Moves& moves, std::ostream* out) { *out << moves.name; }

const Moves Cases[] = {
    {"96 to 144 dpi and back", {{144, 1}, {96, 1}}},
    {"96 to 192 dpi", {{192, 1}}},
    {"a ratio of 1 to 1.5, then 2", {{96, 1.5}, {96, 2}}},
    {"to the density it has", {{96, 1}}},
    {"to 144 dpi, then to 144 dpi again", {{144, 1}, {144, 1}}},
};

// How often each handler ran.
struct HandlerRuns {
    int resize = 0;
    int edit = 0;
    int scrollBar = 0;
};

// Counts the main form's handlers, each still running as the program has it.
void CountRuns(HandlerRuns& runs) {
    const auto counted = [](TNotifyEvent handler, int& count) {
        return [handler, &count](TObject* sender) {
            ++count;
            handler(sender);
        };
    };
    Form1->OnResize = counted(Form1->OnResize, runs.resize);
    Form1->Edit1->OnChange = counted(Form1->Edit1->OnChange, runs.edit);
    Form1->ScrollBar1->OnChange = counted(Form1->ScrollBar1->OnChange, runs.scrollBar);
}

std::vector<TRect> ControlBounds() {
    std::vector<TRect> bounds;
    for (const ControlLayout& c : MainFormLayout) bounds.push_back(c.control(*Form1).BoundsRect());
    return bounds;
}

// A layout length grown by the text height over the layout's 13.
int Grown(int length, int textHeight) { return static_cast<int>(std::lround(length * textHeight / 13.0)); }

// Every control where the layout puts it, grown by this text height.
void ExpectLaidOutFor(int textHeight) {
    for (const ControlLayout& c : MainFormLayout) {
        const TRect& bounds = c.control(*Form1).BoundsRect();
        const int left = Grown(c.left, textHeight), top = Grown(c.top, textHeight);
        EXPECT_EQ(bounds, (TRect{left, top, left + Grown(c.width, textHeight), top + Grown(c.height, textHeight)}))
            << c.name;
    }
    const TBitmap& picture = Form1->Image1->Bitmap();
    EXPECT_EQ(picture.Width(), Form1->Image1->Width());
    EXPECT_EQ(picture.Height(), Form1->Image1->Height());
}

class DensityChangeTest : public MainFormTest, public testing::WithParamInterface<Moves> {};

TEST_P(DensityChangeTest, EachMoveLaysTheFormOutAsItWouldLoadThereAndRedrawsItOnce) {
    TypeOverSelection(u"5");
    ASSERT_EQ(Level, 5);
    const LevelControls level = CurrentLevelControls();
    const std::pair<int, int> selection = EditSelection();
    ASSERT_TRUE(HasFocus(*Form1->Edit1));
    HandlerRuns runs;
    CountRuns(runs);
    Density now{96, 1};
    for (const Density& screen : GetParam().screens) {
        SCOPED_TRACE(testing::Message() << screen.logicalDotsPerInch << " dpi at a ratio of " << screen.devicePixelRatio);
        runs = {};
        const std::vector<TRect> before = ControlBounds();
        MoveToScreen(screen.logicalDotsPerInch, screen.devicePixelRatio);
        EXPECT_EQ(runs.edit, 0);
        EXPECT_EQ(runs.scrollBar, 0);
        if (screen == now) {
            EXPECT_EQ(runs.resize, 0);
            EXPECT_EQ(ControlBounds(), before);
        } else {
            EXPECT_EQ(runs.resize, 1);
            const int textHeight = Form1->Scale().TextHeight();
            const bool layoutsOwn = screen == Density{96, 1};
            EXPECT_EQ(textHeight,
                      layoutsOwn ? 13 : TextHeightOnScreen(screen.logicalDotsPerInch, screen.devicePixelRatio));
            ExpectLaidOutFor(textHeight);
        }
        now = screen;
        const LevelControls after = CurrentLevelControls();
        EXPECT_EQ(after.text, level.text);
        EXPECT_EQ(after.position, level.position);
        EXPECT_EQ(after.level, level.level);
        EXPECT_EQ(EditSelection(), selection);
        EXPECT_TRUE(HasFocus(*Form1->Edit1));
        EXPECT_EQ(PictureViolation(), "");
    }
}

// The main form, whose components may be freed ahead of it, as its own
// destructor frees them before its window goes.
class FormOutlivingItsComponents : public TForm1 {
public:
    using TForm1::DestroyComponents;
};

using FreedControlsTest = MainFormTest;

// Once its controls are freed the form holds none of them: laid out afresh
// for another density, and given its font again, it reaches none, and no
// handler runs.
TEST_F(FreedControlsTest, AMoveLaysOutNoneOfTheFormsFreedControls) {
    form_ = ShowNewMainForm<FormOutlivingItsComponents>();
    int resizes = 0;
    Form1->OnResize = [&resizes](TObject*) { ++resizes; };
    static_cast<FormOutlivingItsComponents&>(*Form1).DestroyComponents();
    MoveToScreen(144, 1);
    EXPECT_EQ(Form1->Scale().TextHeight(), TextHeightOnScreen(144, 1));
    Form1->SetFont(u"MS Sans Serif", 11);
    EXPECT_EQ(resizes, 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, DensityChangeTest, testing::ValuesIn(Cases), [](const auto& param) {
    std::string name;
    for (const char c : std::string(param.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

}  // namespace
