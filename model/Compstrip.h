#pragma once
// Compost-amended vegetated filter strip with a gravel spreader (link type 6).

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The strip and gravel spreader parameters of a compost-amended strip.
// The record inherits it privately, and a copy takes the block over whole.
struct CompstripParameters {
    float compstripDepth_ = 1.0f;
    float compstripCompostPorosity_ = 10.0f;
    float compstripHydraulicConductivityCompost_ = 1.0f;
    float compstripLength_ = 100.0f;
    float compstripWidth_ = 30.0f;
    float compstripSoilInfilt_ = 0.1f;
    float compstripZ_ = 4.0f;
    float compstripHydraulicConductivityGravel_ = 2.0f;
    float compstripWidthGravel_ = 2.0f;
    float compstripGravelPorosity_ = 30.0f;
    int16_t compstripPPTEvap_ = 1;
};

}  // namespace detail

class Compstrip : public FacilityRecord, private detail::CompstripParameters {
public:
    static constexpr const char* NamePrefix = "New Compstrip ";

    Compstrip();

    float QCompstripMaxFilter = 0.0f;  // maximum filtered flow (cfs) from the routing; not kept in the file

    void SetDeviceParameters(float CompstripDepth_in, float CompstripCompostPorosity_in,
                             float CompstripHydraulicConductivityCompost_in, float CompstripLength_in,
                             float CompstripWidth_in, float CompstripSoilInfilt_in, float CompstripZ_in,
                             float CompstripHydraulicConductivityGravel_in, float CompstripWidthGravel_in,
                             float CompstripGravelPorosity_in, int16_t CompstripPPTEvap_in);
    void GetDeviceParameters(float& CompstripDepth_in, float& CompstripCompostPorosity_in,
                             float& CompstripHydraulicConductivityCompost_in, float& CompstripLength_in,
                             float& CompstripWidth_in, float& CompstripSoilInfilt_in, float& CompstripZ_in,
                             float& CompstripHydraulicConductivityGravel_in, float& CompstripWidthGravel_in,
                             float& CompstripGravelPorosity_in, int16_t& CompstripPPTEvap_in) const;

    // The parameter group of CopyFrom; the name, ID and QCompstripMaxFilter stay this
    // record's.
    void CopyParametersFrom(const Compstrip& CopyFrom);

private:
    using Parameters = detail::CompstripParameters;
};

}  // namespace rainmere
