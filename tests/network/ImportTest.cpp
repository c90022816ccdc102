// The subbasin file import (good, partly bad and refused files) and the import of
// another project's network.

#include "NetworkFixture.h"

#include "network/CsvReader.h"
#include "network/NetworkImport.h"

#include "projectfile/reader/ProjectReader.h"
#include "projectfile/schema/ProjectFileCreate.h"
#include "projectfile/writer/ProjectFileWriter.h"
#include "shell/ProgramVersion.h"
#include "tests/projectfile/fixture/ProjectFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rainmere::network::testing {
namespace {

namespace fs = std::filesystem;

class Import : public NetworkFixture {
protected:
    void SetUp() override
    {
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

    // Every link of the file under a free ID, with its record, name and outlets mapped.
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
        EXPECT_EQ(to.LinkName, from.LinkName);
        EXPECT_EQ(to.NoDownstreamLinks, from.NoDownstreamLinks);
        EXPECT_TRUE(HasFacility(S(2), to.LinkType, id));
        if (HasFacility(source, from.LinkType, from.ID()))
            EXPECT_EQ(FacilityLinkName(S(2), to.LinkType, id), FacilityLinkName(source, from.LinkType, from.ID()));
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
    for (const Subbasin& from : source.Subbasins()) {
        const Subbasin& to = B(post, from.ID());
        EXPECT_EQ(to.SubbasinName, from.SubbasinName);
        EXPECT_EQ(to.AreaTot(), from.AreaTot());
        EXPECT_EQ(to.POCStatus, 0);
    }
    EXPECT_TRUE(project.POCSubbasinID[2].empty());
    EXPECT_EQ(post.WebView1().NodeCount(), S(2).Links().Count() + S(2).Subbasins().Count());

    // The other file is as it was.
    std::ifstream again(file, std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(before == after);

    // Not a project: refused, nothing added.
    const fs::path text = fs::path(::testing::TempDir()) / "Not a project.rnm";
    std::ofstream(text) << "no database";
    const int32_t links = S(2).Links().Count();
    const ImportReport refused = ImportRainmere(post, text.string(), 1);
    EXPECT_TRUE(refused.Refused);
    EXPECT_EQ(S(2).Links().Count(), links);
    prompter.Clear();
}

}  // namespace
}  // namespace rainmere::network::testing
