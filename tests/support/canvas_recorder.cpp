#include "tests/support/canvas_recorder.h"

#include "curve/draw_curve.h"
#include "window/main_form.h"

#include <stdexcept>

// A redraw of the highest level is a fill and 4^9 - 1 lines.
CanvasRecorder::CanvasRecorder(TImage& image)
    : canvas_(image.Canvas()), pens_(3 * static_cast<std::size_t>(IntPower(4, 9))) {
    Clear();
}

CanvasRecorder::~CanvasRecorder() { canvas_.DetachLog(); }

void CanvasRecorder::Clear() {
    fills_.clear();
    levelBeforeAnyFill_ = Level;
    canvas_.AttachLog(pens_, [this] { fills_.push_back({canvas_.LogLength() - 1, Level}); });
}

std::size_t CanvasRecorder::Recorded() const {
    const auto count = static_cast<std::size_t>(canvas_.LogLength());
    if (count > pens_.size()) throw std::length_error("more operations than the recorder holds");
    return count;
}

std::vector<CanvasRecorder::Operation> CanvasRecorder::Operations() const {
    const std::size_t count = Recorded();
    std::vector<Operation> operations;
    auto fill = fills_.begin();
    int level = levelBeforeAnyFill_;
    for (std::size_t i = 0; i < count; ++i) {
        if (fill != fills_.end() && static_cast<std::size_t>(fill->operation) == i) level = (fill++)->level;
        operations.push_back({pens_[i], level});
    }
    return operations;
}

std::vector<TPoint> CanvasRecorder::Pens() const {
    return {pens_.begin(), pens_.begin() + static_cast<std::ptrdiff_t>(Recorded())};
}

std::vector<CanvasRecorder::Redraw> CanvasRecorder::Redraws() const {
    std::vector<Redraw> redraws;
    for (std::size_t i = 0; i < fills_.size(); ++i) {
        const long long next = i + 1 < fills_.size() ? fills_[i + 1].operation : canvas_.LogLength();
        redraws.push_back({fills_[i].level, static_cast<int>(next - fills_[i].operation - 1)});
    }
    return redraws;
}
