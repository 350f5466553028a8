#pragma once

#include <QRect>
#include <QStyle>

// One part of the main form's scroll bar (an arrow, the thumb, the groove
// beside it) as its style lays it out now, to click or drag.
QRect ScrollBarPart(QStyle::SubControl part);
