#include "tests/support/drawn_levels.h"

#include "window/main_form.h"

#include <algorithm>

DrawnLevels::DrawnLevels(TForm1& form) : canvas_(form.Image1->Canvas()), canvasHandler_(canvas_.OnChange) {
    canvas_.OnChange = [this] {
        highest_ = std::max(highest_, Level);
        ++redraws_;
        if (canvasHandler_) canvasHandler_();
    };
    for (TNotifyEvent* handler :
         {&form.OnCreate, &form.OnResize, &form.Exit1->OnClick, &form.Edit1->OnChange, &form.ScrollBar1->OnChange})
        Acknowledge(*handler);
    canvas_.AcknowledgeChange();
}

DrawnLevels::~DrawnLevels() {
    for (auto& [handler, original] : handlers_) *handler = std::move(original);
    canvas_.OnChange = std::move(canvasHandler_);
}

// The handler acknowledges the canvas as it begins and as it ends, even by an exception.
void DrawnLevels::Acknowledge(TNotifyEvent& handler) {
    if (!handler) return;
    handlers_.emplace_back(&handler, handler);
    handler = [this, original = handler](TObject* sender) {
        struct AtEnd {
            TCanvas& canvas;
            ~AtEnd() { canvas.AcknowledgeChange(); }
        } atEnd{canvas_};
        canvas_.AcknowledgeChange();
        original(sender);
    };
}
