// Saving a project: the rows of every table, their order and nesting, NULL against
// empty text, single-precision values bit for bit, the values the layout keeps in
// fields of their own, and a save that fails leaving the file as it was.
#include "projectfile/writer/ProjectFileWriter.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "tests/projectfile/fixture/ProjectFixture.h"

#include "model/Project.h"
#include "platform/db/Database.h"
#include "platform/prompt/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace rainmere::projectfile {
namespace {

namespace fs = std::filesystem;
using Row = std::vector<db::Value>;
using Rows = std::vector<Row>;

uint32_t Bits(float f)
{
    return std::bit_cast<uint32_t>(f);
}

// Every row of a table in the order the rows were added.
Rows ReadRows(db::Database& database, const std::string& table)
{
    Rows rows;
    db::Recordset rs = database.OpenRecordset(table);
    for (; !rs.Eof(); rs.MoveNext()) {
        Row row;
        for (int f = 0; f < rs.FieldCount(); ++f)
            row.push_back(rs.Field(f));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, Rows> ReadAll(const fs::path& file)
{
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    db::Transaction reading(database);  // one read lock for the whole reading
    std::map<std::string, Rows> all;
    for (const TableDef& t : ProjectTables())
        all[std::string(t.Name)] = ReadRows(database, std::string(t.Name));
    return all;
}

db::Value At(const Row& row, const char* table, const char* field)
{
    const int i = FindProjectTable(table)->FieldIndex(field);
    EXPECT_GE(i, 0) << table << "." << field;
    return row.at(static_cast<size_t>(i));
}

// Records the status-bar texts; can be told to fail at one of them.
class RecordingProgress : public FileWriteProgress {
public:
    void StatusText(const std::string& text) override
    {
        texts.push_back(text);
        if (failAt > 0 && static_cast<int>(texts.size()) == failAt)
            throw std::runtime_error("disk full");
    }
    void Saved(const std::string& title) override { savedTitles.push_back(title); }
    std::vector<std::string> texts;
    std::vector<std::string> savedTitles;
    int failAt = 0;
};

class FixedGraphDates : public GraphDateSource {
public:
    bool GetGraphDates(OleDate& start, OleDate& end) override
    {
        ++calls;
        if (!valid)
            return false;
        start = 30000.25;
        end = 30100.0;
        return true;
    }
    int calls = 0;
    bool valid = true;
};

class ProjectFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder of this test's own: CTest may run the cases side by side.
        dir_ = fs::path(testing::TempDir()) /
               ("projectfile_writer_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "Fixture.rnm";
        project_.Settings.ProjectFilePath = file_.string();
        project_.Settings.ProjectFileTitle = "Fixture.rnm";
    }
    void TearDown() override { fs::remove_all(dir_); }

    bool Save(int16_t update = 0)
    {
        FileWriteServices services{prompter_, &progress_, graphDates_};
        return FileWrite(project_, update, services);
    }
    void CreateAndSave()
    {
        CreateProjectFile(file_);
        ASSERT_TRUE(Save());
        ASSERT_TRUE(prompter_.Messages().empty());
    }

    fs::path dir_, file_;
    Project project_;
    prompt::ScriptedPrompter prompter_;
    RecordingProgress progress_;
    GraphDateSource* graphDates_ = nullptr;
};

TEST_F(ProjectFileWriterTest, EmptyProjectWritesTheFixedRowsAndMarksProgress)
{
    CreateAndSave();
    const auto all = ReadAll(file_);
    const std::map<std::string, size_t> fixed = {{"ProgVersion", 1},         {"ProjInfo", 1},
                                                 {"Scenarios", 2},           {"Regions", 1},
                                                 {"SeasonStatsDefs", 12},    {"GraphsDat", 1},
                                                 {"DurationCompare1", 4},    {"DurationCompare2", 1},
                                                 {"LIDDurationCompare1", 2}, {"LIDDurationCompare2", 1},
                                                 {"WLHydroAnal1", 1},        {"WLHydroAnal2", 365},
                                                 {"WLHydroAnal3", 12},       {"ParmsPerlnd", 11},
                                                 {"ParmsImplnd", 1}};
    for (const auto& [table, rows] : all) {
        const auto it = fixed.find(table);
        EXPECT_EQ(rows.size(), it == fixed.end() ? 0u : it->second) << table;
    }
    EXPECT_EQ(Bits(all.at("ProgVersion")[0][0].AsSingle()), Bits(4.66f));

    const Rows& scenarios = all.at("Scenarios");
    EXPECT_EQ(At(scenarios[0], "Scenarios", "NoLinks").AsInteger(), 0);
    EXPECT_TRUE(At(scenarios[0], "Scenarios", "OptimizeLinkID").IsNull());
    EXPECT_EQ(At(scenarios[1], "Scenarios", "OptimizeLinkID").AsText(), "");
    EXPECT_EQ(At(scenarios[1], "Scenarios", "POCSubID").AsText(), "");

    const Rows& seasons = all.at("SeasonStatsDefs");
    for (const Row& r : seasons) {
        EXPECT_TRUE(At(r, "SeasonStatsDefs", "IndexNo").IsNull());
        EXPECT_EQ(At(r, "SeasonStatsDefs", "Active").AsInteger(), 0);
        EXPECT_EQ(At(r, "SeasonStatsDefs", "StartDate").AsDate(), db::OleDateFromCivil(1984, 10, 1));
        EXPECT_EQ(At(r, "SeasonStatsDefs", "EndDate").AsDate(), db::OleDateFromCivil(1984, 9, 30));
    }
    // One mark when writing begins, one more after each of 61 tables, then cleared.
    ASSERT_EQ(progress_.texts.size(), 63u);
    std::string marks;
    for (size_t i = 0; i < 62; ++i) {
        marks += ProgressMark;
        EXPECT_EQ(progress_.texts[i], marks);
    }
    EXPECT_EQ(progress_.texts.back(), "");
    EXPECT_EQ(progress_.savedTitles, std::vector<std::string>{"Fixture.rnm"});
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbTrue);
}

TEST_F(ProjectFileWriterTest, FixtureRowCountsPerElementKind)
{
    fixture::BuildFixtureProject(project_);
    CreateAndSave();
    const auto all = ReadAll(file_);
    auto count = [&](const char* t) { return all.at(t).size(); };
    // 11 links per scenario, one of each type; 2 + 3 subbasins; 12 pervious and 2
    // impervious land types.
    EXPECT_EQ(count("Links"), 22u);
    EXPECT_EQ(count("Subbasins"), 5u);
    EXPECT_EQ(count("AreaPerv"), 60u);
    EXPECT_EQ(count("PerlndComponents"), 60u);
    EXPECT_EQ(count("LatFlowConnection"), 60u);
    EXPECT_EQ(count("LatFlowConnectionImpervious"), 60u);
    EXPECT_EQ(count("HIGWParms1"), 60u);
    EXPECT_EQ(count("AreaImperv"), 10u);
    EXPECT_EQ(count("ImplndComponents"), 10u);
    EXPECT_EQ(count("LatPerParms"), 5u);
    EXPECT_EQ(count("ParmsPerlnd"), 12u);
    EXPECT_EQ(count("ParmsImplnd"), 2u);
    for (const char* t :
         {"HIGWParms2", "HIGWParms3", "HIGWParms4", "HIGWParms5", "LinkWLQuantileStats", "WebViewIconArrangeFlag"}) {
        EXPECT_EQ(count(t), 0u) << t;
    }
    // One record of each facility kind per scenario.
    for (const char* t :
         {"Structure1", "Structure5", "Structure6", "OpenChannel", "InfiltTrench", "InfiltTrenchOpt", "Compstrip",
          "FilterStrip", "Permapave", "Bioretention1", "Bioretention3", "BioretentionVAD1"}) {
        EXPECT_EQ(count(t), 2u) << t;
    }
    // Structures: 4 devices in scenario 1's (variant 1: riser alone), see the fixture:
    // scenario 1 variant 1 -> 1 device, scenario 2 variant 2 -> 4 devices.
    EXPECT_EQ(count("Structure2"), (11u + 6 * 0) + (11u + 6 * 3));
    EXPECT_EQ(count("Structure3"), (1u + 0) + (1u + 4));
    EXPECT_EQ(count("Structure4"), (1u + 5) + (1u + 0));
    EXPECT_EQ(count("UserRatingTable"), 2u * (1 + 6));
    EXPECT_EQ(count("Flowfork"), 2u * (1 + 5));
    EXPECT_EQ(count("FlowforkVol"), 4u);
    EXPECT_EQ(count("Bioretention2"), 2u * (7 + 6 * 2));
    EXPECT_EQ(count("Bioretention4"), 200u);
    EXPECT_EQ(count("BioretentionVAD2"), 6u);
    EXPECT_EQ(count("BioretentionVAD3"), 6u);
    EXPECT_EQ(count("BioretentionVAD4"), 8u);
    EXPECT_EQ(count("BioretentionVAD5"), 6u);
    EXPECT_EQ(count("BioretentionVAD6"), 2u * (7 + 6 * 1));
    // Per link: 10 quantile rows, one volume and one water-quality row, 4 x 201
    // duration rows, 70 flood quantile rows.
    EXPECT_EQ(count("LinkWaterLevelQuantileStats"), 220u);
    EXPECT_EQ(count("InfiltVolume"), 22u);
    EXPECT_EQ(count("WQData"), 22u);
    EXPECT_EQ(count("LinkIOStatDur"), 22u * 804);
    EXPECT_EQ(count("LinkIOStatQPeak"), 22u * 70);
    // Annual maxima: links 1 and 12 (the first of each scenario) hold none -> 7 count
    // rows; the others 25 for series 1 and 2 and a count row for 3 to 7.
    EXPECT_EQ(count("LinkIOStatFrqAMS"), 2u * (7 + 10 * (50 + 5)));
    EXPECT_EQ(count("LinkIOStatFrqPDS"), 2u * (7 + 10 * (80 + 5)));
    // Log-Pearson: links with odd index (5 per scenario) and subbasins 1 and 3.
    EXPECT_EQ(count("LinkIOStatFrqLP3"), 2u * 5 * 91);
    EXPECT_EQ(count("SubbasinStatFrqLP3"), 3u * 91);
    EXPECT_EQ(count("SubbasinStatFrqAMS"), 5u * (25 + 6));
    EXPECT_EQ(count("SubbasinStatDur"), 5u * 201);
    EXPECT_EQ(count("SubbasinFloodPeakValues"), 5u * 70);
    // Season records: links 2, 6, 10 of each scenario (the orphan of scenario 2 is not
    // written) and every subbasin.
    EXPECT_EQ(count("LinkIOStatSeasonDur"), 6u * 7236);
    EXPECT_EQ(count("LinkIOStatSeasonQPeak"), 6u * 360);
    EXPECT_EQ(count("SubbasinStatSeasonDur"), 5u * 2412);
    EXPECT_EQ(count("SubbasinFloodPeakSeasonValues"), 5u * 360);
    // Seasonal log-Pearson: links 2 and 6 carry the flag (10 has none, 4 has no record).
    EXPECT_EQ(count("LinkIOStatSeasonFrqLP3"), 2u * 2 * 468);
    EXPECT_EQ(count("SubbasinStatSeasonFrqLP3"), 5u * 156);
    for (const char* t :
         {"LinkIOStatSeasonFrqAMS", "LinkIOStatSeasonDur", "LinkIOStatSeasonQPeak", "LinkIOStatSeasonFrqLP3"}) {
        for (const Row& r : all.at(t))
            ASSERT_NE(At(r, t, "LinkID").AsText(), fixture::OrphanSeasonRecordID) << t;
    }
}

TEST_F(ProjectFileWriterTest, RunningNumbersAndNestingOfRows)
{
    fixture::BuildFixtureProject(project_);
    CreateAndSave();
    const auto all = ReadAll(file_);

    // Links: running number over both scenarios; scenario 2 starts at 12.
    const Rows& links = all.at("Links");
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(At(links[i], "Links", "IndexNo").AsLong(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(At(links[i], "Links", "ScenarioNo").AsInteger(), i < 11 ? 1 : 2);
        EXPECT_EQ(At(links[i], "Links", "LinkID").AsText(), "Lnk" + std::to_string(i % 11 + 1));
        EXPECT_EQ(At(links[i], "Links", "LinkType").AsLong(), static_cast<int32_t>(i % 11));
    }
    EXPECT_EQ(At(links[1], "Links", "LinkName").AsText(), fixture::LongName());
    EXPECT_EQ(At(links[13], "Links", "LinkName").AsText(), fixture::CopyOfLongName());

    // Stage-storage-discharge table: a count row, then its item rows.
    const Rows& ssd = all.at("LinkSSDTable");
    EXPECT_EQ(At(ssd[0], "LinkSSDTable", "NumberSSDTable").AsLong(), 0);  // Lnk1 has none
    EXPECT_TRUE(At(ssd[0], "LinkSSDTable", "StageTable").IsNull());
    const Link& lnk2 = *project_.ProjectScenarios(1).Links().Item("Lnk2");
    int32_t n = 0;
    SSDColumn stage, area, storage, discharge, infiltQ;
    lnk2.GetSSDTable(n, stage, area, storage, discharge, infiltQ);
    ASSERT_EQ(At(ssd[1], "LinkSSDTable", "NumberSSDTable").AsLong(), n);
    for (int32_t k = 0; k < n; ++k) {
        const Row& r = ssd[2 + static_cast<size_t>(k)];
        EXPECT_TRUE(At(r, "LinkSSDTable", "NumberSSDTable").IsNull());
        EXPECT_EQ(At(r, "LinkSSDTable", "LinkID").AsText(), "Lnk2");
        EXPECT_EQ(Bits(At(r, "LinkSSDTable", "StorageTable").AsSingle()), Bits(storage[static_cast<size_t>(k)]));
        EXPECT_EQ(Bits(At(r, "LinkSSDTable", "InfiltQTable").AsSingle()), Bits(infiltQ[static_cast<size_t>(k)]));
    }
    EXPECT_EQ(At(ssd[static_cast<size_t>(2 + n)], "LinkSSDTable", "LinkID").AsText(), "Lnk3");

    // Structure2 of the 4-device pond of scenario 2: count, 4 sand-filter rows, 6 riser
    // rows of the riser's type, then devices 1 to 3 each with 5 parameter rows.
    const Structure& pond = *project_.ProjectScenarios(2).Structures().Item("Lnk2");
    int32_t devices = 0, prismatic = 0;
    DeviceTypeArray type{};
    SandFilterArray sand{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float riserCrest = 0;
    pond.GetDeviceParameters(devices, type, sand, parameter, riser, riserCrest, prismatic);
    ASSERT_EQ(devices, 4);
    const Rows& s2 = all.at("Structure2");
    size_t r = 11;  // after the 11 rows of scenario 1's riser-only pond
    EXPECT_EQ(At(s2[r], "Structure2", "IndexNo").AsLong(), 12);
    EXPECT_EQ(At(s2[r], "Structure2", "NumberDevices").AsLong(), 4);
    EXPECT_EQ(Bits(At(s2[r], "Structure2", "RiserCrestEl").AsSingle()), Bits(riserCrest));
    EXPECT_EQ(At(s2[r], "Structure2", "VolumePrismatic").AsSingle(), 1.0f);
    EXPECT_TRUE(At(s2[r], "Structure2", "DeviceType").IsNull());
    ++r;
    for (int k = 0; k < 4; ++k, ++r) {
        EXPECT_EQ(At(s2[r], "Structure2", "DeviceType").AsLong(), 1);
        EXPECT_EQ(Bits(At(s2[r], "Structure2", "SandFilterParameter").AsSingle()), Bits(sand[static_cast<size_t>(k)]));
    }
    for (int k = 0; k < 6; ++k, ++r) {
        EXPECT_EQ(At(s2[r], "Structure2", "DeviceType").AsLong(), 9);
        EXPECT_EQ(Bits(At(s2[r], "Structure2", "RiserParameter").AsSingle()), Bits(riser[static_cast<size_t>(k)]));
    }
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(At(s2[r], "Structure2", "DeviceType").AsLong(), type[static_cast<size_t>(d)]);
        EXPECT_EQ(At(s2[r], "Structure2", "LinkID").AsText(), "Lnk2");
        ++r;
        for (int k = 0; k < 5; ++k, ++r) {
            EXPECT_TRUE(At(s2[r], "Structure2", "ScenarioNo").IsNull());
            EXPECT_TRUE(At(s2[r], "Structure2", "LinkID").IsNull());
            EXPECT_EQ(Bits(At(s2[r], "Structure2", "DeviceParameter").AsSingle()),
                      Bits(parameter[static_cast<size_t>(d)][static_cast<size_t>(k)]));
        }
    }
    EXPECT_EQ(r, s2.size());
    for (const Row& row : s2)
        EXPECT_TRUE(At(row, "Structure2", "PondFloorElevation").IsNull());

    // Annual maxima: item rows repeat the count; a series without maxima has one count row.
    const Rows& ams = all.at("LinkIOStatFrqAMS");
    for (int t = 0; t < 7; ++t) {  // Lnk1 of scenario 1: seven count rows
        EXPECT_EQ(At(ams[static_cast<size_t>(t)], "LinkIOStatFrqAMS", "IOTS").AsInteger(), t + 1);
        EXPECT_EQ(At(ams[static_cast<size_t>(t)], "LinkIOStatFrqAMS", "NumberAMS").AsLong(), 0);
        EXPECT_TRUE(At(ams[static_cast<size_t>(t)], "LinkIOStatFrqAMS", "AMS").IsNull());
    }
    std::vector<float> peak(250), ranked(250), plot(250);
    std::vector<int32_t> year(250), month(250), day(250), hour(250);
    lnk2.GetFloodFrequencyAMS(2, n, peak, year, month, day, hour, ranked, plot);
    const size_t first = 7 + 25;  // Lnk2 series 2 after Lnk1's count rows and Lnk2's series 1
    for (int i = 0; i < n; ++i) {
        const Row& row = ams[first + static_cast<size_t>(i)];
        EXPECT_EQ(At(row, "LinkIOStatFrqAMS", "IOTS").AsInteger(), 2);
        EXPECT_EQ(At(row, "LinkIOStatFrqAMS", "NumberAMS").AsLong(), 25);
        EXPECT_EQ(At(row, "LinkIOStatFrqAMS", "HourAMS").AsLong(), hour[static_cast<size_t>(i)]);
        EXPECT_EQ(Bits(At(row, "LinkIOStatFrqAMS", "RankedAMS").AsSingle()), Bits(ranked[static_cast<size_t>(i)]));
        EXPECT_TRUE(At(row, "LinkIOStatFrqAMS", "ExtremeValueUsed").IsNull());
    }

    // Seasonal log-Pearson rows follow the links' order, the other seasonal rows the
    // order of the season records (added here in reverse link order).
    EXPECT_EQ(At(all.at("LinkIOStatSeasonFrqLP3")[0], "LinkIOStatSeasonFrqLP3", "LinkID").AsText(), "Lnk2");
    EXPECT_EQ(At(all.at("LinkIOStatSeasonDur")[0], "LinkIOStatSeasonDur", "LinkID").AsText(), "Lnk10");
    for (const Row& row : all.at("LinkIOStatSeasonDur"))
        EXPECT_TRUE(At(row, "LinkIOStatSeasonDur", "FDCStep").IsNull());
    const Row& seasonAms = all.at("LinkIOStatSeasonFrqAMS")[0];
    EXPECT_EQ(At(seasonAms, "LinkIOStatSeasonFrqAMS", "SeasonNo").AsLong(), 1);
    EXPECT_EQ(At(seasonAms, "LinkIOStatSeasonFrqAMS", "IOTS").AsInteger(), 1);

    // Rows without keys: WQData has IndexNo 0 and follows the links.
    for (const Row& row : all.at("WQData"))
        EXPECT_EQ(At(row, "WQData", "IndexNo").AsLong(), 0);
    float imperv, outwash, vol91, on, off, wq2, time;
    project_.ProjectScenarios(2).Links().Item("Lnk5")->GetWQStats(imperv, outwash, vol91, on, off, wq2, time);
    EXPECT_EQ(Bits(At(all.at("WQData")[15], "WQData", "DailyVol91").AsSingle()), Bits(vol91));
    EXPECT_TRUE(At(all.at("WLHydroAnal1")[0], "WLHydroAnal1", "IndexNo").IsNull());
    EXPECT_EQ(At(all.at("WLHydroAnal2")[364], "WLHydroAnal2", "IndexNo").AsLong(), 365);
    EXPECT_EQ(Bits(At(all.at("WLHydroAnal2")[364], "WLHydroAnal2", "DailyDiff").AsSingle()),
              Bits(project_.WetlandResults.DailyDiff[364]));

    // Land segments: a zero area keeps its row, segments in order.
    const Rows& perv = all.at("AreaPerv");
    EXPECT_EQ(At(perv[1], "AreaPerv", "PERLNDNo").AsInteger(), 2);
    EXPECT_EQ(At(perv[1], "AreaPerv", "PervArea").AsSingle(), 0.0f);
    EXPECT_EQ(At(perv[12], "AreaPerv", "SubbasinID").AsText(), "Sub2");
    EXPECT_EQ(At(perv[12], "AreaPerv", "PERLNDNo").AsInteger(), 1);
}

TEST_F(ProjectFileWriterTest, NullAgainstEmptyTextAndValuesInTheirOwnFields)
{
    fixture::BuildFixtureProject(project_);
    CreateAndSave();
    const auto all = ReadAll(file_);

    const Row& sub1 = all.at("Subbasins")[0];
    EXPECT_EQ(At(sub1, "Subbasins", "DSLink1").AsText(), "");  // drains nowhere: empty text
    EXPECT_TRUE(At(sub1, "Subbasins", "DSLink2").IsNull());    // never written
    EXPECT_EQ(At(sub1, "Subbasins", "SubbasinName").AsText(), fixture::LongName());
    EXPECT_EQ(At(sub1, "Subbasins", "POCStatus").AsInteger(), 2);
    EXPECT_EQ(At(all.at("FilterStrip")[0], "FilterStrip", "LinkName").AsText(), "");
    EXPECT_EQ(At(all.at("FilterStrip")[0], "FilterStrip", "FSResidenceTime").AsSingle(), 540.0f);
    EXPECT_EQ(At(all.at("Scenarios")[1], "Scenarios", "OptimizeLinkID").AsText(), "Lnk2");
    EXPECT_TRUE(At(all.at("Scenarios")[0], "Scenarios", "OptimizeLinkID").IsNull());
    const Row& info = all.at("ProjInfo")[0];
    EXPECT_EQ(At(info, "ProjInfo", "Comments").AsText(), "");
    for (const char* f : {"NoTSAvgFRQ", "ChkUserClimate", "FileClimate"})
        EXPECT_TRUE(At(info, "ProjInfo", f).IsNull()) << f;

    // Integer settings read back as the integers they are.
    EXPECT_EQ(At(info, "ProjInfo", "GridloadMAPUpToDate").AsInteger(), 1);
    EXPECT_EQ(At(info, "ProjInfo", "Gridload2524UpToDate").AsInteger(), VbTrue);
    EXPECT_EQ(At(info, "ProjInfo", "FlagHSPFDefault").AsInteger(), VbFalse);
    EXPECT_EQ(At(info, "ProjInfo", "LP3Enabled").AsInteger(), 1);
    EXPECT_EQ(At(info, "ProjInfo", "SeasonStatActive").AsInteger(), 1);
    EXPECT_EQ(At(info, "ProjInfo", "NoPerlnds").AsInteger(), 12);
    EXPECT_EQ(At(info, "ProjInfo", "NoTSEXTRANExport").AsLong(), 123456);
    EXPECT_EQ(At(info, "ProjInfo", "ProjectRunDate").AsDate(), project_.Settings.ProjectRunDate);
    EXPECT_EQ(Bits(At(info, "ProjInfo", "ScaleEvap").AsSingle()), Bits(project_.Settings.ScaleEvap));
    EXPECT_EQ(At(all.at("Regions")[0], "Regions", "DualClimate").AsInteger(), VbTrue);

    // DEEPFR is kept with the other parameters.
    const Rows& parms = all.at("ParmsPerlnd");
    for (size_t k = 0; k < parms.size(); ++k) {
        EXPECT_EQ(Bits(At(parms[k], "ParmsPerlnd", "DEEPFR").AsSingle()),
                  Bits(project_.Settings.PerlndParms.DEEPFR[k]));
        EXPECT_EQ(Bits(At(parms[k], "ParmsPerlnd", "LZETP").AsSingle()), Bits(project_.Settings.PerlndParms.LZETP[k]));
    }
    // The splitter's fractions are kept, not its volumes twice.
    const Rows& vol = all.at("FlowforkVol");
    EXPECT_EQ(At(vol[0], "FlowforkVol", "Splt_RoVolFrc").AsSingle(), 0.3125f);
    EXPECT_EQ(At(vol[1], "FlowforkVol", "Splt_RoVolFrc").AsSingle(), 0.6875f);
    EXPECT_NE(At(vol[0], "FlowforkVol", "Splt_RoVol").AsSingle(), 0.3125f);
    // The seasonal log-Pearson flag has its own field: link 10 has seasonal statistics
    // without seasonal log-Pearson results, link 4 the flag without a season record.
    const Rows& links = all.at("Links");
    EXPECT_TRUE(At(links[9], "Links", "StatsSeasonComputed").AsBoolean());
    EXPECT_FALSE(At(links[9], "Links", "SkewfitSeasonComputed").AsBoolean());
    EXPECT_TRUE(At(links[3], "Links", "SkewfitSeasonComputed").AsBoolean());
    EXPECT_FALSE(At(links[3], "Links", "StatsSeasonComputed").AsBoolean());
    // Names the editors accept, and the wetland descriptions built from them, whole.
    EXPECT_EQ(At(all.at("WLHydroAnal1")[0], "WLHydroAnal1", "WH_DescrPost").AsText(),
              fixture::CopyOfLongName() + ", Outflow");
    EXPECT_EQ(At(all.at("GraphsDat")[0], "GraphsDat", "TitleFrq").AsText(), std::string(100, 'T'));
}

// Where a field's name or place differs from the parameter it holds, each parameter
// lands in the field the file format names for it. The values are set here, each one
// distinct, and the expected field of each comes from the format, not from the writer.
TEST_F(ProjectFileWriterTest, EachParameterLandsInTheFieldNamedForIt)
{
    RainmereClass& pre = project_.ProjectScenarios(1);
    Link& link = *pre.Links().Add("Lnk1");
    link.SetInfiltStats(11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 0.16f);
    link.SetFilterStats(13.0f, 17.0f, 0.18f, 19.0f, 0.2f);
    link.SetWQStats(21.0f, 22.0f, 23.0f, 24.0f, 25.0f, 26.0f, 27.0f);
    link.SetWQSplitter(31.0f, 32.0f, 33.0f, 34.0f, 35.0f, 36.0f);
    const std::vector<float> wl{101.5f, 102.5f}, ranked{102.5f, 101.5f}, plot{2.75f, 1.375f};
    const std::vector<int32_t> year{1950, 1951}, month{2, 3}, day{4, 5};
    link.SetWLFrqStats(2, wl, year, month, day, ranked, plot);
    // Pavement: the fields have the cell's length, depth, width before the number of
    // cells, and the slope before the porosity; the parameters another order.
    pre.Permapaves().Add("Lnk1")->SetDeviceParameters(1.5f, 2.5f, 0.035f, 4.5f, 7, 10.25f, 3.75f, 1.25f, 33.0f, 0.015f,
                                                      0.625f, true);
    UserVolumeArray stage{}, volume{}, area{};
    stage[0] = 101.0f, volume[0] = 500.0f, area[0] = 40.0f;
    pre.Structures().Add("Lnk1")->SetUserRating(1, stage, volume, area);
    pre.BioretentionVADs().Add("Lnk1")->SetUnderdrain(true, 6.5f, 4.0f, 0.75f);
    pre.FilterStrips().Add("Lnk1")->SetDeviceParameters(41.0f, 42.0f, 0.043f, 44.0f, 1, 0.46f, 47.0f, 1, 0, 0.5f, 1, 1,
                                                        0.052f, 0, 53.0f, 54.0f, 555);
    CreateAndSave();
    const auto all = ReadAll(file_);

    struct Expect {
        const char* table;
        size_t row;
        const char* field;
        double value;
    };
    const Expect expected[] = {
        {"InfiltVolume", 0, "RunoffVolumeTotal", 12.0f},
        {"InfiltVolume", 0, "InfiltVolume", 13.0f},
        {"InfiltVolume", 0, "RatioInfiltVolume", 0.16f},
        {"InfiltVolume", 0, "FilterVolume", 17.0f},
        {"InfiltVolume", 0, "RatioFilterVolume", 0.18f},
        {"InfiltVolume", 0, "OverflowVolume", 19.0f},
        {"InfiltVolume", 0, "RatioOverflowVolume", 0.2f},
        {"InfiltVolume", 0, "InflowVolume", 11.0f},
        {"InfiltVolume", 0, "OutflowVolume1", 14.0f},
        {"InfiltVolume", 0, "OutflowVolume2", 15.0f},
        {"WQData", 0, "DailyVol91", 23.0f},
        {"WQData", 0, "DailyVol91InfiltTime", 27.0f},
        {"WQData", 0, "Treat91LineOn", 24.0f},
        {"WQData", 0, "Treat91LineOff", 25.0f},
        {"WQData", 0, "WQSplitterOrifice", 31.0f},
        {"WQData", 0, "WQSplitterH", 32.0f},
        {"WQData", 0, "WQSplitterL", 33.0f},
        {"WQData", 0, "WQSplitterRatio", 34.0f},
        {"WQData", 0, "WQ2Yr", 26.0f},
        {"WQData", 0, "WQ100", 35.0f},
        {"WQData", 0, "WQSplitterQ", 36.0f},
        {"LinkWaterLevelAMSStats", 1, "NumberWL", 2},
        {"LinkWaterLevelAMSStats", 1, "YearWL", 1951},
        {"LinkWaterLevelAMSStats", 1, "MonthWL", 3},
        {"LinkWaterLevelAMSStats", 1, "DayWL", 5},
        {"LinkWaterLevelAMSStats", 1, "PlotPositionWL", 1.375f},
        {"LinkWaterLevelAMSStats", 1, "WL", 102.5f},
        {"LinkWaterLevelAMSStats", 1, "RankedWL", 101.5f},
        {"Permapave", 0, "PPLength", 1.5f},
        {"Permapave", 0, "PPWidth", 2.5f},
        {"Permapave", 0, "PPSlope", 0.035f},
        {"Permapave", 0, "PPSurfaceInfiltrationRate", 4.5f},
        {"Permapave", 0, "PPTrenchCellLength", 10.25f},
        {"Permapave", 0, "PPTrenchCellDepth", 1.25f},
        {"Permapave", 0, "PPTrenchCellWidth", 3.75f},
        {"Permapave", 0, "PPNumberCells", 7},
        {"Permapave", 0, "PPTrenchBedSlope", 0.015f},
        {"Permapave", 0, "PPRockfillPorosity", 33.0f},
        {"Permapave", 0, "PPHydraulicConductivity", 0.625f},
        {"Structure4", 1, "StageUserVolume", 101.0f},
        {"Structure4", 1, "UserSurfArea", 40.0f},
        {"Structure4", 1, "UserVolume", 500.0f},
        {"BioretentionVAD1", 0, "UnderdrainEl", 6.5f},
        {"BioretentionVAD1", 0, "UnderdrainDia", 4.0f},
        {"BioretentionVAD1", 0, "UnderdrainOrificeDia", 0.75f},
        {"FilterStrip", 0, "FSRoughness", 0.043f},
        {"FilterStrip", 0, "FSHydraulicConductivity", 0.46f},
        {"FilterStrip", 0, "FSDepthWaterTable", 47.0f},
        {"FilterStrip", 0, "FSBioFoul", 1},
        {"FilterStrip", 0, "FSMaintenance", 0},
        {"FilterStrip", 0, "InfiltConst", 0.5f},
        {"FilterStrip", 0, "InfiltOption", 1},
        {"FilterStrip", 0, "OptHydGradUser", 1},
        {"FilterStrip", 0, "UserHydGrad", 0.052f},
        {"FilterStrip", 0, "OptHydGradUserMass", 0},
        {"FilterStrip", 0, "FSWidthOnline", 53.0f},
        {"FilterStrip", 0, "FSWidthOffline", 54.0f},
        {"FilterStrip", 0, "FSResidenceTime", 555.0f},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(std::string(e.table) + "." + e.field);
        const Rows& rows = all.at(e.table);
        ASSERT_LT(e.row, rows.size());
        const db::Value v = At(rows[e.row], e.table, e.field);
        ASSERT_FALSE(v.IsNull());
        if (v.kind() == db::Value::Kind::Single) {
            EXPECT_EQ(Bits(v.AsSingle()), Bits(static_cast<float>(e.value)));
        } else {
            EXPECT_EQ(v.AsLong(), static_cast<int32_t>(e.value));
        }
    }
    EXPECT_TRUE(At(all.at("Permapave")[0], "Permapave", "CheckDamsOn").AsBoolean());
    EXPECT_TRUE(At(all.at("BioretentionVAD1")[0], "BioretentionVAD1", "Underdrain").AsBoolean());
}

TEST_F(ProjectFileWriterTest, SavingTwiceGivesIdenticalRowsAndKeepsOtherProgramsRows)
{
    fixture::BuildFixtureProject(project_);
    CreateAndSave();
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadWrite);
        db::Recordset rs = database.OpenRecordset("WebViewIconArrangeFlag");
        rs.AddNew();
        rs.Set("IndexNo", 1);
        rs.Set("IconArrangeFlagPre", 5);
        rs.Update();
    }
    const auto firstSave = ReadAll(file_);
    ASSERT_TRUE(Save());
    const auto secondSave = ReadAll(file_);
    EXPECT_TRUE(firstSave == secondSave);
    EXPECT_EQ(secondSave.at("WebViewIconArrangeFlag").size(), 1u);
}

