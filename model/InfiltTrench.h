#pragma once
// Infiltration trench (link type 3): a rock-filled trench on an embankment side slope (31)
// or beneath a ditch (41), with its infiltration settings and a complete second set of
// start values for the optimiser (in an order of its own: width before depth).

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The trench parameters and the optimiser's start values of an infiltration trench.
// The record inherits it privately, and a copy takes the block over whole.
struct InfiltTrenchParameters {
    int16_t optionTrench_ = 31;
    float trenchBottomElevation_ = 100.0f;
    float trenchLength_ = 300.0f;
    float trenchDepth_ = 4.0f;
    float trenchWidth_ = 3.0f;
    float rockfillPorosity_ = 30.0f;
    float hydraulicConductivityTrench_ = 6.0f;
    float depthWaterTable_ = 100.0f;
    float trenchSideSlopeLeft_ = 3.0f;
    float trenchSideslopeRight_ = 3.0f;
    float ditchBedSlope_ = 0.02f;
    float ditchChannelRoughness_ = 0.024f;
    int16_t bioFoul_ = 0;
    int16_t maintenance_ = 1;
    float infiltConst_ = 2.0f;
    int16_t infiltOption_ = 0;
    int16_t optHydGradUser_ = 0;
    float userHydGrad_ = 0.0f;
    int16_t optHydGradUserMass_ = 1;
    int16_t optionTrenchOpt_ = 32;
    float hydraulicConductivityTrenchOpt_ = 6.0f;
    float trenchBottomElevOpt_ = 100.0f;
    float trenchLengthOpt_ = 300.0f;
    float trenchWidthOpt_ = 0.0f;
    float trenchDepthOpt_ = 4.0f;
    float rockfillPorosityOpt_ = 30.0f;
    float trenchSideSlopeLeftOpt_ = 3.0f;
    float trenchSideslopeRightOpt_ = 3.0f;
    float ditchBedSlopeOpt_ = 0.02f;
    float ditchChannelRoughnessOpt_ = 0.024f;
    float depthWaterTableOpt_ = 100.0f;
    int16_t bioFoulOpt_ = 0;
    int16_t maintenanceOpt_ = 1;
    float infiltConstOpt_ = 2.0f;
    int16_t infiltOptionOpt_ = 0;
    int16_t optHydGradUserOpt_ = 0;
    float userHydGradOpt_ = 0.0f;
    int16_t optHydGradUserMassOpt_ = 1;
};

}  // namespace detail

class InfiltTrench : public FacilityRecord, private detail::InfiltTrenchParameters {
public:
    static constexpr const char* NamePrefix = "New Infilt Trench ";

    InfiltTrench();

    float NewBaseRate = 0.0f;  // base infiltration rate written by the table builder; not kept in the file

    void SetDeviceParameters(int16_t OptionTrench_in, float TrenchBottomElevation_in, float TrenchLength_in,
                             float TrenchDepth_in, float TrenchWidth_in, float RockfillPorosity_in,
                             float HydraulicConductivityTrench_in, float DepthWaterTable_in,
                             float TrenchSideSlopeLeft_in, float TrenchSideslopeRight_in, float DitchBedSlope_in,
                             float DitchChannelRoughness_in, int16_t BioFoul_in, int16_t Maintenance_in,
                             float InfiltConst_in, int16_t InfiltOption_in, int16_t OptHydGradUser_in,
                             float UserHydGrad_In, int16_t OptHydGradUserMass_In);
    void GetDeviceParameters(int16_t& OptionTrench_in, float& TrenchBottomElevation_in, float& TrenchLength_in,
                             float& TrenchDepth_in, float& TrenchWidth_in, float& RockfillPorosity_in,
                             float& HydraulicConductivityTrench_in, float& DepthWaterTable_in,
                             float& TrenchSideSlopeLeft_in, float& TrenchSideslopeRight_in, float& DitchBedSlope_in,
                             float& DitchChannelRoughness_in, int16_t& BioFoul_in, int16_t& Maintenance_in,
                             float& InfiltConst_in, int16_t& InfiltOption_in, int16_t& OptHydGradUser_in,
                             float& UserHydGrad_In, int16_t& OptHydGradUserMass_In) const;

    void SetOptParameters(int16_t OptionTrenchOpt_in, float HydraulicConductivityTrenchOpt_in,
                          float TrenchBottomElevOpt_in, float TrenchLengthOpt_in, float TrenchWidthOpt_in,
                          float TrenchDepthOpt_in, float RockfillPorosityOpt_in, float TrenchSideSlopeLeftOpt_in,
                          float TrenchSideslopeRightOpt_in, float DitchBedSlopeOpt_in,
                          float DitchChannelRoughnessOpt_in, float DepthWaterTableOpt_in, int16_t BioFoulOpt_in,
                          int16_t MaintenanceOpt_in, float InfiltConstOpt_in, int16_t InfiltOptionOpt_in,
                          int16_t OptHydGradUserOpt_in, float UserHydGradOpt_in, int16_t OptHydGradUserMassOpt_In);
    void GetOptParameters(int16_t& OptionTrenchOpt_in, float& HydraulicConductivityTrenchOpt_in,
                          float& TrenchBottomElevOpt_in, float& TrenchLengthOpt_in, float& TrenchWidthOpt_in,
                          float& TrenchDepthOpt_in, float& RockfillPorosityOpt_in, float& TrenchSideSlopeLeftOpt_in,
                          float& TrenchSideslopeRightOpt_in, float& DitchBedSlopeOpt_in,
                          float& DitchChannelRoughnessOpt_in, float& DepthWaterTableOpt_in, int16_t& BioFoulOpt_in,
                          int16_t& MaintenanceOpt_in, float& InfiltConstOpt_in, int16_t& InfiltOptionOpt_in,
                          int16_t& OptHydGradUserOpt_in, float& UserHydGradOpt_in,
                          int16_t& OptHydGradUserMassOpt_In) const;

    // Both parameter groups of CopyFrom; the name, ID and NewBaseRate stay this record's.
    void CopyParametersFrom(const InfiltTrench& CopyFrom);

private:
    using Parameters = detail::InfiltTrenchParameters;
};

}  // namespace rainmere
