#include "toolkit/controls/scroll_bar.h"

#include "toolkit/application/delivery.h"
#include "toolkit/qt/native.h"

#include <QKeyEvent>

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

TScrollBar::TScrollBar(TForm& owner)
    : TControl(owner, std::make_unique<Native>(new ScrollBarWidget(Qt::Horizontal, &ClientArea(owner)))) {
    QScrollBar& bar = Widget(*this);
    bar.setSingleStep(1);
    bar.setPageStep(1);
    bar.setFocusPolicy(Qt::StrongFocus);
    QObject::connect(&bar, &QAbstractSlider::valueChanged, [this] { Deliver(OnChange, this); });
}

int TScrollBar::Min() const { return Widget(*this).minimum(); }
int TScrollBar::Max() const { return Widget(*this).maximum(); }
int TScrollBar::Position() const { return Widget(*this).value(); }
void TScrollBar::SetRange(int min, int max) { Widget(*this).setRange(min, max); }
void TScrollBar::SetPosition(int position) { Widget(*this).setValue(position); }
