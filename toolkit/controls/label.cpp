#include "toolkit/controls/label.h"

void TLabel::SetAlignment(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case taRightJustify: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    case taCenter: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
}
