#include "OpenChannel.h"

namespace rainmere {

OpenChannel::OpenChannel() : FacilityRecord(LinkTypeOpenChannel, "New", 1) {}

void OpenChannel::SetDeviceParameters(float SideslopeULO_in, float WidthULO_in, float SideslopeMLO_in,
                                      float WidthMLO_in, float RoughnessLO_in, float SideslopeLMC_in, float WidthLMC_in,
                                      float BaseWidthMC_in, float ElevationMC_in, float ReachLength_in,
                                      float BedslopeMC_in, float RoughnessMC_in, float SideslopeRMC_in,
                                      float WidthRMC_in, float SideslopeMRO_in, float WidthMRO_in,
                                      float SideslopeURO_in, float WidthURO_in, float RoughnessRO_in,
                                      float HydraulicConductivityChannel_in, float DepthWaterTableChannel_in,
                                      int16_t BioFoulChannel_in, int16_t MaintenanceChannel_in, float InfiltConst_in,
                                      int16_t InfiltOption_in, int16_t OptHydGradUser_in, float UserHydGrad_In,
                                      int16_t OptHydGradUserMass_In)
{
    sideslopeULO_ = SideslopeULO_in;
    widthULO_ = WidthULO_in;
    sideslopeMLO_ = SideslopeMLO_in;
    widthMLO_ = WidthMLO_in;
    roughnessLO_ = RoughnessLO_in;
    sideslopeLMC_ = SideslopeLMC_in;
    widthLMC_ = WidthLMC_in;
    baseWidthMC_ = BaseWidthMC_in;
    elevationMC_ = ElevationMC_in;
    reachLength_ = ReachLength_in;
    bedslopeMC_ = BedslopeMC_in;
    roughnessMC_ = RoughnessMC_in;
    sideslopeRMC_ = SideslopeRMC_in;
    widthRMC_ = WidthRMC_in;
    sideslopeMRO_ = SideslopeMRO_in;
    widthMRO_ = WidthMRO_in;
    sideslopeURO_ = SideslopeURO_in;
    widthURO_ = WidthURO_in;
    roughnessRO_ = RoughnessRO_in;
    hydraulicConductivityChannel_ = HydraulicConductivityChannel_in;
    depthWaterTableChannel_ = DepthWaterTableChannel_in;
    bioFoulChannel_ = BioFoulChannel_in;
    maintenanceChannel_ = MaintenanceChannel_in;
    infiltConst_ = InfiltConst_in;
    infiltOption_ = InfiltOption_in;
    optHydGradUser_ = OptHydGradUser_in;
    userHydGrad_ = UserHydGrad_In;
    optHydGradUserMass_ = OptHydGradUserMass_In;
}

void OpenChannel::GetDeviceParameters(
    float& SideslopeULO_in, float& WidthULO_in, float& SideslopeMLO_in, float& WidthMLO_in, float& RoughnessLO_in,
    float& SideslopeLMC_in, float& WidthLMC_in, float& BaseWidthMC_in, float& ElevationMC_in, float& ReachLength_in,
    float& BedslopeMC_in, float& RoughnessMC_in, float& SideslopeRMC_in, float& WidthRMC_in, float& SideslopeMRO_in,
    float& WidthMRO_in, float& SideslopeURO_in, float& WidthURO_in, float& RoughnessRO_in,
    float& HydraulicConductivityChannel_in, float& DepthWaterTableChannel_in, int16_t& BioFoulChannel_in,
    int16_t& MaintenanceChannel_in, float& InfiltConst_in, int16_t& InfiltOption_in, int16_t& OptHydGradUser_in,
    float& UserHydGrad_In, int16_t& OptHydGradUserMass_In) const
{
    SideslopeULO_in = sideslopeULO_;
    WidthULO_in = widthULO_;
    SideslopeMLO_in = sideslopeMLO_;
    WidthMLO_in = widthMLO_;
    RoughnessLO_in = roughnessLO_;
    SideslopeLMC_in = sideslopeLMC_;
    WidthLMC_in = widthLMC_;
    BaseWidthMC_in = baseWidthMC_;
    ElevationMC_in = elevationMC_;
    ReachLength_in = reachLength_;
    BedslopeMC_in = bedslopeMC_;
    RoughnessMC_in = roughnessMC_;
    SideslopeRMC_in = sideslopeRMC_;
    WidthRMC_in = widthRMC_;
    SideslopeMRO_in = sideslopeMRO_;
    WidthMRO_in = widthMRO_;
    SideslopeURO_in = sideslopeURO_;
    WidthURO_in = widthURO_;
    RoughnessRO_in = roughnessRO_;
    HydraulicConductivityChannel_in = hydraulicConductivityChannel_;
    DepthWaterTableChannel_in = depthWaterTableChannel_;
    BioFoulChannel_in = bioFoulChannel_;
    MaintenanceChannel_in = maintenanceChannel_;
    InfiltConst_in = infiltConst_;
    InfiltOption_in = infiltOption_;
    OptHydGradUser_in = optHydGradUser_;
    UserHydGrad_In = userHydGrad_;
    OptHydGradUserMass_In = optHydGradUserMass_;
}

void OpenChannel::CopyParametersFrom(const OpenChannel& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
