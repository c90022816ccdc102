#pragma once
// Pond, vault or tank structure (link type 1): outlet devices, tailwater table, pond
// geometry, user elevation-volume table, optimiser start values and floor infiltration.
// Set and Get copy every position of every array of a group; a count only tells the
// readers how many entries are in use.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The six parameter groups of a structure.
// The record inherits it privately, and a copy takes the block over whole.
struct StructureParameters {
    // Group 1
    int32_t numberDevices_ = 0;
    DeviceTypeArray deviceType_{};
    SandFilterArray sandFilterParameter_{};
    DeviceParameterArray deviceParameter_{};
    RiserParameterArray riserParameter_{};
    float riserCrestEl_ = 0.0f;
    int32_t volumePrismatic_ = 0;
    // Group 2
    int32_t numberTailwater_ = 0;
    TailwaterArray stageTailwater_{}, dischargeTailwater_{};
    // Group 3
    float lengthPond_ = 0.0f, widthPond_ = 0.0f, lengthWidthRatio_ = 0.0f, depthMax_ = 0.0f;
    SideSlopeArray sideSlope_{};
    float pondFloorElevation_ = 0.0f, damCrestElevation_ = 0.0f;
    // Group 4
    int32_t numberUserVolume_ = 0;
    UserVolumeArray stageUserVolume_{}, userVolume_{}, userSurfArea_{};
    // Group 5
    float pondFloorElevOPT_ = 0.0f, invertLowOutletOPT_ = 0.0f, riserCrestElOPT_ = 0.0f;
    int32_t option2Opt_ = 0;
    SideSlopeArray sideslopeOpt_{};
    float lengthWidthRatioOpt_ = 0.0f, hydraulicConductivityOpt_ = 0.0f, depthWaterTableOpt_ = 0.0f;
    int16_t maintenanceOpt_ = 0, bioFoulOpt_ = 0;
    float infiltConstOpt_ = 0.0f;
    int16_t infiltOptionOpt_ = 0, optHydGradUserOPT_ = 0;
    float userHydGradOPT_ = 0.0f;
    int16_t optHydGradUserMassOpt_ = 0;
    // Group 6
    float hydraulicConductivity_ = 0.0f, depthWaterTable_ = 0.0f;
    int16_t bioFoul_ = 0, maintenance_ = 0;
    float infiltConst_ = 0.0f;
    int16_t infiltOption_ = 0, optHydGradUser_ = 0;
    float userHydGrad_ = 0.0f;
    int16_t optHydGradUserMass_ = 0;
};

}  // namespace detail

class Structure : public FacilityRecord, private detail::StructureParameters {
public:
    static constexpr const char* NamePrefix = "New Structure ";

    Structure();

    float NewPondBaseRate = 0.0f;  // base infiltration rate written by the optimiser
    float MaxWSEL = 0.0f;
    int16_t FlagSandFilt = 0;  // 1 when device 1 is a sand filter

    // Group 1. NumberDevicesIn is refused outside 0..8.
    void SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
                             const SandFilterArray& SandFilterParameterIn,
                             const DeviceParameterArray& DeviceParameterIn, const RiserParameterArray& RiserParameterIn,
                             float RiserCrestElIn, int32_t VolumePrismaticIn);
    void GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                             SandFilterArray& SandFilterParameterIn, DeviceParameterArray& DeviceParameterIn,
                             RiserParameterArray& RiserParameterIn, float& RiserCrestElIn,
                             int32_t& VolumePrismaticIn) const;

    // Group 2. NumberTailwaterIn is refused outside 0..50.
    void SetTailWaterParameters(int32_t NumberTailwaterIn, const TailwaterArray& StageTailwaterIn,
                                const TailwaterArray& DischargeTailwaterIn);
    void GetTailWaterParameters(int32_t& NumberTailwaterIn, TailwaterArray& StageTailwaterIn,
                                TailwaterArray& DischargeTailwaterIn) const;

    // Group 3.
    void SetPondGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                         const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn, float DamCrestElevationIn);
    void GetPondGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                         SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn, float& DamCrestElevationIn) const;

    // Group 4. NumberUserVolumeIn is refused outside 0..100.
    void SetUserRating(int32_t NumberUserVolumeIn, const UserVolumeArray& StageUserVolumeIn,
                       const UserVolumeArray& UserVolumeIn, const UserVolumeArray& UserSurfAreaIn);
    void GetUserRating(int32_t& NumberUserVolumeIn, UserVolumeArray& StageUserVolumeIn, UserVolumeArray& UserVolumeIn,
                       UserVolumeArray& UserSurfAreaIn) const;

    // Group 5 (maintenance stands before bio-fouling here, after it in group 6).
    void SetOptimizeParms(float PondFloorElevOPTIn, float InvertLowOutletOPTIn, float RiserCrestElOPTIn,
                          int32_t Option2Optin, const SideSlopeArray& SideslopeOptIn, float LengthWidthRatioOptIn,
                          float HydraulicConductivityOptIn, float DepthWaterTableOptIn, int16_t MaintenanceOptIn,
                          int16_t BioFoulOptIn, float InfiltConstOptIn, int16_t InfiltOptionOptIn,
                          int16_t OptHydGradUserOPTIn, float UserHydGradOPTIn, int16_t OptHydGradUserMassOptIn);
    void GetOptimizeParms(float& PondFloorElevOPTIn, float& InvertLowOutletOPTIn, float& RiserCrestElOPTIn,
                          int32_t& Option2Optin, SideSlopeArray& SideslopeOptIn, float& LengthWidthRatioOptIn,
                          float& HydraulicConductivityOptIn, float& DepthWaterTableOptIn, int16_t& MaintenanceOptIn,
                          int16_t& BioFoulOptIn, float& InfiltConstOptIn, int16_t& InfiltOptionOptIn,
                          int16_t& OptHydGradUserOPTIn, float& UserHydGradOPTIn,
                          int16_t& OptHydGradUserMassOptIn) const;

    // Group 6.
    void SetInfiltrationParameters(float HydraulicConductivityIn, float DepthWaterTableIn, int16_t BioFoulIn,
                                   int16_t MaintenanceIn, float InfiltConstIn, int16_t InfiltOptionIn,
                                   int16_t OptHydGradUserIn, float UserHydGradIn, int16_t OptHydGradUserMassIn);
    void GetInfiltrationParameters(float& HydraulicConductivityIn, float& DepthWaterTableIn, int16_t& BioFoulIn,
                                   int16_t& MaintenanceIn, float& InfiltConstIn, int16_t& InfiltOptionIn,
                                   int16_t& OptHydGradUserIn, float& UserHydGradIn,
                                   int16_t& OptHydGradUserMassIn) const;

    // The six groups of CopyFrom and the sand-filter flag that belongs with the copied
    // devices; the name, ID, NewPondBaseRate and MaxWSEL stay this record's.
    void CopyParametersFrom(const Structure& CopyFrom);

private:
    using Parameters = detail::StructureParameters;
};

}  // namespace rainmere
