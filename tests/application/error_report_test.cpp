#include "curve/draw_curve.h"
#include "tests/support/curve_oracle.h"
#include "tests/support/error_boxes.h"
#include "tests/support/main_form_fixture.h"
#include "tests/support/picture_repaints.h"
#include "tests/support/user_input.h"
#include "toolkit/application/application.h"
#include "toolkit/conversions/int_text.h"
#include "toolkit/system/delivery.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using ErrorReportTest = MainFormTest;

std::string CurrentPictureDifference() {
    return PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(Level, Form1->ClientWidth()));
}

// One box for each rejected text, under the application's title, naming the
// text as it stood, the empty one too.
TEST_F(ErrorReportTest, RejectedTextShowsOneBoxNamingIt) {
    const struct {
        const char* name;
        std::function<void()> action;
        const char* text;
    } cases[] = {
        {"pasted", [] { PasteOverSelection(u"abc"); }, "'abc' is not a valid integer value."},
        {"typed", [] { TypeOverSelection(u"x"); }, "'x' is not a valid integer value."},
        {"emptied", [] { DeleteText(); }, "'' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ShownErrorBox> boxes = ErrorBoxesShownBy(c.action);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, Application->Title());
        EXPECT_EQ(boxes[0].text, FromUtf8(c.text));
    }
}

// After the box the window works as before: the rejected text changed
// nothing, and the next good one goes through.
TEST_F(ErrorReportTest, WindowWorksAsBeforeOnceTheBoxIsDismissed) {
    Form1->ScrollBar1->SetPosition(4);
    ASSERT_EQ(ErrorBoxesShownBy([] { PasteOverSelection(u"4x"); }).size(), 1u);
    EXPECT_EQ(Form1->Edit1->Text(), u"4x");
    EXPECT_EQ(Form1->ScrollBar1->Position(), 4);
    EXPECT_EQ(Level, 4);
    EXPECT_EQ(CurrentPictureDifference(), "");

    TypeOverSelection(u"7");
    EXPECT_EQ(Form1->ScrollBar1->Position(), 7);
    EXPECT_EQ(Level, 7);
    EXPECT_EQ(CurrentPictureDifference(), "");
}

// A handler's exception ends at the delivery: the box shows it and the caller goes on.
TEST_F(ErrorReportTest, AnyExceptionFromAHandlerIsReportedAndStopsThere) {
    const std::vector<ShownErrorBox> boxes = ErrorBoxesShownBy([] {
        EXPECT_NO_THROW(Deliver([](TObject*) { throw std::runtime_error("Out of range"); }, Form1));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Out of range.");
}

// Drawing only marks the picture: once the handler returns, even by an
// exception, the picture is repainted once, however many lines it drew.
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
        int repaints = 0;
        ErrorBoxesShownBy([&] { repaints = PictureRepaintsAfter([&] { Deliver(handler.handler, Form1); }); });
        EXPECT_EQ(repaints, 1);
        EXPECT_EQ(PictureDifference(Form1->Image1->Bitmap(), *ExpectedPicture(9, Form1->ClientWidth())), "");
    }
}

// With OnException set, the exception goes there, with its sender, and no box shows.
TEST_F(ErrorReportTest, OnExceptionTakesTheExceptionInsteadOfTheBox) {
    std::vector<std::pair<TObject*, String>> taken;
    Application->OnException = [&](TObject* sender, const std::exception& error) {
        const auto* rejected = dynamic_cast<const EConvertError*>(&error);
        taken.emplace_back(sender, rejected ? rejected->Message() : u"");
    };
    const std::vector<ShownErrorBox> boxes = ErrorBoxesShownBy([] { PasteOverSelection(u"abc"); });
    Application->OnException = nullptr;
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].first, Form1->Edit1);
    EXPECT_EQ(taken[0].second, u"'abc' is not a valid integer value");
    EXPECT_EQ(Form1->Edit1->Text(), u"abc");
    EXPECT_EQ(Level, 1);
}

}  // namespace
