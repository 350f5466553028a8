#include "toolkit/controls/image.h"

void TImage::CreateBitmap() {
    bitmap_.emplace(Width(), Height());
    bitmap_->Canvas().OnChange = [this] { PictureChanged(); };
}
