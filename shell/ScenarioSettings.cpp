#include "shell/ScenarioSettings.h"

#include "shell/DateText.h"
#include "shell/ParameterRegion.h"
#include "shell/ProgramOptions.h"
#include "shell/ProjectDefaults.h"
#include "shell/ReferenceDatabase.h"

#include "model/Project.h"

#include <cmath>
#include <limits>

namespace rainmere::shell {

std::vector<ListEntry> TimeStepEntries(int seriesStepMinutes)
{
    static const ListEntry kTable[] = {{"5 Min", 5}, {"10 Min", 10}, {"15 Min", 15}, {"30 Min", 30}, {"1 Hour", 60}};
    std::vector<ListEntry> out;
    for (const ListEntry& e : kTable)
        if (e.itemData >= seriesStepMinutes)
            out.push_back(e);
    return out;
}

std::int16_t ClimateMapKindOf(const std::string& text)
{
    if (text.size() >= 9 && text.compare(4, 5, "Elton") == 0)
        return 2;
    if (text.size() >= 12 && text.compare(4, 8, "Ashcombe") == 0)
        return 1;
    return 0;
}

float StationScaleFactor(float site, float region)
{
    // A station without its 25-year value cannot be scaled; it keeps its own depths.
    float f = region > 0.0f ? site / region : 1.0f;
    if (f < 0.8f)
        f = 0.8f;
    return f;
}

SpanLabel SimulationSpanLabel(double dateStart, double dateEnd)
{
    const long span = WholeDays(dateStart, dateEnd);
    SpanLabel l;
    l.red = span < 0;
    if (span > 1826)
        l.text = "(" + std::to_string(YearOf(dateEnd) - YearOf(dateStart)) + " Years)";
    else
        l.text = "(" + std::to_string(span) + " Days)";
    return l;
}

ScenarioSettings::ScenarioSettings(Project& project, prompt::Prompter& prompter, const settings::SettingsStore& store)
    : project_(project), prompter_(prompter), store_(store)
{}

void ScenarioSettings::SetBothStatuses(int status)
{
    project_.ProjectScenarios(1).SimUpdateStatus = status;
    project_.ProjectScenarios(2).SimUpdateStatus = status;
}

void ScenarioSettings::Report(const std::exception& error)
{
    // One missing file fails every step of a load; the user hears of it once.
    if (WindowLoading && error.what() == lastReported_)
        return;
    lastReported_ = error.what();
    ShowReferenceError(prompter_, error);
}

void ScenarioSettings::ShowScaleFactor()
{
    LblPPTScaleFact = FormatFixed(project_.Settings.PrecipScaleFactor, 3, true);
}

void ScenarioSettings::Load()
{
    ProjectSettings& s = project_.Settings;
    const std::int16_t reportUptoDate = s.ReportUptoDate;
    WindowLoading = true;
    lastReported_.clear();
    if (s.ProjectFileOpen == VbFalse)
        SetProjectDefaults(project_, store_);
    SetBothStatuses(0);

    if (s.TimeseriesExtended == 1) {
        SelectedSource = Source::Extended;
        ShowSourceExtended();
        LoadCmboClimate();
        s.PrecipScaleFactor = 1.0f;
    } else {
        if (s.UserClimateDB == 1)
            OptUserData_Click();
        else
            OptStaData_Click();
        LblSelectClimateRegionVisible = false;
        CmboClimeDefaultToolTip = "Determine Climate Zone from Climate Region Map";  // also for the user source
        s.ClimateMapKind =
            ClimateListIndex >= 0 ? ClimateMapKindOf(ClimateList[static_cast<std::size_t>(ClimateListIndex)].text) : 0;
        if (s.ClimateMapKind == 2) {
            TxtSite25yr24hr.clear();
            s.PrecipScaleFactor = s.Region25yr24hr;
            SiteControlsVisible = false;
        } else {
            s.PrecipScaleFactor = StationScaleFactor(s.Site25yr24hrRead, s.Region25yr24hr);
        }
        ShowScaleFactor();
    }
    s.ClimateListNo = static_cast<std::int16_t>(ClimateListIndex + 1);
    TxtLat = FormatFixed(s.GridloadLat, 4);
    TxtLong = FormatFixed(s.GridloadLong, 4);

    SetClimeDataSets();

    LoadCmboROParm();
    try {
        LoadROParms(project_, s.ProjectFileOpen != VbFalse);
    } catch (const std::exception& e) {
        Report(e);
    }
    try {
        LoadProgramOptions(project_);
    } catch (const std::exception& e) {
        Report(e);
    }

    if (s.DualClimateEnable != VbFalse) {
        LoadCmboClimatePost();
        SetClimeDatasetsPost();
        chkDualClimateVisible = true;
        if (s.DualClimate != 0)
            chkDualClimate_Click(true);
        FramClimateRegionPostVisible = s.DualClimate != 0;
        s.ClimateListNoPost = static_cast<std::int16_t>(ClimatePostListIndex + 1);
    } else {
        chkDualClimateVisible = false;
        s.DualClimate = VbFalse;
    }

    if (!TimeStepList.empty())
        SelectTimeStep(s.CmboTSIdx >= 0 && s.CmboTSIdx < static_cast<int>(TimeStepList.size())
                           ? s.CmboTSIdx
                           : static_cast<int>(TimeStepList.size()) - 1);

    txtEXTRANSubbasinDate = FormatDateMDYHM(s.StormExportDate);
    txtNoTSEXTRANExport = std::to_string(s.NoTSEXTRANExport);

    TxtSite25yr24hr = FormatFixed(s.Site25yr24hrRead, 2);
    s.Site25yr24hr = s.Site25yr24hrRead;
    LblFile24hr25Yr = FormatFixed(s.Region25yr24hr, 2, true);
    ShowScaleFactor();
    WindowLoading = false;
    s.ReportUptoDate = reportUptoDate;
}

void ScenarioSettings::ShowSourceExtended()
{
    const ProjectSettings& s = project_.Settings;
    LblSelectClimateRegionVisible = true;
    SiteControlsVisible = true;
    FramStaScaleDataVisible = false;
    CmboClimeDefaultToolTip = "Determine Climate Zone from Climate Region Map or Using Mean Annual Precip Calculator";
    FramPPTCalcCaption = "Mean Annual Precip Calculator";
    LblComputedPPT = "Compute MAP (inches)";
    LblPPTCalc = s.GridloadMAPUpToDate != VbFalse ? FormatFixed(s.GridloadMAP, 1, true) : "";
}

void ScenarioSettings::ShowSourceStation(bool user)
{
    const ProjectSettings& s = project_.Settings;
    LblSelectClimateRegionVisible = false;
    FramStaScaleDataVisible = true;
    FramPPTCalcCaption = "25-Year, 24-Hour Precip Calculator";
    LblComputedPPT = "Compute 25-yr 24-Hr Prec (in)";
    LblPPTCalc = s.Gridload2524UpToDate != VbFalse ? FormatFixed(s.Gridload2524, 2, true) : "";
    CmboClimeDefaultToolTip =
        user ? "User Defined Precipitation Data" : "Determine Climate Zone from Climate Region Map";
}

void ScenarioSettings::OptExtended_Click()
{
    ProjectSettings& s = project_.Settings;
    SelectedSource = Source::Extended;
    s.TimeseriesExtended = 1;
    s.UserClimateDB = 0;
    ShowSourceExtended();
    s.PrecipScaleFactor = 1.0f;
    LoadCmboClimate();
    SetBothStatuses(0);
    if (s.DualClimateEnable != VbFalse) {
        chkDualClimateVisible = true;
        const bool tick = s.DualClimate != 0;
        if (tick != chkDualClimateTicked)
            chkDualClimate_Click(tick);
    } else {
        chkDualClimateVisible = false;
    }
    s.ReportUptoDate = VbFalse;
}

void ScenarioSettings::OptStaData_Click()
{
    ChooseStationSource(Source::Station);
}

void ScenarioSettings::OptUserData_Click()
{
    ChooseStationSource(Source::User);
}

void ScenarioSettings::ChooseStationSource(Source source)
{
    ProjectSettings& s = project_.Settings;
    const bool user = source == Source::User;
    SelectedSource = source;
    s.TimeseriesExtended = 0;
    s.UserClimateDB = user ? 1 : 0;
    ShowSourceStation(user);
    LoadCmboClimate();
    // An Elton station of the station source keeps the factor its list choice gave it;
    // the user source always starts again from the station's own value.
    if (user || s.ClimateMapKind != 2)
        SiteValueFromRegion();
    SetBothStatuses(0);
    // The box keeps its tick while hidden; the extended source clears it through its handler.
    s.DualClimate = VbFalse;
    chkDualClimateVisible = false;
    FramClimateRegionPostVisible = false;
    s.ReportUptoDate = VbFalse;
}

void ScenarioSettings::SiteValueFromRegion()
{
    ProjectSettings& s = project_.Settings;
    s.Site25yr24hr = s.Region25yr24hr;
    s.PrecipScaleFactor = StationScaleFactor(s.Site25yr24hr, s.Region25yr24hr);
    TxtSite25yr24hr = FormatFixed(s.Site25yr24hr, 2);
    ShowScaleFactor();
}

namespace {

std::vector<ListEntry> RegionEntries(db::Database& database, const char* table)
{
    db::Recordset rs = OpenCheckedTable(database, table, {"RegionNo", "Index", "RegionName"});
    rs.SetIndex("PrimaryKey");
    std::vector<ListEntry> entries;
    for (; !rs.Eof(); rs.MoveNext()) {
        const db::Value index = rs.Field("Index");
        std::string indexText;
        switch (index.kind()) {
        case db::Value::Kind::Text:
            indexText = index.AsText();
            break;
        case db::Value::Kind::Null:
            break;
        default:
            indexText = std::to_string(index.AsLong());
            break;
        }
        entries.push_back({indexText + ". " + rs.Field("RegionName").AsText(), rs.Field("RegionNo").AsLong()});
    }
    return entries;
}

struct RegionRow {
    std::string precipName, evapName;
    std::int32_t precipStano = 0, evapStano = 0;
};

RegionRow FindRegion(db::Database& database, const char* table, std::int32_t regionNo)
{
    db::Recordset rs =
        OpenCheckedTable(database, table, {"RegionNo", "TSPrecipName", "TSEvapName", "PrecipSTANO", "EvapSTANO"});
    rs.SetIndex("PrimaryKey");
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rs.Field("RegionNo").AsLong() != regionNo)
            continue;
        return {rs.Field("TSPrecipName").AsText(), rs.Field("TSEvapName").AsText(), rs.Field("PrecipSTANO").AsLong(),
                rs.Field("EvapSTANO").AsLong()};
    }
    throw ReferenceDataError("Climate region " + std::to_string(regionNo) + " is not in table " + table + " of \"" +
                             database.Path().string() + "\".");
}

