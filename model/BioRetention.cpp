#include "BioRetention.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::RequireIndex;

BioRetention::BioRetention() : FacilityRecord(LinkTypeBioRetention, "New")
{
    // One device: a 6-inch circular overflow riser at 103 ft with its top open.
    numberDevices_ = 1;
    deviceType_[0] = 9;
    deviceParameter_[0] = {100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f};
    riserParameter_ = {103.0f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f};
    riserCrestEl_ = 103.0f;
    sideSlope_.fill(3.0f);
}

void BioRetention::SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
                                       const DeviceParameterArray& DeviceParameterIn,
                                       const RiserParameterArray& RiserParameterIn, float RiserCrestElIn)
{
    RequireIndex(NumberDevicesIn, 0, MaxDevices, "Number of devices");
    numberDevices_ = NumberDevicesIn;
    deviceType_ = DeviceTypeIn;
    deviceParameter_ = DeviceParameterIn;
    riserParameter_ = RiserParameterIn;
    riserCrestEl_ = RiserCrestElIn;
}

void BioRetention::GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                                       DeviceParameterArray& DeviceParameterIn, RiserParameterArray& RiserParameterIn,
                                       float& RiserCrestElIn) const
{
    NumberDevicesIn = numberDevices_;
    DeviceTypeIn = deviceType_;
    DeviceParameterIn = deviceParameter_;
    RiserParameterIn = riserParameter_;
    RiserCrestElIn = riserCrestEl_;
}

void BioRetention::SetGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                               const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn, float DamCrestElevationIn,
                               bool InfiltSidesin, float MaxBioSoilElevationin)
{
    lengthPond_ = LengthPondIn;
    widthPond_ = WidthPondIn;
    lengthWidthRatio_ = LengthWidthRatioIn;
    depthMax_ = DepthMaxIn;
    sideSlope_ = SideSlopeIn;
    pondFloorElevation_ = PondFloorElevationIn;
    damCrestElevation_ = DamCrestElevationIn;
    infiltSides_ = InfiltSidesin;
    maxBioSoilElevation_ = MaxBioSoilElevationin;
}

void BioRetention::GetGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                               SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn, float& DamCrestElevationIn,
                               bool& InfiltSidesin, float& MaxBioSoilElevationin) const
{
    LengthPondIn = lengthPond_;
    WidthPondIn = widthPond_;
    LengthWidthRatioIn = lengthWidthRatio_;
    DepthMaxIn = depthMax_;
    SideSlopeIn = sideSlope_;
    PondFloorElevationIn = pondFloorElevation_;
    DamCrestElevationIn = damCrestElevation_;
    InfiltSidesin = infiltSides_;
    MaxBioSoilElevationin = maxBioSoilElevation_;
}

void BioRetention::SetSoilParameters(float BioSoilHydraulicConductivityIn, float BioSoilPorosityIn,
                                     float NativeSoilHydraulicConductivityIn, float SoilThicknessIn)
{
    bioSoilHydraulicConductivity_ = BioSoilHydraulicConductivityIn;
    bioSoilPorosity_ = BioSoilPorosityIn;
    nativeSoilHydraulicConductivity_ = NativeSoilHydraulicConductivityIn;
    soilThickness_ = SoilThicknessIn;
}

void BioRetention::GetSoilParameters(float& BioSoilHydraulicConductivityIn, float& BioSoilPorosityIn,
                                     float& NativeSoilHydraulicConductivityIn, float& SoilThicknessIn) const
{
    BioSoilHydraulicConductivityIn = bioSoilHydraulicConductivity_;
    BioSoilPorosityIn = bioSoilPorosity_;
    NativeSoilHydraulicConductivityIn = nativeSoilHydraulicConductivity_;
    SoilThicknessIn = soilThickness_;
}

void BioRetention::SetUnderdrain(bool UnderdrainOrificeIn, float UnderdrainOrificeElIn, float UnderdrainOrificeDiaIn,
                                 float PctUnderDrainIn)
{
    underdrainOrifice_ = UnderdrainOrificeIn;
    underdrainOrificeEl_ = UnderdrainOrificeElIn;
    underdrainOrificeDia_ = UnderdrainOrificeDiaIn;
    pctUnderDrain_ = PctUnderDrainIn;
}

void BioRetention::GetUnderdrain(bool& UnderdrainOrificeIn, float& UnderdrainOrificeElIn, float& UnderdrainOrificeDiaIn,
                                 float& PctUnderDrainIn) const
{
    UnderdrainOrificeIn = underdrainOrifice_;
    UnderdrainOrificeElIn = underdrainOrificeEl_;
    UnderdrainOrificeDiaIn = underdrainOrificeDia_;
    PctUnderDrainIn = pctUnderDrain_;
}

void BioRetention::SetBioretControl(const BioretControlArray& BioRetControlIn)
{
    bioRetControl_ = BioRetControlIn;
}

void BioRetention::GetBioretControl(BioretControlArray& BioRetControlIn) const
{
    BioRetControlIn = bioRetControl_;
}

void BioRetention::CopyParametersFrom(const BioRetention& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
