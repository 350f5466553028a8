#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One key of a row of keyboard_cases.txt.
struct KeyboardKey {
    std::string name;  // as X names its keysym
    bool shift = false;
    bool toErrorBox = false;  // the error box the keys before brought up takes it, and closes
};

// A row: the keys pressed from start-up, and what a person then sees.
struct KeyboardCase {
    std::string rule;
    std::vector<KeyboardKey> keys;
    std::optional<int> level;  // the picture's level; none once the program has ended
};

inline void PrintTo(const KeyboardCase& row, std::ostream* out) { *out << row.rule; }

// The rows of keyboard_cases.txt; throws, naming the line, at one it cannot read.
std::vector<KeyboardCase> KeyboardCases();
