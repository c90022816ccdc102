// Basinvol: the stage-volume table of a prismatic pond, a basin with a rectangular floor
// of length L and width L / ratio whose four sides rise at their own slopes (horizontal
// run per foot of rise; sides 1 and 2 widen the length, sides 3 and 4 the width).
//
// At depth d the water surface is (L + (Z1 + Z2) d) by (W + (Z3 + Z4) d), so the volume
// below d is the integral of that area:
//     V(d) = L W d + (L (Z3 + Z4) + W (Z1 + Z2)) d^2 / 2 + (Z1 + Z2)(Z3 + Z4) d^3 / 3,
// which is what the prismoidal formula V = d / 6 (A_floor + 4 A_mid + A_top) gives, and
// exact for this solid (the area is a quadratic in d; see e.g. any surveying text on
// earthwork volumes, the prismoidal formula). With all slopes equal it is the frustum of
// a pyramid; with vertical sides a box.
//
// Units: feet and cubic feet.
#pragma once

#include <array>
#include <cstdint>

namespace rainmere::basinvol {

inline constexpr int32_t TableRows = 100;  // rows of every table: the floor and 99 steps up to the top

enum BasinvolStatus : int32_t {
    BasinvolOk = 0,
    LengthNotPositive = 511,  // floor length at or below 0
    RatioNotPositive = 512,   // length/width ratio at or below 0
    DepthNotPositive = 513,   // depth at or below 0
    SideSlopeNegative = 514,  // a side slope below 0
    ValueNotFinite = 515,     // an input that is not a finite number
};

struct BasinInput {
    float lengthPond = 0.0f;           // floor length (ft)
    float lengthWidthRatio = 0.0f;     // floor length / floor width
    float floorElevation = 0.0f;       // ft
    float depthMax = 0.0f;             // ft, floor to top
    std::array<float, 5> sideSlope{};  // positions 1..4 used (0 is not read)
};

struct BasinTable {
    int32_t status = BasinvolOk;
    int32_t rowCount = 0;                   // 100 on success, 0 on a refusal
    std::array<float, TableRows> stage{};   // ft, floor to floor + depth in equal steps
    std::array<float, TableRows> volume{};  // cubic feet below each stage
};

// Volume (cubic feet) below depth d of a basin with floor L by W and slopes a = Z1 + Z2,
// b = Z3 + Z4.
double PrismoidalVolume(double length, double width, double a, double b, double depth);

BasinTable Basinvolume(const BasinInput& input);

}  // namespace rainmere::basinvol
