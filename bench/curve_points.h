#pragma once

#include "toolkit/graphics/geometry.h"

#include <vector>

// The pen after every drawing operation of one DrawCurve at the form's
// level and client width now: its start (where the fill leaves it), then the
// end of every segment. For references that draw the same curve otherwise.
std::vector<TPoint> PointsOfTheCurve();
