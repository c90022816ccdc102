#include "Structure.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::RequireIndex;

Structure::Structure() : FacilityRecord(LinkTypeStructure, "New")
{
    // Devices: a 1-inch circular orifice with elbow at the floor and a 2 ft circular
    // overflow riser at 103 ft with its top open.
    numberDevices_ = 2;
    deviceType_[0] = 3;
    deviceParameter_[0] = {100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f};
    deviceType_[1] = 9;
    riserParameter_ = {103.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    riserCrestEl_ = 103.0f;
    volumePrismatic_ = 1;
    sandFilterParameter_ = {100.0f, 5000.0f, 3.0f, 1.5f};

    lengthPond_ = 100.0f;
    widthPond_ = 50.0f;
    lengthWidthRatio_ = 2.0f;
    depthMax_ = 4.0f;
    sideSlope_.fill(3.0f);
    pondFloorElevation_ = 100.0f;
    damCrestElevation_ = 104.0f;

    pondFloorElevOPT_ = 100.0f;
    invertLowOutletOPT_ = 100.0f;
    riserCrestElOPT_ = 103.0f;
    option2Opt_ = 1;
    sideslopeOpt_.fill(3.0f);
    lengthWidthRatioOpt_ = 2.0f;
    hydraulicConductivityOpt_ = 0.0f;
    depthWaterTableOpt_ = 100.0f;
    maintenanceOpt_ = 1;
    bioFoulOpt_ = 0;
    infiltConstOpt_ = 0.0f;
    infiltOptionOpt_ = 0;
    optHydGradUserOPT_ = 0;
    userHydGradOPT_ = 1.0f;
    optHydGradUserMassOpt_ = 0;

    hydraulicConductivity_ = 0.0f;
    depthWaterTable_ = 100.0f;
    bioFoul_ = 0;
    maintenance_ = 1;
    infiltConst_ = 0.0f;
    infiltOption_ = 0;
    optHydGradUser_ = 0;
    userHydGrad_ = 1.0f;
    optHydGradUserMass_ = 0;
}

void Structure::SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
                                    const SandFilterArray& SandFilterParameterIn,
                                    const DeviceParameterArray& DeviceParameterIn,
                                    const RiserParameterArray& RiserParameterIn, float RiserCrestElIn,
                                    int32_t VolumePrismaticIn)
{
    RequireIndex(NumberDevicesIn, 0, MaxDevices, "Number of devices");
    numberDevices_ = NumberDevicesIn;
    deviceType_ = DeviceTypeIn;
    sandFilterParameter_ = SandFilterParameterIn;
    deviceParameter_ = DeviceParameterIn;
    riserParameter_ = RiserParameterIn;
    riserCrestEl_ = RiserCrestElIn;
    volumePrismatic_ = VolumePrismaticIn;
}

void Structure::GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                                    SandFilterArray& SandFilterParameterIn, DeviceParameterArray& DeviceParameterIn,
                                    RiserParameterArray& RiserParameterIn, float& RiserCrestElIn,
                                    int32_t& VolumePrismaticIn) const
{
    NumberDevicesIn = numberDevices_;
    DeviceTypeIn = deviceType_;
    SandFilterParameterIn = sandFilterParameter_;
    DeviceParameterIn = deviceParameter_;
    RiserParameterIn = riserParameter_;
    RiserCrestElIn = riserCrestEl_;
    VolumePrismaticIn = volumePrismatic_;
}

void Structure::SetTailWaterParameters(int32_t NumberTailwaterIn, const TailwaterArray& StageTailwaterIn,
                                       const TailwaterArray& DischargeTailwaterIn)
{
    RequireIndex(NumberTailwaterIn, 0, TailwaterRows, "Number of tailwater rows");
    numberTailwater_ = NumberTailwaterIn;
    stageTailwater_ = StageTailwaterIn;
    dischargeTailwater_ = DischargeTailwaterIn;
}

void Structure::GetTailWaterParameters(int32_t& NumberTailwaterIn, TailwaterArray& StageTailwaterIn,
                                       TailwaterArray& DischargeTailwaterIn) const
{
    NumberTailwaterIn = numberTailwater_;
    StageTailwaterIn = stageTailwater_;
    DischargeTailwaterIn = dischargeTailwater_;
}

void Structure::SetPondGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                                const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn,
                                float DamCrestElevationIn)
{
    lengthPond_ = LengthPondIn;
    widthPond_ = WidthPondIn;
    lengthWidthRatio_ = LengthWidthRatioIn;
    depthMax_ = DepthMaxIn;
    sideSlope_ = SideSlopeIn;
    pondFloorElevation_ = PondFloorElevationIn;
    damCrestElevation_ = DamCrestElevationIn;
}

void Structure::GetPondGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                                SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn,
                                float& DamCrestElevationIn) const
{
    LengthPondIn = lengthPond_;
    WidthPondIn = widthPond_;
    LengthWidthRatioIn = lengthWidthRatio_;
    DepthMaxIn = depthMax_;
    SideSlopeIn = sideSlope_;
    PondFloorElevationIn = pondFloorElevation_;
    DamCrestElevationIn = damCrestElevation_;
}

void Structure::SetUserRating(int32_t NumberUserVolumeIn, const UserVolumeArray& StageUserVolumeIn,
                              const UserVolumeArray& UserVolumeIn, const UserVolumeArray& UserSurfAreaIn)
{
    RequireIndex(NumberUserVolumeIn, 0, UserVolumeRows, "Number of elevation-volume rows");
    numberUserVolume_ = NumberUserVolumeIn;
    stageUserVolume_ = StageUserVolumeIn;
    userVolume_ = UserVolumeIn;
    userSurfArea_ = UserSurfAreaIn;
}

