/*
 * Answers IAccessible for an object with nothing to tell: no parent, no children, no texts, no
 * state flags, and a refusal for each action. Its lifetime is COM's, by a reference count that
 * ends in the object deleting itself. The text getters all go through Answer, which tells a
 * missing text from a failed allocation and leaves the caller to free what it gets.
 */
#include "toolkit/win32/accessibility_fallback/accessible_object.h"

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    // IAccessible derives from IDispatch, and that from IUnknown, so one pointer serves all three
    // and IUnknown keeps a single identity.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // The reference counted here belongs to the caller, who gives it back with Release.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleObject::Release() {
    // The count is kept in a local, since after the delete no member may be read. The object must
    // therefore have been made with new.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// No type information, in keeping with the E_NOTIMPL of the three methods below: clients call
// through the interface's own methods, not by name through Invoke.
HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
    if (parent) *parent = nullptr;
    return S_FALSE;
}
HRESULT AccessibleObject::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleObject::get_accChild(VARIANT, IDispatch** object) {
    if (object) *object = nullptr;
    return E_INVALIDARG;
}
HRESULT AccessibleObject::get_accName(VARIANT, BSTR* name) { return Answer(nullptr, name); }
HRESULT AccessibleObject::get_accValue(VARIANT, BSTR* value) { return Answer(nullptr, value); }
HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* description) { return Answer(nullptr, description); }
HRESULT AccessibleObject::get_accRole(VARIANT, VARIANT* role) {
    // Emptied even though the call fails, so that a caller who clears the VARIANT finds nothing to
    // free.
    if (role) role->vt = VT_EMPTY;
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::get_accState(VARIANT, VARIANT* state) {
    if (!state) return E_POINTER;
    state->vt = VT_I4;
    // Zero sets none of the state flags, which is a valid answer and so S_OK.
    state->lVal = 0;
    return S_OK;
}
HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) { return Answer(nullptr, help); }
HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return Answer(nullptr, shortcut); }
HRESULT AccessibleObject::get_accFocus(VARIANT* focus) {
    if (focus) focus->vt = VT_EMPTY;
    return S_FALSE;
}
HRESULT AccessibleObject::get_accSelection(VARIANT* selection) {
    if (selection) selection->vt = VT_EMPTY;
    return S_FALSE;
}
HRESULT AccessibleObject::get_accDefaultAction(VARIANT, BSTR* action) { return Answer(nullptr, action); }
HRESULT AccessibleObject::accSelect(long, VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accLocation(long*, long*, long*, long*, VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::accNavigate(long, VARIANT, VARIANT* end) {
    if (end) end->vt = VT_EMPTY;
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::accHitTest(long, long, VARIANT* child) {
    if (child) child->vt = VT_EMPTY;
    return DISP_E_MEMBERNOTFOUND;
}
HRESULT AccessibleObject::accDoDefaultAction(VARIANT) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return DISP_E_MEMBERNOTFOUND; }

// A null text means there is none: S_FALSE and a null string. An empty text is still a text: S_OK
// and an allocated string of length 0. The caller frees the string with SysFreeString.
HRESULT Answer(const wchar_t* text, BSTR* answer) {
    if (!answer) return E_POINTER;
    *answer = nullptr;
    if (!text) return S_FALSE;
    *answer = SysAllocString(text);
    // The text is not null here, so a null result can only mean that the allocation failed.
    return *answer ? S_OK : E_OUTOFMEMORY;
}
