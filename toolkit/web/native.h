#pragma once

// What stands behind each component on the web: the DOM elements that
// page.js and the page_*.js beside it make, known by number. Only the web
// implementation, its tests and its benchmark see this.

#include "toolkit/application/application.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/main_menu.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/web/page.h"

#include <functional>

// The page cannot wait in a loop of its own: what the application does once
// the waiting events are handled, such as ending, comes from the page.
struct TApplication::Native {
    std::function<void()> afterEvents;
};

// The form's element, a window on the page.
struct TForm::Native {
    explicit Native(TForm& owner) : form(owner), element(PageCreateForm(this)) {}
    ~Native() { PageRemove(element); }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // Shows the form, the first tab stop taking the focus.
    void Show();
    // Tells the form the client area's size now.
    void ReportClientSize();

    TForm& form;
    int element;
    // The first tab stop's element, 0 for none.
    int firstStop = 0;
};

// A control's element on the form's client area.
struct TControl::Native {
    Native(const TForm& form, PageControl kind) : element(PageCreateControl(form.Handle().element, kind, this)) {}
    ~Native() { PageRemove(element); }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    int element;
    // The control's answer to what the user asked of it.
    std::function<void(PageRequest request, int value, int extent)> Request;
};

struct TMainMenu::Native {
    int element;
};

// An entry of the menu bar holds the menu it opens; a command, its element
// in it, which goes with it.
struct TMenuItem::Native {
    explicit Native(int own = 0) : element(own) {}
    ~Native() { PageRemove(element); }
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    int element;
};
