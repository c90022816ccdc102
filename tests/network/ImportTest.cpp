// The subbasin file import (good, partly bad and refused files) and the import of
// another project's network.

#include "NetworkFixture.h"

#include "network/CsvReader.h"
#include "network/NetworkImport.h"

#include "model/ElementName.h"
#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"
#include "shell/ProgramVersion.h"
#include "tests/projectfile/fixture/ProjectFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rainmere::network::testing {
namespace {

namespace fs = std::filesystem;

// The scenario window's tools status label as the imports write it, every text in order
// (an empty one clears it).
struct StatusLabel : NetworkHost {
    std::vector<std::string> shown;
    void ShowImportStatus(const std::string& text) override { shown.push_back(text); }
};

class Import : public NetworkFixture {
protected:
    StatusLabel status;
    void SetUp() override
    {
        context.Host = &status;
        project.Settings.PerlndParms.PerlndName[0] = "A/B, Forest, Flat";
        project.Settings.PerlndParms.PerlndName[1] = "C, Lawn, Mod";
        project.Settings.ImplndParms.ImplndName[0] = "ROADS/FLAT";
        project.Settings.DefaultROComponents.Implnd[0] = 1;
        post.Load();
    }
    float Area(const std::string& id, bool impervious, int type)
    {
        std::vector<float> perv(MaxPerlnds), imp(MaxImplnds);
        B(post, id).GetArea(perv, imp);
        return (impervious ? imp : perv)[static_cast<size_t>(type)];
    }
};

TEST(CsvReader, QuotesLineEndsAndDecimals)
{
    const CsvText csv = ReadCsv("a,\"b, \"\"c\"\"\"\r\n\r\n1,\"two\nlines\"\r3,4");
    ASSERT_TRUE(csv.Error.empty());
    ASSERT_EQ(csv.Records.size(), 3u);
    EXPECT_EQ(csv.Records[0].Fields, (std::vector<std::string>{"a", "b, \"c\""}));
    EXPECT_EQ(csv.Records[1].Line, 3);
    EXPECT_EQ(csv.Records[1].Fields[1], "two\nlines");
    EXPECT_EQ(csv.Records[2].Line, 5);
    EXPECT_EQ(ReadCsv("a,\"b\n").ErrorLine, 1);
    EXPECT_EQ(ParseDecimal(" 2.5 "), 2.5);
    EXPECT_EQ(ParseDecimal("1e2"), 100.0);
    for (const char* bad : {"2,5", "abc", "", "1.5x", "nan", "inf"})
        EXPECT_FALSE(ParseDecimal(bad).has_value()) << bad;
}

TEST_F(Import, GoodFileAddsEverySubbasinWithItsAreas)
{
    S(2).Subbasins().Add("Sub2");
    S(2).SimUpdateStatus = 3;
    const ImportReport report =
        ImportSubbasinText(post, "ID,Name,\"a/b, forest, flat\", ROADS/FLAT ,\"C, Lawn, Mod\"\r\n"
                                 "Sub7,North field,1.25,0.5,\r\n"
                                 "Sub2,\"East, upper\",2,,3e-1\r\n"
                                 ",,4,0,0\r\n");
    ASSERT_FALSE(report.Refused) << report.Refusal;
    EXPECT_EQ(report.SubbasinsAdded, 3);
    EXPECT_TRUE(report.Rejected.empty());
    ASSERT_EQ(report.Notes.size(), 1u);  // Sub2 was taken
    EXPECT_EQ(report.Notes[0], "Line 3: the ID Sub2 is taken; the subbasin is Sub1.");
    EXPECT_EQ(B(post, "Sub7").SubbasinName, "North field");
    EXPECT_EQ(Area("Sub7", false, 0), 1.25f);
    EXPECT_EQ(Area("Sub7", true, 0), 0.5f);
    EXPECT_EQ(B(post, "Sub1").SubbasinName, "East, upper");
    EXPECT_EQ(Area("Sub1", false, 1), 0.3f);
    EXPECT_EQ(B(post, "Sub3").SubbasinName, "Subbasin 3");
    EXPECT_EQ(B(post, "Sub3").AreaTot(), 4.0f);
    std::vector<float> imp(MaxImplnds);
    B(post, "Sub3").GetImplndComponents(imp);
    EXPECT_EQ(imp[0], 1.0f);
    EXPECT_EQ(S(2).SimUpdateStatus, 0);
    // Drawn, in a row of their own.
    EXPECT_EQ(post.WebView1().NodeCount(), 4);
    EXPECT_EQ(NodeOfSubbasin(post, "Sub7").Y, NodeOfSubbasin(post, "Sub3").Y);
    EXPECT_NE(NodeOfSubbasin(post, "Sub7").X, NodeOfSubbasin(post, "Sub3").X);
    EXPECT_NE(report.Text().find("3 subbasins imported."), std::string::npos);
}

TEST_F(Import, BadLinesAreReportedAndTheOthersImported)
{
    const ImportReport report = ImportSubbasinText(post, "Name,ROADS/FLAT\n"
                                                         "Good one,1.5\n"
                                                         "Too many,1,2\n"
                                                         "Negative,-1\n"
                                                         "\"Comma decimal\",\"1,5\"\n"
                                                         "\n"
                                                         "Word,lots\n"
                                                         "Also good,0.25\n");
    ASSERT_FALSE(report.Refused);
    EXPECT_EQ(report.SubbasinsAdded, 2);
    EXPECT_EQ(report.Rejected, (std::vector<std::string>{
                                   "Line 3: it has 3 fields, the header has 2.",
                                   "Line 4: \"-1\" under \"ROADS/FLAT\" is not an area in acres.",
                                   "Line 5: \"1,5\" under \"ROADS/FLAT\" is not an area in acres.",
                                   "Line 7: \"lots\" under \"ROADS/FLAT\" is not an area in acres.",
                               }));
    EXPECT_EQ(B(post, "Sub2").SubbasinName, "Also good");
    const ImportReport ids = ImportSubbasinText(post, "ID,ROADS/FLAT\nLnk4,1\nSub0,1\nSub12,1\n");
    EXPECT_EQ(ids.Rejected.size(), 2u);
    EXPECT_TRUE(S(2).Subbasins().Contains("Sub12"));
    EXPECT_NE(report.Text().find("4 lines were left out:\r\nLine 3:"), std::string::npos);
}

TEST_F(Import, RefusedFilesAddNothing)
{
    DropLink(post, LinkTypeCopy);
    S(2).SimUpdateStatus = 3;
    struct Row {
        const char* text;
        const char* why;
    };
    const Row rows[] = {
        {"", "the file is empty."},
        {"Area,ROADS/FLAT\nA,1\n", "the first column of the header must be \"ID\" or \"Name\"."},
        {"Name,Pasture\nA,1\n", "column 2 of the header, \"Pasture\", names no land type of the project"},
        {"Name,ROADS/FLAT,roads/flat\nA,1,2\n", "names one a second time"},
        {"Name,ROADS/FLAT\nA,1\n\"B,2\n", "line 3: a quoted field is not closed."},
    };
    for (const Row& row : rows) {
        const ImportReport report = ImportSubbasinText(post, row.text);
        EXPECT_TRUE(report.Refused) << row.text;
        EXPECT_NE(report.Refusal.find(row.why), std::string::npos) << report.Refusal;
        EXPECT_NE(report.Text().find("Nothing was added"), std::string::npos);
    }
    const ImportReport missing = ImportSubbasinCSV(post, ::testing::TempDir() + "no such file.csv");
    EXPECT_TRUE(missing.Refused);
    EXPECT_EQ(S(2).Subbasins().Count(), 0);
    EXPECT_EQ(S(2).SimUpdateStatus, 3);
}

// Names keep 60 characters, as every editor keeps them; a longer one is cut, never in the
// middle of a character, and the report says so. (A name of 300 characters was once left
// out with its line.)
TEST_F(Import, SubbasinNamesAreCutToSixtyCharacters)
{
    struct Row {
        std::string name, kept;
    };
    const std::string e = "\xc3\xa9";  // one character, two bytes
    const std::vector<Row> rows = {
        {std::string(60, 'a'), std::string(60, 'a')},
        {std::string(61, 'b'), std::string(60, 'b')},
        {std::string(300, 'c'), std::string(60, 'c')},
        {std::string(59, 'd') + e + "d", std::string(59, 'd') + e},
        {std::string(60, 'f') + e, std::string(60, 'f')},
        {std::string(40, 'g') + e + std::string(19, 'g'), std::string(40, 'g') + e + std::string(19, 'g')},
    };
    std::string text = "Name,ROADS/FLAT\n";
    for (const Row& row : rows)
        text += "\"" + row.name + "\",1\n";
    text += "\"" + std::string(70, 'h') + "\",lots\n";  // left out: no note of its name
    const ImportReport report = ImportSubbasinText(post, text);
    ASSERT_FALSE(report.Refused) << report.Refusal;
    EXPECT_EQ(report.Rejected.size(), 1u);
    ASSERT_EQ(report.SubbasinsAdded, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(B(post, "Sub" + std::to_string(i + 1)).SubbasinName, rows[i].kept) << i;
    EXPECT_EQ(report.Notes, (std::vector<std::string>{"Line 3: the name is cut to 60 characters.",
                                                      "Line 4: the name is cut to 60 characters.",
                                                      "Line 5: the name is cut to 60 characters.",
                                                      "Line 6: the name is cut to 60 characters."}));
}

// The tools status label names the file being read and each subbasin added (by the first
// 25 characters of its name), then the drawing; it is cleared when the import ends, also
// when it refuses the file or cannot read it.
TEST_F(Import, TheStatusLabelFollowsTheSubbasinImportAndIsClearedHoweverItEnds)
{
    const fs::path file = fs::path(::testing::TempDir()) / "Two fields.csv";
    std::ofstream(file, std::ios::binary) << "Name,ROADS/FLAT\r\nNorth field of the upper creek basin,1\r\n,2\r\n";
    const ImportReport good = ImportSubbasinCSV(post, file.string());
    ASSERT_FALSE(good.Refused) << good.Refusal;
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{"Reading Two fields.csv ...", "Importing Subbasin North field of the upper ...",
                                        "Importing Subbasin Subbasin 2 ...", "Drawing the Network ...", ""}));
    struct Case {
        std::string path;  // empty: the text below, given without a file
        std::vector<std::string> shown;
    };
    const fs::path refused = fs::path(::testing::TempDir()) / "Bad header.csv";
    std::ofstream(refused, std::ios::binary) << "Area,ROADS/FLAT\nA,1\n";
    const std::vector<Case> cases = {
        {refused.string(), {"Reading Bad header.csv ...", ""}},
        {(fs::path(::testing::TempDir()) / "no such file.csv").string(), {"Reading no such file.csv ...", ""}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        status.shown.clear();
        const ImportReport r =
            c.path.empty() ? ImportSubbasinText(post, "Name,Pasture\nA,1\n") : ImportSubbasinCSV(post, c.path);
        EXPECT_TRUE(r.Refused);
        EXPECT_EQ(status.shown, c.shown);
    }
    EXPECT_EQ(S(2).Subbasins().Count(), 2);
}

TEST_F(Import, AnotherProjectsNetworkComesInUnderFreeIds)
{
    // The other project: the fixture (every link type, subbasins with land use), saved.
    const fs::path file = fs::path(::testing::TempDir()) / "Other.rnm";
    {
        Project other;
        projectfile::fixture::BuildFixtureProject(other);
        other.Settings.ProgramVersion = shell::ComputeProgramVersion();
        other.Settings.ProjectFilePath = file.string();
        fs::remove(file);
        projectfile::CreateProjectFile(file);
        prompt::ScriptedPrompter quiet;
        ASSERT_TRUE(projectfile::FileWrite(other, 0, projectfile::FileWriteServices{quiet, nullptr, nullptr}));
    }
    std::ifstream in(file, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // What the file holds, read as an open would.
    Project expected;
    expected.Settings.ProgramFolder = ::testing::TempDir();
    prompt::ScriptedPrompter quiet;
    ASSERT_EQ(projectfile::ReadFile(expected, file.string(), projectfile::ReadFileServices{quiet, nullptr, nullptr}),
              projectfile::ReadFileResult::Opened);
    const RainmereClass& source = expected.ProjectScenarios(2);

    project.Settings.ProgramFolder = ::testing::TempDir();
    project.Context() = expected.Context();                         // the same land types
    const std::string mine = DropLink(post, LinkTypeCopy, 0, 300);  // Lnk1 is taken
    const ImportReport report = ImportRainmere(post, file.string(), 2);
    ASSERT_FALSE(report.Refused) << report.Refusal;
    EXPECT_EQ(report.LinksAdded, source.Links().Count());
    EXPECT_EQ(report.SubbasinsAdded, source.Subbasins().Count());
    EXPECT_EQ(S(2).Links().Count(), source.Links().Count() + 1);
    EXPECT_EQ(L(post, mine).LinkName, "New Copy Lnk1");

    // Every link of the file under a free ID, with its record, name (the 68 characters of a
    // pasted copy's cut to 60) and outlets mapped.
    int cutNames = 0;
    std::map<std::string, std::string> ids;
    for (const Link& link : S(2).Links()) {
        if (link.ID() != mine)
            ids[std::to_string(link.IconLinkX) + "#" + std::to_string(link.LinkType)] = link.ID();
    }
    for (const Link& from : source.Links()) {
        SCOPED_TRACE(from.ID());
        const std::string id = ids[std::to_string(from.IconLinkX) + "#" + std::to_string(from.LinkType)];
        ASSERT_FALSE(id.empty());
        EXPECT_EQ(from.ID() == mine, id != from.ID());
        const Link& to = L(post, id);
        EXPECT_EQ(to.LinkName, FirstCharacters(from.LinkName, 60));
        EXPECT_EQ(to.NoDownstreamLinks, from.NoDownstreamLinks);
        EXPECT_TRUE(HasFacility(S(2), to.LinkType, id));
        if (HasFacility(source, from.LinkType, from.ID()))
            EXPECT_EQ(FacilityLinkName(S(2), to.LinkType, id),
                      FirstCharacters(FacilityLinkName(source, from.LinkType, from.ID()), 60));
        if (from.LinkName.size() > 60) {
            ++cutNames;
            EXPECT_NE(
                std::find(report.Notes.begin(), report.Notes.end(), "The name of " + id + " is cut to 60 characters."),
                report.Notes.end());
        }
        DownstreamArray a{}, b{};
        from.GetDownstreamConnections(a);
        to.GetDownstreamConnections(b);
        for (int i = 0; i < from.NoDownstreamLinks; ++i) {
            if (a[static_cast<size_t>(i)].empty() || !source.Links().Contains(a[static_cast<size_t>(i)]))
                continue;
            const Link& target = *source.Links().Item(a[static_cast<size_t>(i)]);
            EXPECT_EQ(b[static_cast<size_t>(i)],
                      ids[std::to_string(target.IconLinkX) + "#" + std::to_string(target.LinkType)]);
        }
        // Moved below the network already drawn.
        EXPECT_GT(to.IconLinkY, 300.0f);
    }
    EXPECT_EQ(cutNames, 1);
    for (const Subbasin& from : source.Subbasins()) {
        const Subbasin& to = B(post, from.ID());
        EXPECT_EQ(to.SubbasinName, from.SubbasinName);  // 60 characters at most in the file
        EXPECT_EQ(to.AreaTot(), from.AreaTot());
        EXPECT_EQ(to.POCStatus, 0);
    }
    EXPECT_TRUE(project.POCSubbasinID[2].empty());
    EXPECT_EQ(post.WebView1().NodeCount(), S(2).Links().Count() + S(2).Subbasins().Count());
    // The status label: the file, each element added, the drawing, then cleared.
    ASSERT_EQ(status.shown.size(), static_cast<size_t>(report.LinksAdded + report.SubbasinsAdded + 3));
    EXPECT_EQ(status.shown.front(), "Reading Other.rnm ...");
    EXPECT_EQ(status.shown[1], "Importing Link Link 1 ...");
    EXPECT_EQ(status.shown[2], "Importing Link Detention Pond Serving th ...");
    EXPECT_EQ(status.shown[3], "Importing Link Copy of Detention Pond Se ...");
    EXPECT_EQ(status.shown[static_cast<size_t>(report.LinksAdded) + 1],
              "Importing Subbasin Detention Pond Serving th ...");
    EXPECT_EQ(status.shown[status.shown.size() - 2], "Drawing the Network ...");
    EXPECT_EQ(status.shown.back(), "");

    // The other file is as it was.
    std::ifstream again(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(before == after);

    // Not a project: refused, nothing added.
    const fs::path text = fs::path(::testing::TempDir()) / "Not a project.rnm";
    std::ofstream(text) << "no database";
    const int32_t links = S(2).Links().Count();
    status.shown.clear();
    const ImportReport refused = ImportRainmere(post, text.string(), 1);
    EXPECT_TRUE(refused.Refused);
    EXPECT_EQ(S(2).Links().Count(), links);
    EXPECT_EQ(status.shown, (std::vector<std::string>{"Reading Not a project.rnm ...", ""}));
    prompter.Clear();
}

}  // namespace
}  // namespace rainmere::network::testing
