#pragma once

// base raised to exponent by repeated multiplication; 1 for an exponent of 0
// or less. A redraw raises 2 to the level and to one more, at most ten
// multiplications each: nothing needs a faster one.
int IntPower(int base, int exponent);

// Redraws the main form's picture: the curve of the current level, scaled to
// the width of the form's client area, on a cleared picture.
void DrawCurve();
