// Soakditch: the stage-storage-discharge-infiltration table of an infiltration trench, a
// rock-filled trench of length L, width W and depth D whose floor lies at the bottom
// elevation. Two kinds, by the trench code:
//   code 40 or less: a trench on an embankment side slope; water above the top of the
//     rock spills along the trench's length as over a broad crest,
//         Q = 3.09 L e^1.5   (e the height above the top, ft; 3.09 = (2/3)^1.5 sqrt(g),
//     the ideal broad-crested weir of Chow, Open-Channel Hydraulics, 1959, section 15-3),
//     and is held over the trench's plan area L W;
//   code above 40: a trench beneath a ditch; water above the rock flows in a trapezoidal
//     ditch of bottom width W and side slopes Zl, Zr by Manning's equation for uniform flow,
//         Q = 1.486 / n A R^(2/3) sqrt(S),   A = W e + (Zl + Zr) e^2 / 2,
//         R = A / (W + e (sqrt(1 + Zl^2) + sqrt(1 + Zr^2))),
//     and the ditch holds A L.
// Below the top the water is held in the voids of the rock fill, porosity n L W h at
// depth h, and nothing discharges. The trench infiltrates through its wetted floor and
// walls, L W + 2 (L + W) min(h, D), at the rate of PondInfiltration.h (floor area L W,
// floor aspect, depth of water h over the floor).
//
// Rows: 60 from the floor to the top of the rock in equal steps, then 40 above it at
// heights H (j / 40)^2, j = 1..40 (fine near the top, where the overflow starts), H = 2 ft
// over a side-slope trench and 3 ft in a ditch. Row 1 is the dry floor.
//
// Units: ft, percent porosity, acre-ft of storage, acres, cfs.
#pragma once

#include "PondInfiltration.h"

#include <array>
#include <cstdint>

namespace rainmere::soakditch {

inline constexpr int32_t TableRows = 100;
inline constexpr int32_t TrenchRows = 60;  // rows from the floor to the top of the rock
inline constexpr double WeirCoefficient = 3.09;
inline constexpr double ManningFactor = 1.486;

enum SoakditchStatus : int32_t {
    SoakditchOk = 0,
    TrenchNotPositive = 531,  // length, width or depth at or below 0, or not a number
    BadPorosity = 532,        // porosity at or below 0 or above 100 percent
    BadDitch = 533,           // a ditch with a side slope below 0, or a bed slope or roughness at or below 0
};

struct TrenchInput {
    int16_t optionTrench = 31;
    float bottomElevation = 0.0f;  // ft
    float length = 0.0f;           // ft
    float depth = 0.0f;            // ft
    float width = 0.0f;            // ft
    float porosity = 0.0f;         // percent of volume
    float sideSlopeLeft = 0.0f;    // ditch, horizontal per vertical
    float sideSlopeRight = 0.0f;
    float bedSlope = 0.0f;   // ditch, ft/ft
    float roughness = 0.0f;  // ditch, Manning's n
    soakpond::InfiltrationSettings infiltration;
};

struct TrenchTable {
    int32_t status = SoakditchOk;
    float baseRate = 0.0f;                        // infiltration rate at the floor with no water over it (in/hr)
    int32_t rowCount = 0;                         // 100 on success
    std::array<float, TableRows> stage{};         // ft
    std::array<float, TableRows> area{};          // water-surface area, acres
    std::array<float, TableRows> storage{};       // acre-ft
    std::array<float, TableRows> infiltration{};  // cfs
    std::array<float, TableRows> discharge{};     // cfs
};

// True for a trench beneath a ditch.
inline bool IsDitch(int16_t optionTrench)
{
    return optionTrench > 40;
}

TrenchTable Soakditch(const TrenchInput& input);

}  // namespace rainmere::soakditch
