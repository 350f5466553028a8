#pragma once

#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

// Reads icons back out of a module through the same calls Windows makes on
// them, to hold them against the picture of window/mainicon.xpm; and
// pictures out of bitmaps.

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row

    bool operator==(const Picture&) const = default;
};

// A failure shows a picture's size and how many pixels have each colour.
void PrintTo(const Picture& picture, std::ostream* out);

// A bitmap's pixels, WIDTH x HEIGHT of them from its top left.
Picture BitmapPicture(HBITMAP bitmap, int width, int height);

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
    int id;  // of its RT_ICON resource
};

std::vector<IconImage> IconGroupImages(HMODULE module, LPCWSTR group);

// What the icon of a group shows at SIZE × SIZE: its colours, and the mask
// that says which pixels show them (black, 0, where they do).
struct IconLook {
    Picture colour;
    Picture mask;
};

IconLook LoadIconLook(HMODULE module, LPCWSTR group, int size);

// The sizes of the program's icon, as Windows asks for them from the title
// bar's 16 pixels to a large view's 256, on screens of 96 to 192 dots per inch.
inline constexpr int ProgramIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// Expects the group to be the program's icon: an image of each of
// ProgramIconSizes, 32-bit and opaque, 256 pixels as a PNG; each drawn at
// its own size from the picture of window/mainicon.xpm, which is the one
// of its size: only the picture's colours, so no image is a blurred rescale,
// and none a copy of another enlarged or shrunk by a whole factor.
void ExpectProgramIcon(HMODULE module, LPCWSTR group);
