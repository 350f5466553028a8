#include "tests/support/main_form_fixture.h"
#include "tests/support/user_input.h"
#include "toolkit/qt/native.h"
#include "toolkit/system/string.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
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
    const auto relations = label->relations(QAccessible::Labelled);
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(relations[0].first->object(), &Widget(*Form1->Edit1));
}

TEST_F(AccessibilityTest, PictureSaysWhatItShows) {
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&Widget(*Form1->Image1));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 1");
    TypeOverSelection(u"4");
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 4");
    PressKeyOnScrollBar(ScrollBarKey::End);
    EXPECT_EQ(picture->text(QAccessible::Name), "Hilbert curve, level 9");
}

struct TextAnswer {
    QString text;
    int start;
    int end;
    friend bool operator==(const TextAnswer&, const TextAnswer&) = default;
};

void PrintTo(const TextAnswer& answer, std::ostream* out) {
    *out << "'" << answer.text.toStdString() << "' [" << answer.start << ", " << answer.end << ")";
}

using TextQuery = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;

TextAnswer Ask(QAccessibleTextInterface* text, TextQuery query, int offset, QAccessible::TextBoundaryType boundary) {
    TextAnswer answer{{}, -9, -9};
    answer.text = (text->*query)(offset, boundary, &answer.start, &answer.end);
    return answer;
}

// Every query of a screen reader returns, with what Qt's own interface for a
// plain line edit answers. Except one: the word or the sentence at the offset
// just past the text, where Qt's never returns; there the answer is the last
// word or sentence, as Qt answers the line and the paragraph there. A hang
// shows as the test's timeout.
TEST_F(AccessibilityTest, EditBoxAnswersEveryTextQueryAtEveryOffset) {
    const QAccessible::TextBoundaryType boundaries[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    const struct {
        const char* name;
        TextQuery query;
    } queries[] = {{"at", &QAccessibleTextInterface::textAtOffset},
                   {"before", &QAccessibleTextInterface::textBeforeOffset},
                   {"after", &QAccessibleTextInterface::textAfterOffset}};
    Form1->Edit1->OnChange = nullptr;  // only the text matters here, not the level
    QLineEdit plain;
    QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(&Widget(*Form1->Edit1))->textInterface();
    QAccessibleTextInterface* qts = QAccessible::queryAccessibleInterface(&plain)->textInterface();
    ASSERT_NE(ours, nullptr);
    for (const char* text : {"1", "12", "", "a b", "9 ", "Hi. Yo."}) {
        Form1->Edit1->SetText(FromUtf8(text));
        plain.setText(text);
        const int length = ours->characterCount();
        ASSERT_EQ(length, static_cast<int>(plain.text().size()));
        for (const auto& query : queries)
            for (QAccessible::TextBoundaryType boundary : boundaries)
                for (int offset = 0; offset <= length; ++offset) {
                    const bool qtHangs = query.query == &QAccessibleTextInterface::textAtOffset && offset == length &&
                                         length > 0 &&
                                         (boundary == QAccessible::WordBoundary ||
                                          boundary == QAccessible::SentenceBoundary);
                    const TextAnswer expected = Ask(qts, query.query, qtHangs ? length - 1 : offset, boundary);
                    EXPECT_EQ(Ask(ours, query.query, offset, boundary), expected)
                        << "text '" << text << "', " << query.name << " offset " << offset << ", boundary "
                        << boundary;
                }
    }
}

// The rest of what assistive technology reads and sets through the edit box.
TEST_F(AccessibilityTest, EditBoxShowsItsTextSelectionAndCursor) {
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(&Widget(*Form1->Edit1));
    EXPECT_EQ(edit->role(), QAccessible::EditableText);
    EXPECT_TRUE(edit->state().editable);
    EXPECT_EQ(edit->text(QAccessible::Value), "1");
    QAccessibleTextInterface* text = edit->textInterface();
    ASSERT_NE(text, nullptr);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 1));  // selected as the form opened
    edit->editableTextInterface()->replaceText(0, 1, "7");
    EXPECT_EQ(Form1->Edit1->Text(), u"7");
    EXPECT_EQ(Level, 7);
    text->setCursorPosition(0);
    EXPECT_EQ(text->cursorPosition(), 0);
    EXPECT_EQ(text->selectionCount(), 0);
}

class KeyboardTest : public MainFormTest {};

// F10 opens "File"; Return on its one command ends the program.
TEST_F(KeyboardTest, MenuOpensWithF10AndExitsWithReturn) {
    QTest::keyClick(&Widget(*Form1->Edit1), Qt::Key_F10);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), "File");
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(Widget(*Form1).isVisible());
}

TEST_F(KeyboardTest, TabGoesBetweenTheEditBoxAndTheScrollBarOnly) {
    std::vector<QWidget*> visited;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(visited, (std::vector<QWidget*>{&Widget(*Form1->ScrollBar1), &Widget(*Form1->Edit1), &Widget(*Form1->ScrollBar1), &Widget(*Form1->Edit1)}));
}

}  // namespace
