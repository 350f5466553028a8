#include "toolkit/controls/image.h"

#include "toolkit/system/delivery.h"

#include <vector>

namespace {

std::vector<TImage*>& LiveImages() {
    static std::vector<TImage*> images;
    return images;
}

}  // namespace

TImage::TImage(TForm& owner) : TControl(owner, CreateHandle(owner, *this)) {
    LiveImages().push_back(this);
    SetAfterHandler(&RepaintDrawn);
}

TImage::~TImage() { std::erase(LiveImages(), this); }

void TImage::Resized() {
    if (bitmap_->Width() != Width() || bitmap_->Height() != Height()) bitmap_.emplace(Width(), Height());
}

void TImage::RepaintDrawn() {
    for (TImage* image : LiveImages()) {
        TCanvas& canvas = image->Canvas();
        if (!canvas.Drawn()) continue;
        canvas.ClearDrawn();
        image->PictureChanged();
    }
}
