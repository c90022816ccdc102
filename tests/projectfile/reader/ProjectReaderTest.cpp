// Opening project files: the round trip with the writer, the version rules with their
// boxes and the files they leave, older-file fix-ups, and damaged or foreign files that
// must neither crash nor lose the original nor change the open project.
#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/schema/ProjectSchema.h"
#include "projectfile/writer/ProjectFileWriter.h"
#include "tests/projectfile/fixture/ProjectCompare.h"
#include "tests/projectfile/fixture/ProjectFixture.h"

#include "model/BioRetentionVAD.h"
#include "model/Project.h"
#include "platform/db/Database.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/settings/SettingsStore.h"
#include "shell/ProgramVersion.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace rainmere::projectfile {
namespace {

namespace fs = std::filesystem;
using prompt::Answer;

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every row of every table of the layout, as text that tells kinds and bits apart.
std::map<std::string, std::vector<std::string>> AllRows(const fs::path& file)
{
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    std::map<std::string, std::vector<std::string>> all;
    for (const TableDef& t : ProjectTables()) {
        std::vector<std::string>& rows = all[std::string(t.Name)];
        for (db::Recordset rs = database.OpenRecordset(t.Name); !rs.Eof(); rs.MoveNext()) {
            std::string row;
            for (int f = 0; f < rs.FieldCount(); ++f) {
                const db::Value v = rs.Field(f);
                row += std::to_string(static_cast<int>(v.kind())) + ":";
                if (v.kind() == db::Value::Kind::Text)
                    row += v.AsText();
                else if (v.kind() == db::Value::Kind::Single || v.kind() == db::Value::Kind::Double ||
                         v.kind() == db::Value::Kind::Date)
                    row += std::to_string(std::bit_cast<uint64_t>(v.RawReal()));
                else
                    row += std::to_string(v.RawInt());
                row += "|";
            }
            rows.push_back(std::move(row));
        }
    }
    return all;
}

void Exec(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class RecordingHost : public ReadFileHost {
public:
    void StatusText(const std::string& text) override { texts.push_back(text); }
    void Opened(const std::string& title) override { opened.push_back(title); }
    void RecentFilesChanged() override { ++recentChanged; }
    std::vector<std::string> texts, opened;
    int recentChanged = 0;
};

class ProjectReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(testing::TempDir()) /
               ("projectfile_reader_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "Site.rnm";
        // The project open before the read: its marks must survive any refusal.
        open_.Settings.ProjectFilePath = (dir_ / "Open.rnm").string();
        open_.Settings.ProjectFileTitle = "Open.rnm";
        open_.ProjectScenarios(1).Links().Add("Lnk77")->LinkName = "Open link";
        open_.ComplianceResults.Q2Pre = 123.0f;
        open_.WetlandResults.WH_Flag = 1;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the fixture project into `file` (a new file in the current layout): the
    // whole fixture for the round trip, a lighter one (every element kind, fewer
    // statistics rows) where the test looks at the rules rather than at every value.
    static fixture::FixtureSize Light()
    {
        fixture::FixtureSize size;
        size.AnnualMaxima = 3;
        size.Peaks = 4;
        size.Seasons = false;
        return size;
    }
    void WriteFixture(const fs::path& file, Project& fixture, const fixture::FixtureSize& size = Light())
    {
        fixture::BuildFixtureProject(fixture, size);
        fixture.Settings.ProjectFilePath = file.string();
        fixture.Settings.ProjectFileTitle = file.filename().string();
        CreateProjectFile(file);
        prompt::ScriptedPrompter quiet;
        ASSERT_TRUE(FileWrite(fixture, 1, FileWriteServices{quiet, nullptr, nullptr}));
    }
    void WriteFixture() { WriteFixture(file_, fixture_); }

    void SetFileVersion(float version)
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadWrite);
        db::Recordset rs = database.OpenRecordset("ProgVersion");
        rs.Edit();
        rs.Set("ProgVersion", version);
        rs.Update();
    }

    ReadFileResult Read(Project& into, const fs::path& file)
    {
        // The region database is looked for in the program folder: the test's own,
        // which has none unless a test makes one.
        if (into.Settings.ProgramFolder.empty())
            into.Settings.ProgramFolder = dir_.string() + "/";
        return ReadFile(into, file.string(), ReadFileServices{prompter_, &host_, nullptr});
    }
    ReadFileResult Read() { return Read(open_, file_); }

    // The open project is as it was before a refused or failed read.
    void ExpectOpenProjectKept()
    {
        EXPECT_EQ(open_.Settings.ProjectFilePath, (dir_ / "Open.rnm").string());
        EXPECT_EQ(open_.ProjectScenarios(1).Links().Count(), 1);
        EXPECT_TRUE(open_.ProjectScenarios(1).Links().Contains("Lnk77"));
        EXPECT_EQ(open_.ComplianceResults.Q2Pre, 123.0f);
        EXPECT_EQ(open_.Settings.ProjectFileOpen, VbFalse);
        EXPECT_TRUE(host_.opened.empty());
    }

    fs::path dir_, file_;
    Project fixture_;
    Project open_;
    prompt::ScriptedPrompter prompter_;
    RecordingHost host_;
};

// ---- Round trip ----

TEST_F(ProjectReaderTest, FixtureReadsBackFieldByFieldAndWritesTheSameRowsAgain)
{
    WriteFixture(file_, fixture_, fixture::FixtureSize{});
    const std::string before = Bytes(file_);
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_TRUE(prompter_.Messages().empty());

    const std::vector<std::string> differences = fixture::ProjectDifferences(fixture_, open_);
    for (size_t i = 0; i < differences.size() && i < 40; ++i)
        ADD_FAILURE() << differences[i];
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences";

    // Same version: no backup, the file untouched, the state of an open file.
    EXPECT_FALSE(fs::exists(BackupFilePath(file_.string())));
    EXPECT_EQ(Bytes(file_), before);
    EXPECT_EQ(open_.Settings.ProjectFilePath, file_.string());
    EXPECT_EQ(open_.Settings.ProjectFileTitle, "Site.rnm");
    EXPECT_EQ(open_.Settings.ProjectFileOpen, VbTrue);
    EXPECT_EQ(open_.Settings.FileVersion, shell::ComputeProgramVersion());
    // The previous project is gone, results included.
    EXPECT_FALSE(open_.ProjectScenarios(1).Links().Contains("Lnk77"));
    ASSERT_EQ(host_.opened, std::vector<std::string>{"Site.rnm"});
    EXPECT_EQ(host_.recentChanged, 1);
    // One progress mark at the start and one per marked table, then an empty panel.
    ASSERT_GE(host_.texts.size(), 3u);
    EXPECT_EQ(host_.texts.front(), ProgressMark);
    EXPECT_EQ(host_.texts.back(), "");
    EXPECT_EQ(host_.texts[host_.texts.size() - 2].size(), ProgressMark.size() * (host_.texts.size() - 1));
    EXPECT_EQ(host_.texts.size(), 1u + 51u + 1u);  // the start, 51 marked tables, the end

    // Written again from what was read, the file holds the same rows.
    const fs::path again = dir_ / "Again.rnm";
    open_.Settings.ProjectFilePath = again.string();
    CreateProjectFile(again);
    ASSERT_TRUE(FileWrite(open_, 1, FileWriteServices{prompter_, nullptr, nullptr}));
    const auto first = AllRows(file_);
    const auto second = AllRows(again);
    for (const auto& [table, rows] : first) {
        const auto& other = second.at(table);
        ASSERT_EQ(rows.size(), other.size()) << table;
        for (size_t r = 0; r < rows.size(); ++r)
            ASSERT_EQ(rows[r], other[r]) << table << " row " << r + 1;
    }
}

TEST_F(ProjectReaderTest, ResultsOfThePreviousProjectDoNotSurviveAFileWithoutThem)
{
    WriteFixture();
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadWrite);
        for (const char* table : {"DurationCompare1", "DurationCompare2", "LIDDurationCompare1", "LIDDurationCompare2",
                                  "WLHydroAnal1", "WLHydroAnal2", "WLHydroAnal3"}) {
            database.DropTable(table);
        }
    }
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_EQ(open_.ComplianceResults.Q2Pre, 0.0f);
    EXPECT_EQ(open_.WetlandResults.WH_Flag, 0);
    // The rest of the file is read.
    EXPECT_EQ(open_.ProjectScenarios(2).Links().Count(), fixture_.ProjectScenarios(2).Links().Count());
}

// ---- Version rules ----

