#include "toolkit/win32/screen_scale.h"

int ScreenDotsPerInch() {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dotsPerInch;
}

// Windows places windows in the screen's own pixels: there is no device-pixel ratio.
TLayoutScale ScreenScale() { return TLayoutScale(ScreenDotsPerInch(), 1); }

TLayoutScale MeasuredScale(const TLayoutScale& scale, HFONT font) {
    return TLayoutScale(scale.LogicalDotsPerInch(), scale.DevicePixelRatio(), TextHeight(font));
}

int TextHeight(HFONT font) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

HFONT CreateFormFont(const wchar_t* family, int pixelHeight) {
    return CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, family);
}
