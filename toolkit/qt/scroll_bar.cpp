// The scroll bar over QScrollBar, which brings the mouse, the wheel over it
// and the repeat of an arrow or trough held down, at the style's pace, each
// step an action that is reported. The keys are the control's: Qt's widget
// reports them as they are.

#include "toolkit/controls/scroll_bar.h"

#include "toolkit/qt/native.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

// Qt's names of the keys that move within a control.
constexpr struct {
    int qt;
    TNavigationKey key;
} NavigationKeys[] = {{Qt::Key_Left, TNavigationKey::Left},     {Qt::Key_Right, TNavigationKey::Right},
                      {Qt::Key_Up, TNavigationKey::Up},         {Qt::Key_Down, TNavigationKey::Down},
                      {Qt::Key_PageUp, TNavigationKey::PageUp}, {Qt::Key_PageDown, TNavigationKey::PageDown},
                      {Qt::Key_Home, TNavigationKey::Home},     {Qt::Key_End, TNavigationKey::End}};

// Qt's slider would take the keys its own way (Up and Page Up towards Max):
// the keys that move within a control go to the control instead.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(QWidget* parent, std::function<void(TNavigationKey)> onKey)
        : QScrollBar(Qt::Horizontal, parent), onKey_(std::move(onKey)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto key = std::find_if(std::begin(NavigationKeys), std::end(NavigationKeys),
                                      [event](const auto& entry) { return entry.qt == event->key(); });
        if (key == std::end(NavigationKeys)) return QScrollBar::keyPressEvent(event);
        onKey_(key->key);
        event->accept();
    }

private:
    std::function<void(TNavigationKey)> onKey_;
};

}  // namespace

// Every move the user asks for by mouse or wheel comes as an action, the
// position Qt would go to in the slider position; the scroll bar then shows
// the position the control decided on, which drops Qt's own. The keys come
// as they are. A value set some other way, as assistive technology or the
// context menu does, comes as a thumb let go there.
NativePtr<TControl::Native> TScrollBar::CreateHandle(TForm& owner, TScrollBar& control) {
    auto* bar = new ScrollBarWidget(&ClientArea(owner), [&control](TNavigationKey key) { control.KeyPressed(key); });
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [&control, bar](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: control.Scroll(scLineUp, 0); break;
        case QAbstractSlider::SliderSingleStepAdd: control.Scroll(scLineDown, 0); break;
        case QAbstractSlider::SliderPageStepSub: control.Scroll(scPageUp, 0); break;
        case QAbstractSlider::SliderPageStepAdd: control.Scroll(scPageDown, 0); break;
        case QAbstractSlider::SliderToMinimum: control.Scroll(scTop, 0); break;
        case QAbstractSlider::SliderToMaximum: control.Scroll(scBottom, 0); break;
        case QAbstractSlider::SliderMove: control.Scroll(scTrack, bar->sliderPosition()); break;
        default: break;
        }
        control.ShowPosition();
    });
    QObject::connect(bar, &QAbstractSlider::valueChanged, [&control](int value) {
        if (value != control.Position()) control.Scroll(scPosition, value);
    });
    return MakeNative<Native>(bar);
}

void TScrollBar::ShowRange() {
    const QSignalBlocker quiet(Widget(*this));
    Widget(*this).setRange(min_, max_);
}

void TScrollBar::ShowPosition() {
    const QSignalBlocker quiet(Widget(*this));
    Widget(*this).setValue(position_);
}
