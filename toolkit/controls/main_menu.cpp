#include "toolkit/controls/main_menu.h"

#include "toolkit/application/delivery.h"
#include "toolkit/controls/form.h"

#include <QAction>
#include <QMenu>

TMenuItem::TMenuItem(QAction* action, QObject* owner) : QObject(owner), action_(action) {
    connect(action_, &QAction::triggered, this, [this] { Deliver(OnClick, this); });
}

TMenuItem* TMenuItem::Add(const QString& caption) {
    QMenu* menu = action_->menu<QMenu*>();
    Q_ASSERT_X(menu, "TMenuItem::Add", "only entries of the menu bar hold commands");
    return new TMenuItem(menu->addAction(caption), this);
}

TMainMenu::TMainMenu(TForm& owner) : QMenuBar(&owner) {}

TMenuItem* TMainMenu::Add(const QString& caption) { return new TMenuItem(addMenu(caption)->menuAction(), this); }
