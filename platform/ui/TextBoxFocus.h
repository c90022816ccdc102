#pragma once
// What the program's text boxes do when they get the focus.

class QLineEdit;

namespace rainmere::widgets {

// The number of characters a text box selects when it gets the focus.
inline constexpr int FocusSelectionLength = 200;

// Makes `box` select its first 200 characters (its whole text, for every box of the
// program) whenever it gets the focus, by the keyboard or the mouse, so that typing
// replaces the value.
void SelectAllOnFocus(QLineEdit& box);

// Selects the first 200 characters of `box` once the event being handled is done: what
// a box does on the focus, for a box that handles its own focus events.
void SelectFocusText(QLineEdit& box);

}  // namespace rainmere::widgets
