#pragma once

#include "toolkit/controls/image.h"

#include <functional>
#include <vector>

// Watches a picture's canvas through its change notification, keeping the
// image's own handling of it: the pen after every drawing operation, and the
// level in force at the time.
class CanvasRecorder {
public:
    struct Operation {
        TPoint pen;
        int level;
    };
    // One call of DrawCurve: the level it drew and the lines it made.
    struct Redraw {
        int level;
        int lines;
        friend bool operator==(const Redraw&, const Redraw&) = default;
    };

    explicit CanvasRecorder(TImage& image);
    ~CanvasRecorder();
    CanvasRecorder(const CanvasRecorder&) = delete;
    CanvasRecorder& operator=(const CanvasRecorder&) = delete;

    const std::vector<Operation>& Operations() const { return operations_; }
    std::vector<TPoint> Pens() const;
    // Splits the operations at the fills that start each redraw, found by
    // the pen standing at the curve's start point for the level and client
    // width of the moment. Needs a segment length of at least 1, so that no
    // line ends there.
    std::vector<Redraw> Redraws(int clientWidth) const;
    void Clear() { operations_.clear(); }

private:
    TCanvas& canvas_;
    std::function<void()> previous_;
    std::vector<Operation> operations_;
};
