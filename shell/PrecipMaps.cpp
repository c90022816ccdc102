#include "shell/PrecipMaps.h"

#include "shell/OptionsSettings.h"

#include "model/ProjectSettings.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace rainmere::shell {

namespace {

struct Viewer {
    const char* window;
    const char* caption;
};
constexpr Viewer Viewers[] = {
    {"FrmPPTRegionExtended", " Mean Annual Precipitation for Selecting Extended Time Series Region"},
    {"FrmPPTRegion", "Precipitation Regions for Areas Outside of Extended Precipitation Timeseries Region"},
    {"frmAshcombe1", "Ashcombe County, North"},
    {"frmAshcombe2", "Ashcombe County, Southeast"},
    {"frmAshcombe3", "Ashcombe County, Southwest"},
    {"frmAshcombe4", "Ashcombe County, Central"},
    {"frmElton1", "Elton County, North"},
    {"frmElton2", "Elton County, South"},
    {RegionsWindow, "Extended Timeseries Regions"},
};

std::string Format(const char* pattern, double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, v);
    return buf;
}

const char* TitleOf(std::int32_t option)
{
    return option == 0 ? "Interpolate Mean Annual Precipitation" : "Interpolate 25-yr, 24-hr Precipitation";
}

void ReportFailure(prompt::Prompter& prompter, std::int32_t option, std::int32_t code, const std::string& why = {})
{
    const char* text = code == 251   ? "Invalid Option Number"
                       : code == 252 ? "Latitude or Longitude out of Bounds"
                       : code == 253 ? "No Data Available for Grid Cell"
                                     : nullptr;
    if (text)
        prompter.Show(text, TitleOf(option), prompt::Icon::Critical);
    else
        prompter.Show(why, TitleOf(option));
}

}  // namespace

std::vector<std::string> ClimateMapWindows(bool extendedSeries, std::int16_t climateMapKind)
{
    if (extendedSeries)
        return {"FrmPPTRegionExtended", RegionsWindow};
    if (climateMapKind == 1)
        return {"frmAshcombe1", "frmAshcombe2", "frmAshcombe3", "frmAshcombe4"};
    if (climateMapKind == 2)
        return {"frmElton1", "frmElton2"};
    return {"FrmPPTRegion"};
}

std::string MapCaption(const std::string& window)
{
    for (const Viewer& v : Viewers)
        if (window == v.window)
            return v.caption;
    return {};
}

bool ClosesRegionsWindow(const std::string& window)
{
    return window != "FrmPPTRegion" && window != RegionsWindow;
}

GridLookupShown LookupGridPrecip(ProjectSettings& s, prompt::Prompter& prompter, std::int32_t option, GridloadCall call)
{
    GridLookupShown shown;
    if (!call) {
        try {
            call = libbind::Bind<std::remove_pointer_t<GridloadCall>>("Gridload", "Gridload");
        } catch (const libbind::BindError& e) {
            ReportFailure(prompter, option, -1, e.what());
            return shown;
        }
    }
    float lat = s.GridloadLat, lon = s.GridloadLong, value = 0;
    std::int32_t code = 0;
    call(&option, &lat, &lon, &value, &code);
    if (code >= 1) {
        // An unnamed code gives a plain box without text.
        ReportFailure(prompter, option, code);
        return shown;
    }
    if (option == 0) {
        s.GridloadMAP = value;
        s.GridloadMAPUpToDate = VbTrue;
        shown.LblPPTCalc = Format("%.1f ", value);
    } else if (option == 1) {
        s.Gridload2524UpToDate = VbTrue;
        s.Gridload2524 = value;
        shown.LblPPTCalc = Format("%.2f ", value);
        shown.TxtSite25yr24hr = Format("%.2f", value);
        s.Site25yr24hr = value;
        if (s.Region25yr24hr > 0)
            s.PrecipScaleFactor = value / s.Region25yr24hr;
        shown.LblPPTScaleFact = Format("%.3f ", s.PrecipScaleFactor);
    } else {
        return shown;
    }
    shown.changed = true;
    return shown;
}

GridLookupShown CmdGridload_Click(ProjectSettings& s, prompt::Prompter& prompter, const std::string& TxtLat,
                                  const std::string& TxtLong, GridloadCall call)
{
    const std::int32_t option = s.TimeseriesExtended == 1 ? 0 : 1;
    double lat = 0, lon = 0;
    if (!ParseNumber(TxtLat, lat) || !ParseNumber(TxtLong, lon)) {
        ReportFailure(prompter, option, 252);
        return {};
    }
    s.GridloadLat = static_cast<float>(lat);
    s.GridloadLong = static_cast<float>(lon);
    return LookupGridPrecip(s, prompter, option, call);
}

}  // namespace rainmere::shell
