#pragma once

#include <QRect>
#include <QString>
#include <QStyle>
#include <Qt>

// What a user does to the main form, through real key and mouse events.

// Replaces the edit box's whole text with one keystroke per character.
void TypeOverSelection(const QString& keys);
// Replaces the edit box's whole text at once, by pasting it.
void PasteOverSelection(const QString& text);
// Empties the edit box: selects all and presses Backspace.
void DeleteText();
// Gives the scroll bar the focus, as Tab would, and presses the key.
void PressKeyOnScrollBar(Qt::Key key);
// One part of the scroll bar (an arrow, the thumb, the groove beside it) as
// its style lays it out now, to click or drag.
QRect ScrollBarPart(QStyle::SubControl part);
