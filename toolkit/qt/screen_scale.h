#pragma once

#include "toolkit/controls/layout_scale.h"

#include <QScreen>

// The layout's scale on a Qt screen, its text height grown with its density.
inline TLayoutScale ScreenScale(const QScreen& screen) {
    return TLayoutScale(screen.logicalDotsPerInch(), screen.devicePixelRatio());
}
