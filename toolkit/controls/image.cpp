#include "toolkit/controls/image.h"

#include <QImage>
#include <QPainter>

TImage::TImage(TForm& owner) : TControl(owner) {}

void TImage::CreateBitmap() {
    bitmap_.emplace(Width(), Height());
    // Qt would coalesce repeated requests too, but each costs far more than a line.
    bitmap_->Canvas().OnChange = [this] { update(); };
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
