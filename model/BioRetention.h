#pragma once
// Bioretention cell of the older single-soil model (link type 8): prismatic geometry,
// one layer of bioretention soil over native soil, an optional underdrain with an
// optional orifice, outlet devices with an overflow riser, and the list that the routing
// writes of what controls the outflow at each row of the link's table.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// Devices, geometry, soil and underdrain of a bioretention cell (not its control list).
// The record inherits it privately, and a copy takes the block over whole.
struct BioRetentionParameters {
    int32_t numberDevices_ = 0;
    DeviceTypeArray deviceType_{};
    DeviceParameterArray deviceParameter_{};
    RiserParameterArray riserParameter_{};
    float riserCrestEl_ = 0.0f;

    float lengthPond_ = 100.0f, widthPond_ = 3.0f, lengthWidthRatio_ = 33.3f, depthMax_ = 4.0f;
    SideSlopeArray sideSlope_{};
    float pondFloorElevation_ = 100.0f, damCrestElevation_ = 104.0f;
    bool infiltSides_ = true;
    float maxBioSoilElevation_ = 104.0f;

    float bioSoilHydraulicConductivity_ = 2.0f, bioSoilPorosity_ = 20.0f;
    float nativeSoilHydraulicConductivity_ = 0.5f, soilThickness_ = 1.0f;

    bool underdrainOrifice_ = false;
    float underdrainOrificeEl_ = 100.0f, underdrainOrificeDia_ = 1.0f, pctUnderDrain_ = 0.0f;
};

}  // namespace detail

class BioRetention : public FacilityRecord, private detail::BioRetentionParameters {
public:
    static constexpr const char* NamePrefix = "New Bio ";

    BioRetention();

    float NewPondBaseRate = 0.0f;
    float MaxWSEL = 0.0f;

    // Every position of the three arrays is copied, whatever the count; a count outside
    // 0..8 is refused.
    void SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
                             const DeviceParameterArray& DeviceParameterIn, const RiserParameterArray& RiserParameterIn,
                             float RiserCrestElIn);
    void GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                             DeviceParameterArray& DeviceParameterIn, RiserParameterArray& RiserParameterIn,
                             float& RiserCrestElIn) const;

    void SetGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                     const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn, float DamCrestElevationIn,
                     bool InfiltSidesin, float MaxBioSoilElevationin);
    void GetGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                     SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn, float& DamCrestElevationIn,
                     bool& InfiltSidesin, float& MaxBioSoilElevationin) const;

    void SetSoilParameters(float BioSoilHydraulicConductivityIn, float BioSoilPorosityIn,
                           float NativeSoilHydraulicConductivityIn, float SoilThicknessIn);
    void GetSoilParameters(float& BioSoilHydraulicConductivityIn, float& BioSoilPorosityIn,
                           float& NativeSoilHydraulicConductivityIn, float& SoilThicknessIn) const;

    void SetUnderdrain(bool UnderdrainOrificeIn, float UnderdrainOrificeElIn, float UnderdrainOrificeDiaIn,
                       float PctUnderDrainIn);
    void GetUnderdrain(bool& UnderdrainOrificeIn, float& UnderdrainOrificeElIn, float& UnderdrainOrificeDiaIn,
                       float& PctUnderDrainIn) const;

    // The 100 control texts ("Biosoil", "Native Soil", "Underdrain Orifice" or empty).
    void SetBioretControl(const BioretControlArray& BioRetControlIn);
    void GetBioretControl(BioretControlArray& BioRetControlIn) const;

    // Devices, geometry, soil and underdrain; not the control list. The name, ID,
    // NewPondBaseRate and MaxWSEL stay this record's.
    void CopyParametersFrom(const BioRetention& CopyFrom);

private:
    using Parameters = detail::BioRetentionParameters;

    BioretControlArray bioRetControl_{};
};

}  // namespace rainmere
