#pragma once

#include "toolkit/system/string.h"

#include <string>

// What the edit box, the scroll bar and the level show together.
struct LevelControls {
    String text;
    int position;
    int level;
};

LevelControls CurrentLevelControls();

// Empty when the rules allow `after`, reached from `before` by one user
// action that did or did not show the error box; else what breaks them:
// a rejected text is reported once and changes nothing else; any other text
// ends either rewritten to the scroll bar's position or, when its value
// brought into range is that position already, as typed with the level at
// its value; the level never exceeds the scroll bar's range.
std::string LevelControlsViolation(const LevelControls& before, const LevelControls& after, bool errorShown);

// Empty when the picture is what the curve of the current level at the
// current client width must be; else what differs.
std::string PictureViolation();

// Frees the pictures PictureViolation keeps for comparison.
void ForgetExpectedPictures();
