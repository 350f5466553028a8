/*
 * Turns the compiled-in XPM, GDI bitmaps and a module's icon resources into one form, top-down
 * rows of pixels without alpha, so that plain equality can compare them. ExpectProgramIcon joins
 * the parts: it walks the group's directory, checks the stored bytes of each image, then loads
 * each wanted size as Windows would and compares the results with the XPM and with one another.
 * Mismatches are recorded as gtest expectations, so the helpers are meant to run inside a test.
 */
#include "tests/win32/icon_resources.h"

#include "window/mainicon.xpm"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>

// Counting in a map lists the colours in ascending order: three white pixels and one black in a 2
// x 2 picture print as "2 x 2 pixels: #000000 1 #ffffff 3". The stream switches to decimal for
// each count and back to hex for the next colour.
void PrintTo(const Picture& picture, std::ostream* out) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : picture.pixels) ++counts[pixel];
    *out << picture.width << " x " << picture.height << " pixels:" << std::hex << std::setfill('0');
    for (const auto& [colour, count] : counts) *out << " #" << std::setw(6) << colour << std::dec << " " << count << std::hex;
    *out << std::dec;
}

Picture MainIconPicture() {
    Picture picture;
    int colours = 0;
    std::size_t chars = 0;
    std::istringstream(MAINICON[0]) >> picture.width >> picture.height >> colours >> chars;
    std::map<std::string, std::uint32_t> colourOf;
    for (int i = 1; i <= colours; ++i) {
        const std::string line = MAINICON[i];
        // The search starts after the key, since a key may itself hold '#': with one character per
        // pixel, "# c #0000FF" is searched from index 1, finds index 4 and yields 0000FF.
        const std::string hex = line.substr(line.find('#', chars) + 1);
        colourOf[line.substr(0, chars)] = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = MAINICON[1 + colours + y];
        // A pixel key absent from the colour table makes at() throw instead of passing as black.
        for (std::size_t x = 0; x < row.size(); x += chars) picture.pixels.push_back(colourOf.at(row.substr(x, chars)));
    }
    return picture;
}

Picture Enlarged(const Picture& picture, int factor) {
    Picture enlarged{picture.width * factor, picture.height * factor, {}};
    // Integer division maps a square back to its source pixel: at factor 2 and source width 3, x =
    // 5, y = 3 reads index 3 / 2 * 3 + 5 / 2 = 5.
    for (int y = 0; y < enlarged.height; ++y)
        for (int x = 0; x < enlarged.width; ++x)
            enlarged.pixels.push_back(
                picture.pixels[static_cast<std::size_t>(y / factor * picture.width + x / factor)]);
    return enlarged;
}

std::string_view Resource(LPCWSTR name, LPCWSTR type, HMODULE module) {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return {};
    // The view points into the loaded module and owns nothing, so it must not be used after the
    // module is freed.
    return {static_cast<const char*>(LockResource(LoadResource(module, found))), SizeofResource(module, found)};
}

namespace {

#pragma pack(push, 2)
struct IconGroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
// Packed to 2 bytes an entry takes 14 bytes, as in the resource; default alignment would pad it to
// 16 and shift every entry after the first.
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

}  // namespace

Picture BitmapPicture(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height asks for the top row first, the order Picture keeps.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))};
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), picture.pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, height);
    // The fourth byte of a 32-bit pixel is not colour; left in, it would make equal colours
    // compare unequal.
    for (auto& pixel : picture.pixels) pixel &= 0xffffffu;
    return picture;
}

std::vector<IconImage> IconGroupImages(HMODULE module, LPCWSTR group) {
    const std::string_view resource = Resource(group, RT_GROUP_ICON, module);
    IconGroupHeader header{};
    if (resource.size() < sizeof header) return {};
    std::memcpy(&header, resource.data(), sizeof header);
    EXPECT_EQ(resource.size(), sizeof header + header.count * sizeof(IconGroupEntry));
    std::vector<IconImage> images;
    // The bound holds even if the count promises more than the resource has: eight entries need 6
    // + 8 * 14 = 118 bytes, and an entry that is cut short is not read.
    for (std::size_t i = 0; i < header.count && sizeof header + (i + 1) * sizeof(IconGroupEntry) <= resource.size(); ++i) {
        IconGroupEntry entry;
        std::memcpy(&entry, resource.data() + sizeof header + i * sizeof entry, sizeof entry);
        EXPECT_EQ(entry.width, entry.height);
        images.push_back({entry.width ? entry.width : 256, entry.colourCount, entry.bitCount, entry.id});
    }
    return images;
}

