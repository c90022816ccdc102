#pragma once
// The pictures of the network editor, drawn for this program: one icon per element
// kind (a catchment for a subbasin, a symbol per link type), their marked variants
// (inflow or outflow point of compliance, optimiser target) and the two scenario labels
// printed behind the diagram.

#include "network/Diagram.h"

#include <QPixmap>

namespace rainmere::network::ui {

inline constexpr int IconSize = 32;  // pixels

// Image `picture.Index` of the list (numbered from 1); an index outside the list gives
// a plain grey square, so that a damaged link type still shows a node.
QPixmap NetworkIcon(const Picture& picture);

// 1: "Predeveloped" (216 x 28), 2: "Postdeveloped" (237 x 33), light grey bold on white.
QPixmap PrePostLabel(int index);

// A Windows colour value (red in the low byte) as a Qt colour.
QColor WindowsColour(uint32_t value);

}  // namespace rainmere::network::ui
