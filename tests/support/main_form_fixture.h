#pragma once

#include "window/main_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Shows a completed form as the application does and waits till it is on
// the screen (offscreen), its size settled.
void ShowForm(TForm& form);

// A fresh main form in Form1, built as the application builds it, which
// clears Form1 as it goes.
template <class Form = TForm1>
std::unique_ptr<Form> NewMainForm() {
    auto form = std::make_unique<Form>();
    Form1 = form.get();
    form->ClearOnDestroy(Form1);
    return form;
}

// The same, completed as the application does it, and shown (offscreen).
template <class Form = TForm1>
std::unique_ptr<Form> ShowNewMainForm() {
    auto form = NewMainForm<Form>();
    form->Complete();
    ShowForm(*form);
    return form;
}

// Chooses a command of a form's menu, as the user's click on it does.
void ChooseMenuCommand(const TMenuItem& command);

// A fresh main form, built and completed as the application does it, shown
// (offscreen) with a client area of the given width.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Level = 0;
        form_ = ShowNewMainForm();
    }
    void TearDown() override;

    // Resizes the window and lets its scroll bars settle.
    static void ResizeWindow(int width, int height);
    // Resizes the window to this height, keeping its width.
    static void ResizeWindowHeight(int height);
    // Resizes the window so the client area is this wide and tall enough for
    // the whole control row.
    static void SetClientWidth(int width) {
        ResizeWindowHeight(700);
        Form1->SetClientWidth(width);
        ASSERT_EQ(Form1->ClientWidth(), width);
    }

    // Has the platform report what it reports when the window comes to stand
    // on a screen of this density, and handle it.
    static void MoveToScreen(double logicalDotsPerInch, double devicePixelRatio);
    // The text height the form's font has on such a screen, as the platform
    // takes it when the form loads there: measured, or grown with the density.
    static int TextHeightOnScreen(double logicalDotsPerInch, double devicePixelRatio);
    // Whether the control has the keyboard focus.
    static bool HasFocus(const TControl& control);
    // The edit box's selection, from its start to its end: the caret's place twice when empty.
    static std::pair<int, int> EditSelection();

    std::unique_ptr<TForm1> form_;
};
