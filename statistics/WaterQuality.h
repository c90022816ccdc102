#pragma once
// Water-quality design values of one link of scenario CurrentScenarioNo, kept in its
// water-quality group (GetWQStats / SetWQStats) and splitter group (GetWQSplitter /
// SetWQSplitter); each procedure reads the group it writes, replaces its own values and
// writes it back.
//
//  - WQDailyVolume91: the basic treatment volume, the daily inflow volume at the 91 %
//    point (DailyDischarge); StatsComputedWQ.
//  - WQDesignDischarge: the on-line and off-line treatment design flows (HourlyDischarge)
//    with the outwash share of the area draining to the link (pervious land-segment types
//    4 to 6; ImpervPercent is 60); StatsComputedWQDischarge.
//  - WQInfiltTime: the hours the facility needs to infiltrate DailyVol91 below its outlet,
//    from its stage-storage-discharge table (-9999 when nothing infiltrates there); needs
//    the infiltration volume statistics.
//  - WQ2YearFlow: the 2-year outflow (series 2), computing the flood statistics first when
//    they are missing.
//  - WQSplitterSize: the flow splitter for a design flow and an orifice (SplitterCalc),
//    against the 100-year inflow.
//
// Both flow libraries read a given number of steps from the first step of their file.
// When the statistics window does not begin with the file (a period that does not start
// on 1 October), the window's inflow is copied first into the scratch file
// "LinkDA\WQWindow.da", so that the design values cover the complete water years as
// every other statistic does, and the days are counted from midnight.
//
// The area draining to the link counts each subbasin and each upstream link once,
// however many paths lead from it to the link (a splitter with both outlets to the link,
// a loop); a link's outlets beyond NoDownstreamLinks are not connections, as in the
// routing.

#include "statistics/StatsFrame.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

// StatsTimeSpan's rules; the step count goes to the caller's variable only. Writes
// StatsWindow.FirstStep (first step; -99 when the period is too short) and FirstWaterYear.
void WQTimeSpan(StatsContext& context, int32_t& firstStep, int32_t& stepCount);

void WQDailyVolume91(StatsContext& context, const std::string& id, int16_t& flag);
void WQDesignDischarge(StatsContext& context, const std::string& id, int16_t& flag);
void WQInfiltTime(StatsContext& context, const std::string& id, int16_t& flag);
void WQ2YearFlow(StatsContext& context, const std::string& id, int16_t& flag);
void WQSplitterSize(StatsContext& context, const std::string& id, float& orificeInches, float& designFlow,
                    int16_t& flag);

// The area draining to a link of the scenario (acres): all of it, and the part in pervious
// land-segment types 4, 5 and 6.
struct ContributingArea {
    float total = 0.0f;
    float outwash = 0.0f;
};
ContributingArea UpstreamArea(const RainmereClass& scenario, const std::string& linkId);

// Hours to infiltrate a volume (cubic feet) from the facility's table (rows 1..rows of
// storage in acre-ft, discharge and infiltration in cfs), below its outlet: -9999 when no
// row below the first with discharge above 0.001 cfs infiltrates. Volumes beyond the
// table's last row infiltrate at its last rate.
float InfiltrationHours(int32_t rows, const SSDColumn& storage, const SSDColumn& discharge,
                        const SSDColumn& infiltration, float volume);

// The value with that many decimals, halves away from zero, in the C locale.
std::string FixedText(double value, int decimals);

}  // namespace rainmere::statistics
