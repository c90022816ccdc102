// The infiltration rate of a pond, trench or ditch floor, shared by Soakpond,
// SoakpondIrregular and Soakditch.
//
// Conductivity option (InfiltOption 0): Darcy flow, rate f = K i, with the hydraulic
// gradient i either given by the user (at most 1; times the fouling factor when the user
// asks for it) or worked from the depth to the water table by the pond-sizing method of
// Massmann (2003), "A Design Manual for Sizing Infiltration Ponds", WSDOT WA-RD 578.2, in
// the form of the Washington State Department of Ecology Stormwater Management Manual for
// Western Washington (2005), Volume III, section 3.3:
//     i   = min(1, (D_wt + d) CF_size / (138.62 K^0.1))     K in ft/day, D_wt and d in ft
//     CF_size   = min(1, 0.73 A^-0.76)                      A the floor area in acres
//     CF_aspect = min(1.4, 0.02 L / W + 0.98)
//     f   = K i CF_aspect F
// where d is the depth of water over the floor, D_wt the depth from the floor to the
// water table (at most 100 ft) and F the bio-fouling and maintenance factor (0.2 high
// fouling and poor maintenance, 0.5 high and average or better, 0.6 low and poor, 0.9 low
// and average or better). The open channel table uses the same constants.
//
// Constant-rate option (InfiltOption 1): f is the rate the user gives. Any other option
// infiltrates nothing.
//
// Rates in inches per hour; f (in/hr) x wetted area (sq ft) / 43200 is the flow in cfs.
#pragma once

#include <cstdint>
#include <span>

namespace rainmere::soakpond {

inline constexpr int32_t TableRows = 100;
inline constexpr double SquareFeetPerAcre = 43560.0;
inline constexpr double SquareFootInchesPerHourToCfs = 1.0 / 43200.0;  // 1 in/hr over 1 sq ft, in cfs

enum SoakStatus : int32_t {
    SoakOk = 0,
    WaterTableNotBelow = 521,  // depth to the water table at or below 0 where the Mounding gradient needs it
    BadFoulingSwitch = 522,    // bio-fouling or maintenance switch other than 0 or 1 where it is used
    NegativeRate = 523,        // conductivity or constant rate below 0, or not a number
    BadGeometry = 524,         // a length, width or slope that is not a positive (slopes: not negative) number
    BadTableRows = 525,        // a row count outside 0..100, or stages that do not rise
    BadVolumeTable = 526,      // an elevation-area table of fewer than 1 or more than 100 rows, or not rising
};

struct InfiltrationSettings {
    float hydraulicConductivity = 0.0f;  // in/hr
    float depthWaterTable = 0.0f;        // ft below the floor
    int16_t bioFoul = 0;                 // 1 high bio-fouling potential, 0 low
    int16_t maintenance = 0;             // 1 average or better, 0 poor
    int16_t infiltOption = 0;            // 0 conductivity and gradient, 1 constant rate
    float infiltConst = 0.0f;            // in/hr
    int16_t optHydGradUser = 0;          // 0 Mounding gradient, other: the user's gradient
    float userHydGrad = 0.0f;            // above 1 used as 1
    int16_t optHydGradUserMass = 0;      // with a user gradient: other than 0 applies F
};

// F of the pair, or a negative value when either switch is not 0 or 1.
double FoulingFactor(int16_t bioFoul, int16_t maintenance);

// Checks the settings as far as the chosen option uses them: SoakOk or the status.
SoakStatus CheckSettings(const InfiltrationSettings& settings);

// Whether `stages` are at most 100 rows of rising stages, as a table's are.
bool RisingStages(std::span<const float> stages);

// The rate f (in/hr) at water depth `depth` (ft; below 0 counts as 0) of a floor of
// `floorArea` sq ft whose length/width ratio is `lengthWidthRatio`. The settings must have
// passed CheckSettings.
double InfiltrationRate(const InfiltrationSettings& settings, double depth, double floorArea, double lengthWidthRatio);

}  // namespace rainmere::soakpond
