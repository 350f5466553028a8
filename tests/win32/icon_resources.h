#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// Reads icons back out of a module through the same calls Windows makes on
// them, to hold them against the picture of window/mainicon.xpm.

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

    bool operator==(const Picture&) const = default;
};

// A failure shows a picture's size and how many pixels have each colour.
void PrintTo(const Picture& picture, std::ostream* out);

// The picture of window/mainicon.xpm, read from its C source.
Picture MainIconPicture();

// The picture with each pixel made a FACTOR × FACTOR square.
Picture Enlarged(const Picture& picture, int factor);

// A resource's bytes, empty when the module (by default the program's own)
// has none of that name and type.
std::string_view Resource(LPCWSTR name, LPCWSTR type, HMODULE module = nullptr);

// One entry of an icon group resource: an image the group offers.
struct IconImage {
    int size;  // in pixels; 256 is stored as 0
    int colourCount;
    int bitCount;
};

std::vector<IconImage> IconGroupImages(HMODULE module, LPCWSTR group);

// What the icon of a group shows at SIZE × SIZE: its colours, and the mask
// that says which pixels show them (black, 0, where they do).
struct IconLook {
    Picture colour;
    Picture mask;
};

IconLook LoadIconLook(HMODULE module, LPCWSTR group, int size);
