// What Windows and Explorer read of the installer or the uninstaller, the
// file that HILBERT_RESOURCES_OF names: the icon that Explorer shows for it,
// the program's own in each size that Windows asks for; and the manifest,
// which asks for no administrator rights and says that it lays itself out
// for each monitor's density, so that Windows does not stretch its pages.
// tests/win32/package_test.sh runs it on both.
#include "tests/win32/icon_resources.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    auto& kept = *reinterpret_cast<std::wstring*>(first);
    kept = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : std::wstring(name);
    return FALSE;
}

class InstallerResources : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = std::getenv("HILBERT_RESOURCES_OF");
        ASSERT_NE(path_, nullptr) << "HILBERT_RESOURCES_OF names the installer or the uninstaller";
        file_ = LoadLibraryExA(path_, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(file_, nullptr) << path_;
    }
    void TearDown() override {
        if (file_) FreeLibrary(file_);
    }

    const char* path_ = nullptr;
    HMODULE file_ = nullptr;
};

TEST_F(InstallerResources, IconIsTheProgramsIcon) {
    // Explorer shows a file's first icon group.
    std::wstring group;
    EnumResourceNamesW(file_, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&group));
    ASSERT_FALSE(group.empty()) << path_ << " has no icon";
    ExpectProgramIcon(file_, group.c_str());
}

TEST_F(InstallerResources, ManifestAsksForNoElevationAndIsAwareOfEachMonitorsDensity) {
    const std::string_view manifest = Resource(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, file_);
    ASSERT_FALSE(manifest.empty()) << path_ << " has no manifest";
    for (const char* part : {
             "<requestedExecutionLevel level=\"asInvoker\"",
             "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true</dpiAware>",
             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2,System</dpiAwareness>",
         })
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
}

}  // namespace
