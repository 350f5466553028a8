#include "tests/support/qt/error_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

ErrorBoxWatcher::ErrorBoxWatcher() { QApplication::instance()->installEventFilter(this); }

// A box is answered as soon as its own event loop runs, the first thing that
// loop does after the box shows. Answered before the loop has begun, the box
// would wait for good.
bool ErrorBoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer<QMessageBox>(box)] { if (shown) Answer(*shown); }, Qt::QueuedConnection);
        }
    }
    return false;
}

void ErrorBoxWatcher::Answer(QMessageBox& box) {
    if (!box.isVisible() || QApplication::activeModalWidget() != &box) return;
    QStringList buttons;
    for (QAbstractButton* button : box.buttons()) buttons << button->text().remove(u'&');
    boxes_.push_back({box.windowTitle(), box.text(), box.icon(), buttons, box.windowModality() == Qt::ApplicationModal});
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
    else box.reject();
}