TEST_F(ProjectReaderTest, OlderVersionOkIsBackedUpAndRewrittenInTheCurrentLayout)
{
    WriteFixture();
    SetFileVersion(4.5f);
    const std::string original = Bytes(file_);
    prompter_.Expect("Warning", Answer::OK, "Earlier Version");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, EarlierVersionText);
    EXPECT_EQ(prompter_.Messages()[0].buttons, prompt::Buttons::OKCancel);
    EXPECT_EQ(prompter_.Messages()[0].icon, prompt::Icon::Question);

    // The backup beside it holds the original bytes; the path less ".rnm", then "_BAK.RNM".
    const fs::path backup = dir_ / "Site_BAK.RNM";
    EXPECT_EQ(BackupFilePath(file_.string()), backup.string());
    EXPECT_EQ(BackupFilePath("C:\\P\\site.rnm"), "C:\\P\\site_BAK.RNM");
    EXPECT_EQ(BackupFilePath("/p/a.b/site"), "/p/a.b/site_BAK.RNM");
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(Bytes(backup), original);
    EXPECT_FALSE(fs::exists(file_.string() + ".new"));

    // The file now carries the program's version and the project as read.
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadOnly);
        EXPECT_EQ(database.OpenRecordset("ProgVersion").Field("ProgVersion").AsSingle(),
                  shell::ComputeProgramVersion());
    }
    Project reopened;
    reopened.Settings.ProgramFolder = dir_.string() + "/";
    prompt::ScriptedPrompter quiet;
    ASSERT_EQ(ReadFile(reopened, file_.string(), ReadFileServices{quiet, nullptr, nullptr}), ReadFileResult::Opened);
    EXPECT_TRUE(quiet.Messages().empty());  // the next open asks nothing
    const auto differences = fixture::ProjectDifferences(open_, reopened);
    EXPECT_TRUE(differences.empty()) << (differences.empty() ? "" : differences.front());
}

TEST_F(ProjectReaderTest, RefusedVersionsLeaveFileAndOpenProjectUntouched)
{
    struct Case {
        float version;
        const char* title;  // empty: a box with only OK
        Answer answer;
        std::string_view text;
    };
    const Case cases[] = {
        {4.5f, "Warning", Answer::Cancel, EarlierVersionText},
        {4.9f, "Warning", Answer::No, LaterVersionText},
        {3.5f, "", Answer::OK, Version3Text},
        {2.9f, "", Answer::OK, IncompatibleText},
        {0.0f, "", Answer::OK, IncompatibleText},
    };
    WriteFixture();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        SetFileVersion(k.version);
        const std::string original = Bytes(file_);
        prompter_.Clear();
        if (*k.title)
            prompter_.Expect(k.title, k.answer);
        EXPECT_EQ(Read(), ReadFileResult::Refused);
        ASSERT_EQ(prompter_.Messages().size(), 1u);
        EXPECT_EQ(prompter_.Messages()[0].text, k.text);
        EXPECT_EQ(prompter_.Messages()[0].title, "Warning");
        if (!*k.title) {
            EXPECT_EQ(prompter_.Messages()[0].icon, prompt::Icon::Critical);
        }
        EXPECT_EQ(Bytes(file_), original);
        EXPECT_FALSE(fs::exists(BackupFilePath(file_.string())));
        ExpectOpenProjectKept();
    }
}

TEST_F(ProjectReaderTest, FileWithoutVersionTableIsIncompatible)
{
    WriteFixture();
    {
        db::Database::Open(file_, db::Mode::ReadWrite).DropTable("ProgVersion");
    }
    EXPECT_EQ(Read(), ReadFileResult::Refused);
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, IncompatibleText);
    ExpectOpenProjectKept();
}

TEST_F(ProjectReaderTest, LaterVersionYesIsReadBackedUpAndRewritten)
{
    WriteFixture();
    SetFileVersion(5.0f);
    const std::string original = Bytes(file_);
    prompter_.Expect("Warning", Answer::Yes, "Later than the Current Program");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_EQ(prompter_.Messages()[0].buttons, prompt::Buttons::YesNo);
    EXPECT_EQ(Bytes(dir_ / "Site_BAK.RNM"), original);
    EXPECT_TRUE(fixture::ProjectDifferences(fixture_, open_).empty());
    db::Database database = db::Database::Open(file_, db::Mode::ReadOnly);
    EXPECT_EQ(database.OpenRecordset("ProgVersion").Field("ProgVersion").AsSingle(), shell::ComputeProgramVersion());
}

TEST_F(ProjectReaderTest, FailedBackupLeavesTheOriginalAndTellsTheUser)
{
    WriteFixture();
    SetFileVersion(4.5f);
    const std::string original = Bytes(file_);
    // A folder where the backup copy would go: the copy cannot be made.
    fs::create_directories(dir_ / "Site_BAK.RNM");
    prompter_.Expect("Warning", Answer::OK);
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    ASSERT_EQ(prompter_.Messages().size(), 2u);
    EXPECT_EQ(prompter_.Messages()[1].title, UpdateErrorTitle);
    EXPECT_NE(prompter_.Messages()[1].text.find("left Unchanged"), std::string::npos);
    EXPECT_EQ(Bytes(file_), original);
    EXPECT_FALSE(fs::exists(file_.string() + ".new"));
}

TEST_F(ProjectReaderTest, FailedRewriteLeavesTheOriginalInPlace)
{
    WriteFixture();
    SetFileVersion(4.5f);
    const std::string original = Bytes(file_);
    // Something else already holds the name of the new file: it cannot be made.
    fs::create_directories(fs::path(file_.string() + ".new") / "busy");
    prompter_.Expect("Warning", Answer::OK);
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    ASSERT_EQ(prompter_.Messages().size(), 2u);
    EXPECT_EQ(prompter_.Messages()[1].title, UpdateErrorTitle);
    EXPECT_EQ(prompter_.Messages()[1].icon, prompt::Icon::Critical);
    EXPECT_EQ(Bytes(file_), original);
    EXPECT_EQ(Bytes(dir_ / "Site_BAK.RNM"), original);
    // The project was read all the same.
    EXPECT_TRUE(fixture::ProjectDifferences(fixture_, open_).empty());
}

// ---- Fix-ups of older files ----

TEST_F(ProjectReaderTest, OlderFilesGetTheirFixUps)
{
    WriteFixture();
    Exec(file_, "UPDATE \"Regions\" SET \"RegionHSPF\" = 1");
    Exec(file_, "UPDATE \"ImplndComponents\" SET \"ImplndComponents\" = 0");

    // 4.3: every impervious switch on, the runoff-component check asks per scenario.
    SetFileVersion(4.3f);
    prompter_.Expect("Warning", Answer::OK);
    prompter_.Expect("UPGRADE WARNING: Subbasin Runoff Components Unchecked", Answer::No,
                     "****Predeveloped Scenario****");
    prompter_.Expect("UPGRADE WARNING: Subbasin Runoff Components Unchecked", Answer::No,
                     "****Post-Developed Scenario****");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_EQ(open_.Settings.RegionHSPF, 3);
    std::array<float, MaxImplnds> imp{};
    for (int16_t s = 1; s <= 2; ++s) {
        for (const Subbasin& sub : open_.ProjectScenarios(s).Subbasins()) {
            sub.GetImplndComponents(imp);
            for (int j = 0; j < open_.Context().NoImplnds; ++j)
                EXPECT_EQ(imp[static_cast<size_t>(j)], 1.0f) << sub.ID();
        }
    }
    const std::string& box = prompter_.Messages()[1].text;
    EXPECT_NE(box.find("Affected Subbasins:\r\n"), std::string::npos);
    EXPECT_EQ(prompter_.Messages()[1].icon, prompt::Icon::None);

    // 4.56 and later keep region 1 and the stored switches.
    fs::remove(file_);
    fs::remove(dir_ / "Site_BAK.RNM");
    Project again;
    WriteFixture(file_, again);
    Exec(file_, "UPDATE \"Regions\" SET \"RegionHSPF\" = 1");
    Exec(file_, "UPDATE \"ImplndComponents\" SET \"ImplndComponents\" = 0");
    SetFileVersion(4.6f);
    prompter_.Clear();
    prompter_.Expect("Warning", Answer::OK);
    Project read;
    ASSERT_EQ(Read(read, file_), ReadFileResult::Opened);
    EXPECT_EQ(read.Settings.RegionHSPF, 1);
    const Subbasin& first = *read.ProjectScenarios(2).Subbasins().Item(1);
    first.GetImplndComponents(imp);
    EXPECT_EQ(imp[0], 0.0f);
}

// A region database whose third parameter region has 12 pervious segments (surface and
// interflow on, groundwater 0.5) and 2 impervious ones (on).
void MakeRegionDatabase(const fs::path& file)
{
    db::Database database = db::Database::Create(file);
    db::TableDef regions{"RegionHSPFParm", {}, {}};
    for (const char* f : {"PERLNDSetName", "IMPLNDSetName", "PERLNDStateName", "IMPLNDStateName", "RegionName"}) {
        regions.Add(db::Field{f, db::Type::Text, 50});
    }
    database.CreateTable(regions);
    db::Recordset rs = database.OpenRecordset("RegionHSPFParm");
    for (int r = 1; r <= 3; ++r) {
        rs.AddNew();
        rs.Set("PERLNDSetName", "PerSet" + std::to_string(r));
        rs.Set("IMPLNDSetName", "ImpSet" + std::to_string(r));
        rs.Set("PERLNDStateName", "PerState");
        rs.Set("IMPLNDStateName", "ImpState");
        rs.Set("RegionName", "Region " + std::to_string(r));
        rs.Update();
    }
    for (int r = 1; r <= 3; ++r) {
        db::TableDef per{"PerSet" + std::to_string(r), {}, {}};
        for (const char* f : {"CompSurface", "CompInterflow", "CompGW"})
            per.Add(db::Field{f, db::Type::Single});
        database.CreateTable(per);
        db::Recordset p = database.OpenRecordset(per.name);
        for (int k = 0; k < (r == 3 ? 12 : 5); ++k) {
            p.AddNew();
            p.Set("CompSurface", 1.0f);
            p.Set("CompInterflow", r == 3 ? 1.0f : 0.0f);
            p.Set("CompGW", 0.5f);
            p.Update();
        }
        db::TableDef imp{"ImpSet" + std::to_string(r), {}, {}};
        imp.Add(db::Field{"CompSurface", db::Type::Single});
        database.CreateTable(imp);
        db::Recordset i = database.OpenRecordset(imp.name);
        for (int k = 0; k < 2; ++k) {
            i.AddNew();
            i.Set("CompSurface", 1.0f);
            i.Update();
        }
    }
}

