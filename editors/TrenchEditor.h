#pragma once
// The infiltration trench editor without its window: the working copy of both panels
// (device values and the optimiser's start values), the field rules of their 13 boxes,
// the optimiser code, the check OK makes before it writes, and the trench's effective
// infiltration rate at zero depth.
//
// Boxes are numbered 1 to 13 on both panels: 1 bottom elevation, 2 length, 3 depth,
// 4 width, 5 rock fill porosity, 6 conductivity (as shown: ft/day while KSatFlag is 1),
// 7 depth to water table, 8 and 9 side slopes left and right, 10 ditch bed slope,
// 11 Manning's n, 12 constant rate, 13 user gradient.

#include "model/InfiltTrench.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::editors {

inline constexpr int TrenchBoxes = 13;

// One panel's values: box n in boxes[n] (element 0 unused) and its option and check states.
struct TrenchPanel {
    std::array<float, TrenchBoxes + 1> boxes{};
    int16_t bioFoul = 0;      // 0 while "Low Bio-Fouling Potential" is ticked
    int16_t maintenance = 1;  // 1 while "Average or Better Maintenance" is ticked
    int16_t infiltOption = 0;
    int16_t optHydGradUser = 0;
    int16_t optHydGradUserMass = 1;
};

struct TrenchWorking {
    std::string name;
    int16_t trenchCode = 31;  // 31 side slope, 41 beneath ditch
    int16_t optimiserCode = 32;
    TrenchPanel device;
    TrenchPanel optimiser;  // read and written on the post-developed scenario only
};

// The working copy of a record; conductivities doubled while KSatFlag is 1. A trench
// code below 40 opens as the side-slope type (31), any other as beneath ditch (41).
TrenchWorking LoadTrench(const InfiltTrench& record, bool postDeveloped, int16_t kSatFlag);
// Writes the working copy back (halving conductivities while KSatFlag is 1); the
// optimiser group only on the post-developed scenario. The name is written as it stands.
void SaveTrench(const TrenchWorking& working, InfiltTrench& record, bool postDeveloped, int16_t kSatFlag);

// A box's value as it is left: the user gradient (box 13) is bounded to 0..1 without a
// message; every other value stays as typed.
float TrenchBoxCorrection(int box, float value);
// The message of the rule that `value` breaks in box n of the device panel or of the
// optimiser panel (where a dimension of 0 is a start value for the one solved for).
std::optional<std::string> TrenchDeviceRule(int box, float value);
std::optional<std::string> TrenchOptimiserRule(int box, float value);

// The first broken box rule of a panel (box, message); OK refuses while one stands,
// so a value refused when its box was left never reaches the record.
struct BrokenRule {
    int box = 0;
    std::string message;
};
std::optional<BrokenRule> FirstBrokenTrenchRule(const TrenchPanel& panel, bool optimiserPanel);

// Optimiser code: tens digit the trench type (3 side slope, 4 beneath ditch), units digit
// the dimension solved for (1 length, 2 width, 3 depth).
enum class TrenchSolveFor { Length = 1, Width = 2, Depth = 3 };
int16_t TrenchOptimiserCode(bool beneathDitch, TrenchSolveFor solveFor);
bool IsTrenchOptimiserCode(int16_t code);
// The dimension a valid code solves for; width for any other code.
TrenchSolveFor TrenchCodeSolvesFor(int16_t code);

// The two dimensions the optimiser does not solve for must not be 0 (as shown, "0.00").
std::optional<std::string> TrenchOptimiserCheck(TrenchSolveFor solveFor, const TrenchPanel& optimiser);

struct TrenchRateInput {
    float conductivity = 0.0f;  // box 6 as shown
    float depthWaterTable = 0.0f;
    float userGradient = 0.0f;
    bool userGradientSelected = false;
    bool lowBioFouling = true;
    bool averageMaintenance = true;
    bool includeFactors = true;
    int16_t kSatFlag = 0;
};
// Effective infiltration rate at zero depth, in/hr: no size or aspect factor, the
// Mounding gradient (D / 78) / K^0.05 with K in ft/day, factors 0.9, 0.8, 0.75, 0.6.
float TrenchEffectiveRate(const TrenchRateInput& in);
TrenchRateInput TrenchRateInputOf(const TrenchPanel& device, int16_t kSatFlag);

}  // namespace rainmere::editors
