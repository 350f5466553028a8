#include "tests/support/main_form_fixture.h"
#include "tests/support/user_input.h"
#include "tests/support/win32/error_box_catcher.h"
#include "tests/support/win32/window_messages.h"
#include "toolkit/win32/accessibility.h"
#include "toolkit/win32/native.h"

#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What a screen reader reads of the form through Microsoft Active
// Accessibility, as it asks: AccessibleObjectFromWindow, then IAccessible.
// Wine 8 has no UI Automation to read it by (UiaNodeFromHandle answers
// E_NOTIMPL), so that half of what Windows' readers use is not checked here;
// on Windows, UI Automation reads these same objects through its MSAA proxy.
namespace {

DWORD WINAPI RunReading(void* reading) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (*static_cast<const std::function<void()>*>(reading))();
    CoUninitialize();
    return 0;
}

// Runs the reading on a thread of its own, in a COM apartment of its own, as
// a screen reader reads from a process of its own: what the controls answer
// for themselves comes to it through COM from the form's thread, which
// handles its messages until the reading is done.
void AsAReader(const std::function<void()>& read) {
    const HANDLE thread = CreateThread(nullptr, 0, RunReading, const_cast<std::function<void()>*>(&read), 0, nullptr);
    ASSERT_NE(thread, nullptr);
    DWORD woken;
    while ((woken = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT)) == WAIT_OBJECT_0 + 1)
        HandleWaitingMessages();
    EXPECT_EQ(woken, WAIT_OBJECT_0);
    CloseHandle(thread);
}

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
    const VARIANT id = LongVariant(child);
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

// Where the object says a child of it, or itself, is on the screen.
RECT Location(IAccessible& object, LONG child) {
    long left = 0, top = 0, width = 0, height = 0;
    if (object.accLocation(&left, &top, &width, &height, LongVariant(child)) != S_OK) return {};
    return {left, top, left + width, top + height};
}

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
    const std::vector<ControlReading> rows = ExpectedAt(level);
    std::vector<Reading> read;
    AsAReader([&] {
        for (const ControlReading& row : rows) read.push_back(ReadWindow(row.window));
    });
    ASSERT_EQ(read.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(read[i], rows[i].expected) << rows[i].control << ", after " << after;
}

// Counts the changes of name and of value that readers hear of, by window.
class HeardChanges {
public:
    HeardChanges()
        : hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Heard, GetCurrentProcessId(),
                                GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT)) {
        heard_.clear();
    }
    ~HeardChanges() { UnhookWinEvent(hook_); }
    HeardChanges(const HeardChanges&) = delete;
    HeardChanges& operator=(const HeardChanges&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    // Those heard so far of the window's client area: the events wait in
    // the thread's queue until then.
    int Of(DWORD event, HWND window) const {
        HandleWaitingMessages();
        return static_cast<int>(std::count(heard_.begin(), heard_.end(), std::pair{event, window}));
    }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
        if (object == OBJID_CLIENT && child == CHILDID_SELF) heard_.emplace_back(event, window);
    }

    static inline std::vector<std::pair<DWORD, HWND>> heard_;
    HWINEVENTHOOK hook_;
};

using AccessibilityTest = MainFormTest;

// Each control read before and after the level changes, by the edit box
// and by the scroll bar; the picture's name and the scroll bar's value
// change only when the level does, not when the same level is drawn again
// at another size, nor when a text is refused. Windows' scroll bar tells of
// its new value itself; under Wine the scroll bar does, as it answers for
// itself.
TEST_F(AccessibilityTest, ControlsSayTheirNameRoleAndValueAsTheLevelChanges) {
    ExpectReadingsAt(1, "the form opened");
    const HeardChanges changes;
    ASSERT_TRUE(changes.Hooked());
    const HWND picture = Window(*Form1->Image1), bar = Window(*Form1->ScrollBar1);

    TypeOverSelection(u"4");
    ExpectReadingsAt(4, "typing 4");
    EXPECT_EQ(changes.Of(EVENT_OBJECT_NAMECHANGE, picture), 1);
    EXPECT_EQ(changes.Of(EVENT_OBJECT_VALUECHANGE, bar), 1);

    ResizeWindow(600, 650);
    ASSERT_EQ(Level, 4);
    ErrorBoxCatcher catcher;
    TypeOverSelection(u"x");
    ASSERT_EQ(catcher.Boxes().size(), 1u);
    EXPECT_EQ(changes.Of(EVENT_OBJECT_NAMECHANGE, picture), 1) << "after a resize and a refused text, at the same level";
    EXPECT_EQ(changes.Of(EVENT_OBJECT_VALUECHANGE, bar), 1) << "after a resize and a refused text, at the same level";

    PressKeyOnScrollBar(ScrollBarKey::End);
    ExpectReadingsAt(9, "End on the scroll bar");
    EXPECT_EQ(changes.Of(EVENT_OBJECT_NAMECHANGE, picture), 2);
    EXPECT_EQ(changes.Of(EVENT_OBJECT_VALUECHANGE, bar), 2);
}

// Wine has no object of its own for a menu bar (AccessibleObjectFromWindow
// answers E_NOTIMPL), so the form gives its own: the bar, its entry and
// that entry's menu with its command, the entry where the bar shows it. On
// Windows the system's answers.
TEST_F(AccessibilityTest, MenuBarNamesItsEntryAndCommand) {
    // The bar, its entry, the entry's menu, its command, and the menu's parent.
    std::vector<Reading> read;
    RECT barBounds{}, entryBounds{};
    AsAReader([&] {
        const Object bar(Window(*Form1), OBJID_MENU);
        long entries = 0;
        if (FAILED(bar.result) || bar.object->get_accChildCount(&entries) != S_OK || entries != 1) return;
        read.push_back(Read(*bar.object, CHILDID_SELF));
        read.push_back(Read(*bar.object, 1));
        barBounds = Location(*bar.object, CHILDID_SELF);
        entryBounds = Location(*bar.object, 1);
        IDispatch* opened = nullptr;
        IAccessible* menu = nullptr;
        if (bar.object->get_accChild(LongVariant(1), &opened) != S_OK) return;
        opened->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&menu));
        opened->Release();
        if (!menu) return;
        read.push_back(Read(*menu, CHILDID_SELF));
        read.push_back(Read(*menu, 1));
        IDispatch* parent = nullptr;
        IAccessible* parentObject = nullptr;
        if (menu->get_accParent(&parent) == S_OK) {
            parent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&parentObject));
            parent->Release();
        }
        if (parentObject) {
            read.push_back(Read(*parentObject, CHILDID_SELF));
            parentObject->Release();
        }
        menu->Release();
    });
    EXPECT_EQ(read, (std::vector<Reading>{{L"", ROLE_SYSTEM_MENUBAR, L""},
                                          {L"File", ROLE_SYSTEM_MENUITEM, L""},
                                          {L"File", ROLE_SYSTEM_MENUPOPUP, L""},
                                          {L"Exit", ROLE_SYSTEM_MENUITEM, L""},
                                          {L"", ROLE_SYSTEM_MENUBAR, L""}}));
    RECT within;
    EXPECT_FALSE(IsRectEmpty(&entryBounds)) << "File has no size";
    EXPECT_TRUE(IntersectRect(&within, &entryBounds, &barBounds) && EqualRect(&within, &entryBounds))
        << "File lies outside the menu bar";
}

// The error box is the system's own, and so are its objects, which the
// reader's side makes itself: read on the form's thread as the box opens,
// the text it shows and its OK button are read by name. Their roles are left out, as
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
