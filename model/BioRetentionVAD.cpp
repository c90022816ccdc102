#include "BioRetentionVAD.h"

#include "StoreChecks.h"

namespace rainmere {

using detail::RequireIndex;
using detail::RequireRows;
using detail::StoreRows;

namespace {
// Soil numbers of layers 1, 2 and 3 in a new record.
constexpr std::array<int16_t, MaxBioLayers> DefaultSoilNumbers = {24, 1, 3};
constexpr std::array<float, MaxBioLayers> DefaultThickness = {0.25f, 1.5f, 1.5f};
}  // namespace

BioRetentionVAD::BioRetentionVAD(const SoilLibrary& DefaultSoils) : FacilityRecord(LinkTypeBioRetentionVAD, "New")
{
    numberDevices_ = 1;
    deviceType_[0] = 9;
    deviceParameter_[0] = {100.0f, 1.0f / 12.0f, 0.0f, 1.0f, 0.0f};
    riserParameter_ = {103.0f, 0.5f, 0.0f, 0.0f, 0.0f, 1.0f};
    riserCrestEl_ = 103.0f;
    sideSlope_.fill(3.0f);

    thickness_ = DefaultThickness;
    for (int i = 0; i < MaxBioLayers; ++i) {
        const int16_t number = DefaultSoilNumbers[i];
        BioSoil soil;
        if (number >= 1 && static_cast<size_t>(number) <= DefaultSoils.size())
            soil = DefaultSoils[number - 1];
        defaultParms_.push_back(true);
        bioSoilIdx_.push_back(number);
        bioSoilName_.push_back(soil.BioSoilName);
        biosoilMoisture_.push_back(soil.BiosoilMoisture);
        biosoilWiltPoint_.push_back(soil.BiosoilWiltPoint);
        bioSoilPorosity_.push_back(soil.BioSoilPorosity);
        biosoilVGn_.push_back(soil.BiosoilVGn);
        biosoilKsat_.push_back(soil.BiosoilKsat);
        biosoilAlpha_.push_back(soil.BiosoilAlpha);
        biosoilLambda_.push_back(soil.BiosoilLambda);
        biosoilBPH_.push_back(soil.BiosoilBPH);
    }
}

int16_t BioRetentionVAD::Layers() const
{
    RequireIndex(NoLayers, 0, MaxBioLayers, "NoLayers");
    return NoLayers;
}

void BioRetentionVAD::SetDeviceParameters(int32_t NumberDevicesIn, const DeviceTypeArray& DeviceTypeIn,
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

void BioRetentionVAD::GetDeviceParameters(int32_t& NumberDevicesIn, DeviceTypeArray& DeviceTypeIn,
                                          DeviceParameterArray& DeviceParameterIn,
                                          RiserParameterArray& RiserParameterIn, float& RiserCrestElIn) const
{
    NumberDevicesIn = numberDevices_;
    DeviceTypeIn = deviceType_;
    DeviceParameterIn = deviceParameter_;
    RiserParameterIn = riserParameter_;
    RiserCrestElIn = riserCrestEl_;
}

void BioRetentionVAD::SetGeometry(float LengthPondIn, float WidthPondIn, float LengthWidthRatioIn, float DepthMaxIn,
                                  const SideSlopeArray& SideSlopeIn, float PondFloorElevationIn,
                                  float DamCrestElevationIn, bool InfiltSidesin, float MaxBioSoilElevin,
                                  float BottomSlopein)
{
    lengthPond_ = LengthPondIn;
    widthPond_ = WidthPondIn;
    lengthWidthRatio_ = LengthWidthRatioIn;
    depthMax_ = DepthMaxIn;
    sideSlope_ = SideSlopeIn;
    pondFloorElevation_ = PondFloorElevationIn;
    damCrestElevation_ = DamCrestElevationIn;
    infiltSides_ = InfiltSidesin;
    maxBioSoilElev_ = MaxBioSoilElevin;
    bottomSlope_ = BottomSlopein;
}

void BioRetentionVAD::GetGeometry(float& LengthPondIn, float& WidthPondIn, float& LengthWidthRatioIn, float& DepthMaxIn,
                                  SideSlopeArray& SideSlopeIn, float& PondFloorElevationIn, float& DamCrestElevationIn,
                                  bool& InfiltSidesin, float& MaxBioSoilElevin, float& BottomSlopein) const
{
    LengthPondIn = lengthPond_;
    WidthPondIn = widthPond_;
    LengthWidthRatioIn = lengthWidthRatio_;
    DepthMaxIn = depthMax_;
    SideSlopeIn = sideSlope_;
    PondFloorElevationIn = pondFloorElevation_;
    DamCrestElevationIn = damCrestElevation_;
    InfiltSidesin = infiltSides_;
    MaxBioSoilElevin = maxBioSoilElev_;
    BottomSlopein = bottomSlope_;
}

void BioRetentionVAD::SetLayers(std::vector<float>& ThicknessIn, std::vector<int16_t>& MaterialTypeIdxIn)
{
    const int16_t layers = Layers();
    if (ThicknessIn.size() != static_cast<size_t>(layers)) {
        ThicknessIn.resize(static_cast<size_t>(layers), 0.0f);
        MaterialTypeIdxIn.resize(static_cast<size_t>(layers), 0);
    }
    RequireRows(layers, MaxBioLayers, "Soil layers", MaterialTypeIdxIn);
    for (int i = 0; i < layers; ++i) {
        thickness_[i] = ThicknessIn[i];
        materialTypeIdx_[i] = MaterialTypeIdxIn[i];
    }
}

void BioRetentionVAD::GetLayers(std::vector<float>& ThicknessIn, std::vector<int16_t>& MaterialTypeIdxIn) const
{
    const int16_t layers = Layers();
    ThicknessIn.resize(static_cast<size_t>(layers), 0.0f);
    MaterialTypeIdxIn.resize(static_cast<size_t>(layers), 0);
    for (int i = 0; i < layers; ++i) {
        ThicknessIn[i] = thickness_[i];
        MaterialTypeIdxIn[i] = materialTypeIdx_[i];
    }
}

void BioRetentionVAD::SetSoilParms(const std::vector<bool>& DefaultParmsIn, const std::vector<int16_t>& BioSoilIdxIn,
                                   const std::vector<std::string>& BioSoilNameIn,
                                   const std::vector<float>& BiosoilMoistureIn,
                                   const std::vector<float>& BiosoilWiltPointIn,
                                   const std::vector<float>& BioSoilPorosityIn, const std::vector<float>& BiosoilVGnIn,
                                   const std::vector<float>& BiosoilKsatIn, const std::vector<float>& BiosoilAlphaIn,
                                   const std::vector<float>& BiosoilLambdaIn, const std::vector<float>& BiosoilBPHIn)
{
    const int16_t layers = Layers();
    RequireRows(layers, MaxBioLayers, "Soil layers", DefaultParmsIn, BioSoilIdxIn, BioSoilNameIn, BiosoilMoistureIn,
                BiosoilWiltPointIn, BioSoilPorosityIn, BiosoilVGnIn, BiosoilKsatIn, BiosoilAlphaIn, BiosoilLambdaIn,
                BiosoilBPHIn);
    StoreRows(defaultParms_, DefaultParmsIn, layers);
    StoreRows(bioSoilIdx_, BioSoilIdxIn, layers);
    StoreRows(bioSoilName_, BioSoilNameIn, layers);
    StoreRows(biosoilMoisture_, BiosoilMoistureIn, layers);
    StoreRows(biosoilWiltPoint_, BiosoilWiltPointIn, layers);
    StoreRows(bioSoilPorosity_, BioSoilPorosityIn, layers);
    StoreRows(biosoilVGn_, BiosoilVGnIn, layers);
    StoreRows(biosoilKsat_, BiosoilKsatIn, layers);
    StoreRows(biosoilAlpha_, BiosoilAlphaIn, layers);
    StoreRows(biosoilLambda_, BiosoilLambdaIn, layers);
    StoreRows(biosoilBPH_, BiosoilBPHIn, layers);
}

void BioRetentionVAD::GetSoilParms(std::vector<bool>& DefaultParmsIn, std::vector<int16_t>& BioSoilIdxIn,
                                   std::vector<std::string>& BioSoilNameIn, std::vector<float>& BiosoilMoistureIn,
                                   std::vector<float>& BiosoilWiltPointIn, std::vector<float>& BioSoilPorosityIn,
                                   std::vector<float>& BiosoilVGnIn, std::vector<float>& BiosoilKsatIn,
                                   std::vector<float>& BiosoilAlphaIn, std::vector<float>& BiosoilLambdaIn,
                                   std::vector<float>& BiosoilBPHIn) const
{
    const int16_t layers = Layers();
    // The record holds the soils of the layer count it was last given; a larger
    // NoLayers set since then has no soils to return.
    RequireRows(layers, MaxBioLayers, "Soil layers", bioSoilName_);
    StoreRows(DefaultParmsIn, defaultParms_, layers);
    StoreRows(BioSoilIdxIn, bioSoilIdx_, layers);
    StoreRows(BioSoilNameIn, bioSoilName_, layers);
    StoreRows(BiosoilMoistureIn, biosoilMoisture_, layers);
    StoreRows(BiosoilWiltPointIn, biosoilWiltPoint_, layers);
    StoreRows(BioSoilPorosityIn, bioSoilPorosity_, layers);
    StoreRows(BiosoilVGnIn, biosoilVGn_, layers);
    StoreRows(BiosoilKsatIn, biosoilKsat_, layers);
    StoreRows(BiosoilAlphaIn, biosoilAlpha_, layers);
    StoreRows(BiosoilLambdaIn, biosoilLambda_, layers);
    StoreRows(BiosoilBPHIn, biosoilBPH_, layers);
}

void BioRetentionVAD::SetUnderdrain(bool UnderdrainIn, float UnderdrainOffsetIn, float UnderdrainDiaIn,
                                    float UnderdrainOrificeDiaIn)
{
    underdrain_ = UnderdrainIn;
    underdrainOffset_ = UnderdrainOffsetIn;
    underdrainDia_ = UnderdrainDiaIn;
    underdrainOrificeDia_ = UnderdrainOrificeDiaIn;
}

void BioRetentionVAD::GetUnderdrain(bool& UnderdrainIn, float& UnderdrainOffsetIn, float& UnderdrainDiaIn,
                                    float& UnderdrainOrificeDiaIn) const
{
    UnderdrainIn = underdrain_;
    UnderdrainOffsetIn = underdrainOffset_;
    UnderdrainDiaIn = underdrainDia_;
    UnderdrainOrificeDiaIn = underdrainOrificeDia_;
}

void BioRetentionVAD::StoreTable(RatingTable& table, int16_t rows, std::span<const float> depth,
                                 std::span<const float> area, std::span<const float> volume, std::span<const float> q1,
                                 std::span<const float> q2, std::span<const float> q3)
{
    RequireRows(rows, INT16_MAX, "Rating table rows", depth, area, volume, q1, q2, q3);
    StoreRows(table.Depth, depth, rows);
    StoreRows(table.Area, area, rows);
    StoreRows(table.Volume, volume, rows);
    StoreRows(table.Q1, q1, rows);
    StoreRows(table.Q2, q2, rows);
    StoreRows(table.Q3, q3, rows);
}

void BioRetentionVAD::FetchTable(const RatingTable& table, int16_t rows, std::vector<float>& depth,
                                 std::vector<float>& area, std::vector<float>& volume, std::vector<float>& q1,
                                 std::vector<float>& q2, std::vector<float>& q3)
{
    // The row count is a public value; one set above the stored rows has no rows to return.
    RequireRows(rows, static_cast<int64_t>(table.Depth.size()), "Rating table rows");
    StoreRows(depth, table.Depth, rows);
    StoreRows(area, table.Area, rows);
    StoreRows(volume, table.Volume, rows);
    StoreRows(q1, table.Q1, rows);
    StoreRows(q2, table.Q2, rows);
    StoreRows(q3, table.Q3, rows);
}

void BioRetentionVAD::SetRatingTableSurface(int16_t NoRowsSurfIn, std::span<const float> DepthSurfIn,
                                            std::span<const float> AreaSurfIn, std::span<const float> VolumeSurfIn,
                                            std::span<const float> Q1SurfIn, std::span<const float> Q2SurfIn,
                                            std::span<const float> Q3SurfIn)
{
    StoreTable(surface_, NoRowsSurfIn, DepthSurfIn, AreaSurfIn, VolumeSurfIn, Q1SurfIn, Q2SurfIn, Q3SurfIn);
    NoRowsSurf = NoRowsSurfIn;
}

void BioRetentionVAD::GetRatingTableSurface(int16_t& NoRowsSurfIn, std::vector<float>& DepthSurfIn,
                                            std::vector<float>& AreaSurfIn, std::vector<float>& VolumeSurfIn,
                                            std::vector<float>& Q1SurfIn, std::vector<float>& Q2SurfIn,
                                            std::vector<float>& Q3SurfIn) const
{
    FetchTable(surface_, NoRowsSurf, DepthSurfIn, AreaSurfIn, VolumeSurfIn, Q1SurfIn, Q2SurfIn, Q3SurfIn);
    NoRowsSurfIn = NoRowsSurf;
}

void BioRetentionVAD::SetRatingTableSubSurface(int16_t NoRowsSubsurfIn, std::span<const float> DepthSubsurfIn,
                                               std::span<const float> AreaSubsurfIn,
                                               std::span<const float> VolumeSubsurfIn,
                                               std::span<const float> Q1SubsurfIn, std::span<const float> Q2SubsurfIn,
                                               std::span<const float> Q3SubsurfIn)
{
    StoreTable(subsurface_, NoRowsSubsurfIn, DepthSubsurfIn, AreaSubsurfIn, VolumeSubsurfIn, Q1SubsurfIn, Q2SubsurfIn,
               Q3SubsurfIn);
    NoRowsSubsurf = NoRowsSubsurfIn;
}

void BioRetentionVAD::GetRatingTableSubsurface(int16_t& NoRowsSubsurfIn, std::vector<float>& DepthSubsurfIn,
                                               std::vector<float>& AreaSubsurfIn, std::vector<float>& VolumeSubsurfIn,
                                               std::vector<float>& Q1SubsurfIn, std::vector<float>& Q2SubsurfIn,
                                               std::vector<float>& Q3SubsurfIn) const
{
    FetchTable(subsurface_, NoRowsSubsurf, DepthSubsurfIn, AreaSubsurfIn, VolumeSubsurfIn, Q1SubsurfIn, Q2SubsurfIn,
               Q3SubsurfIn);
    NoRowsSubsurfIn = NoRowsSubsurf;
}

void BioRetentionVAD::CopyParametersFrom(const BioRetentionVAD& CopyFrom)
{
    // Read every group of the source first.
    int32_t numberDevices = 0;
    DeviceTypeArray deviceType{};
    DeviceParameterArray deviceParameter{};
    RiserParameterArray riser{};
    float riserCrestEl = 0.0f;
    CopyFrom.GetDeviceParameters(numberDevices, deviceType, deviceParameter, riser, riserCrestEl);

    float length = 0, width = 0, ratio = 0, depth = 0, floor = 0, crest = 0, maxSoil = 0, bottomSlope = 0;
    SideSlopeArray sideSlope{};
    bool infiltSides = false;
    CopyFrom.GetGeometry(length, width, ratio, depth, sideSlope, floor, crest, infiltSides, maxSoil, bottomSlope);

    std::vector<bool> defaults;
    std::vector<int16_t> soilIdx;
    std::vector<std::string> names;
    std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
    CopyFrom.GetSoilParms(defaults, soilIdx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);

    std::vector<float> thickness;
    std::vector<int16_t> material;
    CopyFrom.GetLayers(thickness, material);

    bool underdrain = false;
    float offset = 0, dia = 0, orificeDia = 0;
    CopyFrom.GetUnderdrain(underdrain, offset, dia, orificeDia);

    int16_t rowsSurf = 0, rowsSub = 0;
    std::vector<float> sDepth, sArea, sVolume, sQ1, sQ2, sQ3;
    CopyFrom.GetRatingTableSurface(rowsSurf, sDepth, sArea, sVolume, sQ1, sQ2, sQ3);
    std::vector<float> uDepth, uArea, uVolume, uQ1, uQ2, uQ3;
    CopyFrom.GetRatingTableSubsurface(rowsSub, uDepth, uArea, uVolume, uQ1, uQ2, uQ3);

    // The layer count comes over before the layers and soils are written, so that the
    // copy's arrays take the source's count.
    MaxWSEL = CopyFrom.MaxWSEL;
    NoLayers = CopyFrom.NoLayers;
    SpecActionsVol = CopyFrom.SpecActionsVol;
    KSatSafety = CopyFrom.KSatSafety;
    NativeInfiltRate = CopyFrom.NativeInfiltRate;
    NoRowsSurf = CopyFrom.NoRowsSurf;
    NoRowsSubsurf = CopyFrom.NoRowsSubsurf;
    Layer3SideSloping = CopyFrom.Layer3SideSloping;

    SetDeviceParameters(numberDevices, deviceType, deviceParameter, riser, riserCrestEl);
    SetGeometry(length, width, ratio, depth, sideSlope, floor, crest, infiltSides, maxSoil, bottomSlope);
    SetSoilParms(defaults, soilIdx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
    SetLayers(thickness, material);
    SetUnderdrain(underdrain, offset, dia, orificeDia);
    SetRatingTableSurface(rowsSurf, sDepth, sArea, sVolume, sQ1, sQ2, sQ3);
    SetRatingTableSubSurface(rowsSub, uDepth, uArea, uVolume, uQ1, uQ2, uQ3);
}

}  // namespace rainmere