IconLook LoadIconLook(HMODULE module, LPCWSTR group, int size) {
    IconLook look;
    // LoadImageW scales the nearest image when the group lacks this size, so success here does not
    // prove that the size is stored.
    HICON icon = static_cast<HICON>(LoadImageW(module, group, IMAGE_ICON, size, size, 0));
    EXPECT_NE(icon, nullptr) << "no icon of " << size << " pixels";
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return look;
    look.colour = BitmapPicture(info.hbmColor, size, size);
    look.mask = BitmapPicture(info.hbmMask, size, size);
    // GetIconInfo hands out new bitmaps that the caller must delete, apart from the icon itself.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return look;
}

namespace {

// The picture shrunk by a whole factor, each pixel taken from the same corner of its square.
Picture Sampled(const Picture& picture, int factor, int offset) {
    // OFFSET must lie below FACTOR. It applies to both axes: factor 2 with offset 1 takes source
    // pixel (1, 1) for the first pixel and (3, 1) for the next.
    Picture sampled{picture.width / factor, picture.height / factor, {}};
    for (int y = 0; y < sampled.height; ++y)
        for (int x = 0; x < sampled.width; ++x)
            sampled.pixels.push_back(
                picture.pixels[static_cast<std::size_t>((y * factor + offset) * picture.width + x * factor + offset)]);
    return sampled;
}

// An image as its RT_ICON resource stores it: a PNG, or a DIB whose alpha says opaque throughout.
void ExpectStoredOpaque(HMODULE module, const IconImage& image) {
    const std::string_view stored = Resource(MAKEINTRESOURCEW(image.id), RT_ICON, module);
    if (image.size == 256) {
        EXPECT_EQ(stored.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8)) << "256 pixels, as a PNG";
        return;
    }
    BITMAPINFOHEADER header{};
    ASSERT_GE(stored.size(), sizeof header) << image.size;
    std::memcpy(&header, stored.data(), sizeof header);
    ASSERT_EQ(header.biBitCount, 32) << image.size;
    // The count comes from the directory's size, because the header's height in an icon covers the
    // colour rows and the mask rows together.
    const std::size_t pixels = static_cast<std::size_t>(image.size) * static_cast<std::size_t>(image.size);
    ASSERT_GE(stored.size(), sizeof header + 4 * pixels) << image.size;
    std::size_t opaque = 0;
    // Pixels lie as blue, green, red, alpha straight after the header, so byte 3 of each is its
    // alpha.
    for (std::size_t i = 0; i < pixels; ++i) opaque += static_cast<unsigned char>(stored[sizeof header + 4 * i + 3]) == 0xff;
    EXPECT_EQ(opaque, pixels) << image.size << " pixels: not every pixel is opaque";
}

}  // namespace

void ExpectProgramIcon(HMODULE module, LPCWSTR group) {
    const std::vector<IconImage> images = IconGroupImages(module, group);
    std::vector<int> sizes;
    for (const IconImage& image : images) {
        sizes.push_back(image.size);
        EXPECT_EQ(image.bitCount, 32) << image.size;
        ExpectStoredOpaque(module, image);
    }
    // Order counts as well: a missing, repeated or misplaced size fails.
    EXPECT_EQ(sizes, std::vector<int>(std::begin(ProgramIconSizes), std::end(ProgramIconSizes)));

    const Picture picture = MainIconPicture();
    const std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
    std::map<int, Picture> looks;
    for (const int size : ProgramIconSizes) {
        const IconLook look = LoadIconLook(module, group, size);
        EXPECT_EQ(look.mask, (Picture{size, size, std::vector<std::uint32_t>(look.colour.pixels.size(), 0)}))
            << size << " pixels: not opaque throughout";
        std::set<std::uint32_t> drawn(look.colour.pixels.begin(), look.colour.pixels.end());
        EXPECT_TRUE(std::includes(colours.begin(), colours.end(), drawn.begin(), drawn.end()))
            << size << " pixels hold colours that the picture has not: " << ::testing::PrintToString(look.colour);
        looks[size] = look.colour;
    }
    // If the picture's width is not among the sizes, the lookup creates an empty Picture and the
    // comparison fails.
    EXPECT_EQ(looks[picture.width], picture) << "the icon at the picture's own size";
    for (const auto& [small, smaller] : looks)
        for (const auto& [large, larger] : looks) {
            // Only whole multiples can be plain copies: 48 is tried against 16 and 24, but not
            // against 32.
            if (large <= small || large % small) continue;
            const int factor = large / small;
            EXPECT_NE(Enlarged(smaller, factor), larger) << large << " pixels are " << small << " enlarged";
            for (int offset = 0; offset < factor; ++offset)
                EXPECT_NE(Sampled(larger, factor, offset), smaller) << small << " pixels are " << large << " shrunk";
        }
}