TEST_F(ProjectReaderTest, RunoffComponentCheckComparesWithTheRegionAndRestoresOnYes)
{
    WriteFixture();
    MakeRegionDatabase(dir_ / "ZunRegions.mdb");
    open_.Settings.ProgramFolder = dir_.string() + "/";
    Exec(file_, "UPDATE \"Regions\" SET \"RegionHSPF\" = 3");
    SetFileVersion(4.3f);
    prompter_.Expect("Warning", Answer::OK);
    prompter_.Expect("UPGRADE WARNING: Subbasin Runoff Components Unchecked", Answer::Yes,
                     "****Predeveloped Scenario****");
    prompter_.Expect("UPGRADE WARNING: Subbasin Runoff Components Unchecked", Answer::No,
                     "****Post-Developed Scenario****");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_EQ(open_.Settings.RegionName, "Region 3");
    EXPECT_EQ(open_.Settings.PERLNDSetName, "PerSet3");
    EXPECT_EQ(open_.Context().NoPerlnds, 12);
    // The box lists the scenario's affected subbasins by name.
    const std::string& box = prompter_.Messages()[1].text;
    const std::string& sub2 = fixture_.ProjectScenarios(1).Subbasins().Item("Sub2")->SubbasinName;
    EXPECT_NE(box.find("Affected Subbasins:\r\n" + fixture::LongName() + "\r\n" + sub2), std::string::npos) << box;

    std::array<PerlndComponentRow, MaxPerlnds> perv{};
    for (const Subbasin& sub : open_.ProjectScenarios(1).Subbasins()) {  // Yes: the region's switches
        sub.GetPerlndComponents(perv);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(perv[static_cast<size_t>(k)], (PerlndComponentRow{1.0f, 1.0f, 0.5f})) << sub.ID() << " " << k;
        }
    }
    const Subbasin& kept = *open_.ProjectScenarios(2).Subbasins().Item(1);  // No: as stored
    kept.GetPerlndComponents(perv);
    EXPECT_EQ(perv[0][1], 0.0f);
    EXPECT_EQ(perv[1][1], 1.0f);
}

// ---- Damaged and foreign files ----

TEST_F(ProjectReaderTest, FilesThatAreNoProjectDatabaseAreRefusedAndKept)
{
    WriteFixture();
    const std::string whole = Bytes(file_);
    struct Case {
        const char* name;
        std::string content;  // empty: no file at all
        std::string reason;   // what the database layer found, told after the advice
    };
    const Case cases[] = {
        {"Truncated.rnm", whole.substr(0, whole.size() / 3),
         "the file is truncated (" + std::to_string(whole.size() / 3) + " of "},
        {"Notes.rnm", "This is a text file, not a project.\r\n", "the file is not a database"},
        {"Blank.rnm", " ", "the file is not a database"},
        {"Missing.rnm", "", "the file does not exist"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const fs::path file = dir_ / k.name;
        if (!k.content.empty()) {
            std::ofstream(file, std::ios::binary) << k.content;
        }
        prompter_.Clear();
        const ReadFileResult result = Read(open_, file);
        EXPECT_EQ(result, ReadFileResult::Failed);
        ASSERT_EQ(prompter_.Messages().size(), 1u);
        EXPECT_EQ(prompter_.Messages()[0].title, OpenErrorTitle);
        const std::string& text = prompter_.Messages()[0].text;
        EXPECT_EQ(text.rfind(std::string(OpenErrorText) + file.string() + "\r\n" + std::string(OpenErrorAdvice), 0), 0u)
            << text;
        EXPECT_NE(text.find(k.reason, text.find(OpenErrorAdvice)), std::string::npos) << text;
        EXPECT_EQ(prompter_.Messages()[0].icon, prompt::Icon::Critical);
        if (k.content.empty())
            EXPECT_FALSE(fs::exists(file));  // opening never creates
        else
            EXPECT_EQ(Bytes(file), k.content);
        ExpectOpenProjectKept();
    }
}

TEST_F(ProjectReaderTest, FileDamagedInsideIsRefusedAndNothingIsTaken)
{
    WriteFixture();
    SetFileVersion(4.5f);
    // Garbage over the pages of the last third: the layout still reads, the rows do not.
    std::string bytes = Bytes(file_);
    for (size_t at = (bytes.size() * 2 / 3) / 4096 * 4096; at + 100 < bytes.size(); at += 4096) {
        for (size_t k = 0; k < 100; ++k)
            bytes[at + k] = static_cast<char>(0xA5);
    }
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    prompter_.Expect("Warning", Answer::OK);
    const ReadFileResult result = Read();
    EXPECT_EQ(result, ReadFileResult::Failed);
    ASSERT_FALSE(prompter_.Messages().empty());
    EXPECT_EQ(prompter_.Messages().back().title, OpenErrorTitle);
    EXPECT_NE(prompter_.Messages().back().text.find("damaged"), std::string::npos) << prompter_.Messages().back().text;
    EXPECT_EQ(Bytes(file_), bytes);
    EXPECT_FALSE(fs::exists(BackupFilePath(file_.string())));
    ExpectOpenProjectKept();
}

TEST_F(ProjectReaderTest, MissingCoreTableIsRefusedWithItsName)
{
    const fs::path whole = dir_ / "Whole.rnm";
    WriteFixture(whole, fixture_);
    for (const char* table : {"Links", "ProjInfo", "Scenarios", "Subbasins"}) {
        SCOPED_TRACE(table);
        fs::copy_file(whole, file_, fs::copy_options::overwrite_existing);
        SetFileVersion(4.5f);
        {
            db::Database::Open(file_, db::Mode::ReadWrite).DropTable(table);
        }
        const std::string original = Bytes(file_);
        prompter_.Clear();
        EXPECT_EQ(Read(), ReadFileResult::Failed);
        ASSERT_EQ(prompter_.Messages().size(), 1u);
        EXPECT_NE(prompter_.Messages()[0].text.find(std::string("table ") + table), std::string::npos);
        EXPECT_EQ(Bytes(file_), original);
        EXPECT_FALSE(fs::exists(BackupFilePath(file_.string())));
        ExpectOpenProjectKept();
    }
}

TEST_F(ProjectReaderTest, MissingOtherTableLeavesItsRecordsAsMadeAndTheRestIsRead)
{
    WriteFixture();
    {
        db::Database::Open(file_, db::Mode::ReadWrite).DropTable("Structure2");
    }
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    for (int16_t s = 1; s <= 2; ++s) {
        for (const Structure& r : open_.ProjectScenarios(s).Structures()) {
            int32_t n = -1, prismatic = 0;
            DeviceTypeArray type{};
            SandFilterArray sand{};
            DeviceParameterArray parameter{};
            RiserParameterArray riser{};
            float crest = 0.0f;
            r.GetDeviceParameters(n, type, sand, parameter, riser, crest, prismatic);
            int32_t n0 = -1, prismatic0 = 0;
            float crest0 = 0.0f;
            Structure().GetDeviceParameters(n0, type, sand, parameter, riser, crest0, prismatic0);
            EXPECT_EQ(n, n0) << r.ID();  // as a new record has it
            EXPECT_EQ(crest, crest0) << r.ID();
        }
    }
    // Everything else is read: the only differences are the structures' devices.
    const auto differences = fixture::ProjectDifferences(fixture_, open_);
    EXPECT_FALSE(differences.empty());
    for (const std::string& d : differences) {
        const bool device = d.find("structure") != std::string::npos || d.find("Structure") != std::string::npos;
        EXPECT_TRUE(device) << d;
    }
}

TEST_F(ProjectReaderTest, FieldOfTheWrongTypeOrWithoutValueIsSkippedAlone)
{
    WriteFixture();
    // Text in a single-precision field, text that is no number in a 16-bit field,
    // a whole number out of the 16-bit range, and a field with no value.
    Exec(file_, "UPDATE \"Links\" SET \"IconLinkX\" = 'left' WHERE \"LinkID\" = 'Lnk1' AND \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"Links\" SET \"LinkComply\" = 'x' WHERE \"LinkID\" = 'Lnk2' AND \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"Links\" SET \"LinkComply\" = 70000 WHERE \"LinkID\" = 'Lnk3' AND \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"Links\" SET \"IconLinkY\" = NULL WHERE \"LinkID\" = 'Lnk4' AND \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"ProjInfo\" SET \"ScaleEvap\" = '0.5'");  // text that is a number converts
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    RainmereClass& pre = open_.ProjectScenarios(1);
    const RainmereClass& expected = fixture_.ProjectScenarios(1);
    EXPECT_EQ(pre.Links().Item("Lnk1")->IconLinkX, 0.0f);  // a new link's value, not 0-from-text
    EXPECT_EQ(pre.Links().Item("Lnk1")->IconLinkY, expected.Links().Item("Lnk1")->IconLinkY);
    EXPECT_EQ(pre.Links().Item("Lnk2")->LinkComply, 0);
    EXPECT_EQ(pre.Links().Item("Lnk3")->LinkComply, 0);
    EXPECT_EQ(pre.Links().Item("Lnk4")->IconLinkY, 0.0f);
    EXPECT_EQ(pre.Links().Item("Lnk4")->IconLinkX, expected.Links().Item("Lnk4")->IconLinkX);
    EXPECT_EQ(open_.Settings.ScaleEvap, 0.5f);
    // Every element is still there, each with its own rows.
    EXPECT_EQ(pre.Links().Count(), expected.Links().Count());
    EXPECT_EQ(open_.ProjectScenarios(2).Links().Count(), fixture_.ProjectScenarios(2).Links().Count());
}

TEST_F(ProjectReaderTest, CountsLargerThanTheirRowsOrCapacityShiftNothing)
{
    WriteFixture();
    const int16_t links1 = static_cast<int16_t>(fixture_.ProjectScenarios(1).Links().Count());
    const int16_t links2 = static_cast<int16_t>(fixture_.ProjectScenarios(2).Links().Count());
    // A stage-storage-discharge table and a tailwater table claim more rows than their
    // stores hold (a link count that disagrees with the rows is refused, see below).
    Exec(file_, "UPDATE \"LinkSSDTable\" SET \"NumberSSDTable\" = 500 WHERE \"NumberSSDTable\" IS NOT NULL AND "
                "\"ScenarioNo\" = 1 AND \"LinkID\" = 'Lnk2'");
    Exec(file_, "UPDATE \"Structure3\" SET \"NumberTailwater\" = 80 WHERE \"NumberTailwater\" IS NOT NULL AND "
                "\"ScenarioNo\" = 1");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_EQ(open_.ProjectScenarios(1).Links().Count(), links1);
    EXPECT_EQ(open_.ProjectScenarios(2).Links().Count(), links2);
    for (const Link& link : open_.ProjectScenarios(2).Links()) {
        EXPECT_EQ(link.LinkName, fixture_.ProjectScenarios(2).Links().Item(link.ID())->LinkName);
    }
    int32_t n = 0;
    SSDColumn a{}, b{}, c{}, d{}, e{};
    open_.ProjectScenarios(1).Links().Item("Lnk2")->GetSSDTable(n, a, b, c, d, e);
    EXPECT_LE(n, SSDTableRows);
    // The tables of the other links are whole.
    const auto differences = fixture::ProjectDifferences(fixture_, open_);
    for (const std::string& diff : differences) {
        const bool allowed = diff.find("Lnk2") != std::string::npos || diff.find("ailwater") != std::string::npos ||
                             diff.find("SSD") != std::string::npos;
        EXPECT_TRUE(allowed) << diff;
    }
}

// The network tables are the project: an empty core table, or a count of the Scenarios
// table that disagrees with the rows present, is a damaged file.
TEST_F(ProjectReaderTest, CoreTablesThatAreEmptyOrDisagreeWithTheirCountsAreRefused)
{
    const fs::path whole = dir_ / "Whole.rnm";
    WriteFixture(whole, fixture_);
    struct Case {
        const char* sql;
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"UPDATE \"Scenarios\" SET \"NoLinks\" = 30000 WHERE \"ScenarioNo\" = 1", "Links"},
        {"UPDATE \"Scenarios\" SET \"NoLinks\" = 3 WHERE \"ScenarioNo\" = 1", "Links"},
        {"UPDATE \"Scenarios\" SET \"NoSubbasins\" = 'many' WHERE \"ScenarioNo\" = 2", "Subbasins"},
        {"DELETE FROM \"Links\"", "Links"},
        {"DELETE FROM \"Links\" WHERE \"LinkID\" = 'Lnk4' AND \"ScenarioNo\" = 2", "Links"},
        {"DELETE FROM \"Subbasins\"", "Subbasins"},
        {"DELETE FROM \"Scenarios\"", "Scenarios"},
        {"DELETE FROM \"Scenarios\" WHERE \"ScenarioNo\" = 2", "Scenarios"},
        {"DELETE FROM \"ProjInfo\"", "ProjInfo"},
        {"UPDATE \"Links\" SET \"ScenarioNo\" = NULL WHERE \"LinkID\" = 'Lnk2'", "Links"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.sql);
        fs::copy_file(whole, file_, fs::copy_options::overwrite_existing);
        Exec(file_, k.sql);
        const std::string original = Bytes(file_);
        prompter_.Clear();
        EXPECT_EQ(Read(), ReadFileResult::Failed);
        ASSERT_EQ(prompter_.Messages().size(), 1u);
        EXPECT_EQ(prompter_.Messages()[0].title, OpenErrorTitle);
        EXPECT_NE(prompter_.Messages()[0].text.find(std::string("table ") + k.named), std::string::npos)
            << prompter_.Messages()[0].text;
        EXPECT_EQ(Bytes(file_), original);
        ExpectOpenProjectKept();
    }
}

