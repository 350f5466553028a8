#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/graphics/bitmap.h"

#include <functional>
#include <optional>

// Shows a bitmap of its own size, created the first time its canvas is asked
// for. It paints only from that bitmap, one bitmap pixel to each device
// pixel; drawing on the canvas asks for one repaint, however many operations
// follow before it comes.
class TImage : public TControl {
public:
    // What the picture shows, in words, for assistive technology. Asked for
    // only when one is listening, which hears of every change of picture.
    std::function<String()> Describe;

    explicit TImage(TForm& owner);

    TCanvas& Canvas() {
        if (!bitmap_) CreateBitmap();
        return bitmap_->Canvas();
    }
    // Null until the canvas is first asked for.
    const TBitmap* Bitmap() const { return bitmap_ ? &*bitmap_ : nullptr; }

private:
    void CreateBitmap();
    void PictureChanged();

    // Held in place, so that the hot path reaches the canvas with one load fewer.
    std::optional<TBitmap> bitmap_;
};
