#include "FilterStrip.h"

namespace rainmere {

FilterStrip::FilterStrip() : FacilityRecord(LinkTypeFilterStrip, "New", 1) {}

void FilterStrip::SetDeviceParameters(float FSLength_in, float FSWidth_in, float FSRoughness_in, float FSSlope_in,
                                      int16_t FSPPTEvap_in, float FSHydraulicConductivity_in,
                                      float FSDepthWaterTable_in, int16_t FSBioFoul_in, int16_t FSMaintenance_in,
                                      float FSInfiltConst_in, int16_t FSInfiltOption_in, int16_t FSOptHydGradUser_in,
                                      float FSUserHydGrad_in, int16_t FSOptHydGradUserMass_In, float FSWidthOnline_in,
                                      float FSWidthOffline_in, int16_t FSResidenceTime_in)
{
    fSLength_ = FSLength_in;
    fSWidth_ = FSWidth_in;
    fSRoughness_ = FSRoughness_in;
    fSSlope_ = FSSlope_in;
    fSPPTEvap_ = FSPPTEvap_in;
    fSHydraulicConductivity_ = FSHydraulicConductivity_in;
    fSDepthWaterTable_ = FSDepthWaterTable_in;
    fSBioFoul_ = FSBioFoul_in;
    fSMaintenance_ = FSMaintenance_in;
    fSInfiltConst_ = FSInfiltConst_in;
    fSInfiltOption_ = FSInfiltOption_in;
    fSOptHydGradUser_ = FSOptHydGradUser_in;
    fSUserHydGrad_ = FSUserHydGrad_in;
    fSOptHydGradUserMass_ = FSOptHydGradUserMass_In;
    fSWidthOnline_ = FSWidthOnline_in;
    fSWidthOffline_ = FSWidthOffline_in;
    fSResidenceTime_ = FSResidenceTime_in;
}

void FilterStrip::GetDeviceParameters(float& FSLength_in, float& FSWidth_in, float& FSRoughness_in, float& FSSlope_in,
                                      int16_t& FSPPTEvap_in, float& FSHydraulicConductivity_in,
                                      float& FSDepthWaterTable_in, int16_t& FSBioFoul_in, int16_t& FSMaintenance_in,
                                      float& FSInfiltConst_in, int16_t& FSInfiltOption_in, int16_t& FSOptHydGradUser_in,
                                      float& FSUserHydGrad_in, int16_t& FSOptHydGradUserMass_In,
                                      float& FSWidthOnline_in, float& FSWidthOffline_in,
                                      int16_t& FSResidenceTime_in) const
{
    FSLength_in = fSLength_;
    FSWidth_in = fSWidth_;
    FSRoughness_in = fSRoughness_;
    FSSlope_in = fSSlope_;
    FSPPTEvap_in = fSPPTEvap_;
    FSHydraulicConductivity_in = fSHydraulicConductivity_;
    FSDepthWaterTable_in = fSDepthWaterTable_;
    FSBioFoul_in = fSBioFoul_;
    FSMaintenance_in = fSMaintenance_;
    FSInfiltConst_in = fSInfiltConst_;
    FSInfiltOption_in = fSInfiltOption_;
    FSOptHydGradUser_in = fSOptHydGradUser_;
    FSUserHydGrad_in = fSUserHydGrad_;
    FSOptHydGradUserMass_In = fSOptHydGradUserMass_;
    FSWidthOnline_in = fSWidthOnline_;
    FSWidthOffline_in = fSWidthOffline_;
    FSResidenceTime_in = fSResidenceTime_;
}

void FilterStrip::CopyParametersFrom(const FilterStrip& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
