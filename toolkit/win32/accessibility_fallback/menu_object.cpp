#include "toolkit/win32/accessibility_fallback/menu_object.h"

#include "toolkit/win32/accessibility_fallback/accessible_object.h"

#include <string>

namespace {

// A menu, the bar or one of the menus it opens, and its items as simple
// children numbered from 1. An entry that opens a menu has that menu as its
// child object, named as the entry is. The menu is read at each question,
// so that it says what the window shows now, and nothing once it has gone.
class MenuObject final : public AccessibleObject {
public:
    MenuObject(HWND window, HMENU menu, IDispatch* parent, std::wstring name)
        : window_(window), menu_(menu), parent_(parent), name_(std::move(name)) {
        if (parent_) parent_->AddRef();
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = parent_;
        if (parent_) parent_->AddRef();
        return parent_ ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        const int items = GetMenuItemCount(menu_);
        *count = items < 0 ? 0 : items;
        return items < 0 ? RPC_E_DISCONNECTED : S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        const int item = Item(child);
        if (item < 0) return E_INVALIDARG;
        const HMENU submenu = GetSubMenu(menu_, item);
        if (!submenu) return S_FALSE;
        *object = new MenuObject(window_, submenu, this, Text(item));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (IsSelf(child)) return Answer(name_.empty() ? nullptr : name_.c_str(), name);
        const int item = Item(child);
        return item < 0 ? E_INVALIDARG : Answer(Text(item).c_str(), name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        if (IsSelf(child)) {
            *role = LongVariant(parent_ ? ROLE_SYSTEM_MENUPOPUP : ROLE_SYSTEM_MENUBAR);
            return S_OK;
        }
        if (Item(child) < 0) return E_INVALIDARG;
        *role = LongVariant(ROLE_SYSTEM_MENUITEM);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        *state = LongVariant(0);
        if (IsSelf(child)) return S_OK;
        const int item = Item(child);
        if (item < 0) return E_INVALIDARG;
        const UINT flags = GetMenuState(menu_, static_cast<UINT>(item), MF_BYPOSITION);
        if (flags & (MF_GRAYED | MF_DISABLED)) state->lVal |= STATE_SYSTEM_UNAVAILABLE;
        if (flags & MF_POPUP) state->lVal |= STATE_SYSTEM_HASPOPUP;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        RECT bounds{};
        if (IsSelf(child)) {
            MENUBARINFO bar{};
            bar.cbSize = sizeof(bar);
            if (parent_ || !GetMenuBarInfo(window_, OBJID_MENU, 0, &bar)) return S_FALSE;
            bounds = bar.rcBar;
        } else {
            const int item = Item(child);
            if (item < 0) return E_INVALIDARG;
            if (!GetMenuItemRect(window_, menu_, static_cast<UINT>(item), &bounds)) return S_FALSE;
        }
        *left = bounds.left;
        *top = bounds.top;
        *width = bounds.right - bounds.left;
        *height = bounds.bottom - bounds.top;
        return S_OK;
    }

private:
    ~MenuObject() override {
        if (parent_) parent_->Release();
    }

    // The item's position in the menu, -1 if the child names none.
    int Item(const VARIANT& child) const {
        if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > GetMenuItemCount(menu_)) return -1;
        return static_cast<int>(child.lVal - 1);
    }

    // What the item says, without the ampersand that marks its access key.
    std::wstring Text(int item) const {
        wchar_t text[256] = {};
        GetMenuStringW(menu_, static_cast<UINT>(item), text, 256, MF_BYPOSITION);
        std::wstring shown;
        for (const wchar_t* c = text; *c; ++c) {
            if (*c == L'&' && c[1] != L'&') continue;
            shown += *c;
            if (*c == L'&') ++c;
        }
        return shown;
    }

    HWND window_;
    HMENU menu_;
    IDispatch* parent_;
    std::wstring name_;
};

// Whether the system makes this window's menu bar object itself, asked
// each time a reader asks for it, which is seldom.
bool SystemHasMenuObject(HWND window) {
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_MENU, __uuidof(IAccessible), reinterpret_cast<void**>(&system))))
        return false;
    system->Release();
    return true;
}

}  // namespace

LRESULT AnswerMenuObject(HWND window, WPARAM wParam, LPARAM lParam) {
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_MENU) || !GetMenu(window) || SystemHasMenuObject(window))
        return 0;
    auto* object = new MenuObject(window, GetMenu(window), nullptr, {});
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}
