#include "curve/draw_curve.h"
#include "tests/support/canvas_recorder.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/qt/key_name.h"
#include "tests/support/qt/scroll_bar_part.h"
#include "tests/support/user_input.h"
#include "toolkit/conversions/int_text.h"
#include "toolkit/qt/native.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <string>

namespace {

std::string CurrentPictureDifference() {
    return PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(Level, Form1->ClientWidth()));
}

TEST(MainFormStartUp, CreatingSetsLevelOneAndDrawsNothingUntilShown) {
    Level = 0;
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    EXPECT_EQ(Level, 0);
    form->Complete();
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(0, 526)), "") << "drawn before shown";

    Widget(*form).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget(*form)));
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(1, 526)), "");
    Form1 = nullptr;
}

class MainFormLayoutTest : public MainFormTest {};

TEST_F(MainFormLayoutTest, OpensWithLevelOneAndTheEditBoxReadyForTyping) {
    EXPECT_EQ(Widget(*Form1).windowTitle(), "Curvas de Hilbert");
    EXPECT_EQ(Form1->Edit1->Text(), u"1");
    EXPECT_EQ(Form1->ScrollBar1->Position(), 1);
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(CurrentPictureDifference(), "");
    EXPECT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->Edit1));
    EXPECT_EQ(Widget(*Form1->Edit1).selectedText(), "1");
}

// Every control where the layout puts it on the client area, as opened and
// after each resize, which the picture must not move with.
TEST_F(MainFormLayoutTest, ControlsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(ClientArea(*Form1).size(), QSize(513, 537));
    EXPECT_EQ(Form1->ClientWidth(), MainFormClientWidth);
    EXPECT_GE(ClientArea(*Form1).parentWidget()->height(), 537);  // the whole row shows, no scroll bars
    EXPECT_EQ(Widget(*Form1).pos(), QPoint(MainFormLeft, MainFormTop));
    EXPECT_EQ(Widget(*Form1).font().pixelSize(), 11);
    const auto expectInPlace = [](const std::string& situation) {
        for (const ControlLayout& c : MainFormLayout) {
            const QWidget& control = *c.control(*Form1).Handle().widget;
            EXPECT_EQ(control.parentWidget(), &ClientArea(*Form1)) << c.name << ", " << situation;
            EXPECT_EQ(control.geometry(), QRect(c.left, c.top, c.width, c.height)) << c.name << ", " << situation;
        }
    };
    expectInPlace("as opened");
    for (int width : {700, 300, MainFormClientWidth}) {
        SetClientWidth(width);
        expectInPlace("client width " + std::to_string(width));
    }
}

TEST_F(MainFormLayoutTest, ControlsHaveTheirSettings) {
    EXPECT_EQ(Widget(*Form1->Label1).text(), "Level");
    EXPECT_EQ(Widget(*Form1->Label1).alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(Widget(*Form1->ScrollBar1).orientation(), Qt::Horizontal);
    EXPECT_EQ(Form1->ScrollBar1->Min(), 1);
    EXPECT_EQ(Form1->ScrollBar1->Max(), 9);
    EXPECT_EQ(Widget(*Form1->ScrollBar1).singleStep(), 1);
    EXPECT_EQ(Widget(*Form1->ScrollBar1).pageStep(), 1);
    EXPECT_EQ(Widget(*Form1->Edit1).nextInFocusChain(), &Widget(*Form1->ScrollBar1));

    const QList<QAction*> menus = Widget(*Form1->MainMenu1).actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "File");
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Exit");
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
}

TEST_F(MainFormLayoutTest, ResizingRedrawsAtTheNewWidth) {
    Form1->ScrollBar1->SetPosition(4);
    for (int width : {700, 300, MainFormClientWidth}) {
        SetClientWidth(width);
        EXPECT_EQ(CurrentPictureDifference(), "") << "client width " << width;
    }
}

TEST_F(MainFormLayoutTest, ExitClosesTheWindow) {
    Form1->Exit1->OnClick(Form1->Exit1);
    EXPECT_FALSE(Widget(*Form1).isVisible());
}

class ScrollBarInputTest : public MainFormTest {
protected:
    static QRect Part(QStyle::SubControl part) { return ScrollBarPart(part); }
    static void Click(QStyle::SubControl part) {
        QTest::mouseClick(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, Part(part).center());
    }
};

