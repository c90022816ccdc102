#pragma once
// The pictures of the main window's toolbar buttons, one drawn set in one style: dark
// slate outlines, white paper, one blue accent, drawn on a 24-unit grid and painted
// afresh at every size the icon is asked for (16, 24, 32, 36 and 48 pixels), so that
// they stay crisp at 1x, 1.5x and 2x screens.

#include <QIcon>
#include <QString>

#include <vector>

class QPainter;

namespace rainmere::shell::ui {

// The icon of the toolbar button with the key `key` ("Open", "Save", "Print", "Cut",
// "Copy", "Paste", "Undo", "Redo", "SubbasinAreas", "ComputeRunoff", "Tools", "Graphs",
// "ViewReport"); a null icon for any other key.
QIcon ToolbarIcon(const QString& key);

// The pixel sizes each icon carries.
std::vector<int> ToolbarIconSizes();

// Draws the picture of `key` into the square of `size` pixels at the painter's origin.
void PaintToolbarIcon(QPainter& p, const QString& key, double size);

}  // namespace rainmere::shell::ui
