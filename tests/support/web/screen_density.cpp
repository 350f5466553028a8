#include "tests/support/main_form_fixture.h"

#include "tests/support/web/null_page.h"
#include "toolkit/web/native.h"

namespace {

// A page's CSS pixels are 96 to the inch: only the ratio can change.
double PageRatio(double logicalDotsPerInch, double devicePixelRatio) {
    return logicalDotsPerInch * devicePixelRatio / 96;
}

}  // namespace

// The page's ratio changes, and page.js reports it, as at a zoom.
void MainFormTest::MoveToScreen(double logicalDotsPerInch, double devicePixelRatio) {
    NullPageSetRatio(PageRatio(logicalDotsPerInch, devicePixelRatio));
    WebDensityChanged(&Form1->Handle());
}

int MainFormTest::TextHeightOnScreen(double logicalDotsPerInch, double devicePixelRatio) {
    return TLayoutScale(96, PageRatio(logicalDotsPerInch, devicePixelRatio)).TextHeight();
}

bool MainFormTest::HasFocus(const TControl& control) { return NullPageFocused() == control.Handle().element; }

std::pair<int, int> MainFormTest::EditSelection() {
    const int edit = Form1->Edit1->Handle().element;
    return {NullPageSelectionStart(edit), NullPageSelectionEnd(edit)};
}
