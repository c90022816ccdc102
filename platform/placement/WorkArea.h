#pragma once
// Keeping windows where the user can reach them: a window (its frame, title bar
// included) is fitted into the work area of its screen, the part of the screen that
// task bars and panels leave free. Pixels, screen coordinates; no window needed.

namespace rainmere::placement {

// A rectangle of the screen: left and top corner, width and height (pixels).
struct ScreenBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }   // one past the last column
    int Bottom() const { return top + height; }  // one past the last row
    bool operator==(const ScreenBox&) const = default;
};

// The window's frame moved, and made smaller where it is larger than the work area, so
// that all of it lies inside the work area: it keeps its place where it fits, otherwise
// it goes just far enough to fit. A window wider (taller) than the work area takes the
// work area's width (height) and its left (top) edge.
ScreenBox FitIntoWorkArea(const ScreenBox& frame, const ScreenBox& workArea);

// Whether all of the frame lies inside the work area.
bool InsideWorkArea(const ScreenBox& frame, const ScreenBox& workArea);

// The work area among `areas` (one per screen) that holds the frame's top-left corner,
// else the one that shares most of the frame, else the first; nothing without areas.
// Returns its index, or -1.
int WorkAreaOf(const ScreenBox& frame, const ScreenBox* areas, int count);

}  // namespace rainmere::placement
