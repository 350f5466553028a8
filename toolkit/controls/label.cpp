#include "toolkit/controls/label.h"

TLabel::TLabel(TForm& owner) : TControl(owner, CreateHandle(owner, *this)) { SetAlignment(taLeftJustify); }