TEST_F(ProjectFileWriterTest, FailureMidSaveLeavesThePreviousFileAndTellsTheUser)
{
    fixture::FixtureSize lighter;
    lighter.AnnualMaxima = 4;
    lighter.Peaks = 6;
    lighter.LinkSeasonRecordsEvery = 8;
    fixture::BuildFixtureProject(project_, lighter);
    CreateAndSave();
    const auto before = ReadAll(file_);

    project_.ProjectScenarios(1).Links().Item("Lnk2")->LinkName = "Renamed";
    project_.ProjectScenarios(2).Links().Add("Lnk40");
    project_.Settings.ProjectFileOpen = VbFalse;
    progress_.texts.clear();
    progress_.savedTitles.clear();
    progress_.failAt = 30;  // the status bar fails after 29 tables
    EXPECT_FALSE(Save());
    EXPECT_EQ(ReadAll(file_), before);
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].title, "File Write Error");
    EXPECT_EQ(prompter_.Messages()[0].icon, prompt::Icon::Critical);
    EXPECT_NE(prompter_.Messages()[0].text.find("Error Writing to Data File"), std::string::npos);
    EXPECT_TRUE(progress_.savedTitles.empty());
    EXPECT_EQ(progress_.texts.back(), "");
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbFalse);

    // A value its field refuses, in the last table written.
    progress_.failAt = 0;
    project_.Settings.TitleFrq = std::string(101, 'T');
    EXPECT_FALSE(Save());
    EXPECT_EQ(ReadAll(file_), before);
    EXPECT_EQ(prompter_.Messages().size(), 2u);

    // A count beyond what the layout can hold stops the save before it changes the file.
    project_.Settings.TitleFrq = "Flood Frequency Plot";
    project_.Context().NoPerlnds = MaxPerlnds + 1;
    EXPECT_FALSE(Save());
    EXPECT_EQ(ReadAll(file_), before);
}

