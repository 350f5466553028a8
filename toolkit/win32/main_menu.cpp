#include "toolkit/controls/main_menu.h"

#include "toolkit/win32/native.h"
#include "toolkit/win32/string.h"

// The menu bar is the window's Win32 menu: Windows draws the bar, opens its
// menus and takes F10, Alt, the access keys and the arrows in them; a
// command chosen comes to the form by its number, in WM_COMMAND.

TMenuItem::TMenuItem(TComponent* owner, NativePtr<Native> native) : TComponent(owner), native_(std::move(native)) {}

// The command's item carries its TMenuItem, which the form finds by the
// number WM_COMMAND brings.
TMenuItem* TMenuItem::Add(const String& caption) {
    auto* item = new TMenuItem(this, MakeNative<Native>(Native{.bar = native_->bar, .command = native_->bar.nextCommand++}));
    AppendMenuW(native_->popup, MF_STRING, item->native_->command, ToWide(caption).c_str());
    MENUITEMINFOW info{};
    info.cbSize = sizeof(MENUITEMINFOW);
    info.fMask = MIIM_DATA;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(item);
    SetMenuItemInfoW(native_->popup, item->native_->command, FALSE, &info);
    return item;
}

TMainMenu::TMainMenu(TForm& owner)
    : TComponent(&owner), native_(MakeNative<Native>(Native{.form = Window(owner)})) {}

// The window would destroy the menu it shows when it goes; the menu goes first.
TMainMenu::~TMainMenu() {
    if (GetMenu(native_->form) == native_->menu) SetMenu(native_->form, nullptr);
    DestroyMenu(native_->menu);
}

TMenuItem* TMainMenu::Add(const String& caption) {
    auto* item = new TMenuItem(this, MakeNative<TMenuItem::Native>(TMenuItem::Native{.bar = *native_, .popup = CreatePopupMenu()}));
    AppendMenuW(native_->menu, MF_POPUP, reinterpret_cast<UINT_PTR>(item->native_->popup), ToWide(caption).c_str());
    if (GetMenu(native_->form) == native_->menu) DrawMenuBar(native_->form);
    return item;
}
