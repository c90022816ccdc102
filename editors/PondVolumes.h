#pragma once
// The prismatic pond's information values on the geometry tab: the bottom area and the
// volumes up to the riser crest and up to the maximum pond elevation, by slices of the
// frustum formula t (a1 + a2 + sqrt(a1 a2)) / 3 between levels dz apart. Nothing is
// stored: routing builds its own table from the stored geometry.

#include <array>
#include <string>

namespace rainmere::editors {

struct PondVolumeInput {
    std::array<float, 4> z{};  // side slopes Z1..Z4 (Z1, Z2 widen the length; Z3, Z4 the width)
    float length = 0.0f;       // L, ft
    float width = 0.0f;        // W, ft
    float floor = 0.0f;        // pond floor elevation, ft
    float maximum = 0.0f;      // maximum pond elevation, ft
    float crest = 0.0f;        // riser crest elevation, ft
};

struct PondVolumes {
    float bottomArea = 0.0f;  // sq ft
    bool volumesShown = false;
    float toCrest = 0.0f;    // cu ft
    float toMaximum = 0.0f;  // cu ft
    float step = 0.0f;       // dz, ft
};

// A crest below the floor or above the maximum counts as the maximum. The step follows
// the depth to the crest (0.1 ft up to 6 ft, 0.2 to 12, 0.25 to 20, 0.5 to 40, then 1).
// Depths of 0 or less, or of 200 ft or more, show no volumes. The levels above the crest
// go on from the crest itself, so an off-grid crest counts no slice twice.
PondVolumes VolumeCompute(const PondVolumeInput& in);

// "5000. sq ft" and "20000. cu ft,   (0.459 ac-ft)".
std::string BottomAreaText(float area);
std::string VolumeText(float volume);

}  // namespace rainmere::editors