TEST_F(ProjectFileWriterTest, FileThatCannotBeOpenedIsReportedOnceAndNotMade)
{
    EXPECT_FALSE(Save());  // no such file: Save As creates it, Save never does
    EXPECT_FALSE(fs::exists(file_));
    {
        std::ofstream out(file_);
        out << "Project notes, not a project database\n";
    }
    EXPECT_FALSE(Save());
    ASSERT_EQ(prompter_.Messages().size(), 2u);
    // The first line as ever; the second names the file and why it could not be opened.
    const char* reasons[] = {"the file does not exist", "the file is not a database"};
    for (size_t i = 0; i < 2; ++i) {
        const prompt::Message& m = prompter_.Messages()[i];
        EXPECT_EQ(m.text.rfind("Error Opening or Writing to Data File\r\n", 0), 0u) << m.text;
        const std::string second = m.text.substr(m.text.find("\r\n") + 2);
        EXPECT_EQ(second.find("\r\n"), std::string::npos) << m.text;
        EXPECT_NE(second.find(file_.string()), std::string::npos) << m.text;
        EXPECT_NE(second.find(reasons[i]), std::string::npos) << m.text;
        EXPECT_EQ(m.title, "File Write Error");
    }
    EXPECT_TRUE(progress_.texts.empty());
    EXPECT_EQ(project_.Settings.ProjectFileOpen, VbFalse);

    // A file of another layout (a table missing) fails once open and keeps its content.
    fs::remove(file_);
    CreateProjFile1(file_);
    EXPECT_FALSE(Save());
    db::Database database = db::Database::Open(file_, db::Mode::ReadOnly);
    EXPECT_EQ(database.RowCount("ProgVersion"), 0);
}

