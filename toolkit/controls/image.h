#pragma once

#include "toolkit/controls/control.h"
#include "toolkit/graphics/bitmap.h"

#include <functional>
#include <optional>

// Shows a bitmap of its own size, made afresh, white, whenever the
// control's size changes. It paints only from that bitmap, one bitmap pixel to
// each device pixel. Drawing on the canvas only marks it: once a handler
// returns, every picture drawn on asks for one repaint, however many
// operations the handler made.
class TImage : public TControl {
public:
    // What the picture shows, in words, for assistive technology. Asked for
    // at every change of picture; assistive technology hears of it only when
    // the words differ from those it last heard.
    std::function<String()> Describe;

    explicit TImage(TForm& owner);
    ~TImage() override;

    TCanvas& Canvas() { return bitmap_->Canvas(); }
    const TBitmap& Bitmap() const { return *bitmap_; }

protected:
    void Resized() override;

private:
    // Has every picture drawn on since it last asked for a repaint ask for
    // one. Run after every handler, as only handlers draw.
    static void RepaintDrawn();
    // The platform's own window for the picture, which paints from Bitmap().
    static NativePtr<Native> CreateHandle(TForm& owner, TImage& image);
    // Has the platform's window show the bitmap anew.
    void PictureChanged();
    // Asks Describe() again, and tells the platform if the words changed.
    void UpdateDescription();
    // Has the platform's window go by the new description, and tell
    // assistive technology of it.
    void ShowDescription(const String& description);

    // Held in place, so that the hot path reaches the canvas with one load
    // fewer; never empty, so that it needs no test either.
    std::optional<TBitmap> bitmap_{std::in_place, 0, 0};
    // What assistive technology last heard of the picture.
    String description_;
};
