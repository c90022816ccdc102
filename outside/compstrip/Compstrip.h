// Compstrip: the stage-storage-discharge-infiltration table of a compost-amended filter
// strip, a layer of amended soil of thickness D (with its gravel spreader, whose values the
// caller has already weighted in) laid on a slope of Z horizontal per foot of fall, L along
// the contour and W down the slope. The stage is the height of water above the base of
// the layer (ft).
//
// With theta = atan(1 / Z):
//   - storage: the pores of the layer, P L W h for h up to D, then water over the strip,
//     P L W D + L W (h - D);
//   - filtered flow: Darcy flow down the slope through the saturated thickness, gradient
//     sin(theta), q = K / 43200 sin(theta) L min(h, D) (K in in/hr, flow in cfs); at h = D
//     it is the most the layer can pass, returned as the maximum filtered flow;
//   - infiltration to the native soil: its rate times the strip's plan area
//     L W cos(theta), for any water in the layer;
//   - overflow above the strip: sheet flow by Manning's equation for a wide channel,
//     1.486 / n L e^(5/3) sqrt(1 / Z), e = h - D, n = 0.24 (dense grass, USDA NRCS TR-55,
//     1986, table 3-1).
// The discharge column is the filtered flow plus the overflow; the area column is the plan
// area in every row (the area that precipitation and evaporation act on).
//
// Rows: 60 from the base to the top of the layer in equal steps, then 40 above it at
// heights (j / 40)^2 ft, j = 1..40. Row 1 is the dry base.
#pragma once

#include <array>
#include <cstdint>

namespace rainmere::compstrip {

inline constexpr int32_t TableRows = 100;
inline constexpr int32_t LayerRows = 60;
inline constexpr double SheetFlowRoughness = 0.24;
inline constexpr double OverflowHeight = 1.0;  // ft above the layer covered by the table

enum CompstripStatus : int32_t {
    CompstripOk = 0,
    StripNotPositive = 541,  // length, width, depth or slope Z at or below 0, or not a number
    BadPorosity = 542,       // porosity at or below 0 or above 100 percent
    NegativeRate = 543,      // conductivity or soil infiltration rate below 0, or not a number
};

struct StripInput {
    float length = 0.0f;        // ft, along the contour
    float width = 0.0f;         // ft, down the slope
    float depth = 0.0f;         // ft, thickness of the layer
    float porosity = 0.0f;      // percent
    float conductivity = 0.0f;  // in/hr
    float soilInfilt = 0.0f;    // in/hr, native soil
    float z = 0.0f;             // horizontal per foot of fall
};

struct StripTable {
    int32_t status = CompstripOk;
    int32_t rowCount = 0;                         // 100 on success
    std::array<float, TableRows> stage{};         // ft
    std::array<float, TableRows> area{};          // acres
    std::array<float, TableRows> storage{};       // acre-ft
    std::array<float, TableRows> discharge{};     // cfs
    std::array<float, TableRows> infiltration{};  // cfs
    float maxFilteredFlow = 0.0f;                 // cfs
};

StripTable Compstrip(const StripInput& input);

}  // namespace rainmere::compstrip
