#include "curve/draw_curve.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/qt/error_box_watcher.h"
#include "tests/support/user_input.h"
#include "toolkit/application/application.h"
#include "toolkit/system/delivery.h"
#include "toolkit/conversions/int_text.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QApplication>
#include <QIcon>
#include <QTest>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

TEST(Application, ShowsItsIconFromTheMainIconResource) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(icon.pixmap(32, 32).toImage().pixel(2, 2), qRgb(0, 0, 0x80));  // the curve's first corner
}

class ErrorReportTest : public MainFormTest {};

TEST_F(ErrorReportTest, RejectedTextShowsTheStandardErrorBox) {
    Form1->ScrollBar1->SetPosition(4);
    ErrorBoxWatcher watcher;
    PasteOverSelection(u"abc");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    const ErrorBoxWatcher::Box& box = watcher.Boxes()[0];
    EXPECT_EQ(box.text, "'abc' is not a valid integer value.");
    EXPECT_EQ(box.caption, ToQString(Application->Title()));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    EXPECT_TRUE(box.applicationModal);
}

TEST_F(ErrorReportTest, EmptiedTextNamesNothing) {
    ErrorBoxWatcher watcher;
    DeleteText();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "'' is not a valid integer value.");
}

// Qt signals an insertion of nothing as a change; the edit box does not.
TEST_F(ErrorReportTest, EditThatLeavesTheTextAsItWasReportsNothing) {
    ErrorBoxWatcher watcher;
    DeleteText();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    Widget(*Form1->Edit1).insert("");
    EXPECT_EQ(watcher.Boxes().size(), 1u);
}

// After the box the window works as before: the rejected text changed
// nothing, and the next good one goes through.
TEST_F(ErrorReportTest, WindowWorksAsBeforeOnceTheBoxIsDismissed) {
    Form1->ScrollBar1->SetPosition(4);
    {
        ErrorBoxWatcher watcher;
        PasteOverSelection(u"4x");
        ASSERT_EQ(watcher.Boxes().size(), 1u);
    }
    EXPECT_EQ(Form1->Edit1->Text(), u"4x");
    EXPECT_EQ(Form1->ScrollBar1->Position(), 4);
    EXPECT_EQ(Level, 4);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(4, 526)), "");

    TypeOverSelection(u"7");
    EXPECT_EQ(Form1->ScrollBar1->Position(), 7);
    EXPECT_EQ(Level, 7);
    EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(7, 526)), "");
}

// A handler's exception ends at the delivery: the box shows it and the caller goes on.
TEST_F(ErrorReportTest, AnyExceptionFromAHandlerIsReportedAndStopsThere) {
    ErrorBoxWatcher watcher;
    EXPECT_NO_THROW(Deliver([](TObject*) { throw std::runtime_error("Out of range"); }, Form1));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "Out of range.");
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Drawing only marks the picture: once the handler returns, even by an
// exception, the picture asks for one repaint, however many lines it drew.
TEST_F(ErrorReportTest, WhatAHandlerDrewIsRepaintedOnceItReturnsEvenByAnException) {
    Level = 9;
    const struct {
        const char* name;
        TNotifyEvent handler;
    } handlers[] = {
        {"returning", [](TObject*) { DrawCurve(); }},
        {"failing", [](TObject*) {
             DrawCurve();
             throw std::runtime_error("Out of range");
         }},
    };
    for (const auto& handler : handlers) {
        SCOPED_TRACE(handler.name);
        ErrorBoxWatcher watcher;
        QCoreApplication::processEvents();
        PaintCounter counter(Widget(*Form1->Image1));
        Deliver(handler.handler, Form1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints, 1);
        EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(9, 526)), "");
    }
}

// With OnException set, the exception goes there, with its sender, and no box shows.
TEST_F(ErrorReportTest, OnExceptionTakesTheExceptionInsteadOfTheBox) {
    std::vector<std::pair<TObject*, String>> taken;
    Application->OnException = [&](TObject* sender, const std::exception& error) {
        const auto* rejected = dynamic_cast<const EConvertError*>(&error);
        taken.emplace_back(sender, rejected ? rejected->Message() : u"");
    };
    ErrorBoxWatcher watcher;
    PasteOverSelection(u"abc");
    Application->OnException = nullptr;
    EXPECT_TRUE(watcher.Boxes().empty());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].first, Form1->Edit1);
    EXPECT_EQ(taken[0].second, u"'abc' is not a valid integer value");
    EXPECT_EQ(Form1->Edit1->Text(), u"abc");
    EXPECT_EQ(Level, 1);
}

}  // namespace
