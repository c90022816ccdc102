#include "platform/placement/WorkArea.h"

#include <algorithm>

namespace rainmere::placement {

namespace {

// One axis: the start and length of the window within the area's start and length.
void FitAxis(int& start, int& length, int areaStart, int areaLength)
{
    length = std::clamp(length, 0, std::max(areaLength, 0));
    start = std::clamp(start, areaStart, areaStart + std::max(areaLength, 0) - length);
}

long long SharedArea(const ScreenBox& a, const ScreenBox& b)
{
    const long long w = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
    const long long h = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

ScreenBox FitIntoWorkArea(const ScreenBox& frame, const ScreenBox& workArea)
{
    ScreenBox fitted = frame;
    FitAxis(fitted.left, fitted.width, workArea.left, workArea.width);
    FitAxis(fitted.top, fitted.height, workArea.top, workArea.height);
    return fitted;
}

bool InsideWorkArea(const ScreenBox& frame, const ScreenBox& workArea)
{
    return frame.left >= workArea.left && frame.top >= workArea.top && frame.Right() <= workArea.Right() &&
           frame.Bottom() <= workArea.Bottom();
}

int WorkAreaOf(const ScreenBox& frame, const ScreenBox* areas, int count)
{
    if (count <= 0)
        return -1;
    for (int i = 0; i < count; ++i) {
        const ScreenBox& a = areas[i];
        if (frame.left >= a.left && frame.left < a.Right() && frame.top >= a.top && frame.top < a.Bottom())
            return i;
    }
    int best = 0;
    long long bestShared = -1;
    for (int i = 0; i < count; ++i) {
        const long long shared = SharedArea(frame, areas[i]);
        if (shared > bestShared) {
            best = i;
            bestShared = shared;
        }
    }
    return best;
}

}  // namespace rainmere::placement
