/*
 * Checks the form as a screen reader or a user without a mouse meets it. The first tests ask Qt's
 * accessibility interfaces for names, roles and relations, and the others send keys and look at
 * which widget has the focus or which popup is open. The fixture supplies Form1, and Widget gives
 * the Qt widget behind each control.
 */
#include "tests/support/main_form_fixture.h"
#include "tests/support/user_input.h"
#include "toolkit/qt/native.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <vector>

namespace {

QString NameOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); }

class AccessibilityTest : public MainFormTest {};

TEST_F(AccessibilityTest, LevelControlsGoByTheLabel) {
    EXPECT_EQ(NameOf(&Widget(*Form1->Edit1)), "Level");
    EXPECT_EQ(NameOf(&Widget(*Form1->ScrollBar1)), "Level");
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&Widget(*Form1->Label1));
    // Asks for what the label labels. Only the edit box is in this relation, though the scroll bar
    // bears the same name.
    const auto relations = label->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations[0].first->object(), &Widget(*Form1->Edit1));
}

TEST_F(AccessibilityTest, PictureSaysWhatItShows) {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&Widget(*Form1->Image1));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 1");
    // The same interface is asked again after each change, so the name has to follow the level.
    TypeOverSelection("4");
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 4");
    PressKeyOnScrollBar(Qt::Key_End);
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 9");
}

class KeyboardTest : public MainFormTest {};

// F10 opens "File"; Return on its one command ends the program.
TEST_F(KeyboardTest, MenuOpensWithF10AndExitsWithReturn) {
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_F10);
    // The cast gives null both when no popup is open and when the popup is no menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "File");
    // Down selects the command that Return then triggers.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(Widget(*Form1).isVisible());
}

TEST_F(KeyboardTest, TabGoesBetweenTheEditBoxAndTheScrollBarOnly) {
    std::vector<QWidget*> visited;
    // Four steps go round twice, so a further stop in the tab order would show. The first step
    // reaches the scroll bar, as the focus starts in the edit box.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{&Widget(*Form1->ScrollBar1), &Widget(*Form1->Edit1), &Widget(*Form1->ScrollBar1), &Widget(*Form1->Edit1)}));
}

}  // namespace