TEST_F(ProjectFileWriterTest, HydrographWindowComesFromTheGraphPanelOnAnOrdinarySave)
{
    FixedGraphDates panel;
    graphDates_ = &panel;
    CreateAndSave();
    EXPECT_EQ(panel.calls, 1);
    auto all = ReadAll(file_);
    EXPECT_EQ(At(all.at("ProjInfo")[0], "ProjInfo", "GraphStart").AsDate(), 30000.25);
    EXPECT_EQ(At(all.at("GraphsDat")[0], "GraphsDat", "GraphEndDate").AsDate(), 30100.0);

    // The rewrite of an older file keeps the dates as they stand.
    project_.Settings.GraphStartDate = 20000.0;
    ASSERT_TRUE(Save(1));
    EXPECT_EQ(panel.calls, 1);
    all = ReadAll(file_);
    EXPECT_EQ(At(all.at("ProjInfo")[0], "ProjInfo", "GraphStart").AsDate(), 20000.0);
    EXPECT_EQ(At(all.at("GraphsDat")[0], "GraphsDat", "GraphStartDate").AsDate(), 20000.0);

    // A date box that holds no date: the save stops and the file keeps what it had.
    panel.valid = false;
    EXPECT_FALSE(Save());
    EXPECT_EQ(ReadAll(file_), all);
}

