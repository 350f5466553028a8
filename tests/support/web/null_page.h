#pragma once

// What the tests ask of null_page.js beyond what it stands in for: a zoom,
// and what it keeps of the focus and of an edit box's selection.
extern "C" {
void NullPageSetRatio(double ratio);
int NullPageFocused();
int NullPageSelectionStart(int element);
int NullPageSelectionEnd(int element);
}
