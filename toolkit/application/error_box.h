#pragma once

#include <QString>

class QWidget;

// The message as the box shows it: a full stop is added unless the message is
// empty or already ends in a character that sorts at or before '.'.
QString ErrorBoxText(const QString& message);

// A modal box with the stop icon and one OK button; returns once dismissed.
void ShowErrorBox(QWidget* parent, const QString& caption, const QString& message);