TEST_F(ProjectFileWriterTest, UserPrecipitationDatabaseIsKeptAsSeriesKindTwo)
{
    project_.Settings.TimeseriesExtended = 1;
    project_.Settings.UserClimateDB = 1;
    CreateAndSave();
    EXPECT_EQ(At(ReadAll(file_).at("ProjInfo")[0], "ProjInfo", "TimeseriesExtended").AsInteger(), 2);
    project_.Settings.UserClimateDB = 0;
    ASSERT_TRUE(Save());
    EXPECT_EQ(At(ReadAll(file_).at("ProjInfo")[0], "ProjInfo", "TimeseriesExtended").AsInteger(), 1);
}

TEST_F(ProjectFileWriterTest, EmptyFirstScenarioAndNewRecordsWithEmptyTables)
{
    RainmereClass& post = project_.ProjectScenarios(2);
    post.Subbasins().Add("Sub1");
    for (const char* id : {"Lnk1", "Lnk2", "Lnk3"})
        post.Links().Add(id);
    post.Links().Item("Lnk1")->LinkType = LinkTypeBioRetentionVAD;
    post.BioretentionVADs().Add("Lnk1")->NoLayers = 0;
    post.Links().Item("Lnk2")->LinkType = LinkTypeBioRetention;
    post.Bioretentions().Add("Lnk2");
    post.Links().Item("Lnk3")->LinkType = LinkTypeFlowfork;
    post.Flowforks().Add("Lnk3");
    CreateAndSave();
    const auto all = ReadAll(file_);

    // Numbering starts at 1 with the first row, here one of scenario 2.
    const Rows& perv = all.at("AreaPerv");
    ASSERT_EQ(perv.size(), 11u);
    EXPECT_EQ(At(perv[0], "AreaPerv", "IndexNo").AsLong(), 1);
    EXPECT_EQ(At(perv[0], "AreaPerv", "ScenarioNo").AsInteger(), 2);
    EXPECT_EQ(At(all.at("Scenarios")[0], "Scenarios", "NoSubbasins").AsInteger(), 0);
    EXPECT_EQ(At(all.at("Scenarios")[1], "Scenarios", "NoLinks").AsInteger(), 3);

    // A layered cell without layers and never routed: its one row, nothing else.
    EXPECT_EQ(all.at("BioretentionVAD1").size(), 1u);
    for (const char* t : {"BioretentionVAD2", "BioretentionVAD3", "BioretentionVAD4", "BioretentionVAD5"}) {
        EXPECT_TRUE(all.at(t).empty()) << t;
    }
    // An older cell never routed: 100 control rows of zero-length text.
    ASSERT_EQ(all.at("Bioretention4").size(), 100u);
    for (const Row& r : all.at("Bioretention4"))
        EXPECT_EQ(At(r, "Bioretention4", "InfiltControl").AsText(), "");
    // A splitter without table rows: its count row alone, and still two volume rows.
    ASSERT_EQ(all.at("Flowfork").size(), 1u);
    EXPECT_EQ(At(all.at("Flowfork")[0], "Flowfork", "SpltRows").AsLong(), 0);
    EXPECT_EQ(all.at("FlowforkVol").size(), 2u);
    // Links whose statistics were never computed.
    EXPECT_EQ(all.at("LinkIOStatFrqAMS").size(), 3u * 7);
    EXPECT_EQ(all.at("LinkWaterLevelAMSStats").size(), 3u);
    for (const Row& r : all.at("InfiltVolume"))
        EXPECT_EQ(At(r, "InfiltVolume", "InfiltVolume").AsSingle(), -99.0f);
    for (const Row& r : all.at("WQData"))
        EXPECT_EQ(At(r, "WQData", "WQSplitterOrifice").AsSingle(), 6.0f);
    EXPECT_TRUE(all.at("LinkIOStatFrqLP3").empty());
}

}  // namespace
}  // namespace rainmere::projectfile