TEST_F(ProjectReaderTest, EdgeValuesOfLinksSettingsAndLayeredBioretention)
{
    WriteFixture();
    // A link kind without facility record, the mark of the user precipitation database,
    // and layered bioretention cells without a stored maximum soil elevation.
    Exec(file_, "UPDATE \"Links\" SET \"LinkType\" = 12 WHERE \"LinkID\" = 'Lnk3' AND \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"ProjInfo\" SET \"TimeseriesExtended\" = 2");
    Exec(file_, "UPDATE \"BioretentionVAD1\" SET \"MaxBioSoilElev\" = 0.0005");
    Exec(file_, "UPDATE \"BioretentionVAD1\" SET \"DamCrestElevation\" = 104.0 WHERE \"ScenarioNo\" = 1");
    Exec(file_, "UPDATE \"BioretentionVAD1\" SET \"DamCrestElevation\" = 96.5 WHERE \"ScenarioNo\" = 2");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    const RainmereClass& pre = open_.ProjectScenarios(1);
    EXPECT_EQ(pre.Links().Item("Lnk3")->LinkType, 12);
    EXPECT_FALSE(pre.OpenChannels().Contains("Lnk3"));
    EXPECT_EQ(open_.Settings.TimeseriesExtended, 0);
    EXPECT_EQ(open_.Settings.UserClimateDB, 1);
    for (int16_t s = 1; s <= 2; ++s) {
        for (const BioRetentionVAD& r : open_.ProjectScenarios(s).BioretentionVADs()) {
            float length, width, ratio, depth, floor, crest, maxSoil, bottom;
            SideSlopeArray slopes{};
            bool sides;
            r.GetGeometry(length, width, ratio, depth, slopes, floor, crest, sides, maxSoil, bottom);
            EXPECT_EQ(maxSoil, (s == 1 ? 104.0f : 96.5f) + 5.0f) << r.ID();  // each its own crest + 5 ft
        }
    }
}

TEST_F(ProjectReaderTest, RepeatedValuesOfAGroupComeFromTheRowsTheyBelongTo)
{
    WriteFixture();
    // The first subbasin of scenario 1: its series-1 quantile group is rows 1 to 10, its
    // series-1 log-Pearson group rows 1 to 13, its duration curve rows 1 to 201; the
    // first link's water-level quantiles rows 1 to 10.
    Exec(file_, "UPDATE \"SubbasinFloodPeakValues\" SET \"FlowMax\" = CASE WHEN \"IndexNo\" = 1 THEN 7.25 ELSE 3.0 END "
                "WHERE \"IndexNo\" <= 10");
    Exec(file_, "UPDATE \"SubbasinStatFrqLP3\" SET \"QLowFlow\" = CASE WHEN \"IndexNo\" = 13 THEN 2.5 ELSE 1.0 END "
                "WHERE \"IndexNo\" <= 13");
    Exec(file_, "UPDATE \"SubbasinStatDur\" SET \"IOTS\" = 3 WHERE \"IndexNo\" <= 201");
    Exec(file_,
         "UPDATE \"LinkWaterLevelQuantileStats\" SET \"MaxWSEL\" = CASE WHEN \"IndexNo\" = 10 THEN 104.5 ELSE 1.0 END "
         "WHERE \"IndexNo\" <= 10");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    const Subbasin& sub = *open_.ProjectScenarios(1).Subbasins().Item(1);
    const Subbasin& expected = *fixture_.ProjectScenarios(1).Subbasins().Item(1);
    ASSERT_TRUE(sub.StatsLP3Computed);
    QuantileArray q{};
    float flowMax = 0.0f;
    sub.GetFloodPeakValues(1, q, flowMax);
    EXPECT_EQ(flowMax, 7.25f);  // the group's first row
    LP3Array a{}, b{}, c{}, d{}, e{};
    float low = 0.0f, fract = 0.0f;
    sub.GetLP3Stats(1, a, b, c, d, e, low, fract);
    EXPECT_EQ(low, 2.5f);  // the group's last row
    // The curve goes to the series its rows name.
    float step = 0.0f, expectedStep = 0.0f;
    DurationArray flow{}, ep{}, expectedFlow{}, expectedEp{};
    expected.GetDurStats(2, expectedStep, expectedFlow, expectedEp);
    sub.GetDurStats(3, step, flow, ep);
    EXPECT_EQ(flow, expectedFlow);
    EXPECT_EQ(step, expectedStep);
    float maxWSEL = 0.0f;
    open_.ProjectScenarios(1).Links().Item(1)->GetWLQuantileStats(q, maxWSEL);
    EXPECT_EQ(maxWSEL, 104.5f);
}

