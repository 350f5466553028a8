#include "window/main_form.h"

#include "toolkit/conversions/int_text.h"

#include <functional>

// The form's layout: every control's values first, then its handlers, so that
// building the form runs none of them.
TForm1::TForm1() {
    SetCaption(u"Curvas de Hilbert");
    SetFont(u"MS Sans Serif", 11);

    MainMenu1 = new TMainMenu(*this);
    Fi1 = MainMenu1->Add(u"File");
    Exit1 = Fi1->Add(u"Exit");
    SetMenu(MainMenu1);

    Image1 = new TImage(*this);
    Image1->SetBounds(0, 0, 512, 512);
    Image1->Describe = [] { return u"Hilbert curve, level " + IntToStr(Level); };

    Label1 = new TLabel(*this);
    Label1->SetBounds(0, 512, 73, 25);
    Label1->SetCaption(u"Level");
    Label1->SetAlignment(taCenter);

    Edit1 = new TEdit(*this);
    Edit1->SetBounds(72, 512, 73, 25);
    Edit1->SetText(u"1");
    Edit1->SetTabOrder(0);

    ScrollBar1 = new TScrollBar(*this);
    ScrollBar1->SetBounds(144, 512, 369, 25);
    ScrollBar1->SetRange(1, 9);
    ScrollBar1->SetPosition(1);
    ScrollBar1->SetTabOrder(1);

    // Both level controls go by the label's name.
    Label1->SetFocusControl(Edit1);
    ScrollBar1->SetAccessibleName(Label1->Caption());

    SetBounds(320, 129, 534, 599);

    Exit1->OnClick = std::bind_front(&TForm1::Exit1Click, this);
    Edit1->OnChange = std::bind_front(&TForm1::Edit1Change, this);
    ScrollBar1->OnChange = std::bind_front(&TForm1::ScrollBar1Change, this);
    OnCreate = std::bind_front(&TForm1::FormCreate, this);
    OnResize = std::bind_front(&TForm1::InicializarImage, this);
}
