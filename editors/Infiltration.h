#pragma once
// Infiltration through a facility floor: the coding of the stored choices, the rules of
// the infiltration boxes, and the effective infiltration rate at zero depth that the
// editors show for information (routing computes its own from the stored inputs).
//
// Stored coding: InfiltOption 1 constant rate, 0 conductivity with gradient;
// OptHydGradUser 1 user gradient, 0 Mounding gradient from the depth to groundwater;
// BioFoul 0 while "Low Bio-Fouling Potential" is ticked, 1 when not; Maintenance 1 while
// "Average or Better Maintenance" is ticked; OptHydGradUserMass 1 while "Include Mounding
// Bio-Fouling and Maintenance Factors" is ticked; conductivity in in/hr.

#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::editors {

struct InfiltrationRateInput {
    float length = 0.0f;           // floor length L, ft
    float width = 0.0f;            // floor width W, ft
    float conductivity = 0.0f;     // as shown: in/hr, or ft/day while KSatFlag is 1
    float depthWaterTable = 0.0f;  // ft
    float userGradient = 0.0f;     // ft/ft
    bool userGradientSelected = false;
    bool lowBioFouling = true;
    bool averageMaintenance = true;
    bool includeFactors = true;  // user gradient: apply the bio-fouling and maintenance factor
    int16_t kSatFlag = 0;
};

// The effective rate in in/hr. The size factor 0.73 (area in acres)^-0.76, at most 1,
// is 1 for a floor of no area (its limit as the area shrinks).
float EffectiveInfiltrationRate(const InfiltrationRateInput& in);

// The user gradient box bounds its value to 0..1 when it is left.
float ClampGradient(float value);

// Box rules (negative values refused): 1 conductivity, 2 depth to water table, 4
// constant rate; box 3 (the gradient) has none.
std::optional<std::string> InfiltrationBoxRule(int box, float value);

}  // namespace rainmere::editors
