/*
 * Brings two sources into one form, 0xRRGGBB pixels row by row, so that a test can compare them
 * with ==. The XPM text is parsed directly and can be enlarged by a whole factor. Icons come by
 * two routes: the raw bytes of the group resource tell which images it offers, while Windows
 * itself picks and loads one size, whose bitmaps are then read back. Checks here use EXPECT, which
 * records a failure and goes on, so a caller may still get an empty result.
 */
#include "tests/win32/icon_resources.h"

#include "window/mainicon.xpm"

#include <gtest/gtest.h>

#include <cstring>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

void PrintTo(const Picture& picture, std::ostream* out) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : picture.pixels) ++counts[pixel];
    *out << picture.width << " x " << picture.height << " pixels:" << std::hex << std::setfill('0');
    // The width holds for one value only and is set again for each colour, while hex stays on
    // until changed: 0x80 seen 5 times prints as "#000080 5".
    for (const auto& [colour, count] : counts) *out << " #" << std::setw(6) << colour << std::dec << " " << count << std::hex;
    *out << std::dec;
}

Picture MainIconPicture() {
    Picture picture;
    int colours = 0;
    std::size_t chars = 0;
    std::istringstream(MAINICON[0]) >> picture.width >> picture.height >> colours >> chars;
    std::map<std::string, std::uint32_t> colourOf;
    // The colour lines stand between the header and the rows: with 16 colours they are MAINICON[1]
    // to MAINICON[16], and row 0 is MAINICON[17].
    for (int i = 1; i <= colours; ++i) {
        const std::string line = MAINICON[i];
        // The search starts behind the key, because '#' may itself be one of the key's characters.
        const std::string hex = line.substr(line.find('#', chars) + 1);
        colourOf[line.substr(0, chars)] = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = MAINICON[1 + colours + y];
        // at() throws on a key that has no colour, where [] would quietly add a black pixel.
        for (std::size_t x = 0; x < row.size(); x += chars) picture.pixels.push_back(colourOf.at(row.substr(x, chars)));
    }
    return picture;
}

Picture Enlarged(const Picture& picture, int factor) {
    Picture enlarged{picture.width * factor, picture.height * factor, {}};
    // Integer division finds the source pixel: with factor 8 and a source width of 32, x = 17 and
    // y = 9 read pixel 1 * 32 + 2 = 34.
    for (int y = 0; y < enlarged.height; ++y)
        for (int x = 0; x < enlarged.width; ++x)
            enlarged.pixels.push_back(
                picture.pixels[static_cast<std::size_t>(y / factor * picture.width + x / factor)]);
    return enlarged;
}

std::string_view Resource(LPCWSTR name, LPCWSTR type, HMODULE module) {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return {};
    // The view points into the module's own memory, so it holds only while the module stays
    // loaded.
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

namespace {

#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
// Packed, an entry takes the 14 bytes it has in the resource; natural alignment would pad it to 16
// and misread each entry after the first.
struct IconGroupEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

// A bitmap's pixels as 0xRRGGBB, top row first.
Picture BitmapPicture(HBITMAP bitmap, int size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    // A negative height asks for the top row first; a positive one would give the picture upside
    // down.
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    Picture picture{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size))};
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(size), picture.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, size);
    // The fourth byte is no part of the colour and would upset the comparison.
    for (auto& pixel : picture.pixels) pixel &= 0xffffffu;
    return picture;
}

}  // namespace

std::vector<IconImage> IconGroupImages(HMODULE module, LPCWSTR group) {
    const std::string_view resource = Resource(group, RT_GROUP_ICON, module);
    IconGroupHeader header{};
    if (resource.size() < sizeof header) return {};
    std::memcpy(&header, resource.data(), sizeof header);
    EXPECT_EQ(resource.size(), sizeof header + header.count * sizeof(IconGroupEntry));
    std::vector<IconImage> images;
    // The stored count is held against the bytes present: one image needs 6 + 14 = 20.
    for (std::size_t i = 0; i < header.count && sizeof header + (i + 1) * sizeof(IconGroupEntry) <= resource.size(); ++i) {
        IconGroupEntry entry;
        std::memcpy(&entry, resource.data() + sizeof header + i * sizeof entry, sizeof entry);
        EXPECT_EQ(entry.width, entry.height);
        images.push_back({entry.width ? entry.width : 256, entry.colourCount, entry.bitCount});
    }
    return images;
}

IconLook LoadIconLook(HMODULE module, LPCWSTR group, int size) {
    IconLook look;
    HICON icon = static_cast<HICON>(LoadImageW(module, group, IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr) << "no icon of " << size << " pixels";
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return look;
    look.colour = BitmapPicture(info.hbmColor, size);
    look.mask = BitmapPicture(info.hbmMask, size);
    // GetIconInfo hands out copies of the bitmaps, which belong to the caller and outlive the
    // icon.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return look;
}
