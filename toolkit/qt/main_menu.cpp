// The menu bar over QMenuBar and QMenu, which bring every key and click of
// the bar and of an open menu but Escape; what is reported is a command
// chosen.

#include "toolkit/controls/main_menu.h"

#include "toolkit/system/delivery.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

// Escape closes the menu and leaves the bar too, so that F10 and Escape give
// the focus back as they do on the other platforms; QMenu's own would leave
// the bar holding the focus, its entry highlighted, until a second Escape.
class BarMenu : public QMenu {
public:
    BarMenu(const QString& title, QMenuBar* bar) : QMenu(title, bar) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Escape) return QMenu::keyPressEvent(event);
        close();
    }
};

}  // namespace

TMenuItem::TMenuItem(TComponent* owner, NativePtr<Native> native)
    : TComponent(owner), native_(std::move(native)) {
    QObject::connect(native_->action, &QAction::triggered, [this] { Deliver(OnClick, this); });
}

TMenuItem* TMenuItem::Add(const String& caption) {
    QMenu* menu = native_->action->menu<QMenu*>();
    Q_ASSERT_X(menu, "TMenuItem::Add", "only entries of the menu bar hold commands");
    return new TMenuItem(this, MakeNative<Native>(Native{menu->addAction(ToQString(caption))}));
}

TMainMenu::TMainMenu(TForm& owner)
    : TComponent(&owner), native_(MakeNative<Native>(Native{new QMenuBar(&Widget(owner))})) {}

// The bar takes its menus and their actions with it, before the items go.
TMainMenu::~TMainMenu() { delete native_->bar; }

TMenuItem* TMainMenu::Add(const String& caption) {
    QMenu* menu = new BarMenu(ToQString(caption), native_->bar);
    native_->bar->addMenu(menu);
    return new TMenuItem(this, MakeNative<TMenuItem::Native>(TMenuItem::Native{menu->menuAction()}));
}
