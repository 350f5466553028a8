// The icon that Explorer shows for the installer or the uninstaller, the file
// that HILBERT_ICON_OF names: the program's picture, in each size that
// Windows asks for, from the title bar's 16 pixels to the 256 of a large
// view. tests/win32/package_test.sh runs it on both.
#include "tests/win32/icon_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    auto& kept = *reinterpret_cast<std::wstring*>(first);
    kept = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    return FALSE;
}

TEST(InstallerIcon, IsTheProgramsPictureInEverySize) {
    const char* path = std::getenv("HILBERT_ICON_OF");
    ASSERT_NE(path, nullptr) << "HILBERT_ICON_OF names the installer or the uninstaller";
    HMODULE file = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr) << path;
    // Explorer shows a file's first icon group.
    std::wstring group;
    EnumResourceNamesW(file, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&group));
    ASSERT_FALSE(group.empty()) << path << " has no icon";

    std::vector<int> sizes;
    for (const IconImage& image : IconGroupImages(file, group.c_str())) sizes.push_back(image.size);
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 256}));

    // The picture's own size is the picture itself; 256 pixels are 8 × 8 of each
    // of its pixels; the sizes between are resampled, and must only load.
    const Picture picture = MainIconPicture();
    for (const int size : {16, 24, 48}) LoadIconLook(file, group.c_str(), size);
    const IconLook look = LoadIconLook(file, group.c_str(), 32);
    EXPECT_EQ(look.colour, picture);
    EXPECT_EQ(look.mask, (Picture{32, 32, std::vector<std::uint32_t>(picture.pixels.size(), 0)}));
    EXPECT_EQ(LoadIconLook(file, group.c_str(), 256).colour, Enlarged(picture, 8));
    FreeLibrary(file);
}

}  // namespace
