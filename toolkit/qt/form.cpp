// The form over QMainWindow, its client area a QScrollArea's viewport. Qt
// brings the frame, the place of the menu bar, and the client area's scroll
// bars with their drags and the wheel. Reported: the window shown, closed and
// come to stand on a screen of another density, and the client area's size
// once the scroll area has settled its bars. F10 is ours.

#include "toolkit/controls/form.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/screen_scale.h"
#include "toolkit/qt/string.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

namespace {

// Outer sizes are those of a desktop with a 4-pixel sizing border on each
// side, a 19-pixel caption and a 20-pixel menu bar: what remains is the
// client area. The menu bar here takes what it needs above that.
constexpr int FrameBorder = 4;
constexpr int CaptionHeight = 19;
constexpr int MenuBarHeight = 20;

}  // namespace

TForm::Native::Native(TForm& owner) : form(owner), scroller(new QScrollArea(this)), client(new QWidget) {
    // The window may be made as small as the desktop allows, down to no client area at all.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(client);
    scroller->viewport()->installEventFilter(this);
    setCentralWidget(scroller);
}

// The viewport is the client area. The scroll area shows or hides its scroll
// bars in an event it posts itself as it is resized, which resizes the
// viewport again: the size is told of once that is handled.
bool TForm::Native::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroller->viewport() && event->type() == QEvent::Resize && !reportPending) {
        reportPending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                reportPending = false;
                ReportClientSize();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm::Native::ReportClientSize() {
    QCoreApplication::sendPostedEvents(scroller, QEvent::MetaCall);
    const QWidget& viewport = *scroller->viewport();
    form.ClientResized(form.scale_->ToDevice(viewport.width()), form.scale_->ToDevice(viewport.height()));
}

// Only the first show gives the focus to the first control: a window shown
// again keeps it where it was.
void TForm::Native::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ReportClientSize();
    form.Shown();
    if (shown) return;
    shown = true;
    if (firstFocus) firstFocus->setFocus(Qt::TabFocusReason);
    QWindow* window = windowHandle();
    connect(window, &QWindow::screenChanged, this, &Native::FollowScreen);
    FollowScreen(window->screen());
}

// The screen's density can change while the window stands on it, and so can
// the ratio, which Qt derives from the density.
void TForm::Native::FollowScreen(QScreen* screen) {
    disconnect(densityChange);
    if (!screen) return;
    const auto report = [this, screen] {
        form.DensityChanged(screen->logicalDotsPerInch(), screen->devicePixelRatio(), std::nullopt);
    };
    densityChange = connect(screen, &QScreen::logicalDotsPerInchChanged, this, report);
    report();
}

void TForm::Native::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) form.Closed();
}

TForm::TForm()
    : TComponent(nullptr),
      scale_(std::make_unique<TLayoutScale>(ScreenScale(*QGuiApplication::primaryScreen()))),
      native_(MakeNative<Native>(*this)) {}

int TForm::ClientWidth() const { return scale_->ToDevice(native_->scroller->viewport()->width()); }

// The scroll area shows or hides its scroll bars only once posted events are handled.
void TForm::ResizeClientTowards(int width) {
    QMainWindow& window = *native_;
    window.resize(window.width() + scale_->ToLogical(width) - native_->scroller->viewport()->width(), window.height());
    QCoreApplication::sendPostedEvents();
}

void TForm::SettleLayout() {
    QCoreApplication::sendPostedEvents();
    native_->ReportClientSize();
}

void TForm::SetCaption(const String& caption) { native_->setWindowTitle(ToQString(caption)); }

void TForm::ShowFont(const String& family, int pixelHeight) {
    QFont font(ToQString(family));
    font.setPixelSize(pixelHeight);
    native_->setFont(font);
}

// F10 opens the first menu, as on most desktops; the menus have no access keys.
void TForm::SetMenu(TMainMenu* menu) {
    QMenuBar* bar = &Widget(*menu);
    native_->setMenuBar(bar);
    QObject::connect(new QShortcut(Qt::Key_F10, native_.get()), &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
    });
}

void TForm::Close() { native_->close(); }

void TForm::ShowBounds() {
    QMainWindow& window = *native_;
    window.move(scale_->ToLogical(outerBounds_.Left), scale_->ToLogical(outerBounds_.Top));
    const int clientWidth = outerBounds_.Right - outerBounds_.Left - 2 * FrameBorder;
    const int clientHeight = outerBounds_.Bottom - outerBounds_.Top - 2 * FrameBorder - CaptionHeight - MenuBarHeight;
    const int menuHeight = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
    window.resize(scale_->ToLogical(clientWidth), scale_->ToLogical(clientHeight) + menuHeight);
}

void TForm::ShowTabOrder(const std::vector<TControl*>& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1]->Handle().widget, stops[i]->Handle().widget);
}

void TForm::ShowFirstFocus(TControl& control) { native_->firstFocus = control.Handle().widget; }

// The controls' own edges are at the first logical pixel at or past theirs, and so is the corner.
void TForm::ShowExtent(TPoint corner) {
    const TRect logical = scale_->ToLogical(TRect{0, 0, corner.X, corner.Y});
    native_->client->resize(logical.Right, logical.Bottom);
}
