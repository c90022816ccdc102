#pragma once
// Porous pavement over gravel-filled trench cells (link type 9).

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <cstdint>

namespace rainmere {

namespace detail {

// The pavement and trench cell parameters of a porous pavement.
// The record inherits it privately, and a copy takes the block over whole.
struct PermapaveParameters {
    float pPLength_ = 100.0f;
    float pPWidth_ = 10.0f;
    float pPSlope_ = 0.005f;
    float pPSurfaceInfiltrationRate_ = 20.0f;
    int32_t pPNumberCells_ = 2;
    float pPTrenchCellLength_ = 50.0f;
    float pPTrenchCellWidth_ = 10.0f;
    float pPTrenchCellDepth_ = 3.0f;
    float pPRockfillPorosity_ = 30.0f;
    float pPTrenchBedSlope_ = 0.005f;
    float pPHydraulicConductivity_ = 1.0f;
    bool checkDamsOn_ = true;
};

}  // namespace detail

class Permapave : public FacilityRecord, private detail::PermapaveParameters {
public:
    static constexpr const char* NamePrefix = "New Por Pavemt ";

    Permapave();

    void SetDeviceParameters(float PPLength_in, float PPWidth_in, float PPSlope_in, float PPSurfaceInfiltrationRate_in,
                             int32_t PPNumberCells_in, float PPTrenchCellLength_in, float PPTrenchCellWidth_in,
                             float PPTrenchCellDepth_in, float PPRockfillPorosity_in, float PPTrenchBedSlope_in,
                             float PPHydraulicConductivity_in, bool CheckDamsOn_in);
    void GetDeviceParameters(float& PPLength_in, float& PPWidth_in, float& PPSlope_in,
                             float& PPSurfaceInfiltrationRate_in, int32_t& PPNumberCells_in,
                             float& PPTrenchCellLength_in, float& PPTrenchCellWidth_in, float& PPTrenchCellDepth_in,
                             float& PPRockfillPorosity_in, float& PPTrenchBedSlope_in,
                             float& PPHydraulicConductivity_in, bool& CheckDamsOn_in) const;

    // The parameter group of CopyFrom; the name and ID stay this record's.
    void CopyParametersFrom(const Permapave& CopyFrom);

private:
    using Parameters = detail::PermapaveParameters;
};

}  // namespace rainmere
