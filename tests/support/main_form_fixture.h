#pragma once

#include "window/main_form.h"

#include <gtest/gtest.h>

#include <memory>

// Shows a completed form as the application does and waits till it is on
// the screen (offscreen), its size settled.
void ShowForm(TForm& form);

// A fresh main form in Form1, built and completed as the application does
// it, and shown (offscreen); Form1 must be cleared when it goes.
inline std::unique_ptr<TForm1> ShowNewMainForm() {
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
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

    std::unique_ptr<TForm1> form_;
};
