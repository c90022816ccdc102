#include "Permapave.h"

namespace rainmere {

Permapave::Permapave() : FacilityRecord(LinkTypePermapave, "New", 1) {}

void Permapave::SetDeviceParameters(float PPLength_in, float PPWidth_in, float PPSlope_in,
                                    float PPSurfaceInfiltrationRate_in, int32_t PPNumberCells_in,
                                    float PPTrenchCellLength_in, float PPTrenchCellWidth_in, float PPTrenchCellDepth_in,
                                    float PPRockfillPorosity_in, float PPTrenchBedSlope_in,
                                    float PPHydraulicConductivity_in, bool CheckDamsOn_in)
{
    pPLength_ = PPLength_in;
    pPWidth_ = PPWidth_in;
    pPSlope_ = PPSlope_in;
    pPSurfaceInfiltrationRate_ = PPSurfaceInfiltrationRate_in;
    pPNumberCells_ = PPNumberCells_in;
    pPTrenchCellLength_ = PPTrenchCellLength_in;
    pPTrenchCellWidth_ = PPTrenchCellWidth_in;
    pPTrenchCellDepth_ = PPTrenchCellDepth_in;
    pPRockfillPorosity_ = PPRockfillPorosity_in;
    pPTrenchBedSlope_ = PPTrenchBedSlope_in;
    pPHydraulicConductivity_ = PPHydraulicConductivity_in;
    checkDamsOn_ = CheckDamsOn_in;
}

void Permapave::GetDeviceParameters(float& PPLength_in, float& PPWidth_in, float& PPSlope_in,
                                    float& PPSurfaceInfiltrationRate_in, int32_t& PPNumberCells_in,
                                    float& PPTrenchCellLength_in, float& PPTrenchCellWidth_in,
                                    float& PPTrenchCellDepth_in, float& PPRockfillPorosity_in,
                                    float& PPTrenchBedSlope_in, float& PPHydraulicConductivity_in,
                                    bool& CheckDamsOn_in) const
{
    PPLength_in = pPLength_;
    PPWidth_in = pPWidth_;
    PPSlope_in = pPSlope_;
    PPSurfaceInfiltrationRate_in = pPSurfaceInfiltrationRate_;
    PPNumberCells_in = pPNumberCells_;
    PPTrenchCellLength_in = pPTrenchCellLength_;
    PPTrenchCellWidth_in = pPTrenchCellWidth_;
    PPTrenchCellDepth_in = pPTrenchCellDepth_;
    PPRockfillPorosity_in = pPRockfillPorosity_;
    PPTrenchBedSlope_in = pPTrenchBedSlope_;
    PPHydraulicConductivity_in = pPHydraulicConductivity_;
    CheckDamsOn_in = checkDamsOn_;
}

void Permapave::CopyParametersFrom(const Permapave& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
