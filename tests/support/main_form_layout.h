#pragma once

#include "window/main_form.h"

// Where the main form's controls stand at the layout's density, relative to
// the form's client area; neighbours overlap by one column. Each platform
// checks these against what its screen shows.
struct ControlLayout {
    const char* name;
    const TControl& (*control)(const TForm1& form);
    int left, top, width, height;
};
inline constexpr ControlLayout MainFormLayout[] = {
    {"Image1", [](const TForm1& form) -> const TControl& { return *form.Image1; }, 0, 0, 512, 512},
    {"Label1", [](const TForm1& form) -> const TControl& { return *form.Label1; }, 0, 512, 73, 25},
    {"Edit1", [](const TForm1& form) -> const TControl& { return *form.Edit1; }, 72, 512, 73, 25},
    {"ScrollBar1", [](const TForm1& form) -> const TControl& { return *form.ScrollBar1; }, 144, 512, 369, 25},
};

// The window's outer top left, and its client area's width, at the layout's density.
inline constexpr int MainFormLeft = 320, MainFormTop = 129;
inline constexpr int MainFormClientWidth = 526;
