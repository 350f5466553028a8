#include "toolkit/controls/form.h"

#include "toolkit/application/application.h"
#include "toolkit/application/delivery.h"
#include "toolkit/controls/main_menu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace {

// Outer sizes are those of a desktop with a 4-pixel sizing border on each
// side, a 19-pixel caption and a 20-pixel menu bar: what remains is the
// client area. The menu bar here takes what it needs above that.
constexpr int FrameBorder = 4;
constexpr int CaptionHeight = 19;
constexpr int MenuBarHeight = 20;

}  // namespace

TForm::TForm()
    : scale_(*QGuiApplication::primaryScreen()), scroller_(new QScrollArea(this)), client_(new QWidget) {
    // The window may be made as small as the desktop allows, down to no client area at all.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(client_);
    scroller_->viewport()->installEventFilter(this);
    setCentralWidget(scroller_);
}

int TForm::ClientWidth() const { return scale_.ToDevice(scroller_->viewport()->width()); }

// The scroll area shows or hides its scroll bars only once posted events are
// handled, which can change the client width again: settle, then correct.
void TForm::SetClientWidth(int width) {
    for (int attempt = 0; attempt < 2 && ClientWidth() != width; ++attempt) {
        resize(this->width() + scale_.ToLogical(width) - scroller_->viewport()->width(), height());
        QCoreApplication::sendPostedEvents();
    }
}

void TForm::SetBounds(int left, int top, int width, int height) {
    outerBounds_ = QRect(left, top, width, height);
}

void TForm::SetFont(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setPixelSize(scale_.FontPixelHeight(pixelHeight));
    setFont(font);
}

// F10 opens the first menu, as on most desktops; the menus have no access keys.
void TForm::SetMenu(TMainMenu* menu) {
    setMenuBar(menu);
    connect(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, menu, [menu] {
        if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
    });
}

void TForm::Complete() {
    // Applied only now, when the menu bar and the font that size it are set.
    move(scale_.ToLogical(outerBounds_.left()), scale_.ToLogical(outerBounds_.top()));
    const int clientWidth = outerBounds_.width() - 2 * FrameBorder;
    const int clientHeight = outerBounds_.height() - 2 * FrameBorder - CaptionHeight - MenuBarHeight;
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(scale_.ToLogical(clientWidth), scale_.ToLogical(clientHeight) + menuHeight);

    const QRect controls = client_->childrenRect();
    client_->resize(controls.right() + 1, controls.bottom() + 1);
    complete_ = true;
    Deliver(OnCreate, this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (complete_ && watched == scroller_->viewport() && event->type() == QEvent::Resize) Deliver(OnResize, this);
    return QMainWindow::eventFilter(watched, event);
}

// The first control of the tab order takes the focus, an edit box with its
// whole text selected, as in a dialog box.
void TForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    focusNextPrevChild(true);
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) edit->selectAll();
}

void TForm::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && Application && Application->MainForm() == this) Application->Terminate();
}
