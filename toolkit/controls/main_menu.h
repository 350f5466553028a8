#pragma once

#include "toolkit/system/native_ptr.h"
#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

class TForm;

// An entry of a menu. An entry of the menu bar opens a menu of commands;
// a command's OnClick comes when it is chosen.
class TMenuItem : public TComponent {
public:
    TNotifyEvent OnClick;

    // Adds a command to the menu this entry opens.
    TMenuItem* Add(const String& caption);

    // The platform's own menu entry, behind this one.
    struct Native;
    Native& Handle() const { return *native_; }

private:
    friend class TMainMenu;
    TMenuItem(TComponent* owner, NativePtr<Native> native);

    NativePtr<Native> native_;
};

// The menu bar of a form.
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm& owner);
    ~TMainMenu() override;

    TMenuItem* Add(const String& caption);

    struct Native;
    Native& Handle() const { return *native_; }

private:
    NativePtr<Native> native_;
};