TEST_F(ProjectReaderTest, OpenedFileHeadsTheRecentFilesAndTheSettingsStore)
{
    WriteFixture();
    settings::SettingsStore store(dir_ / "settings");
    open_.Settings.ProgramFolder = dir_.string() + "/";
    open_.Settings.RecentFileList = {"/a.rnm", "/b.rnm", file_.string(), "", "", ""};
    ASSERT_EQ(ReadFile(open_, file_.string(), ReadFileServices{prompter_, &host_, &store}), ReadFileResult::Opened);
    EXPECT_EQ(open_.Settings.RecentFileList[0], file_.string());
    EXPECT_EQ(open_.Settings.RecentFileList[1], "/a.rnm");
    EXPECT_EQ(open_.Settings.RecentFileList[2], "/b.rnm");
    EXPECT_EQ(store.GetSetting("Rainmere", "RecentFiles", "File1"), file_.string());
    EXPECT_EQ(host_.recentChanged, 1);

    // Without a settings store the list in memory still puts the file first; a file not
    // in the list moves every entry down and the sixth drops out.
    Project other;
    other.Settings.ProgramFolder = dir_.string() + "/";
    other.Settings.RecentFileList = {"/1.rnm", "/2.rnm", "/3.rnm", "/4.rnm", "/5.rnm", "/6.rnm"};
    ASSERT_EQ(ReadFile(other, file_.string(), ReadFileServices{prompter_, nullptr, nullptr}), ReadFileResult::Opened);
    EXPECT_EQ(other.Settings.RecentFileList,
              (std::array<std::string, 6>{file_.string(), "/1.rnm", "/2.rnm", "/3.rnm", "/4.rnm", "/5.rnm"}));
}

TEST_F(ProjectReaderTest, LockedFileGetsErrorOpeningFile)
{
    WriteFixture();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const std::string original = Bytes(file_);
    EXPECT_EQ(Read(), ReadFileResult::Failed);
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].title, OpenErrorTitle);
    EXPECT_EQ(Bytes(file_), original);
    ExpectOpenProjectKept();
}

// A save killed in its commit (here by the file-size limit, as a full disk or a kill at
// logout would stop it) leaves the file half written and its rollback journal beside it:
// the next open puts back the last complete save and says nothing.
TEST_F(ProjectReaderTest, SaveKilledInItsCommitOpensWithTheSaveBefore)
{
    WriteFixture();  // the first save: a light project
    const auto savedSize = fs::file_size(file_);

    Project larger;
    fixture::BuildFixtureProject(larger, fixture::FixtureSize{});
    larger.Settings.ProjectFilePath = file_.string();
    larger.Settings.ProjectFileTitle = file_.filename().string();
    // The larger project needs a file well past the limit below (its own save, unlimited).
    {
        const fs::path sized = dir_ / "Sized.rnm";
        CreateProjectFile(sized);
        larger.Settings.ProjectFilePath = sized.string();
        prompt::ScriptedPrompter quiet;
        ASSERT_TRUE(FileWrite(larger, 0, FileWriteServices{quiet, nullptr, nullptr}));
        larger.Settings.ProjectFilePath = file_.string();
    }
    // Room for the journal of the old pages, not for the grown file.
    const rlim_t limit = static_cast<rlim_t>(savedSize + savedSize / 50 + 65536);
    ASSERT_GT(fs::file_size(dir_ / "Sized.rnm"), limit + 65536);

    fs::path journal = file_;
    journal += "-journal";
    // In a child process, which the limit stops in the commit.
    const auto saveUnderTheLimit = [&] {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        const rlimit size{limit, limit};
        setrlimit(RLIMIT_FSIZE, &size);
        prompt::ScriptedPrompter quiet;
        FileWrite(larger, 0, FileWriteServices{quiet, nullptr, nullptr});
        std::_Exit(0);
    };
    EXPECT_EXIT(saveUnderTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_TRUE(fs::exists(journal));  // the save was cut short in its commit

    // An open for reading only puts the file back too.
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadOnly);
        EXPECT_EQ(database.RowCount("Subbasins"),
                  fixture_.ProjectScenarios(1).Subbasins().Count() + fixture_.ProjectScenarios(2).Subbasins().Count());
    }
    EXPECT_FALSE(fs::exists(journal));

    // Cut short once more, the program's open.
    EXPECT_EXIT(saveUnderTheLimit(), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_TRUE(fs::exists(journal));
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.Messages()[0].text;
    const std::vector<std::string> differences = fixture::ProjectDifferences(fixture_, open_);
    for (size_t i = 0; i < differences.size() && i < 20; ++i)
        ADD_FAILURE() << differences[i];
    EXPECT_FALSE(fs::exists(journal));
}

}  // namespace
}  // namespace rainmere::projectfile

namespace rainmere::projectfile {
namespace {

// Values put straight into the rows land in the members the layout names for them:
// a field read into a wrong member and written from that same member would pass the
// round trip, so the expectations here come from the layout, not from the writer.
TEST_F(ProjectReaderTest, RowValuesLandInTheMembersTheirFieldsName)
{
    WriteFixture();
    // Scenario 1: Lnk1 is a copy link, Lnk2 a pond with five user volume rows, Lnk9 the
    // older bioretention cell, Lnk11 the layered one; each is the first of its kind.
    Exec(file_, "UPDATE \"Structure4\" SET \"StageUserVolume\" = 1.5, \"UserSurfArea\" = 2.5, \"UserVolume\" = 3.5 "
                "WHERE \"IndexNo\" = 2");
    Exec(file_, "UPDATE \"Structure5\" SET \"MaintenanceOpt\" = 2, \"BioFoulOpt\" = 3 WHERE \"IndexNo\" = 1");
    Exec(file_, "UPDATE \"Structure6\" SET \"BioFoul\" = 4, \"Maintenance\" = 5 WHERE \"IndexNo\" = 1");
    Exec(file_, "UPDATE \"InfiltVolume\" SET \"RunoffVolumeTotal\" = 11, \"InflowVolume\" = 22, \"InfiltVolume\" = 33, "
                "\"OutflowVolume1\" = 44, \"OutflowVolume2\" = 55, \"RatioInfiltVolume\" = 0.25 WHERE \"IndexNo\" = 1");
    Exec(file_, "UPDATE \"WQData\" SET \"DailyVol91\" = 1, \"DailyVol91InfiltTime\" = 2, \"Treat91LineOn\" = 3, "
                "\"Treat91LineOff\" = 4, \"WQ2Yr\" = 5, \"WQ100\" = 6, \"WQSplitterQ\" = 7 "
                "WHERE rowid = (SELECT MIN(rowid) FROM \"WQData\")");  // rows without keys: the first one
    Exec(file_, "UPDATE \"Bioretention3\" SET \"UnderdrainOrificeEl\" = 1.25, \"UnderdrainOrificeDia\" = 2.25, "
                "\"PctUnderdrain\" = 3.25 WHERE \"IndexNo\" = 1");
    Exec(file_, "UPDATE \"BioretentionVAD1\" SET \"UnderdrainEl\" = 7.5, \"UnderdrainDia\" = 8.5, "
                "\"UnderdrainOrificeDia\" = 9.5 WHERE \"IndexNo\" = 1");
    // The fourth curve of the first link (rows 604 to 804) is series 7.
    Exec(file_, "UPDATE \"LinkIOStatDur\" SET \"FlowDuration\" = 42 WHERE \"IndexNo\" = 604");
    Exec(file_, "UPDATE \"ProjInfo\" SET \"GraphStart\" = 100, \"SeasonStatActive\" = 5");
    Exec(file_, "UPDATE \"GraphsDat\" SET \"GraphStartDate\" = 200");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    RainmereClass& pre = open_.ProjectScenarios(1);

    int32_t n = 0;
    UserVolumeArray stage{}, volume{}, area{};
    pre.Structures().Item("Lnk2")->GetUserRating(n, stage, volume, area);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(stage[0], 1.5f);
    EXPECT_EQ(area[0], 2.5f);
    EXPECT_EQ(volume[0], 3.5f);

    float f[8];
    int32_t option2 = 0;
    SideSlopeArray slopes{};
    int16_t maintenance = 0, bioFoul = 0, i16[3];
    pre.Structures().Item("Lnk2")->GetOptimizeParms(f[0], f[1], f[2], option2, slopes, f[3], f[4], f[5], maintenance,
                                                    bioFoul, f[6], i16[0], i16[1], f[7], i16[2]);
    EXPECT_EQ(maintenance, 2);
    EXPECT_EQ(bioFoul, 3);
    pre.Structures().Item("Lnk2")->GetInfiltrationParameters(f[0], f[1], bioFoul, maintenance, f[2], i16[0], i16[1],
                                                             f[3], i16[2]);
    EXPECT_EQ(bioFoul, 4);
    EXPECT_EQ(maintenance, 5);

    const Link& copy = *pre.Links().Item("Lnk1");
    float inflow, inflowPPT, infilt, outflow1, outflow2, ratio;
    copy.GetInfiltStats(inflow, inflowPPT, infilt, outflow1, outflow2, ratio);
    EXPECT_EQ(inflow, 22.0f);
    EXPECT_EQ(inflowPPT, 11.0f);  // RunoffVolumeTotal
    EXPECT_EQ(infilt, 33.0f);
    EXPECT_EQ(outflow1, 44.0f);
    EXPECT_EQ(outflow2, 55.0f);
    EXPECT_EQ(ratio, 0.25f);
    float imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime, orifice, h, l, splitRatio, wq100, q;
    copy.GetWQStats(imperv, outwash, vol91, lineOn, lineOff, wq2Yr, infiltTime);
    copy.GetWQSplitter(orifice, h, l, splitRatio, wq100, q);
    EXPECT_EQ(vol91, 1.0f);
    EXPECT_EQ(infiltTime, 2.0f);
    EXPECT_EQ(lineOn, 3.0f);
    EXPECT_EQ(lineOff, 4.0f);
    EXPECT_EQ(wq2Yr, 5.0f);
    EXPECT_EQ(wq100, 6.0f);
    EXPECT_EQ(q, 7.0f);

    bool on = false;
    float el = 0.0f, dia = 0.0f, pct = 0.0f, orificeDia = 0.0f;
    pre.Bioretentions().Item("Lnk9")->GetUnderdrain(on, el, dia, pct);
    EXPECT_EQ(el, 1.25f);
    EXPECT_EQ(dia, 2.25f);
    EXPECT_EQ(pct, 3.25f);
    pre.BioretentionVADs().Item("Lnk11")->GetUnderdrain(on, el, dia, orificeDia);
    EXPECT_EQ(el, 7.5f);  // UnderdrainEl is the offset
    EXPECT_EQ(dia, 8.5f);
    EXPECT_EQ(orificeDia, 9.5f);

    float step = 0.0f;
    DurationArray flow{}, ep{};
    copy.GetDurStats(7, step, flow, ep);
    EXPECT_EQ(flow[0], 42.0f);

    EXPECT_EQ(open_.Settings.GraphStartDate, 200.0);  // GraphsDat after ProjInfo
    EXPECT_EQ(open_.ProjectScenarios(2).SeasonStats().SeasonsActive, 5);
}

}  // namespace
}  // namespace rainmere::projectfile

