#pragma once
// Vegetated filter strip (link type 7) over which the inflow spreads, with infiltration
// settings (positions 6 to 14) and the water-quality widths that its editor last computed.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The strip, infiltration and water-quality parameters of a filter strip.
// The record inherits it privately, and a copy takes the block over whole.
struct FilterStripParameters {
    float fSLength_ = 100.0f;
    float fSWidth_ = 30.0f;
    float fSRoughness_ = 0.35f;
    float fSSlope_ = 4.0f;
    int16_t fSPPTEvap_ = 1;
    float fSHydraulicConductivity_ = 0.0f;
    float fSDepthWaterTable_ = 100.0f;
    int16_t fSBioFoul_ = 0;
    int16_t fSMaintenance_ = 1;
    float fSInfiltConst_ = 2.0f;
    int16_t fSInfiltOption_ = 0;
    int16_t fSOptHydGradUser_ = 0;
    float fSUserHydGrad_ = 1.0f;
    int16_t fSOptHydGradUserMass_ = 1;
    float fSWidthOnline_ = 0.0f;
    float fSWidthOffline_ = 0.0f;
    int16_t fSResidenceTime_ = 540;
};

}  // namespace detail

class FilterStrip : public FacilityRecord, private detail::FilterStripParameters {
public:
    static constexpr const char* NamePrefix = "New Filter Strip ";

    FilterStrip();

    void SetDeviceParameters(float FSLength_in, float FSWidth_in, float FSRoughness_in, float FSSlope_in,
                             int16_t FSPPTEvap_in, float FSHydraulicConductivity_in, float FSDepthWaterTable_in,
                             int16_t FSBioFoul_in, int16_t FSMaintenance_in, float FSInfiltConst_in,
                             int16_t FSInfiltOption_in, int16_t FSOptHydGradUser_in, float FSUserHydGrad_in,
                             int16_t FSOptHydGradUserMass_In, float FSWidthOnline_in, float FSWidthOffline_in,
                             int16_t FSResidenceTime_in);
    void GetDeviceParameters(float& FSLength_in, float& FSWidth_in, float& FSRoughness_in, float& FSSlope_in,
                             int16_t& FSPPTEvap_in, float& FSHydraulicConductivity_in, float& FSDepthWaterTable_in,
                             int16_t& FSBioFoul_in, int16_t& FSMaintenance_in, float& FSInfiltConst_in,
                             int16_t& FSInfiltOption_in, int16_t& FSOptHydGradUser_in, float& FSUserHydGrad_in,
                             int16_t& FSOptHydGradUserMass_In, float& FSWidthOnline_in, float& FSWidthOffline_in,
                             int16_t& FSResidenceTime_in) const;

    // The parameter group of CopyFrom; the name and ID stay this record's.
    void CopyParametersFrom(const FilterStrip& CopyFrom);

private:
    using Parameters = detail::FilterStripParameters;
};

}  // namespace rainmere
