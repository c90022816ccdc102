#include "editors/PondVolumes.h"

#include "editors/EditorText.h"

#include <cmath>

namespace rainmere::editors {

namespace {
constexpr int kMaxLevels = 5000;
constexpr float kTolerance = 0.001f;  // ft
}  // namespace

PondVolumes VolumeCompute(const PondVolumeInput& in)
{
    PondVolumes out;
    float crest = in.crest;
    if (crest < in.floor)
        crest = in.maximum;
    if (crest > in.maximum)
        crest = in.maximum;
    const float d1 = crest - in.floor;
    const float d2 = in.maximum - in.floor;
    const float dz = d1 <= 6.0f ? 0.1f : d1 <= 12.0f ? 0.2f : d1 <= 20.0f ? 0.25f : d1 <= 40.0f ? 0.5f : 1.0f;
    out.step = dz;
    out.bottomArea = in.width * in.length;
    if (d1 <= 0.0f || d2 <= 0.0f || d1 >= 200.0f || d2 >= 200.0f)
        return out;

    auto area = [&in](float y) {
        return (in.width + in.z[2] * y + in.z[3] * y) * (in.length + in.z[0] * y + in.z[1] * y);
    };
    auto slice = [](float t, float a1, float a2) { return t * (a1 + a2 + std::sqrt(a1 * a2)) / 3.0f; };

    float volume = 0.0f;
    float last = out.bottomArea;  // area of the last level
    int levels = 1;
    float y = dz;
    while (y < d1 && levels < kMaxLevels) {
        const float a = area(y);
        volume += slice(dz, last, a);
        last = a;
        ++levels;
        y += dz;
    }
    const float reached = y - dz;
    float top = reached;  // where the slices have got to
    if (d1 - reached > kTolerance) {
        const float a = area(d1);
        volume += slice(d1 - reached, last, a);
        last = a;
        top = d1;
    }
    out.toCrest = volume;

    // On from where the first run ended, to the grid level above it and then by dz.
    y = reached + dz;
    while (y < d2 && levels < kMaxLevels) {
        const float a = area(y);
        volume += slice(y - top, last, a);
        last = a;
        top = y;
        ++levels;
        y += dz;
    }
    if (d2 - top > kTolerance)
        volume += slice(d2 - top, last, area(d2));
    out.toMaximum = volume;
    out.volumesShown = true;
    return out;
}

std::string BottomAreaText(float area)
{
    return FormatPattern(area, "0.") + " sq ft";
}

std::string VolumeText(float volume)
{
    return FormatPattern(volume, "0.") + " cu ft,   (" + FormatPattern(volume / 43560.0f, "0.000") + " ac-ft)";
}

}  // namespace rainmere::editors
