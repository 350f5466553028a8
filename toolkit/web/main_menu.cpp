// The menu bar and its menus, the page's own (page_menu_bar.js); a command
// chosen is delivered to its handler.

#include "toolkit/controls/main_menu.h"

#include "toolkit/system/delivery.h"
#include "toolkit/web/native.h"

#include <emscripten.h>

TMenuItem::TMenuItem(TComponent* owner, NativePtr<Native> native) : TComponent(owner), native_(std::move(native)) {}

TMenuItem* TMenuItem::Add(const String& caption) {
    auto* item = new TMenuItem(this, MakeNative<Native>());
    item->native_->element = PageAddCommand(native_->element, caption.data(), Length(caption), item);
    return item;
}

TMainMenu::TMainMenu(TForm& owner) : TComponent(&owner), native_(MakeNative<Native>(Native{PageCreateMenuBar()})) {}

TMainMenu::~TMainMenu() { PageRemove(native_->element); }

TMenuItem* TMainMenu::Add(const String& caption) {
    return new TMenuItem(this, MakeNative<TMenuItem::Native>(PageAddMenu(native_->element, caption.data(), Length(caption))));
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebMenuCommand(void* item) {
    auto& command = *static_cast<TMenuItem*>(item);
    Deliver(command.OnClick, &command);
}
