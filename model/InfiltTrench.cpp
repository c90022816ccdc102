#include "InfiltTrench.h"

namespace rainmere {

InfiltTrench::InfiltTrench() : FacilityRecord(LinkTypeInfiltTrench, "New", 1) {}

void InfiltTrench::SetDeviceParameters(int16_t OptionTrench_in, float TrenchBottomElevation_in, float TrenchLength_in,
                                       float TrenchDepth_in, float TrenchWidth_in, float RockfillPorosity_in,
                                       float HydraulicConductivityTrench_in, float DepthWaterTable_in,
                                       float TrenchSideSlopeLeft_in, float TrenchSideslopeRight_in,
                                       float DitchBedSlope_in, float DitchChannelRoughness_in, int16_t BioFoul_in,
                                       int16_t Maintenance_in, float InfiltConst_in, int16_t InfiltOption_in,
                                       int16_t OptHydGradUser_in, float UserHydGrad_In, int16_t OptHydGradUserMass_In)
{
    optionTrench_ = OptionTrench_in;
    trenchBottomElevation_ = TrenchBottomElevation_in;
    trenchLength_ = TrenchLength_in;
    trenchDepth_ = TrenchDepth_in;
    trenchWidth_ = TrenchWidth_in;
    rockfillPorosity_ = RockfillPorosity_in;
    hydraulicConductivityTrench_ = HydraulicConductivityTrench_in;
    depthWaterTable_ = DepthWaterTable_in;
    trenchSideSlopeLeft_ = TrenchSideSlopeLeft_in;
    trenchSideslopeRight_ = TrenchSideslopeRight_in;
    ditchBedSlope_ = DitchBedSlope_in;
    ditchChannelRoughness_ = DitchChannelRoughness_in;
    bioFoul_ = BioFoul_in;
    maintenance_ = Maintenance_in;
    infiltConst_ = InfiltConst_in;
    infiltOption_ = InfiltOption_in;
    optHydGradUser_ = OptHydGradUser_in;
    userHydGrad_ = UserHydGrad_In;
    optHydGradUserMass_ = OptHydGradUserMass_In;
}

void InfiltTrench::GetDeviceParameters(int16_t& OptionTrench_in, float& TrenchBottomElevation_in,
                                       float& TrenchLength_in, float& TrenchDepth_in, float& TrenchWidth_in,
                                       float& RockfillPorosity_in, float& HydraulicConductivityTrench_in,
                                       float& DepthWaterTable_in, float& TrenchSideSlopeLeft_in,
                                       float& TrenchSideslopeRight_in, float& DitchBedSlope_in,
                                       float& DitchChannelRoughness_in, int16_t& BioFoul_in, int16_t& Maintenance_in,
                                       float& InfiltConst_in, int16_t& InfiltOption_in, int16_t& OptHydGradUser_in,
                                       float& UserHydGrad_In, int16_t& OptHydGradUserMass_In) const
{
    OptionTrench_in = optionTrench_;
    TrenchBottomElevation_in = trenchBottomElevation_;
    TrenchLength_in = trenchLength_;
    TrenchDepth_in = trenchDepth_;
    TrenchWidth_in = trenchWidth_;
    RockfillPorosity_in = rockfillPorosity_;
    HydraulicConductivityTrench_in = hydraulicConductivityTrench_;
    DepthWaterTable_in = depthWaterTable_;
    TrenchSideSlopeLeft_in = trenchSideSlopeLeft_;
    TrenchSideslopeRight_in = trenchSideslopeRight_;
    DitchBedSlope_in = ditchBedSlope_;
    DitchChannelRoughness_in = ditchChannelRoughness_;
    BioFoul_in = bioFoul_;
    Maintenance_in = maintenance_;
    InfiltConst_in = infiltConst_;
    InfiltOption_in = infiltOption_;
    OptHydGradUser_in = optHydGradUser_;
    UserHydGrad_In = userHydGrad_;
    OptHydGradUserMass_In = optHydGradUserMass_;
}

void InfiltTrench::SetOptParameters(int16_t OptionTrenchOpt_in, float HydraulicConductivityTrenchOpt_in,
                                    float TrenchBottomElevOpt_in, float TrenchLengthOpt_in, float TrenchWidthOpt_in,
                                    float TrenchDepthOpt_in, float RockfillPorosityOpt_in,
                                    float TrenchSideSlopeLeftOpt_in, float TrenchSideslopeRightOpt_in,
                                    float DitchBedSlopeOpt_in, float DitchChannelRoughnessOpt_in,
                                    float DepthWaterTableOpt_in, int16_t BioFoulOpt_in, int16_t MaintenanceOpt_in,
                                    float InfiltConstOpt_in, int16_t InfiltOptionOpt_in, int16_t OptHydGradUserOpt_in,
                                    float UserHydGradOpt_in, int16_t OptHydGradUserMassOpt_In)
{
    optionTrenchOpt_ = OptionTrenchOpt_in;
    hydraulicConductivityTrenchOpt_ = HydraulicConductivityTrenchOpt_in;
    trenchBottomElevOpt_ = TrenchBottomElevOpt_in;
    trenchLengthOpt_ = TrenchLengthOpt_in;
    trenchWidthOpt_ = TrenchWidthOpt_in;
    trenchDepthOpt_ = TrenchDepthOpt_in;
    rockfillPorosityOpt_ = RockfillPorosityOpt_in;
    trenchSideSlopeLeftOpt_ = TrenchSideSlopeLeftOpt_in;
    trenchSideslopeRightOpt_ = TrenchSideslopeRightOpt_in;
    ditchBedSlopeOpt_ = DitchBedSlopeOpt_in;
    ditchChannelRoughnessOpt_ = DitchChannelRoughnessOpt_in;
    depthWaterTableOpt_ = DepthWaterTableOpt_in;
    bioFoulOpt_ = BioFoulOpt_in;
    maintenanceOpt_ = MaintenanceOpt_in;
    infiltConstOpt_ = InfiltConstOpt_in;
    infiltOptionOpt_ = InfiltOptionOpt_in;
    optHydGradUserOpt_ = OptHydGradUserOpt_in;
    userHydGradOpt_ = UserHydGradOpt_in;
    optHydGradUserMassOpt_ = OptHydGradUserMassOpt_In;
}

void InfiltTrench::GetOptParameters(int16_t& OptionTrenchOpt_in, float& HydraulicConductivityTrenchOpt_in,
                                    float& TrenchBottomElevOpt_in, float& TrenchLengthOpt_in, float& TrenchWidthOpt_in,
                                    float& TrenchDepthOpt_in, float& RockfillPorosityOpt_in,
                                    float& TrenchSideSlopeLeftOpt_in, float& TrenchSideslopeRightOpt_in,
                                    float& DitchBedSlopeOpt_in, float& DitchChannelRoughnessOpt_in,
                                    float& DepthWaterTableOpt_in, int16_t& BioFoulOpt_in, int16_t& MaintenanceOpt_in,
                                    float& InfiltConstOpt_in, int16_t& InfiltOptionOpt_in,
                                    int16_t& OptHydGradUserOpt_in, float& UserHydGradOpt_in,
                                    int16_t& OptHydGradUserMassOpt_In) const
{
    OptionTrenchOpt_in = optionTrenchOpt_;
    HydraulicConductivityTrenchOpt_in = hydraulicConductivityTrenchOpt_;
    TrenchBottomElevOpt_in = trenchBottomElevOpt_;
    TrenchLengthOpt_in = trenchLengthOpt_;
    TrenchWidthOpt_in = trenchWidthOpt_;
    TrenchDepthOpt_in = trenchDepthOpt_;
    RockfillPorosityOpt_in = rockfillPorosityOpt_;
    TrenchSideSlopeLeftOpt_in = trenchSideSlopeLeftOpt_;
    TrenchSideslopeRightOpt_in = trenchSideslopeRightOpt_;
    DitchBedSlopeOpt_in = ditchBedSlopeOpt_;
    DitchChannelRoughnessOpt_in = ditchChannelRoughnessOpt_;
    DepthWaterTableOpt_in = depthWaterTableOpt_;
    BioFoulOpt_in = bioFoulOpt_;
    MaintenanceOpt_in = maintenanceOpt_;
    InfiltConstOpt_in = infiltConstOpt_;
    InfiltOptionOpt_in = infiltOptionOpt_;
    OptHydGradUserOpt_in = optHydGradUserOpt_;
    UserHydGradOpt_in = userHydGradOpt_;
    OptHydGradUserMassOpt_In = optHydGradUserMassOpt_;
}

void InfiltTrench::CopyParametersFrom(const InfiltTrench& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
