#include "tests/support/main_form_fixture.h"
#include "tests/support/qt/error_box_watcher.h"
#include "tests/support/user_input.h"
#include "toolkit/qt/native.h"

#include <QApplication>
#include <QIcon>

namespace {

TEST(Application, ShowsItsIconFromTheMainIconResource) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(icon.pixmap(32, 32).toImage().pixel(2, 2), qRgb(0, 0, 0x80));  // the curve's first corner
}

class ErrorReportTest : public MainFormTest {};

// What the box says is the same on every platform; how it looks is Qt's.
TEST_F(ErrorReportTest, RejectedTextShowsTheStandardErrorBox) {
    ErrorBoxWatcher watcher;
    PasteOverSelection(u"abc");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    const ErrorBoxWatcher::Box& box = watcher.Boxes()[0];
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.applicationModal);
}

// Qt signals an insertion of nothing as a change; the edit box does not.
TEST_F(ErrorReportTest, EditThatLeavesTheTextAsItWasReportsNothing) {
    ErrorBoxWatcher watcher;
    DeleteText();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    Widget(*Form1->Edit1).insert("");
    EXPECT_EQ(watcher.Boxes().size(), 1u);
}

}  // namespace