struct StationRow {
    std::string table;
    double dateStart = 0, dateEnd = 0;
    float p25 = 0, p6mo = 0;
    std::int16_t compression = 1;
    int stepMinutes = 60;
};

StationRow FindStation(db::Database& database, std::int32_t stano)
{
    db::Recordset rs = OpenCheckedTable(
        database, "IndexClimate",
        {"STANO", "TSTableName", "DateStart", "DateEnd", "P25yr24hr", "P6Mo24hr", "Compression", "Timestep"});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        if (rs.Field("STANO").AsLong() != stano)
            continue;
        StationRow r;
        r.table = CheckedTableName(database, rs.Field("TSTableName").AsText(),
                                   "series table of station " + std::to_string(stano));
        r.dateStart = rs.Field("DateStart").AsDate();
        r.dateEnd = rs.Field("DateEnd").AsDate();
        r.p25 = rs.Field("P25yr24hr").AsSingle();
        r.p6mo = rs.Field("P6Mo24hr").AsSingle();
        r.compression = rs.Field("Compression").AsInteger();
        r.stepMinutes = static_cast<int>(std::lround(rs.Field("Timestep").AsDouble() * 60.0));
        return r;
    }
    throw ReferenceDataError("Station " + std::to_string(stano) + " is not in table IndexClimate of \"" +
                             database.Path().string() + "\".");
}

}  // namespace