namespace rainmere::projectfile {
namespace {

// Answers OK to the older-version box, Yes to the later-version box and No to every
// runoff-component box, and counts the latter.
class FixUpPrompter : public prompt::Prompter {
public:
    using prompt::Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& m) override
    {
        if (m.title == "UPGRADE WARNING: Subbasin Runoff Components Unchecked") {
            ++runoffBoxes;
            return Answer::No;
        }
        return m.buttons == prompt::Buttons::YesNo ? Answer::Yes : Answer::OK;
    }
    int runoffBoxes = 0;
};

// The fix-ups at their thresholds 4.4, 4.45 and 4.56 (single precision), and none for a
// file of a later version.
TEST_F(ProjectReaderTest, FixUpsOfOlderFilesStopAtTheirThresholds)
{
    struct Case {
        float version;
        bool impervOn;     // every impervious switch turned on
        bool runoffCheck;  // the runoff components are compared with the region's
        int16_t region;    // RegionHSPF after the read (1 stored)
    };
    const Case cases[] = {
        {4.39f, true, true, 3},   {4.4f, false, true, 3},  {4.45f, false, false, 3},
        {4.56f, false, false, 1}, {4.9f, false, false, 1},
    };
    WriteFixture();
    Exec(file_, "UPDATE \"Regions\" SET \"RegionHSPF\" = 1");
    Exec(file_, "UPDATE \"ImplndComponents\" SET \"ImplndComponents\" = 0");
    Exec(file_, "UPDATE \"PerlndComponents\" SET \"PerlndComponents1\" = 0");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.version);
        const fs::path file = dir_ / ("V" + std::to_string(k.version) + ".rnm");
        fs::copy_file(file_, file);
        {
            db::Database database = db::Database::Open(file, db::Mode::ReadWrite);
            db::Recordset rs = database.OpenRecordset("ProgVersion");
            rs.Edit();
            rs.Set("ProgVersion", k.version);
            rs.Update();
        }
        Project read;
        read.Settings.ProgramFolder = dir_.string() + "/";  // no region database: these defaults stand
        for (PerlndComponentRow& row : read.Settings.DefaultROComponents.Perlnd)
            row = {1.0f, 1.0f, 1.0f};
        FixUpPrompter answers;
        ASSERT_EQ(ReadFile(read, file.string(), ReadFileServices{answers, nullptr, nullptr}), ReadFileResult::Opened);
        EXPECT_EQ(read.Settings.RegionHSPF, k.region);
        EXPECT_EQ(answers.runoffBoxes, k.runoffCheck ? 2 : 0);  // one per scenario
        std::array<float, MaxImplnds> imp{};
        for (int16_t s = 1; s <= 2; ++s) {
            for (const Subbasin& sub : read.ProjectScenarios(s).Subbasins()) {
                sub.GetImplndComponents(imp);
                EXPECT_EQ(imp[0], k.impervOn ? 1.0f : 0.0f) << sub.ID();
            }
        }
    }
}

}  // namespace
}  // namespace rainmere::projectfile

