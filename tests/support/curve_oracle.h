#pragma once

#include "toolkit/graphics/bitmap.h"

#include <memory>
#include <string>
#include <vector>

// An independent construction of what DrawCurve draws, to compare with.

struct Layout {
    int len;       // the segment length
    TPoint start;  // the upper right corner of the curve
};

// Segment length and start point for a level and a client width.
Layout CurveLayout(int level, int clientWidth);

// The 4^level points the curve visits in order from start, with grid spacing
// len, built from the Hilbert index instead of by recursion; just the start
// for a level of 0 or less.
std::vector<TPoint> CurvePoints(int level, int len, TPoint start);

// The picture for a level and a client width, 512 × 512 unless told:
// white, with every segment's pixels from its start up to, not including,
// its end in black.
std::unique_ptr<TBitmap> ExpectedPicture(int level, int clientWidth, int width = 512, int height = 512);

// Empty when the pictures are equal, else what differs.
std::string PictureDifference(const TBitmap& actual, const TBitmap& expected);
