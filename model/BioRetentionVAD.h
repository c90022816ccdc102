#pragma once
// Layered bioretention cell (link type 10): prismatic geometry with a sloping bottom,
// up to three soil layers whose materials come from the bioretention soil library,
// native soil infiltration, an optional underdrain with its orifice, outlet devices with
// an overflow riser, and the two rating tables the routing builds (surface: ponded water
// above the soil; subsurface: water in the soil layers).
//
// Per-layer and rating-table arguments are vectors whose element [i - 1] is layer or
// row i; the Gets size the caller's vectors to exactly NoLayers or the row count.

#include "FacilityRecord.h"
#include "ModelContext.h"
#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere {

class BioRetentionVAD : public FacilityRecord {
public:
    static constexpr const char* NamePrefix = "New Vad Bio ";

    // Layers 1 to 3 take soil numbers 24, 1 and 3 of the library (soil number n at
    // element [n - 1]). A soil the library does not hold leaves that layer with an empty
    // name and zero properties; the caller sets the soils through SetSoilParms.
    explicit BioRetentionVAD(const SoilLibrary& DefaultSoils = {});

    float MaxWSEL = 0.0f;
    int16_t NoLayers = 3;  // soil layers, at most 3
    float SpecActionsVol = 0.0f;
    int16_t KSatSafety = 0;         // 0 none, 2, 4
    int16_t NoRowsSurf = 0;         // rows of the surface rating table
    int16_t NoRowsSubsurf = 0;      // rows of the subsurface rating table
    float NativeInfiltRate = 2.0f;  // in/hr
    bool Layer3SideSloping = false;

    // Every position of the fixed arrays, whatever the count; a count outside 0..8 is refused.
    void SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
                             const DeviceParameterArray& DeviceParameterIn, const RiserParameterArray& RiserParameterIn,
                             float RiserCrestElIn);
    void GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                             DeviceParameterArray& DeviceParameterIn, RiserParameterArray& RiserParameterIn,
                             float& RiserCrestElIn) const;

    void SetGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                     const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn, float DamCrestElevationIn,
                     bool InfiltSidesin, float MaxBioSoilElevin, float BottomSlopein);
    void GetGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                     SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn, float& DamCrestElevationIn,
                     bool& InfiltSidesin, float& MaxBioSoilElevin, float& BottomSlopein) const;

    // When ThicknessIn does not hold exactly NoLayers entries, both arguments are first
    // resized to NoLayers (leading entries kept, new entries 0); then layers 1..NoLayers
    // are stored. NoLayers outside 0..3 is refused.
    void SetLayers(std::vector<float>& ThicknessIn, std::vector<int16_t>& MaterialTypeIdxIn);
    // Resizes both arguments to NoLayers (leading entries kept) and writes the layers.
    void GetLayers(std::vector<float>& ThicknessIn, std::vector<int16_t>& MaterialTypeIdxIn) const;

    // Stores entries 1..NoLayers of each argument in place of what the record held.
    void SetSoilParms(const std::vector<bool>& DefaultParmsIn, const std::vector<int16_t>& BioSoilIdxIn,
                      const std::vector<std::string>& BioSoilNameIn, const std::vector<float>& BiosoilMoistureIn,
                      const std::vector<float>& BiosoilWiltPointIn, const std::vector<float>& BioSoilPorosityIn,
                      const std::vector<float>& BiosoilVGnIn, const std::vector<float>& BiosoilKsatIn,
                      const std::vector<float>& BiosoilAlphaIn, const std::vector<float>& BiosoilLambdaIn,
                      const std::vector<float>& BiosoilBPHIn);
    // Sizes each argument afresh to NoLayers and fills it.
    void GetSoilParms(std::vector<bool>& DefaultParmsIn, std::vector<int16_t>& BioSoilIdxIn,
                      std::vector<std::string>& BioSoilNameIn, std::vector<float>& BiosoilMoistureIn,
                      std::vector<float>& BiosoilWiltPointIn, std::vector<float>& BioSoilPorosityIn,
                      std::vector<float>& BiosoilVGnIn, std::vector<float>& BiosoilKsatIn,
                      std::vector<float>& BiosoilAlphaIn, std::vector<float>& BiosoilLambdaIn,
                      std::vector<float>& BiosoilBPHIn) const;

    void SetUnderdrain(bool UnderdrainIn, float UnderdrainOffsetIn, float UnderdrainDiaIn,
                       float UnderdrainOrificeDiaIn);
    void GetUnderdrain(bool& UnderdrainIn, float& UnderdrainOffsetIn, float& UnderdrainDiaIn,
                       float& UnderdrainOrificeDiaIn) const;

    // Sets NoRowsSurf and stores rows 1..NoRowsSurf of the six columns; a negative count
    // or columns shorter than the count are refused.
    void SetRatingTableSurface(int16_t NoRowsSurfIn, std::span<const float> DepthSurfIn,
                               std::span<const float> AreaSurfIn, std::span<const float> VolumeSurfIn,
                               std::span<const float> Q1SurfIn, std::span<const float> Q2SurfIn,
                               std::span<const float> Q3SurfIn);
    // Returns NoRowsSurf and sizes the six arguments afresh to exactly that many rows
    // (none for a record that was never routed).
    void GetRatingTableSurface(int16_t& NoRowsSurfIn, std::vector<float>& DepthSurfIn, std::vector<float>& AreaSurfIn,
                               std::vector<float>& VolumeSurfIn, std::vector<float>& Q1SurfIn,
                               std::vector<float>& Q2SurfIn, std::vector<float>& Q3SurfIn) const;

    void SetRatingTableSubSurface(int16_t NoRowsSubsurfIn, std::span<const float> DepthSubsurfIn,
                                  std::span<const float> AreaSubsurfIn, std::span<const float> VolumeSubsurfIn,
                                  std::span<const float> Q1SubsurfIn, std::span<const float> Q2SubsurfIn,
                                  std::span<const float> Q3SubsurfIn);
    void GetRatingTableSubsurface(int16_t& NoRowsSubsurfIn, std::vector<float>& DepthSubsurfIn,
                                  std::vector<float>& AreaSubsurfIn, std::vector<float>& VolumeSubsurfIn,
                                  std::vector<float>& Q1SubsurfIn, std::vector<float>& Q2SubsurfIn,
                                  std::vector<float>& Q3SubsurfIn) const;

    // Devices, geometry, soil, layers, underdrain, both rating tables and the public
    // values MaxWSEL, NoLayers, SpecActionsVol, KSatSafety, NativeInfiltRate, NoRowsSurf,
    // NoRowsSubsurf and Layer3SideSloping.
    void CopyParametersFrom(const BioRetentionVAD& CopyFrom);

