#include "tests/support/canvas_recorder.h"

#include "tests/support/curve_oracle.h"
#include "window/main_form.h"

CanvasRecorder::CanvasRecorder(TImage& image)
    : canvas_(image.Canvas()), watcher_(canvas_, [this] { operations_.push_back({canvas_.PenPos(), Level}); }) {}

std::vector<TPoint> CanvasRecorder::Pens() const {
    std::vector<TPoint> pens;
    for (const Operation& operation : operations_) pens.push_back(operation.pen);
    return pens;
}

std::vector<CanvasRecorder::Redraw> CanvasRecorder::Redraws(int clientWidth) const {
    std::vector<Redraw> redraws;
    for (const Operation& operation : operations_) {
        if (operation.pen == CurveLayout(operation.level, clientWidth).start)
            redraws.push_back({operation.level, 0});
        else if (!redraws.empty())
            ++redraws.back().lines;
    }
    return redraws;
}
