#include "tests/e2e/keyboard_cases.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view ShiftHeld = "Shift+";
constexpr std::string_view ToErrorBox = "box:";

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes `prefix` off the front of `text`, if it is there.
bool TakePrefix(std::string& text, std::string_view prefix) {
    if (text.compare(0, prefix.size(), prefix) != 0) return false;
    text.erase(0, prefix.size());
    return true;
}

std::vector<KeyboardKey> Keys(const std::string& column) {
    std::vector<KeyboardKey> keys;
    std::istringstream words(column);
    for (std::string word; words >> word;) {
        KeyboardKey key;
        key.toErrorBox = TakePrefix(word, ToErrorBox);
        key.shift = TakePrefix(word, ShiftHeld);
        key.name = word;
        keys.push_back(key);
    }
    return keys;
}

std::optional<int> Level(const std::string& column) {
    if (column == "ended") return std::nullopt;
    std::istringstream words(column);
    std::string level;
    int number = 0;
    if (words >> level >> number && level == "level" && words.eof()) return number;
    throw std::invalid_argument("what shows is \"level N\" or \"ended\", not \"" + column + "\"");
}

KeyboardCase Row(const std::string& line) {
    std::vector<std::string> columns;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '|');) columns.push_back(Trimmed(cell));
    if (columns.size() != 3) throw std::invalid_argument("a row has three columns, split by |");
    KeyboardCase row{columns[0], Keys(columns[1]), Level(columns[2])};
    if (row.rule.empty() || row.keys.empty()) throw std::invalid_argument("a row names its rule and its keys");
    return row;
}

}  // namespace

std::vector<KeyboardCase> KeyboardCases() {
    const std::string path = HILBERT_KEYBOARD_CASES;
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<KeyboardCase> rows;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        if (Trimmed(line).empty() || line.front() == '#') continue;
        try {
            rows.push_back(Row(line));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return rows;
}