private:
    struct RatingTable {
        std::vector<float> Depth, Area, Volume, Q1, Q2, Q3;
    };
    static void StoreTable(RatingTable& table, int16_t rows, std::span<const float> depth, std::span<const float> area,
                           std::span<const float> volume, std::span<const float> q1, std::span<const float> q2,
                           std::span<const float> q3);
    static void FetchTable(const RatingTable& table, int16_t rows, std::vector<float>& depth, std::vector<float>& area,
                           std::vector<float>& volume, std::vector<float>& q1, std::vector<float>& q2,
                           std::vector<float>& q3);
    int16_t Layers() const;

    int32_t numberDevices_ = 0;
    DeviceTypeArray deviceType_{};
    DeviceParameterArray deviceParameter_{};
    RiserParameterArray riserParameter_{};
    float riserCrestEl_ = 0.0f;

    float lengthPond_ = 50.0f, widthPond_ = 25.0f, lengthWidthRatio_ = 33.3f, depthMax_ = 4.0f;
    SideSlopeArray sideSlope_{};
    float pondFloorElevation_ = 100.0f, damCrestElevation_ = 104.0f;
    bool infiltSides_ = true;
    float maxBioSoilElev_ = 104.0f, bottomSlope_ = 0.0f;

    std::array<float, MaxBioLayers> thickness_{};
    std::array<int16_t, MaxBioLayers> materialTypeIdx_{};

    std::vector<bool> defaultParms_;
    std::vector<int16_t> bioSoilIdx_;
    std::vector<std::string> bioSoilName_;
    std::vector<float> biosoilMoisture_, biosoilWiltPoint_, bioSoilPorosity_, biosoilVGn_, biosoilKsat_, biosoilAlpha_,
        biosoilLambda_, biosoilBPH_;

    bool underdrain_ = false;
    float underdrainOffset_ = 6.0f, underdrainDia_ = 6.0f, underdrainOrificeDia_ = 6.0f;

    RatingTable surface_, subsurface_;
};

}  // namespace rainmere
