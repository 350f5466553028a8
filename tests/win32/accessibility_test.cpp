#include "tests/support/main_form_fixture.h"
#include "tests/support/user_input.h"
#include "tests/support/win32/error_box_catcher.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/native.h"

#include <oleacc.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

// What a screen reader reads of the form through Microsoft Active
// Accessibility, as it asks: AccessibleObjectFromWindow, then IAccessible.
// Wine 8 has no UI Automation to read it by (UiaNodeFromHandle answers
// E_NOTIMPL), so that half of what Windows' readers use is not checked here;
// on Windows, UI Automation reads these same objects through its MSAA proxy.
namespace {

struct Reading {
    std::wstring name;
    LONG role = 0;
    std::wstring value;
    friend bool operator==(const Reading&, const Reading&) = default;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << "name '" << std::string(reading.name.begin(), reading.name.end()) << "', role " << reading.role
         << ", value '" << std::string(reading.value.begin(), reading.value.end()) << "'";
}

std::wstring TakeText(BSTR text) {
    std::wstring taken = text ? text : L"";
    SysFreeString(text);
    return taken;
}

Reading Read(IAccessible& object, LONG child) {
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = child;
    Reading reading;
    BSTR text = nullptr;
    object.get_accName(id, &text);
    reading.name = TakeText(text);
    text = nullptr;
    object.get_accValue(id, &text);
    reading.value = TakeText(text);
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object.get_accRole(id, &role)) && role.vt == VT_I4) reading.role = role.lVal;
    VariantClear(&role);
    return reading;
}

// The object a reader gets for the window, held until the test lets it go.
struct Object {
    explicit Object(HWND window, LONG kind = OBJID_CLIENT) {
        result = AccessibleObjectFromWindow(window, static_cast<DWORD>(kind), __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&object));
    }
    ~Object() {
        if (object) object->Release();
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT result;
    IAccessible* object = nullptr;
};

Reading ReadWindow(HWND window) {
    const Object client(window);
    if (FAILED(client.result)) return {L"(no object)", 0, {}};
    return Read(*client.object, CHILDID_SELF);
}

// What each control says at a level. Wine's own object for the edit box
// names it by the label before it; the scroll bar and the picture answer for
// themselves, as Wine's objects for them know only a plain client area.
struct ControlReading {
    const char* control;
    HWND window;
    Reading expected;
};

std::vector<ControlReading> ExpectedAt(int level) {
    const std::wstring number = std::to_wstring(level);
    return {{"edit box", Window(*Form1->Edit1), {L"Level", ROLE_SYSTEM_TEXT, number}},
            {"scroll bar", Window(*Form1->ScrollBar1), {L"Level", ROLE_SYSTEM_SCROLLBAR, number}},
            {"picture", Window(*Form1->Image1), {L"Hilbert curve, level " + number, ROLE_SYSTEM_GRAPHIC, L""}}};
}

void ExpectReadingsAt(int level, const char* after) {
    for (const ControlReading& row : ExpectedAt(level))
        EXPECT_EQ(ReadWindow(row.window), row.expected) << row.control << ", after " << after;
}

// Counts the name changes that readers hear of, by window.
class NameChanges {
public:
    NameChanges()
        : hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Heard, GetCurrentProcessId(),
                                GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT)) {
        heard_.clear();
    }
    ~NameChanges() { UnhookWinEvent(hook_); }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    // Those heard so far of the window's client area: the events wait in
    // the thread's queue until then.
    int Of(HWND window) const {
        HandleWaitingMessages();
        return static_cast<int>(std::count(heard_.begin(), heard_.end(), window));
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF) heard_.push_back(window);
    }

    static inline std::vector<HWND> heard_;
    HWINEVENTHOOK hook_;
};

using AccessibilityTest = MainFormTest;

// Each control read before and after the level changes, by the edit box
// and by the scroll bar; the picture's name changes only when the level
// does, not when the same level is drawn again at another size, nor when
// a text is refused.
TEST_F(AccessibilityTest, ControlsSayTheirNameRoleAndValueAsTheLevelChanges) {
    ExpectReadingsAt(1, "the form opened");
    const NameChanges nameChanges;
    ASSERT_TRUE(nameChanges.Hooked());
    const HWND picture = Window(*Form1->Image1);

    TypeOverSelection(u"4");
    ExpectReadingsAt(4, "typing 4");
    EXPECT_EQ(nameChanges.Of(picture), 1);

    ResizeWindow(600, 650);
    ASSERT_EQ(Level, 4);
    ErrorBoxCatcher catcher;
    TypeOverSelection(u"x");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(nameChanges.Of(picture), 1) << "after a resize and a refused text, at the same level";

    PressKeyOnScrollBar(ScrollBarKey::End);
    ExpectReadingsAt(9, "End on the scroll bar");
    EXPECT_EQ(nameChanges.Of(picture), 2);
}

// Wine has no object of its own for a menu bar (AccessibleObjectFromWindow
// answers E_NOTIMPL), so the form gives its own: the bar, its entry and
// that entry's menu with its command. On Windows the system's answers.
TEST_F(AccessibilityTest, MenuBarNamesItsEntryAndCommand) {
    const Object bar(Window(*Form1), OBJID_MENU);
    ASSERT_EQ(bar.result, S_OK);
    long entries = 0;
    ASSERT_EQ(bar.object->get_accChildCount(&entries), S_OK);
    ASSERT_EQ(entries, 1);
    EXPECT_EQ(Read(*bar.object, CHILDID_SELF).role, ROLE_SYSTEM_MENUBAR);
    EXPECT_EQ(Read(*bar.object, 1), (Reading{L"File", ROLE_SYSTEM_MENUITEM, L""}));

    VARIANT file;
    file.vt = VT_I4;
    file.lVal = 1;
    IDispatch* opened = nullptr;
    ASSERT_EQ(bar.object->get_accChild(file, &opened), S_OK);
    IAccessible* menu = nullptr;
    ASSERT_EQ(opened->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&menu)), S_OK);
    opened->Release();
    EXPECT_EQ(Read(*menu, CHILDID_SELF), (Reading{L"File", ROLE_SYSTEM_MENUPOPUP, L""}));
    EXPECT_EQ(Read(*menu, 1), (Reading{L"Exit", ROLE_SYSTEM_MENUITEM, L""}));
    IDispatch* parent = nullptr;
    EXPECT_EQ(menu->get_accParent(&parent), S_OK);
    EXPECT_EQ(parent, static_cast<IDispatch*>(bar.object));
    if (parent) parent->Release();
    menu->Release();
}

// The error box is the system's own, and so are its objects: the text it
// shows and its OK button are read by name. Their roles are left out, as
// Wine's objects for them are plain client areas (Windows': static text,
// push button).
TEST_F(AccessibilityTest, ErrorBoxTextAndButtonAreReadByName) {
    std::vector<std::wstring> names;
    ErrorBoxCatcher catcher([&names](HWND box) {
        names.push_back(ReadWindow(GetDlgItem(box, ErrorBoxCatcher::TextId)).name);
        names.push_back(ReadWindow(GetDlgItem(box, IDOK)).name);
    });
    TypeOverSelection(u"x");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"'x' is not a valid integer value.", L"OK"}));
}

}  // namespace
