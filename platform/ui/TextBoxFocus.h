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

}  // namespace rainmere::widgets
