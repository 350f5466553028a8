// The resources that hilbert.exe carries, linked into this test to be read
// back through the same calls Windows makes on them.
#include "tests/win32/icon_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

TEST(Resources, MainIconIsThe32By32BitmapIn16Colours) {
    const std::vector<IconImage> images = IconGroupImages(nullptr, L"MAINICON");
    // Ends the test on any other count, as images[0] is read next.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].size, 32);
    EXPECT_EQ(images[0].colourCount, 16);
    EXPECT_EQ(images[0].bitCount, 4);

    const Picture expected = MainIconPicture();
    // LoadImageW takes a null module to mean the system's own images, so the program's handle is
    // asked for here, while the resource calls above accept null.
    const IconLook look = LoadIconLook(GetModuleHandleW(nullptr), L"MAINICON", 32);
    EXPECT_EQ(look.colour, expected);
    // Opaque throughout: the mask is black.
    EXPECT_EQ(look.mask, (Picture{32, 32, std::vector<std::uint32_t>(expected.pixels.size(), 0)}));
}

TEST(Resources, VersionNamesTheProductTheFileAndItsCopyright) {
    const std::string_view resource = Resource(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    ASSERT_FALSE(resource.empty());
    // The version calls want a copy they may write to.
    std::vector<char> block(resource.begin(), resource.end());
    // VerQueryValueW copies nothing: value points into block, which must therefore outlive each
    // use of it.
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // The high word is the major version and the low word the minor: MAKELONG(0, 1) is 0x00010000,
    // version 1.0.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    const struct {
        const wchar_t* key;
        std::wstring_view text;
    } strings[] = {
        {L"ProductName", L"Curvas de Hilbert"},
        {L"OriginalFilename", L"hilbert.exe"},
        {L"FileVersion", L"1.0"},
        {L"CompanyName", L"Curvas de Hilbert maintainers"},
        {L"LegalCopyright", L"Copyright (c) 2026 Curvas de Hilbert maintainers"},
    };
    for (const auto& string : strings) {
        // A string table is named by its language and code page in hexadecimal: 0409 is U.S.
        // English, and 04B0 is 1200, Unicode.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + string.key;
        // A missing key ends the test, since value would still point at the string before it.
        ASSERT_TRUE(VerQueryValueW(block.data(), path.c_str(), &value, &length)) << string.key;
        // The view is built from a pointer alone, so it ends at the string's terminating null.
        EXPECT_EQ(std::wstring_view(static_cast<const wchar_t*>(value)), string.text) << string.key;
    }
}

TEST(Resources, ManifestNamesItsArchitectureAndAsksForDpiAwarenessTheCurrentControlsAndNoElevation) {
    const std::string_view manifest = Resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    // Each part is sought as literal text, so the order of attributes and the blanks between them
    // count too. The architecture expected follows the build of this test. Without a manifest the
    // view is empty and each part is reported as not found.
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