// A click takes the focus from the edit box, so the arrow keys go to the scroll bar after it.
TEST_F(ScrollBarInputTest, ArrowsAndClicksBesideTheThumbStepByOne) {
    Form1->ScrollBar1->SetPosition(5);
    ASSERT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->Edit1));
    const struct {
        QStyle::SubControl part;
        int position;
    } clicks[] = {{QStyle::SC_ScrollBarAddLine, 6},
                  {QStyle::SC_ScrollBarAddPage, 7},
                  {QStyle::SC_ScrollBarSubLine, 6},
                  {QStyle::SC_ScrollBarSubPage, 5}};
    for (const auto& click : clicks) {
        Click(click.part);
        EXPECT_EQ(Form1->ScrollBar1->Position(), click.position);
        EXPECT_EQ(Form1->Edit1->Text(), IntToStr(click.position));
        EXPECT_EQ(Level, click.position);
        EXPECT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->ScrollBar1));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(Form1->ScrollBar1->Position(), 6);
}

// While the thumb is dragged, every change of position goes through at once.
TEST_F(ScrollBarInputTest, DraggingTheThumbNotifiesEveryChange) {
    const QRect groove = Part(QStyle::SC_ScrollBarGroove);
    QPoint at = Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, at);
    std::vector<int> seen;
    for (; at.x() < groove.right(); at.rx() += 2) {
        QTest::mouseMove(&Widget(*Form1->ScrollBar1), at);
        if (seen.empty() || seen.back() != Level) seen.push_back(Level);
        EXPECT_EQ(Form1->ScrollBar1->Position(), Level);
        EXPECT_EQ(Form1->Edit1->Text(), IntToStr(Level));
    }
    QTest::mouseRelease(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {}, at);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(CurrentPictureDifference(), "");
}

TEST_F(ScrollBarInputTest, KeysStepAndJumpWithTheFocus) {
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Tab);
    ASSERT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->ScrollBar1));
    const struct {
        Qt::Key key;
        int position;
    } keys[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3},     {Qt::Key_PageDown, 4}, {Qt::Key_Left, 3},
                {Qt::Key_Up, 2},    {Qt::Key_PageUp, 1},  {Qt::Key_End, 9},      {Qt::Key_Home, 1}};
    for (const auto& press : keys) {
        QTest::keyClick(&Widget(*Form1->ScrollBar1), press.key);
        EXPECT_EQ(Form1->ScrollBar1->Position(), press.position) << KeyName(press.key);
        EXPECT_EQ(Level, press.position);
    }
}

// A step past either end is brought back into range and, changing nothing, redraws nothing.
TEST_F(ScrollBarInputTest, StepsPastTheEndsChangeNothing) {
    for (int end : {1, 9}) {
        Form1->ScrollBar1->SetPosition(end);
        CanvasRecorder recorder(*Form1->Image1);
        QTest::keyClick(&Widget(*Form1->ScrollBar1), end == 1 ? Qt::Key_Left : Qt::Key_Right);
        Click(end == 1 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
        EXPECT_EQ(Form1->ScrollBar1->Position(), end);
        EXPECT_TRUE(recorder.Operations().empty());
    }
}

// A value set on the widget some other way, as its context menu and
// assistive technology set it, goes through the scroll bar's own rules.
TEST_F(ScrollBarInputTest, AValueSetOnTheWidgetMovesTheLevel) {
    Widget(*Form1->ScrollBar1).setValue(6);
    EXPECT_EQ(Form1->ScrollBar1->Position(), 6);
    EXPECT_EQ(Form1->Edit1->Text(), u"6");
    EXPECT_EQ(Level, 6);
    EXPECT_EQ(CurrentPictureDifference(), "");
}

// Only the first show puts the focus in the edit box: a restored window keeps it where it was.
TEST_F(ScrollBarInputTest, MinimisingAndRestoringKeepsTheFocusOnTheScrollBar) {
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Tab);
    ASSERT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->ScrollBar1));
    Widget(*Form1).showMinimized();
    Widget(*Form1).hide();
    Widget(*Form1).showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget(*Form1)));
    EXPECT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->ScrollBar1));
    EXPECT_EQ(Widget(*Form1->Edit1).selectedText(), "");
}

TEST_F(ScrollBarInputTest, ShiftTabReturnsToTheEditBoxWithItsTextSelected) {
    TypeOverSelection(u"6");
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Tab);
    QTest::keyClick(&Widget(*Form1->ScrollBar1), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->Edit1));
    EXPECT_EQ(Widget(*Form1->Edit1).selectedText(), "6");
}

}  // namespace
