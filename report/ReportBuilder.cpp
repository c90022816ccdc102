#include "report/ReportBuilder.h"

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"
#include "shell/DateText.h"
#include "shell/ProgramVersion.h"

#include <cmath>
#include <exception>
#include <functional>
#include <vector>

namespace rainmere::report {

namespace {

// One space followed by 33 em dashes.
const std::string BannerRule = " " + [] {
    std::string s;
    for (int i = 0; i < 33; ++i)
        s += "\u2014";
    return s;
}();

std::string EmDashes(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\u2014";
    return s;
}

// Ten tab stops at 0.5, 1.0 ... 5.0 inches.
std::vector<int> ReportTabStops()
{
    std::vector<int> stops;
    for (int n = 1; n <= 10; ++n)
        stops.push_back(n * TwipsPerInch / 2);
    return stops;
}

void WriteClimate(ReportWriter& w, const ProjectSettings& s, bool post)
{
    w.RT("Climatic Region Number: " + std::string(1, TAB) + IntText(post ? s.ClimateListNoPost : s.ClimateListNo));
    const std::string period = FormatDate(s.DateReportStart) + "-" + FormatDate(s.DateReportEnd);
    w.RT("Precipitation Station : " + Tabs(2) + IntText(post ? s.PrecipSTANOPost : s.PrecipSTANO) + " " +
         Left(post ? s.TSPrecipNamePost : s.TSPrecipName, 24) + " " + period);
    w.RT("Evaporation Station   : " + Tabs(2) + IntText(post ? s.EvapSTANOPost : s.EvapSTANO) + " " +
         Left(post ? s.TSEvapNamePost : s.TSEvapName, 24));
}

}  // namespace

std::string ReportFilePathOf(const std::string& projectFilePath)
{
    if (projectFilePath.size() < 4)
        return {};
    return projectFilePath.substr(0, projectFilePath.size() - 4) + "RPT.RTF";
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void WriteReportHeader(const Project& project, ReportWriter& w, OleDate now)
{
    const ProjectSettings& s = project.Settings;

    w.ChangeColor(ColorBlack);
    w.ChangeFont(StyleBanner, 0, AlignCentre);
    w.RT(BannerRule);
    w.RT("RAINMERE");
    w.RT("PROJECT REPORT");

    w.ChangeFont(StyleHeading, 1, AlignLeft);
    w.RT("");
    w.RT("Program Version: Rainmere " + shell::VersionDigits());
    if (s.ProjectRunDate > Date1Oct2000)
        w.RT("Project Simulation Performed on: " + FormatDateTime(s.ProjectRunDate));
    w.RT("Report Generation Date: " + FormatDateTime(now));

    w.ChangeFont(StyleBanner, 0, AlignCentre);
    w.RT(BannerRule);
    w.ChangeFont(StyleBody, 0, AlignLeft);
    w.RT("");
    w.RT("Input File Name: " + std::string(1, TAB) + FileNameOf(s.ProjectFilePath));
    w.RT("Project Name:    " + std::string(1, TAB) + s.ProjectName);
    w.RT("Analysis Title:    " + std::string(1, TAB) + s.AnalTitle);
    w.RT("Comments:        " + std::string(1, TAB) + s.Comments);

    if (s.ReportUptoDate == 0) {
        w.ChangeFont(StyleHeading, 0, AlignLeft);
        w.RT(BannerRule);
        w.ChangeColor(ColorRed);
        w.RT("Routing Not Up to Date.  Changes were Made to Model Input Since Last Routing was Performed");
        w.RT("  Click the Simulate Tab and then Click Route to remove this message");
        w.ChangeColor(ColorBlack);
        w.RT("");
    }

    w.ChangeFont(StyleHeading, 0, AlignLeft);
    w.RT(EmDashes(16) + " PRECIPITATION INPUT " + EmDashes(16));
    w.ChangeFont(StyleBody, 0, AlignLeft);
    w.RT("");

    // Whole minutes, a value exactly halfway going to the even neighbour.
    const double minutes = std::nearbyint(static_cast<double>(s.DELT60) * 60.0);
    w.RT("Computational Time Step (Minutes): " + std::string(1, TAB) + FormatNumber(minutes, "0"));
    w.RT("");
    w.RT(s.TimeseriesExtended == 1 ? "Extended Precipitation Time Series Selected"
                                   : "Precipitation Station Data Selected");

    const long used = shell::WholeDays(s.DateReportStart, s.DateReportEnd);
    const long available = shell::WholeDays(s.PrecipDateStart, s.PrecipDateEnd);
    if (used >= available) {
        w.RT("");
        w.RT("Full Period of Record Available used for Routing");
    } else {
        w.RT("");
        w.RT("");
        w.RT(" *** WARNING *** FULL PERIOD OF RECORD NOT USED FOR ROUTING");
        w.RT("Available Precipitation and Evaporation Data:" + std::string(1, TAB) + FormatDate(s.PrecipDateStart) +
             "-" + FormatDate(s.PrecipDateEnd));
        w.RT("Used in Analysis:" + std::string(1, TAB) + FormatDate(s.DateReportStart) + "-" +
             FormatDate(s.DateReportEnd));
        w.RT("");
    }

    if (s.DualClimate != 0) {
        w.RT("");
        w.RT("  Predeveloped Climate Input");
        WriteClimate(w, s, false);
        w.RT("");
        w.RT("  Post-Developed Climate Input");
        WriteClimate(w, s, true);
    } else {
        w.RT("");
        WriteClimate(w, s, false);
    }

    if (s.TimeseriesExtended == 0) {
        if (s.ClimateMapKind != 2) {
            w.RT("At Site 25-Year, 24-Hour Precipitation  (inches): " + std::string(1, TAB) +
                 FormatNumber(s.Site25yr24hr, "0.00"));
            w.RT("Gage 25-Year, 24-Hour Precipitation  (inches)   : " + std::string(1, TAB) +
                 FormatNumber(s.Region25yr24hr, "0.00"));
        }
        w.RT("Precipitation Scale Factor : " + std::string(1, TAB) + FormatNumber(s.PrecipScaleFactor, "0.000"));
    }

    w.RT("");
    w.RT("Evaporation Scale Factor   : " + std::string(1, TAB) + FormatNumber(s.ScaleEvap, "0.000"));
    w.RT("");
    w.RT("HSPF Parameter Region Number: " + std::string(1, TAB) + IntText(s.RegionHSPF));
    w.RT("HSPF Parameter Region Name  : " + std::string(1, TAB) + s.RegionName);
    w.RT("");

    if (s.FlagHSPFDefault == VbTrue)
        w.RT(" ********** Default HSPF Parameters Used (Not Modified by User) ***************");
    // Otherwise BuildReport writes the HSPF parameter changes section next.
}

void BuildReport(const Project& project, ReportWriter& w, OleDate now)
{
    w.Document().Clear();
    w.SetTabStops(ReportTabStops());

    // A section that meets a failure of the data model says so in the report, and the
    // report goes on with the next section.
    auto run = [&](const char* name, const std::function<void()>& section) {
        try {
            section();
        } catch (const std::exception& e) {
            w.ChangeFont(StyleBody, 0, AlignLeft);
            WriteMissing(w, std::string("Report Section Incomplete (") + name + "): " + e.what());
        }
    };

    run("Report Header", [&] { WriteReportHeader(project, w, now); });
    if (project.Settings.FlagHSPFDefault != VbTrue)
        run("HSPF Parameter Changes", [&] { WriteHSPFParms(project, w); });
    run("Watershed Definition", [&] { WriteSubbasins(project, w); });
    run("Link Data", [&] { StructureOutput(project, w); });
    run("Flood Frequency and Duration Statistics", [&] { StatsOut(project, w); });
    run("Groundwater Recharge Summary", [&] { RechargeSummary(project, w); });
    run("Water Quality Facility Data", [&] { WQSummary(project, w); });
    run("Compliance Point Results", [&] { ComplianceSummary(project, w); });
    if (project.WetlandResults.WH_Flag == 1)
        run("Wetland Hydrologic Loading Analysis", [&] { WLHydroSummary(project, w); });
    if (project.ProjectScenarios(2).SeasonStats().SeasonsActive == 1)
        run("Seasonal Flood Frequency and Duration Statistics", [&] { SeasonStatsOut(project, w); });
}

}  // namespace rainmere::report
