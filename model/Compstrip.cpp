#include "Compstrip.h"

namespace rainmere {

Compstrip::Compstrip() : FacilityRecord(LinkTypeCompstrip, "New", 1) {}

void Compstrip::SetDeviceParameters(float CompstripDepth_in, float CompstripCompostPorosity_in,
                                    float CompstripHydraulicConductivityCompost_in, float CompstripLength_in,
                                    float CompstripWidth_in, float CompstripSoilInfilt_in, float CompstripZ_in,
                                    float CompstripHydraulicConductivityGravel_in, float CompstripWidthGravel_in,
                                    float CompstripGravelPorosity_in, int16_t CompstripPPTEvap_in)
{
    compstripDepth_ = CompstripDepth_in;
    compstripCompostPorosity_ = CompstripCompostPorosity_in;
    compstripHydraulicConductivityCompost_ = CompstripHydraulicConductivityCompost_in;
    compstripLength_ = CompstripLength_in;
    compstripWidth_ = CompstripWidth_in;
    compstripSoilInfilt_ = CompstripSoilInfilt_in;
    compstripZ_ = CompstripZ_in;
    compstripHydraulicConductivityGravel_ = CompstripHydraulicConductivityGravel_in;
    compstripWidthGravel_ = CompstripWidthGravel_in;
    compstripGravelPorosity_ = CompstripGravelPorosity_in;
    compstripPPTEvap_ = CompstripPPTEvap_in;
}

void Compstrip::GetDeviceParameters(float& CompstripDepth_in, float& CompstripCompostPorosity_in,
                                    float& CompstripHydraulicConductivityCompost_in, float& CompstripLength_in,
                                    float& CompstripWidth_in, float& CompstripSoilInfilt_in, float& CompstripZ_in,
                                    float& CompstripHydraulicConductivityGravel_in, float& CompstripWidthGravel_in,
                                    float& CompstripGravelPorosity_in, int16_t& CompstripPPTEvap_in) const
{
    CompstripDepth_in = compstripDepth_;
    CompstripCompostPorosity_in = compstripCompostPorosity_;
    CompstripHydraulicConductivityCompost_in = compstripHydraulicConductivityCompost_;
    CompstripLength_in = compstripLength_;
    CompstripWidth_in = compstripWidth_;
    CompstripSoilInfilt_in = compstripSoilInfilt_;
    CompstripZ_in = compstripZ_;
    CompstripHydraulicConductivityGravel_in = compstripHydraulicConductivityGravel_;
    CompstripWidthGravel_in = compstripWidthGravel_;
    CompstripGravelPorosity_in = compstripGravelPorosity_;
    CompstripPPTEvap_in = compstripPPTEvap_;
}

void Compstrip::CopyParametersFrom(const Compstrip& CopyFrom)
{
    Parameters::operator=(CopyFrom);
}

}  // namespace rainmere
