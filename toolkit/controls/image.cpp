#include "toolkit/controls/image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// The picture as assistive technology sees it: a graphic named by its description.
class ImageAccessibility : public QAccessibleWidget {
public:
    explicit ImageAccessibility(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        const auto* image = static_cast<const TImage*>(widget());
        if (kind == QAccessible::Name && image->Describe) return image->Describe();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibilityOf(const QString&, QObject* object) {
    auto* image = dynamic_cast<TImage*>(object);
    return image ? new ImageAccessibility(image) : nullptr;
}

}  // namespace

TImage::TImage(TForm& owner) : TControl(owner) {
    static const bool factoryInstalled = (QAccessible::installFactory(&AccessibilityOf), true);
    (void)factoryInstalled;
}

void TImage::CreateBitmap() {
    bitmap_.emplace(Width(), Height());
    bitmap_->Canvas().OnChange = [this] { PictureChanged(); };
}

// Qt would coalesce repeated requests too, but each costs far more than a line.
// The event goes no further unless assistive technology is listening.
void TImage::PictureChanged() {
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// One bitmap pixel to each device pixel. At a ratio such as 1.5 an odd scroll
// puts the widget's origin between device pixels, where Qt would resample the
// bitmap and drop a row or column of it; so it is drawn in device pixels from
// the first whole one inside the widget, which its bounds leave room for.
void TImage::paintEvent(QPaintEvent*) {
    if (!bitmap_) return;
    bitmap_->Canvas().AcknowledgeChange();
    const QImage view(reinterpret_cast<const uchar*>(bitmap_->ScanLine(0)), bitmap_->Width(), bitmap_->Height(),
                      bitmap_->BytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QTransform atWholePixel = QTransform::fromTranslate(std::ceil(origin.x()), std::ceil(origin.y()));
    painter.setWorldTransform(atWholePixel * toDevice.inverted());
    painter.drawImage(0, 0, view);
}
