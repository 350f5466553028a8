// The picture: a widget that paints the bitmap and nothing else, and the
// interface through which AT-SPI reads it, a graphic named by Describe().

#include "toolkit/controls/image.h"

#include "toolkit/qt/native.h"
#include "toolkit/qt/string.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

// Paints the image's bitmap, and nothing else.
class ImageWidget : public QWidget {
public:
    ImageWidget(TImage& image, QWidget* parent) : QWidget(parent), image_(image) {}

    TImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TImage& image_;
};

// The picture as assistive technology sees it: a graphic named by its description.
class ImageAccessibility : public QAccessibleWidget {
public:
    explicit ImageAccessibility(ImageWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text kind) const override {
        const TImage& image = static_cast<const ImageWidget*>(widget())->Image();
        if (kind == QAccessible::Name && image.Describe) return ToQString(image.Describe());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibilityOf(const QString&, QObject* object) {
    auto* widget = dynamic_cast<ImageWidget*>(object);
    return widget ? new ImageAccessibility(widget) : nullptr;
}

// One bitmap pixel to each device pixel. At a ratio such as 1.5 an odd scroll
// puts the widget's origin between device pixels, where Qt would resample the
// bitmap and drop a row or column of it; so it is drawn in device pixels from
// the first whole one inside the widget, which its bounds leave room for.
void ImageWidget::paintEvent(QPaintEvent*) {
    const TBitmap& bitmap = image_.Bitmap();
    const QImage view(reinterpret_cast<const uchar*>(bitmap.ScanLine(0)), bitmap.Width(), bitmap.Height(),
                      bitmap.BytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QTransform atWholePixel = QTransform::fromTranslate(std::ceil(origin.x()), std::ceil(origin.y()));
    painter.setWorldTransform(atWholePixel * toDevice.inverted());
    painter.drawImage(0, 0, view);
}

}  // namespace

NativePtr<TControl::Native> TImage::CreateHandle(TForm& owner, TImage& image) {
    static const bool factoryInstalled = (QAccessible::installFactory(&AccessibilityOf), true);
    (void)factoryInstalled;
    return MakeNative<Native>(new ImageWidget(image, &ClientArea(owner)));
}

void TImage::PictureChanged() { Widget(*this).update(); }

// The widget's interface asks Describe() itself; the event goes no further
// unless assistive technology is listening.
void TImage::ShowDescription(const String&) {
    QAccessibleEvent event(&Widget(*this), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
