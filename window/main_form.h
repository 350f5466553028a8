#pragma once

#include "toolkit/controls/edit.h"
#include "toolkit/controls/form.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/main_menu.h"
#include "toolkit/controls/scroll_bar.h"

// The program's one window: the picture, and beneath it the level as a
// number in an edit box and as a scroll bar, kept in step.
class TForm1 : public TForm {
public:
    TMainMenu* MainMenu1;
    TMenuItem* Fi1;
    TMenuItem* Exit1;
    TEdit* Edit1;
    TImage* Image1;
    TScrollBar* ScrollBar1;
    TLabel* Label1;

    // Builds the components from the form's layout.
    TForm1();

    void Exit1Click(TObject* Sender);
    void InicializarImage(TObject* Sender);
    void ScrollBar1Change(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void FormCreate(TObject* Sender);
};

// Hidden, as only executables link it: the curve's hot path then reads it
// directly rather than through the global offset table that position-
// independent code would otherwise send it through.
[[gnu::visibility("hidden")]] extern TForm1* Form1;

// The level of the curve shown: 1 to 9, though a typed 0 or negative number
// can leave it below 1 while the scroll bar stands at 1.
extern int Level;
