#pragma once
// The pre/post duration compliance comparison at the points of compliance, its
// program-wide record (Project::ComplianceResults) and the verdict the standards give.
//
// DurationCompliance compares the flow-duration curve of the post-developed point of
// compliance (scenario 2) with the predeveloped one (scenario 1) between threshold
// flows taken from the predeveloped flood quantiles (ExceedMatch's
// CompareDurationCurves):
//   selector 0   the flow-duration standard: FlowStandards lines 1 to 3, each the
//                quantile at its position times its fraction;
//   selector -1  the LID standard: LIDStandards lines 1 and 2 and the 50-year flow, or,
//                with VurirazLIDDefault off, the flows the predeveloped curve exceeds
//                with probability 0.1 and 0.01 (interpolated in -log10 of the
//                probability between levels 0 and 200).
// A quantile of 99999 (none) counts as the element's largest flow. An ID beginning with
// "Sub" names a subbasin, any other a link; a link is compared on its inflow when its
// POCStatus is 1 and on its outflow otherwise.
//
// Verdict values: ExcursionStats (1) and (2) pass at 0 or below, (3) at 10 or below,
// (4) at 50 or below; both LIDExcursionStats at 0 or below. A value of +-99999 means the
// comparison could not be made: the verdict is NotComputed, which never passes. Where
// the predeveloped curve never reaches the LID probabilities, the LID comparison is not
// made: its values become 99999 (NotComputed).

#include "statistics/StatsFrame.h"

#include "model/ProjectResults.h"

#include <cstdint>
#include <string>

namespace rainmere::statistics {

inline constexpr float NotCompared = 99999.0f;

// selector: 0 flow-duration standard, -1 LID standard. flag: 0, or 1 after a library
// failure ("Duration Curve Comparison Routine"), which leaves every verdict value as it
// was (the run's clear has made them NotComputed).
void DurationCompliance(StatsContext& context, const std::string& preId, const std::string& postId, int16_t selector,
                        int16_t& flag);

enum class Verdict { Pass, Fail, NotComputed };

Verdict FlowDurationVerdict(const ComplianceResults& results);
Verdict LIDVerdict(const ComplianceResults& results);

// The record before a comparison: every verdict value NotCompared, the thresholds and
// probabilities 0, the compared elements empty.
void ClearComplianceResults(ComplianceResults& results);

}  // namespace rainmere::statistics