namespace rainmere::projectfile {
namespace {

// The first seasonal table makes the season record of every element whose seasonal flag
// is set, also of one whose rows that table lacks; the later seasonal tables fill it.
TEST_F(ProjectReaderTest, EveryFlaggedElementGetsItsSeasonRecord)
{
    fixture::FixtureSize size = Light();
    size.Seasons = true;
    WriteFixture(file_, fixture_, size);
    // Scenario 1: Sub1 and Lnk2 have seasonal results.
    Exec(file_, "DELETE FROM \"SubbasinStatSeasonFrqAMS\" WHERE \"ScenarioNo\" = 1 AND \"SubbasinID\" = 'Sub1'");
    Exec(file_, "DELETE FROM \"LinkIOStatSeasonFrqAMS\" WHERE \"ScenarioNo\" = 1 AND \"LinkID\" = 'Lnk2'");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    const SeasonStats& seasons = open_.ProjectScenarios(1).SeasonStats();
    const SeasonStats& expected = fixture_.ProjectScenarios(1).SeasonStats();
    for (const char* id : {"Sub1", "Lnk2"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(seasons.Contains(id));
        int32_t n = -1;
        std::vector<float> ams(MaxAMSRows), ranked(MaxAMSRows), plot(MaxAMSRows);
        std::vector<int32_t> year(MaxAMSRows), month(MaxAMSRows), day(MaxAMSRows), hour(MaxAMSRows), minute(MaxAMSRows);
        seasons.Item(id)->GetFloodFrequencyAMS(3, 2, n, ams, year, month, day, hour, minute, ranked, plot);
        EXPECT_EQ(n, 0);  // no rows in the first table
        QuantileArray q{}, q0{};
        float flowMax = 0.0f, flowMax0 = 0.0f;
        seasons.Item(id)->GetFloodPeakValues(3, 2, q, flowMax);
        expected.Item(id)->GetFloodPeakValues(3, 2, q0, flowMax0);
        EXPECT_EQ(q, q0);  // the peak table's rows are read into it
        EXPECT_EQ(flowMax, flowMax0);
    }
}

}  // namespace
}  // namespace rainmere::projectfile

// ---- Damaged values: what a read takes, the program can save and read again ----

namespace rainmere::projectfile {
namespace {

class DamagedValuesTest : public ProjectReaderTest {
protected:
    // The project saves, and what it saved reads back as the same project.
    void ExpectSavesAndReadsBackTheSame(Project& project)
    {
        const fs::path again = dir_ / "Again.rnm";
        const std::string path = project.Settings.ProjectFilePath;
        project.Settings.ProjectFilePath = again.string();
        // A copy of one empty file in the current layout, made once: as a new file is.
        const fs::path empty = dir_ / "Empty.rnm";
        if (!fs::exists(empty))
            CreateProjectFile(empty);
        fs::copy_file(empty, again, fs::copy_options::overwrite_existing);
        prompt::ScriptedPrompter quiet;
        const bool written = FileWrite(project, 1, FileWriteServices{quiet, nullptr, nullptr});
        project.Settings.ProjectFilePath = path;
        ASSERT_TRUE(written) << (quiet.Messages().empty() ? "" : quiet.Messages()[0].text);
        Project reread;
        reread.Settings.ProgramFolder = dir_.string() + "/";
        ASSERT_EQ(ReadFile(reread, again.string(), ReadFileServices{quiet, nullptr, nullptr}), ReadFileResult::Opened);
        const auto differences = fixture::ProjectDifferences(project, reread);
        for (size_t i = 0; i < differences.size() && i < 10; ++i)
            ADD_FAILURE() << differences[i];
    }
};

TEST_F(DamagedValuesTest, ValuesTheWriterCannotStoreAreNotTakenAndNamedOnceWithTheValueKept)
{
    WriteFixture();
    const char* statements[] = {
        // Outside what the writer stores: a 16-bit field, the date range, text sizes.
        "UPDATE \"Links\" SET \"POCStatus\" = 70000 WHERE \"LinkID\" = 'Lnk3' AND \"ScenarioNo\" = 2",
        "UPDATE \"Subbasins\" SET \"POCStatus\" = -40000 WHERE \"SubbasinID\" = 'Sub1' AND \"ScenarioNo\" = 1",
        "UPDATE \"ProjInfo\" SET \"DateStart\" = 3000000",
        "UPDATE \"ProjInfo\" SET \"ScaleEvap\" = 1e300",
        "UPDATE \"GraphsDat\" SET \"GraphStartDate\" = -700000",
        "UPDATE \"Scenarios\" SET \"ScenarioName\" = printf('%.300c', 'S') WHERE \"ScenarioNo\" = 1",
        "UPDATE \"ParmsImplnd\" SET \"IMPLNDName\" = hex(zeroblob(500000)) WHERE \"IMPLNDNo\" = 1",
        "UPDATE \"ParmsPerlnd\" SET \"AGWRC\" = 'steep' WHERE \"PERLNDNo\" = 1",
        // A switch that is no number.
        "UPDATE \"Permapave\" SET \"CheckDamsOn\" = 'yes'",
    };
    for (const char* sql : statements)
        Exec(file_, sql);
    // Settings of the project open before never stand in for the file's.
    open_.Settings.DateStart = 40000.0;
    open_.Settings.ScaleEvap = 0.5f;
    open_.Settings.PerlndParms.AGWRC[0] = 0.25f;
    open_.ProjectScenarios(1).ScenarioName = "Open site";
    ASSERT_EQ(Read(), ReadFileResult::Opened);

    // Told once, naming every field of every table that was not taken and the value it keeps.
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    const prompt::Message& told = prompter_.Messages()[0];
    EXPECT_EQ(told.title, RejectedValuesTitle);
    EXPECT_EQ(told.icon, prompt::Icon::Exclamation);
    for (const char* part :
         {"Table Links: POCStatus = 0", "Table Subbasins: POCStatus = 0", "Table ProjInfo: ", "DateStart = 10/01/1948",
          "ScaleEvap = 0.75", "Table GraphsDat: GraphStartDate = ", "Table Scenarios: ScenarioName = \"",
          "Table ParmsImplnd: IMPLNDName = \"\"", "Table ParmsPerlnd: AGWRC = 0",
          "Table Permapave: CheckDamsOn = off"}) {
        EXPECT_NE(told.text.find(part), std::string::npos) << part << " in " << told.text;
    }

    // Each such field keeps the value of a new element or of a program just started; the
    // rest of its row is read.
    const Project fresh;
    const RainmereClass& pre = open_.ProjectScenarios(1);
    EXPECT_EQ(open_.ProjectScenarios(2).Links().Item("Lnk3")->POCStatus, Link().POCStatus);
    EXPECT_EQ(pre.Subbasins().Item("Sub1")->POCStatus, Subbasin().POCStatus);
    EXPECT_EQ(pre.ScenarioName, fresh.ProjectScenarios(1).ScenarioName);
    EXPECT_EQ(open_.Settings.DateStart, fresh.Settings.DateStart);
    EXPECT_EQ(open_.Settings.DateEnd, fixture_.Settings.DateEnd);
    EXPECT_EQ(open_.Settings.ScaleEvap, fresh.Settings.ScaleEvap);
    EXPECT_EQ(open_.Settings.ImplndParms.ImplndName[0], fresh.Settings.ImplndParms.ImplndName[0]);
    EXPECT_EQ(open_.Settings.PerlndParms.AGWRC[0], fresh.Settings.PerlndParms.AGWRC[0]);
    EXPECT_EQ(open_.Settings.PerlndParms.LZSN[0], fixture_.Settings.PerlndParms.LZSN[0]);
    for (int16_t s = 1; s <= 2; ++s) {
        for (const Permapave& r : open_.ProjectScenarios(s).Permapaves()) {
            float a, b, c, d, e, f, g, h, i;
            int32_t cells = 0;
            bool checkDams = true;
            r.GetDeviceParameters(a, b, c, d, cells, e, f, g, h, i, a, checkDams);
            EXPECT_FALSE(checkDams) << r.ID();  // off, not a new record's on
        }
    }
    ExpectSavesAndReadsBackTheSame(open_);
}

// What a box or grid of the program takes, the writer stores and the reader takes back
// as it is, whatever it means: a rule on a value belongs where it is entered.
TEST_F(DamagedValuesTest, ValuesTheControlsAcceptComeBackAsStoredWithoutABox)
{
    struct Case {
        const char* table;
        const char* field;
        const char* row;  // the condition that picks one row
        double value;     // a value its box or grid accepts
    };
    const Case cases[] = {
        // The land-use grids take negative areas as they are.
        {"AreaPerv", "PervArea", "\"SubbasinID\" = 'Sub2' AND \"ScenarioNo\" = 1 AND \"PERLNDNo\" = 1", -1.5},
        {"AreaImperv", "ImpArea", "\"SubbasinID\" = 'Sub2' AND \"ScenarioNo\" = 1 AND \"IMPLNDNo\" = 1", -0.25},
        // The parameter grids have no range tests; "0.000" shows 0.9995 as 1.000.
        {"ParmsPerlnd", "AGWRC", "\"PERLNDNo\" = 1", 1.0},
        {"ParmsPerlnd", "INFILD", "\"PERLNDNo\" = 2", 2.5},
        {"ParmsPerlnd", "LZSN", "\"PERLNDNo\" = 1", -2.0},
        {"ParmsImplnd", "RETSC", "\"IMPLNDNo\" = 1", -0.125},
        // The scenario window takes a negative site precipitation and a negative storm length.
        {"ProjInfo", "Site25yr24hr", "1", -1.0},
        {"ProjInfo", "NoTSEXTRANExport", "1", -3.0},
    };
    WriteFixture();
    for (const Case& k : cases)
        Exec(file_, std::string("UPDATE \"") + k.table + "\" SET \"" + k.field + "\" = " + std::to_string(k.value) +
                        " WHERE " + k.row);
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.Messages()[0].text;

    // Saved again, each field holds the same value.
    const fs::path again = dir_ / "Again.rnm";
    open_.Settings.ProjectFilePath = again.string();
    CreateProjectFile(again);
    ASSERT_TRUE(FileWrite(open_, 1, FileWriteServices{prompter_, nullptr, nullptr}));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(again.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.table) + "." + k.field);
        sqlite3_stmt* st = nullptr;
        const std::string sql = std::string("SELECT \"") + k.field + "\" FROM \"" + k.table + "\" WHERE " + k.row;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << sql;
        EXPECT_EQ(sqlite3_column_double(st, 0), k.value);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}

TEST_F(DamagedValuesTest, LayeredBioretentionWithoutItsRatingTablesHasNoRows)
{
    WriteFixture();
    {
        db::Database database = db::Database::Open(file_, db::Mode::ReadWrite);
        database.DropTable("BioretentionVAD4");
        database.DropTable("BioretentionVAD5");
    }
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    int records = 0;
    for (int16_t s = 1; s <= 2; ++s) {
        for (const BioRetentionVAD& r : open_.ProjectScenarios(s).BioretentionVADs()) {
            ++records;
            EXPECT_EQ(r.NoRowsSurf, 0) << r.ID();
            EXPECT_EQ(r.NoRowsSubsurf, 0) << r.ID();
        }
    }
    EXPECT_GT(records, 0);
    ExpectSavesAndReadsBackTheSame(open_);
}

TEST_F(DamagedValuesTest, WithoutTheFirstSeasonalTableTheSeasonRecordsSaveAndReadBackTheSame)
{
    fixture::FixtureSize size = Light();
    size.Seasons = true;
    const fs::path whole = dir_ / "Whole.rnm";
    WriteFixture(whole, fixture_, size);
    for (const char* table : {"LinkIOStatSeasonFrqAMS", "SubbasinStatSeasonFrqAMS"}) {
        SCOPED_TRACE(table);
        fs::copy_file(whole, file_, fs::copy_options::overwrite_existing);
        {
            db::Database::Open(file_, db::Mode::ReadWrite).DropTable(table);
        }
        Project read;
        ASSERT_EQ(Read(read, file_), ReadFileResult::Opened);
        EXPECT_TRUE(read.ProjectScenarios(1).SeasonStats().Contains("Lnk2"));
        EXPECT_TRUE(read.ProjectScenarios(1).SeasonStats().Contains("Sub1"));
        ExpectSavesAndReadsBackTheSame(read);
    }
}

TEST_F(DamagedValuesTest, DuplicatedInfiltratedVolumeRowTakesNothingFromTheLaterLinks)
{
    WriteFixture();
    Exec(file_, "UPDATE \"InfiltVolume\" SET \"IndexNo\" = \"IndexNo\" * 2;"
                "CREATE TEMP TABLE Dup AS SELECT * FROM \"InfiltVolume\" WHERE \"LinkID\" = 'Lnk2' AND "
                "\"ScenarioNo\" = 1;"
                "UPDATE Dup SET \"__rmseq\" = NULL, \"IndexNo\" = \"IndexNo\" + 1, \"InfiltVolume\" = 7.5;"
                "INSERT INTO \"InfiltVolume\" SELECT * FROM Dup;");
    ASSERT_EQ(Read(), ReadFileResult::Opened);
    for (int16_t s = 1; s <= 2; ++s) {
        for (const Link& link : open_.ProjectScenarios(s).Links()) {
            float a, b, infilt, c, d, e, expected;
            link.GetInfiltStats(a, b, infilt, c, d, e);
            fixture_.ProjectScenarios(s).Links().Item(link.ID())->GetInfiltStats(a, b, expected, c, d, e);
            EXPECT_EQ(infilt, expected) << s << " " << link.ID();
        }
    }
}

}  // namespace
}  // namespace rainmere::projectfile

