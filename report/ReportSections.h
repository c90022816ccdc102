#pragma once
// The sections of the summary report. Each reads the project (the scenarios, their
// elements and results, the project settings and result records), writes its lines
// through the line writer and changes nothing in the project. BuildReport
// (ReportBuilder.h) calls them in the report's fixed order; every section sets the
// style it needs first and ends in black.
//
// An element, facility record or seasonal record that a section expects but the
// project does not hold is named in a red line (WriteMissing) and left out; the
// section goes on.

#include "model/Project.h"
#include "report/ReportWriter.h"
#include "report/SeriesTables.h"

#include <cstdint>

namespace rainmere::report {

// The HSPF parameters of every land-segment type, each shown only where it differs from
// the region's default, in two fixed-column tables. The header calls it unless every
// parameter is the default (FlagHSPFDefault).
void WriteHSPFParms(const Project& project, ReportWriter& w);

// WATERSHED DEFINITION: the area totals of both scenarios, every subbasin's land-use
// areas and the runoff components that differ from the region's defaults.
void WriteSubbasins(const Project& project, ReportWriter& w);

// LINK DATA: every link of both scenarios with its facility parameters and, at output
// level 3, the stage-storage-discharge and rating tables of the scenario's links.
void StructureOutput(const Project& project, ReportWriter& w);

// Flood frequency and duration statistics of every subbasin and link series outside the
// point of compliance ("FLOOD FREQUENCY AND DURATION STATISTICS").
void StatsOut(const Project& project, ReportWriter& w);
// The tables of one series whose working set was just filled: at output level 3 the
// annual maxima, ranked maxima and duration table, at every level the Gringorten table,
// with LP3Write the log-Pearson table. RecurrInterval selects recurrence intervals
// (true) or exceedance probabilities (false, the seasonal section's form).
void WriteSubbasinLinkStats(ReportWriter& w, const SeriesTables& t, std::int16_t outputLevel, bool RecurrInterval,
                            bool LP3Write);
// The water-level tables of a link (annual and ranked maxima at level 3, quantiles).
void WriteLinkWSELStats(ReportWriter& w, const Link& link, std::int16_t outputLevel);

// Seasonal flood frequency and duration statistics of every element with seasonal
// results, season by active season.
void SeasonStatsOut(const Project& project, ReportWriter& w);

// Groundwater recharge of every subbasin and infiltrated volume of every link, both
// scenarios, with the totals, the verdict and the yearly averages.
void RechargeSummary(const Project& project, ReportWriter& w);

// Water-quality design results and the volume balance of every link that has them.
void WQSummary(const Project& project, ReportWriter& w);

// Point-of-compliance statistics of both scenarios, then the flow-duration and LID
// duration design criteria blocks.
void ComplianceSummary(const Project& project, ReportWriter& w);
// The two criteria blocks alone (the end of ComplianceSummary).
void WriteDurationCriteria(const Project& project, ReportWriter& w);

// Wetland hydrologic loading: days and months out of compliance, daily and monthly
// mean inflows of both scenarios.
void WLHydroSummary(const Project& project, ReportWriter& w);

}  // namespace rainmere::report
