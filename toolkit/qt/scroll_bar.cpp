#include "toolkit/controls/scroll_bar.h"

#include "toolkit/qt/native.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// Up and Page Up go towards Min, as on a desktop scroll bar, not towards Max as on a Qt slider.
class ScrollBarWidget : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QScrollBar::keyPressEvent(event); return;
        }
        event->accept();
    }
};

}  // namespace

// Every move the user asks for, by mouse, wheel or keyboard, comes as an
// action, the position Qt would go to in the slider position; the scroll bar
// then shows the position the control decided on, which drops Qt's own. A
// value set some other way, as assistive technology or the context menu
// does, comes as a thumb let go there.
NativePtr<TControl::Native> TScrollBar::CreateHandle(TForm& owner, TScrollBar& control) {
    auto* bar = new ScrollBarWidget(Qt::Horizontal, &ClientArea(owner));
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
