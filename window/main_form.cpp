#include "window/main_form.h"

#include "curve/draw_curve.h"
#include "toolkit/conversions/int_text.h"

TForm1* Form1 = nullptr;
int Level = 0;

void TForm1::Exit1Click(TObject*) { Close(); }

void TForm1::InicializarImage(TObject*) { DrawCurve(); }

// Writing the text runs Edit1Change inside the call, which sets Level.
void TForm1::ScrollBar1Change(TObject*) {
    Edit1->SetText(IntToStr(ScrollBar1->Position()));
    DrawCurve();
}

// The text is read a second time because setting the position may have run
// ScrollBar1Change, which rewrites it with the clamped position.
void TForm1::Edit1Change(TObject*) {
    ScrollBar1->SetPosition(StrToInt(Edit1->Text()));
    const int typed = StrToInt(Edit1->Text());
    if (typed > ScrollBar1->Max()) {
        // The scroll bar stood at Max already, so nothing rewrote the text:
        // rewrite it here, which runs this handler again with the position.
        Edit1->SetText(IntToStr(ScrollBar1->Position()));
        return;
    }
    Level = typed;
    DrawCurve();
}

void TForm1::FormCreate(TObject*) { Level = 1; }