void ScenarioSettings::LoadCmboClimate()
{
    ProjectSettings& s = project_.Settings;
    ClimateList.clear();
    ClimateListIndex = -1;
    try {
        db::Database database =
            OpenReference(s, SelectedSource == Source::User ? ReferenceDb::User : ReferenceDb::Regions);
        ClimateList = RegionEntries(database, SelectedSource == Source::Extended ? "RegionExtended" : "RegionClimate");
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    if (ClimateList.empty())
        return;
    int position = 0;
    for (std::size_t i = 0; i < ClimateList.size(); ++i)
        if (ClimateList[i].itemData == s.RegionClimate) {
            position = static_cast<int>(i);
            break;
        }
    s.RegionClimate = static_cast<std::int16_t>(ClimateList[static_cast<std::size_t>(position)].itemData);
    SelectClimate(position);
}

void ScenarioSettings::SelectClimate(int position)
{
    if (position < 0 || position >= static_cast<int>(ClimateList.size()))
        return;
    const int previous = ClimateListIndex;
    ClimateListIndex = position;
    if (WindowLoading)
        return;
    if (!CmboClimeDefault_Click())
        ClimateListIndex = previous;
}

bool ScenarioSettings::CmboClimeDefault_Click()
{
    if (WindowLoading || ClimateListIndex < 0)
        return true;
    ProjectSettings& s = project_.Settings;
    const std::int16_t previousRegion = s.RegionClimate;
    const ListEntry& entry = ClimateList[static_cast<std::size_t>(ClimateListIndex)];
    s.RegionClimate = static_cast<std::int16_t>(entry.itemData);
    if (!SetClimeDataSets()) {
        s.RegionClimate = previousRegion;
        return false;
    }
    s.ClimateListNo = static_cast<std::int16_t>(ClimateListIndex + 1);
    if (SelectedSource != Source::Extended) {
        const std::int16_t kind = ClimateMapKindOf(entry.text);
        if (kind == 2) {
            s.ClimateMapKind = 2;
            TxtSite25yr24hr.clear();
            s.PrecipScaleFactor = s.Region25yr24hr;
            ShowScaleFactor();
            SiteControlsVisible = false;
            if (s.RegionHSPF != 2)
                SelectParameterRegion(1);
        } else {
            s.ClimateMapKind = kind;
            SiteControlsVisible = true;
            SiteValueFromRegion();
            if (s.RegionHSPF != 1)
                SelectParameterRegion(0);
        }
    } else if (s.RegionHSPF != 1) {
        SelectParameterRegion(0);
    }
    SetBothStatuses(0);
    s.ReportUptoDate = VbFalse;
    return true;
}

bool ScenarioSettings::SetClimeDataSets()
{
    ProjectSettings& s = project_.Settings;
    RegionRow region;
    StationRow precip, evap;
    try {
        db::Database database = OpenReference(s, s.UserClimateDB == 1 ? ReferenceDb::User : ReferenceDb::Regions);
        region = FindRegion(database, SelectedSource == Source::Extended ? "RegionExtended" : "RegionClimate",
                            s.RegionClimate);
        precip = FindStation(database, region.precipStano);
        evap = FindStation(database, region.evapStano);
        if (SelectedSource != Source::Extended && !(precip.p25 > 0.0f))
            throw ReferenceDataError("Station " + std::to_string(region.precipStano) +
                                     " has no 25-year, 24-hour precipitation in table IndexClimate of \"" +
                                     database.Path().string() + "\".");
        if (precip.stepMinutes <= 0)
            throw ReferenceDataError("Station " + std::to_string(region.precipStano) +
                                     " has no time step in table IndexClimate of \"" + database.Path().string() +
                                     "\".");
    } catch (const std::exception& e) {
        Report(e);
        return false;
    }
    s.TSPrecipName = region.precipName;
    s.TSEvapName = region.evapName;
    s.PrecipSTANO = region.precipStano;
    s.EvapSTANO = region.evapStano;
    LblPrecipSta = region.precipName;
    LblEvapSta = region.evapName;

    s.PrecipTSTable = precip.table;
    s.PrecipDateStart = precip.dateStart;
    s.PrecipDateEnd = precip.dateEnd;
    s.Region25yr24hr = precip.p25;
    s.P6Mo24hr = precip.p6mo;
    s.Compression = precip.compression;
    TimeStepList = TimeStepEntries(precip.stepMinutes);
    TimeStepListIndex = -1;
    if (!TimeStepList.empty())
        SelectTimeStep(0);
    LblFile24hr25Yr = FormatFixed(s.Region25yr24hr, 2, true);
    LblPPTSpan = FormatDateMDY(s.PrecipDateStart) + "-" + FormatDateMDY(s.PrecipDateEnd);
    s.DateStart = s.PrecipDateStart;
    s.DateEnd = s.PrecipDateEnd;

    s.EvapTSTable = evap.table;
    s.EvapDateStart = evap.dateStart;
    s.EvapDateEnd = evap.dateEnd;
    s.EvapCompression = evap.compression;
    LblEvapSpan = FormatDateMDY(s.EvapDateStart) + "-" + FormatDateMDY(s.EvapDateEnd);

    if (s.DateStart < s.EvapDateStart)
        s.DateStart = s.EvapDateStart;
    if (s.DateEnd > s.EvapDateEnd)
        s.DateEnd = s.EvapDateEnd;
    LblFileStart = FormatDateMDYHour(s.PrecipDateStart);
    LblFileEnd = FormatDateMDYHour(s.PrecipDateEnd);
    TxtStart = std::to_string(YearOf(s.DateStart));
    TxtEnd = std::to_string(YearOf(s.DateEnd));
    UpdateSimSpanLabel();
    return true;
}

void ScenarioSettings::chkDualClimate_Click(bool ticked)
{
    ProjectSettings& s = project_.Settings;
    chkDualClimateTicked = ticked;
    if (ticked) {
        framClimateRegionCaption = "Select Predeveloped Climate Region";
        FramClimateRegionPostVisible = true;
        s.DualClimate = VbTrue;
    } else {
        FramClimateRegionPostVisible = false;
        framClimateRegionCaption = "Select Climate Region";
        s.DualClimate = VbFalse;
    }
}

void ScenarioSettings::LoadCmboClimatePost()
{
    ClimatePostList.clear();
    ClimatePostListIndex = -1;
    try {
        db::Database database = OpenReference(project_.Settings, ReferenceDb::Regions);
        ClimatePostList = RegionEntries(database, "RegionExtended");
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    for (std::size_t i = 0; i < ClimatePostList.size(); ++i)
        if (ClimatePostList[i].itemData == project_.Settings.RegionClimatePost) {
            SelectClimatePost(static_cast<int>(i));
            return;
        }
}

void ScenarioSettings::SelectClimatePost(int position)
{
    if (position < 0 || position >= static_cast<int>(ClimatePostList.size()))
        return;
    ClimatePostListIndex = position;
    if (!WindowLoading)
        CmboClimePost_Click();
}

void ScenarioSettings::CmboClimePost_Click()
{
    if (WindowLoading || ClimatePostListIndex < 0)
        return;
    ProjectSettings& s = project_.Settings;
    const std::int16_t previous = s.RegionClimatePost;
    s.RegionClimatePost =
        static_cast<std::int16_t>(ClimatePostList[static_cast<std::size_t>(ClimatePostListIndex)].itemData);
    if (!SetClimeDatasetsPost()) {
        s.RegionClimatePost = previous;
        return;
    }
    s.ClimateListNoPost = static_cast<std::int16_t>(ClimatePostListIndex + 1);
    SetBothStatuses(0);
    s.ReportUptoDate = VbFalse;
}

bool ScenarioSettings::SetClimeDatasetsPost()
{
    ProjectSettings& s = project_.Settings;
    RegionRow region;
    StationRow precip, evap;
    try {
        db::Database database = OpenReference(s, ReferenceDb::Regions);
        region = FindRegion(database, "RegionExtended", s.RegionClimatePost);
        precip = FindStation(database, region.precipStano);
        evap = FindStation(database, region.evapStano);
    } catch (const std::exception& e) {
        Report(e);
        return false;
    }
    s.TSPrecipNamePost = region.precipName;
    s.TSEvapNamePost = region.evapName;
    s.PrecipSTANOPost = region.precipStano;
    s.EvapSTANOPost = region.evapStano;
    s.PrecipTSTablePost = precip.table;
    s.EvapTSTablePost = evap.table;
    return true;
}

void ScenarioSettings::SelectTimeStep(int position)
{
    if (position < 0 || position >= static_cast<int>(TimeStepList.size()))
        return;
    TimeStepListIndex = position;
    if (!WindowLoading)
        cmboTS_Click();
}

void ScenarioSettings::cmboTS_Click()
{
    if (WindowLoading || TimeStepListIndex < 0)
        return;
    project_.Settings.CmboTSIdx = static_cast<std::int16_t>(TimeStepListIndex);
    SetBothStatuses(0);
    project_.Settings.ReportUptoDate = VbFalse;
}

void ScenarioSettings::TxtSite25yr24hr_LostFocus(const std::string& text, bool typed)
{
    ProjectSettings& s = project_.Settings;
    // The number typed is the site value, in full (the box shows it at two decimals). A
    // box left untouched stands for the stored value, whose bits it keeps (a looked-up
    // value shows rounded too).
    float v = s.Site25yr24hr;
    if (typed) {
        const std::optional<double> number = ParseNumber(text);
        if (number && std::fabs(*number) <= std::numeric_limits<float>::max())
            v = static_cast<float>(*number);
    }
    if (v != s.Site25yr24hr)
        SetBothStatuses(0);
    if (v != 0.0f) {
        TxtSite25yr24hr = FormatFixed(v, 2);
        s.Site25yr24hr = v;
    } else {
        TxtSite25yr24hr = "00";
        s.Site25yr24hr = 0.0f;
    }
    s.PrecipScaleFactor = StationScaleFactor(s.Site25yr24hr, s.Region25yr24hr);
    ShowScaleFactor();
}

void ScenarioSettings::SetLocationFromBox(bool latitude, const std::string& text)
{
    ProjectSettings& s = project_.Settings;
    float& stored = latitude ? s.GridloadLat : s.GridloadLong;
    const std::optional<double> typed = ParseNumber(text);
    // A number beyond single precision ("1e99" fits the box) is no location either.
    const float v =
        typed && std::fabs(*typed) <= std::numeric_limits<float>::max() ? static_cast<float>(*typed) : stored;
    (latitude ? TxtLat : TxtLong) = FormatFixed(v, 4);
    if (v != stored) {
        LblPPTCalc.clear();
        s.GridloadMAPUpToDate = VbFalse;
        s.Gridload2524UpToDate = VbFalse;
    }
    stored = v;
}

void ScenarioSettings::TxtLat_LostFocus(const std::string& text)
{
    SetLocationFromBox(true, text);
}

void ScenarioSettings::TxtLong_LostFocus(const std::string& text)
{
    SetLocationFromBox(false, text);
}

void ScenarioSettings::txtNoTSEXTRANExport_LostFocus(const std::string& text)
{
    ProjectSettings& s = project_.Settings;
    const std::optional<double> typed = ParseNumber(text);
    if (!typed || std::fabs(*typed) >= 2147483647.0) {
        txtNoTSEXTRANExport = std::to_string(s.NoTSEXTRANExport);
        return;
    }
    const auto whole = static_cast<std::int32_t>(std::lround(*typed));
    if (whole != 0)
        s.NoTSEXTRANExport = whole;
    txtNoTSEXTRANExport = std::to_string(whole);
}

void ScenarioSettings::txtEXTRANSubbasinDate_LostFocus(const std::string& text)
{
    const std::optional<OleDate> typed = ParseDateMDY(text);
    txtEXTRANSubbasinDate = FormatDateMDYHM(typed ? *typed : project_.Settings.StormExportDate);
}

void ScenarioSettings::SetPeriodFromBox(bool start, const std::string& text)
{
    ProjectSettings& s = project_.Settings;
    std::string& box = start ? TxtStart : TxtEnd;
    int year = start ? 1900 : 3000;
    const std::optional<double> typed = ParseNumber(text);
    if (typed && std::floor(*typed) == *typed && *typed >= 100 && *typed <= 9999)
        year = static_cast<int>(*typed);
    else if (!text.empty() && text.find_first_not_of(' ') != std::string::npos) {
        // Not a year: the box keeps the year it held.
        const std::optional<double> held = ParseNumber(box);
        year = held ? static_cast<int>(*held) : year;
    }
    const OleDate d = DateSerial(year, 10, 1);
    if (d < s.PrecipDateStart)
        year = YearOf(s.PrecipDateStart);
    else if (d > s.PrecipDateEnd)
        year = YearOf(s.PrecipDateEnd);
    box = std::to_string(year);
    SetBothStatuses(0);
    s.ReportUptoDate = VbFalse;
    UpdateSimSpanLabel();
}

void ScenarioSettings::TxtStart_LostFocus(const std::string& text)
{
    SetPeriodFromBox(true, text);
}
void ScenarioSettings::TxtEnd_LostFocus(const std::string& text)
{
    SetPeriodFromBox(false, text);
}

void ScenarioSettings::UpdateSimSpanLabel()
{
    ProjectSettings& s = project_.Settings;
    const std::optional<double> ys = ParseNumber(TxtStart);
    const std::optional<double> ye = ParseNumber(TxtEnd);
    s.DateStart = DateSerial(ys ? static_cast<int>(*ys) : 1900, 10, 1);
    s.DateEnd = DateSerial(ye ? static_cast<int>(*ye) : 3000, 10, 1);
    LblNoSimDays = SimulationSpanLabel(s.DateStart, s.DateEnd);
}

void ScenarioSettings::LoadCmboROParm()
{
    ParameterRegionList.clear();
    ParameterRegionListIndex = -1;
    try {
        ParameterRegionList = ParameterRegionEntries(project_);
    } catch (const std::exception& e) {
        Report(e);
        return;
    }
    SelectParameterRegion(project_.Settings.RegionHSPF - 1);
}

void ScenarioSettings::SelectParameterRegion(int position)
{
    if (ParameterRegionList.empty()) {
        try {
            ParameterRegionList = ParameterRegionEntries(project_);
        } catch (const std::exception& e) {
            Report(e);
            return;
        }
    }
    if (position < 0 || position >= static_cast<int>(ParameterRegionList.size()))
        return;
    ParameterRegionListIndex = position;
    if (!WindowLoading)
        CmboROParm_Click();
}

void ScenarioSettings::CmboROParm_Click()
{
    if (WindowLoading || ParameterRegionListIndex < 0)
        return;
    ProjectSettings& s = project_.Settings;
    const std::int16_t previous = s.RegionHSPF;
    s.RegionHSPF = static_cast<std::int16_t>(ParameterRegionListIndex + 1);
    try {
        LoadROParms(project_, false);
    } catch (const std::exception& e) {
        s.RegionHSPF = previous;
        ParameterRegionListIndex = previous - 1;
        Report(e);
        return;
    }
    SetBothStatuses(0);
    s.ReportUptoDate = VbFalse;
}

void ScenarioSettings::OptStats_Click()
{
    for (int sc = 1; sc <= 2; ++sc) {
        RainmereClass& scenario = project_.ProjectScenarios(static_cast<std::int16_t>(sc));
        if (scenario.SimUpdateStatus > 1)
            scenario.SimUpdateStatus = 1;
    }
}

}  // namespace rainmere::shell
