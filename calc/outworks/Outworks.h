// Outworks: the stage-discharge rating of an outlet structure. A grid of at most
// 100 stages from the floor to half a foot above the top, refined around every
// device's crest; at each stage the summed discharge of the devices (orifices
// with and without tailwater, sharp- and broad-crested weirs, risers), the
// filtration through a sand filter or a cell floor, and the capacity of an
// underdrain orifice.
//
// Units: feet, square feet, cfs; conductivity and permeability in inches per
// hour. Stages and discharges are single precision.
#pragma once

#include <array>
#include <cstdint>

namespace rainmere::outworks {

inline constexpr int32_t MaxDevices = 8;
inline constexpr int32_t MaxRatingRows = 100;
inline constexpr int32_t MaxTailwaterRows = 50;

// Status codes of the rating.
inline constexpr int32_t RatingOk = 0;
// A V-notch angle at or below 0 or above 150 degrees: the rating stops; the row
// count and stages are filled, the side columns hold what the devices before the
// V-notch wrote, the discharge column is not written.
inline constexpr int32_t RatingBadVNotch = 1;
// The device count was outside 0..8 or the tailwater row count outside 0..50:
// the rating was computed with the count held within its range.
inline constexpr int32_t RatingCountLimited = 2;

// Device type codes.
enum DeviceKind : int32_t {
    SandFilter = 1,
    CircularOrificeTailwater = 2,
    CircularOrifice = 3,
    RectangularOrifice = 4,
    VNotchWeir = 5,
    RectangularWeir = 6,
    ProportionalWeir = 7,
    TrapezoidalBroadCrestWeir = 8,
    CircularRiser = 9,
    RectangularRiser = 10,
    CellFloorFiltration = 11,
};

struct OutletRatingInput {
    int32_t numberDevices = 0;
    float pondFloorElevation = 0.0f;
    float topElevation = 0.0f;
    std::array<int32_t, MaxDevices> deviceType{};
    std::array<float, 4> sandFilterParameter{};  // top elevation, area, thickness, permeability
    float lengthPond = 0.0f;
    float widthPond = 0.0f;
    std::array<float, 5> sideSlopes{};  // positions 1..4 used
    // Parameter-major: entry i (1..8), parameter k (1..5) at (k-1)*8 + (i-1).
    std::array<float, MaxDevices * 5> deviceParameter{};
    // crest elevation, diameter, length, width, common length (ignored: computed), top open
    std::array<float, 6> riserParameter{};
    // switch, (unused), soil conductivity, orifice control elevation, orifice diameter
    std::array<float, 5> underdrain{};
    int32_t numberTailwater = 0;
    std::array<float, MaxTailwaterRows> stageTailwater{};
    std::array<float, MaxTailwaterRows> dischargeTailwater{};

    float DeviceParameter(int32_t entry, int32_t parameter) const
    {
        return deviceParameter[static_cast<std::size_t>(parameter - 1) * MaxDevices +
                               static_cast<std::size_t>(entry - 1)];
    }
};

struct OutletRating {
    int32_t status = RatingOk;
    int32_t rowCount = 0;
    std::array<float, MaxRatingRows> stage{};
    std::array<float, MaxRatingRows> discharge{};           // strictly increasing
    std::array<float, MaxRatingRows> filtration{};          // 0 where none
    std::array<float, MaxRatingRows> underdrainCapacity{};  // 999 in every row without an orifice
    bool dischargeWritten = false;                          // false after RatingBadVNotch
    // Riser crest length taken up by the devices listed before the riser; the
    // caller's riser parameters are not changed.
    float commonLength = 0.0f;
};

OutletRating DischargeRatingCurve(const OutletRatingInput& input);

}  // namespace rainmere::outworks
