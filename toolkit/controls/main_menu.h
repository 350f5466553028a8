#pragma once

#include "toolkit/system/object.h"
#include "toolkit/system/string.h"

#include <memory>

class TForm;

// An entry of a menu. An entry of the menu bar opens a menu of commands;
// a command's OnClick comes when it is chosen.
class TMenuItem : public TComponent {
public:
    TNotifyEvent OnClick;

    ~TMenuItem() override;

    // Adds a command to the menu this entry opens.
    TMenuItem* Add(const String& caption);

    // The platform's own menu entry, behind this one.
    struct Native;
    Native& Handle() const { return *native_; }

private:
    friend class TMainMenu;
    TMenuItem(TComponent* owner, std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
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
    std::unique_ptr<Native> native_;
};
