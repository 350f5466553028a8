#include "tests/support/form_invariants.h"

#include "tests/support/curve_oracle.h"
#include "toolkit/conversions/int_text.h"
#include "window/main_form.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

std::optional<int> Converted(const String& text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::string Describe(const LevelControls& controls) {
    std::ostringstream out;
    out << "text '" << ToUtf8(controls.text) << "', position " << controls.position << ", level "
        << controls.level;
    return out.str();
}

}  // namespace

LevelControls CurrentLevelControls() { return {Form1->Edit1->Text(), Form1->ScrollBar1->Position(), Level}; }

std::string LevelControlsViolation(const LevelControls& before, const LevelControls& after, bool errorShown) {
    const std::string state = " (" + Describe(before) + " became " + Describe(after) + ")";
    const int min = Form1->ScrollBar1->Min();
    const int max = Form1->ScrollBar1->Max();
    if (after.position < min || after.position > max) return "position out of range" + state;
    if (after.level > max) return "level above the range" + state;

    const std::optional<int> value = Converted(after.text);
    const bool unchangedButText = after.position == before.position && after.level == before.level;
    if (errorShown) {
        if (value) return "error shown for an accepted text" + state;
        if (after.text == before.text) return "error shown though the text did not change" + state;
        if (!unchangedButText) return "a rejected text changed the level or the position" + state;
        return "";
    }
    if (!value) {
        if (after.text != before.text) return "a rejected text showed no error" + state;
        if (!unchangedButText) return "the level or the position changed under a rejected text" + state;
        return "";
    }
    if (std::clamp(*value, min, max) != after.position) return "text and position disagree" + state;
    if (after.level != *value) return "level and text disagree" + state;
    return "";
}

namespace {

// The same few pictures come back again and again; building one at level 9 is not free.
// By level, client width and the picture's size.
using PictureKey = std::tuple<int, int, int, int>;
std::map<PictureKey, std::unique_ptr<TBitmap>>& ExpectedPictures() {
    static std::map<PictureKey, std::unique_ptr<TBitmap>> pictures;
    return pictures;
}

}  // namespace

void ForgetExpectedPictures() { ExpectedPictures().clear(); }

std::string PictureViolation() {
    auto& expected = ExpectedPictures();
    const TBitmap& picture = Form1->Image1->Bitmap();
    const PictureKey key{Level, Form1->ClientWidth(), picture.Width(), picture.Height()};
    auto found = expected.find(key);
    if (found == expected.end()) {
        if (expected.size() > 16) expected.clear();
        found = expected.emplace(key, std::apply(ExpectedPicture, key)).first;
    }
    const std::string difference = PictureDifference(picture, *found->second);
    if (difference.empty()) return "";
    return "level " + std::to_string(Level) + " at client width " + std::to_string(std::get<1>(key)) + ": " + difference;
}
