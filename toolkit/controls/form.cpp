#include "toolkit/controls/form.h"

#include "toolkit/system/delivery.h"
#include "toolkit/controls/control.h"
#include "toolkit/controls/edit.h"

#include <algorithm>
#include <iterator>
#include <limits>

// The reference goes first, as the derived form is gone already; the
// controls then, while the window they stand on is still there.
TForm::~TForm() {
    if (clearReference_) clearReference_();
    DestroyComponents();
}

// Showing or hiding a scroll bar can change the client width again, once
// the platform has settled the new size: settle, then correct.
void TForm::SetClientWidth(int width) {
    for (int attempt = 0; attempt < 2 && ClientWidth() != width; ++attempt) ResizeClientTowards(width);
}

void TForm::SetFont(const String& family, int pixelHeight) {
    fontFamily_ = family;
    fontHeight_ = pixelHeight;
    ShowFont(family, scale_->FontPixelHeight(pixelHeight));
}

// The window is placed only now, when the menu bar and the font that size it are set.
void TForm::Complete() {
    ShowBounds();
    const std::vector<TControl*> stops = TabStops();
    ShowTabOrder(stops);
    // The first control of the tab order takes the focus, an edit box with
    // its whole text selected, as in a dialog box.
    if (!stops.empty()) {
        ShowFirstFocus(*stops.front());
        if (auto* edit = dynamic_cast<TEdit*>(stops.front())) edit->SelectAll();
    }
    complete_ = true;
    ShowExtent(Extent());
    Deliver(OnCreate, this);
    DeliverResize();
}

// The platform's outer bounds come first, as they can change what the
// client area holds; the platform measures the font there, and the controls
// follow its text height. The picture's bitmap is made afresh at its new
// size here, never in a redraw.
void TForm::DensityChanged(double logicalDotsPerInch, double devicePixelRatio, std::optional<TRect> outerBounds) {
    if (logicalDotsPerInch == scale_->LogicalDotsPerInch() && devicePixelRatio == scale_->DevicePixelRatio()) return;
    layingOut_ = true;
    scale_ = std::make_unique<TLayoutScale>(logicalDotsPerInch, devicePixelRatio);
    if (outerBounds) {
        outerBounds_ = *outerBounds;
        ShowBounds();
    }
    ShowFont(fontFamily_, scale_->FontPixelHeight(fontHeight_));
    for (TControl* control : controls_) control->LayOut();
    if (complete_) ShowExtent(Extent());
    SettleLayout();
    layingOut_ = false;
    // The picture is new and white: it is drawn even where the client area kept its size.
    resizedAt_ = {-1, -1};
    DeliverResize();
}

TPoint TForm::Extent() const {
    TPoint corner;
    for (const TControl* control : controls_) {
        corner.X = std::max(corner.X, control->BoundsRect().Right);
        corner.Y = std::max(corner.Y, control->BoundsRect().Bottom);
    }
    return corner;
}

// A closed window shows again only when it is shown again.
void TForm::Closed() {
    shown_ = false;
    Deliver(OnClosed, this);
}

void TForm::Shown() {
    shown_ = true;
    DeliverResize();
}

void TForm::ClientResized(int width, int height) {
    clientSize_ = {width, height};
    DeliverResize();
}

// However many times a platform tells of one size, and whether it tells of the
// size or the showing first, a size goes out once.
void TForm::DeliverResize() {
    if (layingOut_ || !complete_ || !shown_ || clientSize_.X < 0 || clientSize_ == resizedAt_) return;
    resizedAt_ = clientSize_;
    Deliver(OnResize, this);
}

std::vector<TControl*> TForm::TabStops() const {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* control) { return control->TabOrder() >= 0; });
    // The orders are distinct; a stable sort would take a buffer from the heap.
    std::sort(stops.begin(), stops.end(),
              [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    return stops;
}

// Away from the user is up, and with Shift to the left, as on a page turned
// sideways; a tilt to the right is to the right.
TWheelMove TWheelScroll::Turned(const TWheelTurn& turn, const TWheelSettings& settings) {
    TWheelMove move;
    if (turn.overScrollBar) move.target = TWheelTarget::ScrollBar;
    else if (turn.tilted || turn.shift) move.target = TWheelTarget::ClientSideways;
    int perNotch = 1;
    if (move.target == TWheelTarget::ClientUpDown) perNotch = settings.lines;
    if (move.target == TWheelTarget::ClientSideways) perNotch = settings.columns;
    const long long towardsEnd = turn.tilted ? turn.delta : -static_cast<long long>(turn.delta);
    if (move.target != target_ || (carried_ < 0 && towardsEnd > 0) || (carried_ > 0 && towardsEnd < 0)) carried_ = 0;
    target_ = move.target;
    carried_ += towardsEnd * (perNotch == Page ? 1 : perNotch);
    const long long whole = carried_ / Notch;
    carried_ -= whole * Notch;
    const long long limit = std::numeric_limits<int>::max();
    (perNotch == Page ? move.pages : move.lines) = static_cast<int>(std::clamp(whole, -limit, limit));
    return move;
}
