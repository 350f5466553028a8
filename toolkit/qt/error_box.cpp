// The error box is QMessageBox's, with its look, its keys (Return, Escape,
// Space on OK) and a modal loop of its own, so the call returns only once it
// is dismissed.

#include "toolkit/application/error_box.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QMessageBox>

void ShowErrorBox(const TForm* owner, const String& caption, const String& text) {
    QWidget* parent = QApplication::activeWindow();
    if (!parent && owner) parent = &Widget(*owner);
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
