// The resources that hilbert.exe carries, linked into this test to be read
// back through the same calls Windows makes on them.
#include "tests/win32/icon_resources.h"
#include "toolkit/application/application.h"
#include "toolkit/win32/native.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The title bar, the task switcher, the Start menu and Explorer each take
// the size they need at their density.
TEST(Resources, MainIconIsThePictureDrawnAtEverySizeWindowsShowsItAt) {
    ExpectProgramIcon(GetModuleHandleW(nullptr), L"MAINICON");
}

// What a form shows of it in its title bar and the task switcher: the image
// of the size Windows asks for at the form's density, 16 and 32 pixels at 96
// dots per inch, grown with it, each as the icon has it.
TEST(Resources, AFormShowsTheIconsOfItsDensity) {
    int argc = 0;
    TApplication application(argc, nullptr, {.DesktopEntry = {}, .IconResource = u"MAINICON", .FormWindowClass = {},
                                             .ImageWindowClass = {}});
    TForm form;
    const HWND window = Window(form);
    const struct {
        int dotsPerInch;
        int small, big;
    } densities[] = {{96, 16, 32}, {120, 20, 40}, {144, 24, 48}, {192, 32, 64}, {96, 16, 32}};
    for (const auto& density : densities) {
        RECT suggested;
        GetWindowRect(window, &suggested);
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(density.dotsPerInch, density.dotsPerInch),
                     reinterpret_cast<LPARAM>(&suggested));
        for (const auto& [kind, size] : {std::pair{ICON_SMALL, density.small}, std::pair{ICON_BIG, density.big}}) {
            const auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, kind, 0));
            ICONINFO info{};
            ASSERT_TRUE(icon && GetIconInfo(icon, &info)) << density.dotsPerInch << " dpi, " << size << " pixels";
            BITMAP colour{};
            GetObjectW(info.hbmColor, sizeof colour, &colour);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
            EXPECT_EQ(colour.bmWidth, size) << density.dotsPerInch << " dpi";
            EXPECT_EQ(colour.bmHeight, size) << density.dotsPerInch << " dpi";
        }
    }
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
