#include "toolkit/controls/image.h"

#include "toolkit/system/delivery.h"

#include <utility>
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
        image->UpdateDescription();
    }
}

// A redraw of the same level, as at a resize, changes the picture but not
// its words: nothing for a screen reader to say again.
void TImage::UpdateDescription() {
    if (!Describe) return;
    String description = Describe();
    if (description == description_) return;
    description_ = std::move(description);
    ShowDescription(description_);
}
