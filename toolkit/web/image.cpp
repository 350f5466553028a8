// The picture: a canvas (page_picture.js) painted from the bitmap at the
// next frame, named for assistive technology by ShowDescription.

#include "toolkit/controls/image.h"

#include "toolkit/web/native.h"

#include <emscripten.h>

NativePtr<TControl::Native> TImage::CreateHandle(TForm& owner, TImage&) {
    return MakeNative<Native>(owner, PageControl::Picture);
}

// The picture shows at the next frame, once the handler that drew it has returned.
void TImage::PictureChanged() { PageInvalidate(Handle().element, this); }

// Assistive technology hears of it at once.
void TImage::ShowDescription(const String& description) {
    PageSetAccessibleName(Handle().element, description.data(), Length(description));
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebPaint(void* image) {
    const TImage& picture = *static_cast<TImage*>(image);
    const TBitmap& bitmap = picture.Bitmap();
    PagePaint(picture.Handle().element, bitmap.ScanLine(0), bitmap.Width(), bitmap.Height());
}
