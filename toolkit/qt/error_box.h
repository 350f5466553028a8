#pragma once

#include "toolkit/system/string.h"

class QWidget;

// A modal box with the stop icon and one OK button; returns once dismissed.
void ShowErrorBox(QWidget* parent, const String& caption, const String& message);
