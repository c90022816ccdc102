#pragma once
// Open channel reach (link type 2) of compound cross-section, described from left to right:
// left overbank (upper and middle segments), main channel (lower left side, flat base, lower
// right side), right overbank (middle and upper segments), with infiltration through its bed.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The cross-section, reach and infiltration parameters of an open channel.
// The record inherits it privately, and a copy takes the block over whole.
struct OpenChannelParameters {
    float sideslopeULO_ = 0.5f;
    float widthULO_ = 3.0f;
    float sideslopeMLO_ = 10.0f;
    float widthMLO_ = 10.0f;
    float roughnessLO_ = 0.04f;
    float sideslopeLMC_ = 0.5f;
    float widthLMC_ = 3.0f;
    float baseWidthMC_ = 10.0f;
    float elevationMC_ = 100.0f;
    float reachLength_ = 1000.0f;
    float bedslopeMC_ = 0.02f;
    float roughnessMC_ = 0.024f;
    float sideslopeRMC_ = 0.5f;
    float widthRMC_ = 3.0f;
    float sideslopeMRO_ = 10.0f;
    float widthMRO_ = 10.0f;
    float sideslopeURO_ = 0.5f;
    float widthURO_ = 3.0f;
    float roughnessRO_ = 0.04f;
    float hydraulicConductivityChannel_ = 0.0f;
    float depthWaterTableChannel_ = 100.0f;
    int16_t bioFoulChannel_ = 0;
    int16_t maintenanceChannel_ = 1;
    float infiltConst_ = 0.0f;
    int16_t infiltOption_ = 0;
    int16_t optHydGradUser_ = 0;
    float userHydGrad_ = 1.0f;
    int16_t optHydGradUserMass_ = 1;
};

}  // namespace detail

class OpenChannel : public FacilityRecord, private detail::OpenChannelParameters {
public:
    static constexpr const char* NamePrefix = "New Channel ";

    OpenChannel();

    void SetDeviceParameters(float SideslopeULO_in, float WidthULO_in, float SideslopeMLO_in, float WidthMLO_in,
                             float RoughnessLO_in, float SideslopeLMC_in, float WidthLMC_in, float BaseWidthMC_in,
                             float ElevationMC_in, float ReachLength_in, float BedslopeMC_in, float RoughnessMC_in,
                             float SideslopeRMC_in, float WidthRMC_in, float SideslopeMRO_in, float WidthMRO_in,
                             float SideslopeURO_in, float WidthURO_in, float RoughnessRO_in,
                             float HydraulicConductivityChannel_in, float DepthWaterTableChannel_in,
                             int16_t BioFoulChannel_in, int16_t MaintenanceChannel_in, float InfiltConst_in,
                             int16_t InfiltOption_in, int16_t OptHydGradUser_in, float UserHydGrad_In,
                             int16_t OptHydGradUserMass_In);
    void GetDeviceParameters(float& SideslopeULO_in, float& WidthULO_in, float& SideslopeMLO_in, float& WidthMLO_in,
                             float& RoughnessLO_in, float& SideslopeLMC_in, float& WidthLMC_in, float& BaseWidthMC_in,
                             float& ElevationMC_in, float& ReachLength_in, float& BedslopeMC_in, float& RoughnessMC_in,
                             float& SideslopeRMC_in, float& WidthRMC_in, float& SideslopeMRO_in, float& WidthMRO_in,
                             float& SideslopeURO_in, float& WidthURO_in, float& RoughnessRO_in,
                             float& HydraulicConductivityChannel_in, float& DepthWaterTableChannel_in,
                             int16_t& BioFoulChannel_in, int16_t& MaintenanceChannel_in, float& InfiltConst_in,
                             int16_t& InfiltOption_in, int16_t& OptHydGradUser_in, float& UserHydGrad_In,
                             int16_t& OptHydGradUserMass_In) const;

    // The parameter group of CopyFrom; the name and ID stay this record's.
    void CopyParametersFrom(const OpenChannel& CopyFrom);

private:
    using Parameters = detail::OpenChannelParameters;
};

}  // namespace rainmere
