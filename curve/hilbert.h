#pragma once

#include "window/main_form.h"

#include <cstdint>

// The offset of a segment's end from its start, for a segment length len.
enum TDirection : std::uint8_t {
    dirLeft,   // (-len, 0)
    dirRight,  // (+len, 0)
    dirUp,     // (0, -len)
    dirDown,   // (0, +len)
};

// Draws one segment from the pen position of the main form's picture.
// Always inlined, so that each call, its direction fixed, draws without
// testing it.
[[gnu::always_inline]] inline void DrawStep(TDirection direction, int len) {
    TCanvas& canvas = Form1->Image1->Canvas();
    const TPoint pen = canvas.PenPos();
    switch (direction) {
    case dirLeft: canvas.LineTo(pen.X - len, pen.Y); break;
    case dirRight: canvas.LineTo(pen.X + len, pen.Y); break;
    case dirUp: canvas.LineTo(pen.X, pen.Y - len); break;
    case dirDown: canvas.LineTo(pen.X, pen.Y + len); break;
    }
}

// Draw the Hilbert curve of the given level from the pen position, one
// orientation each. A level of 0 or less draws nothing.
//   HilbertA: left, down, right: from the upper right corner to the lower right.
//   HilbertB: up, right, down:   from the lower left to the lower right.
//   HilbertC: right, up, left:   from the lower left to the upper left.
//   HilbertD: down, left, up:    from the upper right to the upper left.
void HilbertA(int level, int len);
void HilbertB(int level, int len);
void HilbertC(int level, int len);
void HilbertD(int level, int len);
