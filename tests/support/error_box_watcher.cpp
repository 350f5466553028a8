#include "tests/support/error_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

// The box runs its own event loop, which runs this timer until the box shows.
ErrorBoxWatcher::ErrorBoxWatcher() {
    connect(&poll_, &QTimer::timeout, this, &ErrorBoxWatcher::AnswerOpenBox);
    poll_.start(0);
}

void ErrorBoxWatcher::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    QStringList buttons;
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove(u'&');
    boxes_.push_back({box->windowTitle(), box->text(), box->icon(), buttons,
                      box->windowModality() == Qt::ApplicationModal});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
    else box->reject();
}
