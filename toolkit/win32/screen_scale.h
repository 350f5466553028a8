#pragma once

#include "toolkit/controls/layout_scale.h"

#include <windows.h>

// The screen's density, in logical dots per inch.
int ScreenDotsPerInch();
// The layout's scale on the screen, its text height grown with its density.
TLayoutScale ScreenScale();
// The scale for the same density, with the text height this font has there.
TLayoutScale MeasuredScale(const TLayoutScale& scale, HFONT font);
// The height of a font's text on the screen, in pixels.
int TextHeight(HFONT font);
// A font of this face, this many pixels high, in the weight and the quality the form's text has.
HFONT CreateFormFont(const wchar_t* family, int pixelHeight);
