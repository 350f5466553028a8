#pragma once

// Whole-pixel coordinates: origin at the top-left, x to the right, y downwards.
struct TPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive, so a rectangle from (0, 0) to (w, h) covers w × h pixels.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};
