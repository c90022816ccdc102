#pragma once
// The filter strip editor without its window: the working copy, the field rules and
// corrections of its boxes, and the minimum strip widths that keep the water-quality
// treatment flow on the strip for the residence time.
//
// Box numbers are the window's: 1 length, 2 width, 3 slope z, 4 Manning's n,
// 5 conductivity (as shown: ft/day while KSatFlag is 1), 6 depth to water table,
// 7 user gradient, 8 residence time (whole seconds).

#include "model/FilterStrip.h"
#include "model/Link.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace rainmere::editors {

struct FilterStripWorking {
    std::string name;
    std::array<float, 9> boxes{};  // box n in boxes[n]; box 8 holds the residence time
    float constantRate = 2.0f;
    int16_t pptEvap = 1;
    int16_t bioFoul = 0;
    int16_t maintenance = 1;
    int16_t infiltOption = 0;
    int16_t optHydGradUser = 0;
    int16_t optHydGradUserMass = 1;
    float widthOnline = 0.0f;  // the minimum widths last computed (the loaded ones until then)
    float widthOffline = 0.0f;
};

FilterStripWorking LoadFilterStrip(const FilterStrip& record, int16_t kSatFlag);
void SaveFilterStrip(const FilterStripWorking& working, FilterStrip& record, int16_t kSatFlag);

// Rules judged before the focus leaves boxes 1 to 6 (boxes 7 and 8 have none).
std::optional<std::string> FilterStripRule(int box, float value);
// The value a box keeps once left: the gradient bounded to 0..1, the residence time
// rounded half to even, 540 when 0 or less and at most 32767; the constant rate not
// negative (ConstantRateCorrection).
float FilterStripCorrection(int box, float value);
float ConstantRateCorrection(float value);
// The first box of the working copy whose rule is broken, and its message.
std::optional<std::pair<int, std::string>> FirstBrokenFilterStripRule(const FilterStripWorking& working);

// The link's water-quality treatment flows, when the last run computed them.
struct TreatmentFlows {
    float online = 0.0f;   // cfs
    float offline = 0.0f;  // cfs
};
std::optional<TreatmentFlows> TreatmentFlowsOf(const Link& link);

struct MinimumWidthInput {
    float length = 0.0f;         // ft, across the flow path
    float slopeZ = 0.0f;         // horizontal per unit of fall
    float roughness = 0.0f;      // Manning's n
    float residenceTime = 0.0f;  // s
    float p6Mo24hr = 0.0f;       // in
};

// What the water-quality frame shows.
struct WaterQualityWidths {
    bool notComputed = false;  // the link has no treatment flows: "Not Computed" caption
    std::string problem;       // shown in place of the widths; empty when they were computed
    std::optional<float> online;
    std::optional<float> offline;
    std::string onlineCaption;  // "37.4 OK" or "37.4 Width < Reqd Minimum"
    std::string offlineCaption;
};

// The minimum width, ft, that holds the flow q (cfs) on the strip for the residence time;
// nothing when the input gives no real width.
std::optional<float> MinimumStripWidth(float flow, const MinimumWidthInput& in);
WaterQualityWidths UpdateWQMinWidths(const std::optional<TreatmentFlows>& flows, const MinimumWidthInput& in,
                                     float enteredWidth);
// The verdict caption of a minimum width against the entered width.
std::string WidthCaption(float minimum, float enteredWidth);

}  // namespace rainmere::editors
