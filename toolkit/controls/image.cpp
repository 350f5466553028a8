#include "toolkit/controls/image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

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

void TImage::paintEvent(QPaintEvent*) {
    if (!bitmap_) return;
    bitmap_->Canvas().AcknowledgeChange();
    QImage view(reinterpret_cast<const uchar*>(bitmap_->ScanLine(0)), bitmap_->Width(), bitmap_->Height(),
                bitmap_->BytesPerLine(), QImage::Format_RGB32);
    // One bitmap pixel to each device pixel.
    view.setDevicePixelRatio(Scale().DevicePixelRatio());
    QPainter(this).drawImage(0, 0, view);
}
