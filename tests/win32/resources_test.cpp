// The resources that hilbert.exe carries, linked into this test to be read
// back through the same calls Windows makes on them.
#include "window/mainicon.xpm"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view Resource(LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(nullptr, name, type);
    if (!found) return {};
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, found))), SizeofResource(nullptr, found)};
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The picture of window/mainicon.xpm, read from its C source.
Picture XpmPicture() {
    Picture picture;
    int colours = 0;
    std::size_t chars = 0;
    std::istringstream(MAINICON[0]) >> picture.width >> picture.height >> colours >> chars;
    std::map<std::string, std::uint32_t> colourOf;
    for (int i = 1; i <= colours; ++i) {
        const std::string line = MAINICON[i];
        const std::string hex = line.substr(line.find('#', chars) + 1);
        colourOf[line.substr(0, chars)] = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    }
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = MAINICON[1 + colours + y];
        for (std::size_t x = 0; x < row.size(); x += chars) picture.pixels.push_back(colourOf.at(row.substr(x, chars)));
    }
    return picture;
}

// A bitmap's pixels as 32-bit 0xRRGGBB, top row first.
std::vector<std::uint32_t> BitmapPixels(HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(rows, height);
    for (auto& pixel : pixels) pixel &= 0xffffffu;
    return pixels;
}

#pragma pack(push, 2)
// An icon group resource: its header and its one entry.
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved2;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

TEST(Resources, MainIconIsThe32By32BitmapIn16Colours) {
    const std::string_view group = Resource(L"MAINICON", RT_GROUP_ICON);
    ASSERT_EQ(group.size(), sizeof(IconGroup));
    IconGroup header;
    std::memcpy(&header, group.data(), sizeof header);
    EXPECT_EQ(header.count, 1);
    EXPECT_EQ(header.width, 32);
    EXPECT_EQ(header.height, 32);
    EXPECT_EQ(header.colourCount, 16);
    EXPECT_EQ(header.bitCount, 4);

    HICON icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    const Picture expected = XpmPicture();
    EXPECT_EQ(BitmapPixels(info.hbmColor, expected.width, expected.height), expected.pixels);
    // Opaque throughout: the mask is black.
    EXPECT_EQ(BitmapPixels(info.hbmMask, expected.width, expected.height),
              std::vector<std::uint32_t>(expected.pixels.size(), 0));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

TEST(Resources, VersionNamesTheProductAndTheFile) {
    const std::string_view resource = Resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    ASSERT_FALSE(resource.empty());
    // The version calls want a copy they may write to.
    std::vector<char> block(resource.begin(), resource.end());
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    const struct {
        const wchar_t* key;
        std::wstring_view text;
    } strings[] = {
        {L"ProductName", L"Curvas de Hilbert"},
        {L"OriginalFilename", L"hilbert.exe"},
        {L"FileVersion", L"1.0"},
    };
    for (const auto& string : strings) {
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + string.key;
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), &value, &length)) << string.key;
        EXPECT_EQ(std::wstring_view(static_cast<const wchar_t*>(value)), string.text) << string.key;
    }
}

TEST(Resources, ManifestNamesItsArchitectureAndAsksForDpiAwarenessTheCurrentControlsAndNoElevation) {
    const std::string_view manifest = Resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    for (const char* part : {
#ifdef _WIN64
             "name=\"HilbertCurves.Hilbert\" version=\"1.0.0.0\" processorArchitecture=\"amd64\"",
#else
             "name=\"HilbertCurves.Hilbert\" version=\"1.0.0.0\" processorArchitecture=\"x86\"",
#endif
             "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
             "<requestedExecutionLevel level=\"asInvoker\"",
         })
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

}  // namespace
