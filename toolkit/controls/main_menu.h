#pragma once

#include "toolkit/controls/notify_event.h"

#include <QMenuBar>
#include <QString>

class QAction;
class QMenu;
class TForm;

// An entry of a menu. An entry of the menu bar opens a menu of commands;
// a command's OnClick comes when it is chosen.
class TMenuItem : public QObject {
public:
    TNotifyEvent OnClick;

    TMenuItem(QAction* action, QObject* owner);

    // Adds a command to the menu this entry opens.
    TMenuItem* Add(const QString& caption);

private:
    QAction* action_;
};

// The menu bar of a form.
class TMainMenu : public QMenuBar {
public:
    explicit TMainMenu(TForm& owner);

    TMenuItem* Add(const QString& caption);
};
