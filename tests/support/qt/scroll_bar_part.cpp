/*
 * Asks the style where a part lies, in the bar's own coordinates. initFrom copies only general
 * widget state, so the range, position and steps are filled in from the live bar.
 */
#include "tests/support/qt/scroll_bar_part.h"

#include "toolkit/qt/native.h"
#include "window/main_form.h"

#include <QStyleOptionSlider>

QRect ScrollBarPart(QStyle::SubControl part) {
    QScrollBar& bar = Widget(*Form1->ScrollBar1);
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}
