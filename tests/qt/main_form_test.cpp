#include "curve/draw_curve.h"
#include "tests/support/caption_ink.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/main_form_layout.h"
#include "tests/support/qt/scroll_bar_part.h"
#include "tests/support/user_input.h"
#include "toolkit/qt/native.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <string>

namespace {

std::string CurrentPictureDifference() {
    return PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(Level, Form1->ClientWidth()));
}

TEST(MainFormStartUp, CreatingSetsLevelOneAndDrawsNothingUntilShown) {
    Level = 0;
    const auto form = NewMainForm();
    EXPECT_EQ(Level, 0);
    form->Complete();
    EXPECT_EQ(Level, 1);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(0, 526)), "") << "drawn before shown";

    Widget(*form).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Widget(*form)));
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(1, 526)), "");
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
    EXPECT_EQ(Form1->ScrollBar1->Min(), 1);
    EXPECT_EQ(Form1->ScrollBar1->Max(), 9);
    EXPECT_EQ(Widget(*Form1->Edit1).nextInFocusChain(), &Widget(*Form1->ScrollBar1));

    const QList<QAction*> menus = Widget(*Form1->MainMenu1).actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->text(), "File");
    const QList<QAction*> items = menus[0]->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text(), "Exit");
    EXPECT_TRUE(items[0]->shortcut().isEmpty());
}

// The label's caption shows centred across its box, at the top of it.
TEST_F(MainFormLayoutTest, LabelShowsItsCaptionCentredAtTheTop) {
    const QImage shown = Widget(*Form1->Label1).grab().toImage().convertToFormat(QImage::Format_ARGB32);
    TBitmap box(shown.width(), shown.height());
    for (int y = 0; y < shown.height(); ++y)
        std::copy_n(reinterpret_cast<const TBitmap::Pixel*>(shown.constScanLine(y)), shown.width(), box.ScanLine(y));
    EXPECT_EQ(CentredAtTheTopFault(box), "");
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

using MenuTest = MainFormTest;

// The bar gone first, as the form's window deletes a bar that another
// replaces, the items name no action: theirs went with it.
TEST_F(MenuTest, ItemsNameNoActionOnceTheBarHasTakenTheirsWithIt) {
    delete &Widget(*Form1->MainMenu1);
    EXPECT_EQ(Form1->Fi1->Handle().action, nullptr);
    EXPECT_EQ(Form1->Exit1->Handle().action, nullptr);
}

using ScrollBarInputTest = MainFormTest;

// A click or Tab takes the focus from the edit box, so the arrow keys go to
// the scroll bar after either. What each click and key does is in the table
// of level chains.
TEST_F(ScrollBarInputTest, AClickOrTabGivesTheScrollBarTheFocusForItsKeys) {
    const struct {
        const char* name;
        void (*give)();
    } ways[] = {
        {"click", [] {
             QTest::mouseClick(&Widget(*Form1->ScrollBar1), Qt::LeftButton, {},
                               ScrollBarPart(QStyle::SC_ScrollBarAddLine).center());
         }},
        {"Tab", [] { QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_Tab); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Form1->ScrollBar1->SetPosition(5);
        Widget(*Form1->Edit1).setFocus(Qt::MouseFocusReason);
        way.give();
        ASSERT_EQ(Widget(*Form1).focusWidget(), &Widget(*Form1->ScrollBar1));
        const int position = Form1->ScrollBar1->Position();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(Form1->ScrollBar1->Position(), position + 1);
    }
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
