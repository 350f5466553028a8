#pragma once

// What stands behind each component on Qt: the widgets, windows and actions
// of Qt Widgets. The Qt implementation sees this, and beside it only what must
// reach the widgets themselves: the tests, the benchmarks and the fuzzer.

#include "toolkit/application/application.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/main_menu.h"
#include "toolkit/controls/scroll_bar.h"
#include "toolkit/qt/termination_signals.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

struct TApplication::Native {
    Native(int& argc, char** argv, std::function<void()> onTerminate) : qt(argc, argv), terminationSignals(std::move(onTerminate)) {}
    QApplication qt;
    // SIGTERM and SIGINT close the main form, as its close button does.
    TerminationSignals terminationSignals;
};

// The main window, whose central widget scrolls over the client area.
struct TForm::Native : QMainWindow {
    explicit Native(TForm& form);
    // Tells the form the client area's size, once its scroll bars are settled.
    void ReportClientSize();

    TForm& form;
    QScrollArea* scroller;
    // The parent of the form's controls.
    QWidget* client;
    // The widget that takes the focus when the window is first shown.
    QPointer<QWidget> firstFocus;
    bool shown = false;
    // Whether a report of the client area's size is on its way.
    bool reportPending = false;
    // The density of the screen the window stands on, followed from the first show.
    QMetaObject::Connection densityChange;

    // Reports the density of the window's new screen, and follows its changes.
    void FollowScreen(QScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// A widget on the form's client area. The form's window deletes what is left
// of its widgets when it goes, and the pointer then reads null.
struct TControl::Native {
    explicit Native(QWidget* own) : widget(own) {}
    ~Native() { delete widget; }

    QPointer<QWidget> widget;
};

// A command's action, or the action of the menu that an entry of the bar
// opens. The bar deletes them as it goes, before the items, and the pointer
// then reads null.
struct TMenuItem::Native {
    QPointer<QAction> action;
};

struct TMainMenu::Native {
    QPointer<QMenuBar> bar;
};

// The widgets behind the controls, as their own classes.
inline QMainWindow& Widget(const TForm& form) { return form.Handle(); }
inline QWidget& ClientArea(const TForm& form) { return *form.Handle().client; }
inline QLineEdit& Widget(const TEdit& edit) { return static_cast<QLineEdit&>(*edit.Handle().widget); }
inline QScrollBar& Widget(const TScrollBar& bar) { return static_cast<QScrollBar&>(*bar.Handle().widget); }
inline QLabel& Widget(const TLabel& label) { return static_cast<QLabel&>(*label.Handle().widget); }
inline QWidget& Widget(const TImage& image) { return *image.Handle().widget; }
inline QMenuBar& Widget(const TMainMenu& menu) { return *menu.Handle().bar; }
inline QAction& Action(const TMenuItem& item) { return *item.Handle().action; }
