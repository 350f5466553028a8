#pragma once

#include "toolkit/controls/layout_scale.h"

#include <windows.h>

// The screen's density, in logical dots per inch.
int ScreenDotsPerInch();
// The layout's scale on the screen, its text height grown with its density.
TLayoutScale ScreenScale();
// The layout's scale on the screen, with the text height this font has there.
TLayoutScale ScreenScale(HFONT font);
// The height of a font's text on the screen, in pixels.
int TextHeight(HFONT font);