void Structure::GetUserRating(int32_t& NumberUserVolumeIn, UserVolumeArray& StageUserVolumeIn,
                              UserVolumeArray& UserVolumeIn, UserVolumeArray& UserSurfAreaIn) const
{
    NumberUserVolumeIn = numberUserVolume_;
    StageUserVolumeIn = stageUserVolume_;
    UserVolumeIn = userVolume_;
    UserSurfAreaIn = userSurfArea_;
}

void Structure::SetOptimizeParms(float PondFloorElevOPTIn, float InvertLowOutletOPTIn, float RiserCrestElOPTIn,
                                 int32_t Option2Optin, const SideSlopeArray& SideslopeOptIn,
                                 float LengthWidthRatioOptIn, float HydraulicConductivityOptIn,
                                 float DepthWaterTableOptIn, int16_t MaintenanceOptIn, int16_t BioFoulOptIn,
                                 float InfiltConstOptIn, int16_t InfiltOptionOptIn, int16_t OptHydGradUserOPTIn,
                                 float UserHydGradOPTIn, int16_t OptHydGradUserMassOptIn)
{
    pondFloorElevOPT_ = PondFloorElevOPTIn;
    invertLowOutletOPT_ = InvertLowOutletOPTIn;
    riserCrestElOPT_ = RiserCrestElOPTIn;
    option2Opt_ = Option2Optin;
    sideslopeOpt_ = SideslopeOptIn;
    lengthWidthRatioOpt_ = LengthWidthRatioOptIn;
    hydraulicConductivityOpt_ = HydraulicConductivityOptIn;
    depthWaterTableOpt_ = DepthWaterTableOptIn;
    maintenanceOpt_ = MaintenanceOptIn;
    bioFoulOpt_ = BioFoulOptIn;
    infiltConstOpt_ = InfiltConstOptIn;
    infiltOptionOpt_ = InfiltOptionOptIn;
    optHydGradUserOPT_ = OptHydGradUserOPTIn;
    userHydGradOPT_ = UserHydGradOPTIn;
    optHydGradUserMassOpt_ = OptHydGradUserMassOptIn;
}

void Structure::GetOptimizeParms(float& PondFloorElevOPTIn, float& InvertLowOutletOPTIn, float& RiserCrestElOPTIn,
                                 int32_t& Option2Optin, SideSlopeArray& SideslopeOptIn, float& LengthWidthRatioOptIn,
                                 float& HydraulicConductivityOptIn, float& DepthWaterTableOptIn,
                                 int16_t& MaintenanceOptIn, int16_t& BioFoulOptIn, float& InfiltConstOptIn,
                                 int16_t& InfiltOptionOptIn, int16_t& OptHydGradUserOPTIn, float& UserHydGradOPTIn,
                                 int16_t& OptHydGradUserMassOptIn) const
{
    PondFloorElevOPTIn = pondFloorElevOPT_;
    InvertLowOutletOPTIn = invertLowOutletOPT_;
    RiserCrestElOPTIn = riserCrestElOPT_;
    Option2Optin = option2Opt_;
    SideslopeOptIn = sideslopeOpt_;
    LengthWidthRatioOptIn = lengthWidthRatioOpt_;
    HydraulicConductivityOptIn = hydraulicConductivityOpt_;
    DepthWaterTableOptIn = depthWaterTableOpt_;
    MaintenanceOptIn = maintenanceOpt_;
    BioFoulOptIn = bioFoulOpt_;
    InfiltConstOptIn = infiltConstOpt_;
    InfiltOptionOptIn = infiltOptionOpt_;
    OptHydGradUserOPTIn = optHydGradUserOPT_;
    UserHydGradOPTIn = userHydGradOPT_;
    OptHydGradUserMassOptIn = optHydGradUserMassOpt_;
}

void Structure::SetInfiltrationParameters(float HydraulicConductivityIn, float DepthWaterTableIn, int16_t BioFoulIn,
                                          int16_t MaintenanceIn, float InfiltConstIn, int16_t InfiltOptionIn,
                                          int16_t OptHydGradUserIn, float UserHydGradIn, int16_t OptHydGradUserMassIn)
{
    hydraulicConductivity_ = HydraulicConductivityIn;
    depthWaterTable_ = DepthWaterTableIn;
    bioFoul_ = BioFoulIn;
    maintenance_ = MaintenanceIn;
    infiltConst_ = InfiltConstIn;
    infiltOption_ = InfiltOptionIn;
    optHydGradUser_ = OptHydGradUserIn;
    userHydGrad_ = UserHydGradIn;
    optHydGradUserMass_ = OptHydGradUserMassIn;
}

void Structure::GetInfiltrationParameters(float& HydraulicConductivityIn, float& DepthWaterTableIn, int16_t& BioFoulIn,
                                          int16_t& MaintenanceIn, float& InfiltConstIn, int16_t& InfiltOptionIn,
                                          int16_t& OptHydGradUserIn, float& UserHydGradIn,
                                          int16_t& OptHydGradUserMassIn) const
{
    HydraulicConductivityIn = hydraulicConductivity_;
    DepthWaterTableIn = depthWaterTable_;
    BioFoulIn = bioFoul_;
    MaintenanceIn = maintenance_;
    InfiltConstIn = infiltConst_;
    InfiltOptionIn = infiltOption_;
    OptHydGradUserIn = optHydGradUser_;
    UserHydGradIn = userHydGrad_;
    OptHydGradUserMassIn = optHydGradUserMass_;
}

void Structure::CopyParametersFrom(const Structure& CopyFrom)
{
    Parameters::operator=(CopyFrom);
    // The flag says whether device 1 is a sand filter; a copy that took the devices
    // without it would carry a sand filter that nothing routes.
    FlagSandFilt = CopyFrom.FlagSandFilt;
}

}  // namespace rainmere
