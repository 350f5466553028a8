#include "tests/support/picture_repaints.h"

#include "toolkit/qt/native.h"
#include "window/main_form.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

// The paint comes once Qt's event loop runs again: waited for, a few seconds
// at most, then what else is waiting handled, so that a second paint would
// be counted too.
int PictureRepaintsAfter(const std::function<void()>& action) {
    QCoreApplication::processEvents();
    PaintCounter counter(Widget(*Form1->Image1));
    action();
    if (QTest::qWaitFor([&] { return counter.paints > 0; })) QCoreApplication::processEvents();
    return counter.paints;
}
