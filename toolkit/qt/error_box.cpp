#include "toolkit/qt/error_box.h"

#include "toolkit/application/error_box.h"
#include "toolkit/qt/string.h"

#include <QMessageBox>

void ShowErrorBox(QWidget* parent, const String& caption, const String& message) {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(ErrorBoxText(message)), QMessageBox::Ok,
                    parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}