// ---- Mutated files: a failed read changes nothing, a successful one saves and reads back ----

namespace rainmere::projectfile {
namespace {

// Answers every question with its refusal and keeps the messages.
class RefusingPrompter : public prompt::Prompter {
public:
    using prompt::Prompter::Ask;
    prompt::Answer Ask(const prompt::Message& message) override
    {
        ++messages;
        switch (message.buttons) {
        case prompt::Buttons::OK:
            return prompt::Answer::OK;
        case prompt::Buttons::YesNo:
        case prompt::Buttons::YesNoCancel:
            return prompt::Answer::No;
        default:
            return prompt::Answer::Cancel;
        }
    }
    int messages = 0;
};

struct TableShape {
    std::string name;
    std::vector<FieldDef> columns;
    int64_t rows = 0;
};

std::vector<TableShape> Shapes(const fs::path& file)
{
    std::vector<TableShape> shapes;
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    for (const TableDef& t : ProjectTables()) {
        // The version decides which questions a read asks; it has tests of its own.
        if (t.Name == "ProgVersion")
            continue;
        TableShape shape{std::string(t.Name), {}, database.OpenRecordset(t.Name).RecordCount()};
        shape.columns.assign(t.Fields.begin(), t.Fields.end());
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

// One random damage of the kinds a disk, a tool or a hand edit leaves: a field set to a
// value of another kind, size or sign, a row deleted or repeated, a table emptied or gone.
std::string Mutation(std::mt19937& rng, const std::vector<TableShape>& shapes)
{
    static const char* const values[] = {
        "-1",
        "-0.001",
        "-99",
        "99999",
        "0",
        "0.5",
        "1",
        "2.5",
        "32767",
        "70000",
        "-40000",
        "3000000000",
        "1e30",
        "-1e30",
        "1e39",
        "NULL",
        "''",
        "'text'",
        "'Lnk1'",
        "'Sub2'",
        "'12.5'",
        "x'00ff'",
        "13",
        "-2147483649",
        "printf('%.300c', 'S')",
        "hex(zeroblob(40000))",
    };
    const auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const TableShape& t = shapes[pick(shapes.size())];
    const std::string table = "\"" + t.name + "\"";
    const std::string row = t.rows > 0 ? std::to_string(1 + pick(static_cast<size_t>(t.rows))) : "1";
    const std::string where =
        " WHERE rowid = (SELECT rowid FROM " + table + " LIMIT 1 OFFSET " + std::to_string(std::stoll(row) - 1) + ")";
    switch (pick(20)) {
    case 0:
        return "DROP TABLE " + table;
    case 1:
        return "DELETE FROM " + table;
    case 2:
    case 3:
        return "DELETE FROM " + table + where;
    case 4:
    case 5:
        return "DROP TABLE IF EXISTS Dup; CREATE TEMP TABLE Dup AS SELECT * FROM " + table + where +
               "; UPDATE Dup SET \"__rmseq\" = NULL; INSERT INTO " + table + " SELECT * FROM Dup";
    default: {
        const FieldDef& column = t.columns[pick(t.columns.size())];
        // Half of the values lie just outside what the field's type stores.
        std::string value = values[pick(std::size(values))];
        if (rng() % 2 == 0) {
            switch (column.Type) {
            case FieldType::Integer:
                value = rng() % 2 ? "32768" : "-40000";
                break;
            case FieldType::Long:
                value = rng() % 2 ? "2147483648" : "-3000000000";
                break;
            case FieldType::Single:
                value = rng() % 2 ? "3.5e38" : "-1e39";
                break;
            case FieldType::Date:
                value = rng() % 2 ? "2958466" : "-657435";
                break;
            case FieldType::Text:
                value = "printf('%." + std::to_string(column.TextSize() + 1) + "c', 'T')";
                break;
            case FieldType::Boolean:
                value = "'on'";
                break;
            }
        }
        return "UPDATE " + table + " SET \"" + std::string(column.Name) + "\" = " + value + where;
    }
    }
}

class MutatedFileTest : public DamagedValuesTest {
protected:
    // Hundreds of small databases are written and read: in memory where the system
    // offers a memory file system, so that the test stays quick.
    void SetUp() override
    {
        DamagedValuesTest::SetUp();
        const fs::path memory = "/dev/shm";
        std::error_code ec;
        if (fs::is_directory(memory, ec)) {
            fs::remove_all(dir_);
            dir_ = memory / dir_.filename();
            fs::remove_all(dir_, ec);
            fs::create_directories(dir_, ec);
            if (ec)
                dir_ = fs::path(testing::TempDir()) / dir_.filename();
            fs::create_directories(dir_);
            file_ = dir_ / "Site.rnm";
        }
    }

    // `count` files, each the fixture with one to four damages of `seed`'s sequence.
    void RunMutations(unsigned seed, int count)
    {
        fixture::FixtureSize size = Light();
        size.AnnualMaxima = 2;
        size.Peaks = 2;
        size.Seasons = false;
        const fs::path whole = dir_ / "Whole.rnm";
        WriteFixture(whole, fixture_, size);
        const std::vector<TableShape> shapes = Shapes(whole);
        std::mt19937 rng(seed);
        int opened = 0;
        for (int i = 0; i < count; ++i) {
            fs::copy_file(whole, file_, fs::copy_options::overwrite_existing);
            std::string applied;
            const int damages = 1 + static_cast<int>(rng() % 4);
            for (int d = 0; d < damages; ++d) {
                const std::string sql = Mutation(rng, shapes);
                applied += sql + "; ";
                ExecQuietly(file_, sql);
            }
            SCOPED_TRACE(applied);
            const std::string before = Bytes(file_);
            Project read;
            read.Settings.ProgramFolder = dir_.string() + "/";
            read.ProjectScenarios(1).Links().Add("Lnk77")->LinkName = "Open link";
            RefusingPrompter prompter;
            const ReadFileResult result = ReadFile(read, file_.string(), ReadFileServices{prompter, nullptr, nullptr});
            if (result == ReadFileResult::Opened) {
                ++opened;
                EXPECT_LE(prompter.messages, 1);  // at most the one list of values not taken
                ExpectSavesAndReadsBackTheSame(read);
            } else {
                EXPECT_EQ(prompter.messages, 1);
                EXPECT_TRUE(read.ProjectScenarios(1).Links().Contains("Lnk77"));
                EXPECT_EQ(read.ProjectScenarios(1).Links().Count(), 1);
                EXPECT_EQ(read.Settings.ProjectFileOpen, VbFalse);
            }
            EXPECT_EQ(Bytes(file_), before);  // the file is never changed by a read of its own version
            if (HasFailure())
                return;  // the first damage that shows a fault is the one to look at
        }
        // Most damage leaves a usable project; the rest is refused.
        EXPECT_GT(opened, count / 3);
    }

    // A damage that the database refuses (a column a table lacks after an earlier drop) is
    // no damage at all: the file stays as it was.
    static void ExecQuietly(const fs::path& file, const std::string& sql)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
};

// Seeded, so that a failure names the same file on every run; four parts run side by
// side. Every run checks the first files of each part (fewer in the sanitizer build,
// many times slower); RAINMERE_MUTATED_FILES asks for more, for a longer search.
int FilesPerSeries()
{
    if (const char* more = std::getenv("RAINMERE_MUTATED_FILES"); more && std::atoi(more) > 0)
        return std::atoi(more);
#if defined(__SANITIZE_ADDRESS__)
    return 4;
#else
    return 15;
#endif
}

TEST_F(MutatedFileTest, FirstSeries)
{
    RunMutations(1, FilesPerSeries());
}
TEST_F(MutatedFileTest, SecondSeries)
{
    RunMutations(2, FilesPerSeries());
}
TEST_F(MutatedFileTest, ThirdSeries)
{
    RunMutations(3, FilesPerSeries());
}
TEST_F(MutatedFileTest, FourthSeries)
{
    RunMutations(4, FilesPerSeries());
}

}  // namespace
}  // namespace rainmere::projectfile
