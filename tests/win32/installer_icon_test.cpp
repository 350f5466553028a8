// The icon that Explorer shows for the installer or the uninstaller, the file
// that HILBERT_ICON_OF names: the program's own, in each size that Windows
// asks for. tests/win32/package_test.sh runs it on both.
#include "tests/win32/icon_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    auto& kept = *reinterpret_cast<std::wstring*>(first);
    kept = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    return FALSE;
}

TEST(InstallerIcon, IsTheProgramsIcon) {
    const char* path = std::getenv("HILBERT_ICON_OF");
    ASSERT_NE(path, nullptr) << "HILBERT_ICON_OF names the installer or the uninstaller";
    HMODULE file = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr) << path;
    // Explorer shows a file's first icon group.
    std::wstring group;
    EnumResourceNamesW(file, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&group));
    ASSERT_FALSE(group.empty()) << path << " has no icon";

    ExpectProgramIcon(file, group.c_str());
    FreeLibrary(file);
}

}  // namespace
