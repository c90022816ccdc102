// The LINK DATA section: a link of every kind against golden text reviewed line by
// line, the worked examples of the blocks by hand calculation, the output levels, and
// the mended faults (each named in its test).

#include "LinkDataFixture.h"
#include "ReportFixture.h"

#include "report/ReportBuilder.h"
#include "report/ReportSections.h"
#include "report/RtfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;

namespace {

ReportDocument LinkData(const Project& project)
{
    ReportDocument doc;
    ReportWriter w(doc);
    w.ChangeFont(StyleBody, 0, AlignLeft);
    StructureOutput(project, w);
    return doc;
}

std::vector<std::string> LinkLines(const Project& project)
{
    return Lines(LinkData(project));
}

bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that begin with `start`.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& start)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            found.push_back(line);
    return found;
}

// The one line that begins with `start`, or empty.
std::string Line(const std::vector<std::string>& lines, const std::string& start)
{
    const std::vector<std::string> found = Starting(lines, start);
    EXPECT_EQ(found.size(), 1u) << start;
    return found.empty() ? std::string() : found[0];
}

// A project whose post-developed scenario holds one link Lnk1 of that kind, with the
// new record of its kind.
std::unique_ptr<Project> OneLink(int16_t type)
{
    auto project = std::make_unique<Project>();
    RainmereClass& post = project->ProjectScenarios(2);
    post.ScenarioName = "Post";
    auto link = post.Links().Add("Lnk1");
    link->LinkName = "Only";
    link->LinkType = type;
    switch (type) {
    case LinkTypeStructure:
        post.Structures().Add("Lnk1");
        break;
    case LinkTypeFilterStrip:
        post.FilterStrips().Add("Lnk1");
        break;
    case LinkTypeBioRetention:
        post.Bioretentions().Add("Lnk1");
        break;
    case LinkTypeBioRetentionVAD:
        post.BioretentionVADs().Add("Lnk1");
        break;
    case LinkTypeFlowfork:
        post.Flowforks().Add("Lnk1");
        break;
    default:
        break;
    }
    return project;
}

void SetPondGeometry(Project& project, float ratio, float floor, float damCrest)
{
    SideSlopeArray z{};
    z.fill(3.0f);
    project.ProjectScenarios(2).Structures().Item("Lnk1")->SetPondGeometry(100.0f, 50.0f, ratio, 4.0f, z, floor,
                                                                           damCrest);
}

}  // namespace

TEST(LinkData, GoldenTextOfEveryLinkKindAndTheOutputLevels)
{
    auto project = MakeEveryLinkProject();
    const ReportDocument level3 = LinkData(*project);
    if (!UpdateGolden("link-data-level3.txt", level3.PlainText())) {
        EXPECT_EQ(level3.PlainText(), ReadGolden("link-data-level3.txt"));
    }
    // Every line black; the banners, link headings and the tables' heading bold.
    for (const Paragraph& p : level3.Paragraphs) {
        EXPECT_EQ(p.Runs[0].Color, ColorBlack) << p.Text();
        const std::string text = p.Text();
        const bool bold = text.rfind("*****", 0) == 0 || text == std::string(42, '-') ||
                          text.rfind("Link Name: ", 0) == 0 || text == "Structure Stage, Storage Discharge Tables";
        EXPECT_EQ(p.Runs[0].Bold, bold) << text;
        EXPECT_EQ(p.Runs[0].FontName, "Arial");
    }

    // Levels 1 and 2 print the same section; level 3 adds the tables after the last
    // link of the post-developed scenario (the predeveloped one has no link, so no
    // table heading even at level 3).
    project->Settings.ReportOutputLevel = 1;
    const std::string level1 = LinkData(*project).PlainText();
    project->Settings.ReportOutputLevel = 2;
    const std::string level2 = LinkData(*project).PlainText();
    EXPECT_EQ(level1, level2);
    EXPECT_EQ(level3.PlainText().substr(0, level2.size()), level2);
    EXPECT_EQ(level2.find("Structure Stage"), std::string::npos);
    EXPECT_EQ(Find(level3, "Structure Stage, Storage Discharge Tables").size(), 1u);
    EXPECT_EQ(Find(level3, "************************* LINK DATA *******************************").size(), 2u);
}

TEST(LinkData, WorkedExamplesByHand)
{
    // Pond: W = 100 / 2 = 50; A(3) = (50 + 18)(100 + 18) = 8024 sq-ft; V(3) = 15000 +
    // 4050 + 324 = 19,374 cu-ft; A(4) = 74 x 124 = 9176; V(4) = 20000 + 7200 + 768 =
    // 27,968. Older cell: 10 x 5, depth 1: 50, (5 + 6)(10 + 6) = 176, 50 + 52.5 + 4.5 =
    // 107. Layered cell: crest 100.5 a quarter of the way from 100 to 102: 0.015 acres
    // = 653.4 sq-ft, 0.010 ac-ft = 435.6 cu-ft.
    const std::vector<std::string> lines = LinkLines(*MakeEveryLinkProject());
    const std::vector<std::string> expected{
        "Pond Bottom Width (ft)\t\t:     50.0",
        "Bottom Area (sq-ft)\t\t:    5000.",
        "Area at Riser Crest El (sq-ft)\t:    8,024.",
        "\t\t\t(acres)\t:     0.184",
        "Volume at Riser Crest (cu-ft)\t:    19,374.",
        "\t\t\t(ac-ft)\t:    0.445",
        "Area at Max Elevation  (sq-ft)\t:    9176.",
        "\t\t\t(acres)\t:     0.211",
        "Vol at Max Elevation  (cu-ft)\t:   27,968.",
        "\t\t\t(ac-ft)\t:    0.642",
        "Bottom Width (ft)\t\t:    5.0",
        "Bottom Area (sq-ft)\t\t:    50.",
        "Area at Riser Crest El (sq-ft)\t:    176.",
        "\t\t\t(acres)\t:     0.004",
        "Volume at Riser Crest (cu-ft)\t:    107.",
        "\t\t\t(ac-ft)\t:    0.002",
        "Area at Riser Crest El (sq-ft)\t:    653.",
        "\t\t\t(acres)\t:     0.015",
        "Volume at Riser Crest (cu-ft)\t:    436.",
        "\t\t\t(ac-ft)\t:    0.010",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(Has(lines, line)) << line;
}

TEST(LinkData, DeviceNumberingAndListsWithoutDevices)
{
    // A circular orifice first and the circular riser second: one device, numbered 1,
    // in the heading without the blank.
    auto project = OneLink(LinkTypeStructure);
    std::vector<std::string> lines = LinkLines(*project);
    EXPECT_TRUE(Has(lines, "Number of Devices:    1"));
    EXPECT_EQ(Starting(lines, "      ---Device Number").size(), 1u);
    EXPECT_TRUE(Has(lines, "      ---Device Number   1 ---"));
    EXPECT_TRUE(Has(lines, "Riser Structure Type\t\t: Circular"));

    // An orifice with tailwater but no tailwater rows: the three table heading lines
    // and the blank line.
    Structure& pond = *project->ProjectScenarios(2).Structures().Item("Lnk1");
    DeviceTypeArray type{2, 10, 0, 0, 0, 0, 0, 0};
    pond.SetDeviceParameters(2, type, {}, {}, {}, 103.0f, 1);
    lines = LinkLines(*project);
    const auto table = std::find(lines.begin(), lines.end(), "     Tailwater Rating Table");
    ASSERT_NE(table, lines.end());
    EXPECT_EQ(*(table + 2), std::string(50, '-'));
    EXPECT_EQ(*(table + 3), "");
    EXPECT_TRUE(Has(lines, "Riser Structure Type\t\t: Rectangular"));

    // The riser alone: no device at all, and the block ends after the count's blank.
    auto bio = OneLink(LinkTypeBioRetention);
    lines = LinkLines(*bio);
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(lines[lines.size() - 2], "Number of Devices:    0");
}

TEST(LinkData, InfiltrationVariants)
{
    struct Case {
        int16_t ksat, option, userGradient, mass;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {0,
         0,
         0,
         0,
         {"Hydraulic Conductivity (in/hr)\t:  1.50", "Mounding Regression Used to Estimate Hydralic Gradient",
          "Depth to Water Table (ft)\t\t: 20.00", "Bio-Fouling Potential\t\t: Average to High",
          "Maintenance\t\t\t: Average or Better", ""}},
        {1,
         0,
         1,
         0,
         {"Hydraulic Conductivity (ft/dy)\t:  3.00", "User Specified Hydraulic Gradient Option",
          "User Hydraulic Gradient (ft/ft)\t: 0.25", ""}},
        {0,
         0,
         1,
         1,
         {"Hydraulic Conductivity (in/hr)\t:  1.50", "User Specified Hydraulic Gradient Option",
          "Bio-Fouling Potential\t\t: Average to High", "Maintenance\t\t\t: Average or Better",
          "User Hydraulic Gradient (ft/ft)\t: 0.25", ""}},
        // The constant rate stays in in/hr whatever the unit option.
        {1, 1, 1, 1, {"Constant Infiltration Option Used", "Infiltration Rate (in/hr):  0.40", ""}},
    };
    for (const Case& c : cases) {
        auto project = OneLink(LinkTypeStructure);
        project->Settings.KSatFlag = c.ksat;
        project->ProjectScenarios(2).Structures().Item("Lnk1")->SetInfiltrationParameters(
            1.5f, 20.0f, 1, 1, 0.4f, c.option, c.userGradient, 0.25f, c.mass);
        const std::vector<std::string> lines = LinkLines(*project);
        const auto first = std::find(lines.begin(), lines.end(), c.lines[0]);
        ASSERT_NE(first, lines.end()) << c.lines[0];
        ASSERT_LE(static_cast<std::size_t>(lines.end() - first), lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(*(first + static_cast<std::ptrdiff_t>(i)), c.lines[i]) << c.lines[0];
    }

    // Trench codes: the last digit only names what an optimisation solved for.
    for (int16_t code : {31, 33, 41, 43}) {
        auto project = MakeEveryLinkProject();
        InfiltTrench& t = *project->ProjectScenarios(2).InfiltTrenches().Item("Lnk5");
        t.SetDeviceParameters(code, 100, 300, 4, 3, 30, 6, 100, 3, 3, 0.02f, 0.024f, 0, 1, 2, 0, 0, 0, 1);
        const std::vector<std::string> lines = LinkLines(*project);
        const bool ditch = code > 40;
        EXPECT_TRUE(Has(lines, std::string("Trench Type\t\t\t: ") +
                                   (ditch ? "Trench at Toe of Embankment" : "Trench on Embankment Sideslope")));
        // Trench 41 of the project prints the ditch lines in any case.
        EXPECT_EQ(Starting(lines, "Trench Left Sideslope (ft/ft)").size(), ditch ? 2u : 1u) << code;
    }
}

TEST(LinkData, PorousPavementWithoutCheckDamsLeavesTheRecordAlone)
{
    auto project = MakeEveryLinkProject();
    EXPECT_TRUE(Has(LinkLines(*project), "Number of Infiltration Cells\t\t: 1"));
    float f = 0;
    int32_t cells = 0;
    bool dams = true;
    project->ProjectScenarios(2).Permapaves().Item("Lnk12")->GetDeviceParameters(f, f, f, f, cells, f, f, f, f, f, f,
                                                                                 dams);
    EXPECT_EQ(cells, 4);
}

TEST(LinkData, BioretentionSoilsAndUnderdrains)
{
    // The older cell without underdrain: the native soil line, two blank lines, the riser.
    auto old = OneLink(LinkTypeBioRetention);
    std::vector<std::string> lines = LinkLines(*old);
    auto native = std::find(lines.begin(), lines.end(), "Native Soil Hydraulic Conductivity (in/hr)\t\t:      0.50");
    ASSERT_NE(native, lines.end());
    EXPECT_EQ(*(native + 1), "");
    EXPECT_EQ(*(native + 2), "");
    EXPECT_EQ(*(native + 3), "Riser Geometry");

    // A layered cell read with two layers shows those two; a safety factor of 3 prints
    // no line; without underdrain only that is said.
    auto layered = OneLink(LinkTypeBioRetentionVAD);
    BioRetentionVAD& vad = *layered->ProjectScenarios(2).BioretentionVADs().Item("Lnk1");
    vad.NoLayers = 2;
    std::vector<float> thickness{1.5f, 2.0f};
    std::vector<int16_t> material{1, 2};
    vad.SetLayers(thickness, material);
    vad.SetSoilParms({true, true}, {1, 2}, {"Thirteen char", "Second"}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
                     {0, 0}, {0, 0});
    vad.KSatSafety = 3;
    lines = LinkLines(*layered);
    const auto heading =
        std::find(lines.begin(), lines.end(), "Layer No  Soil Name                      Thickness (ft) ");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(*(heading + 1), "       1 Thirteen char       \t     1.500");
    EXPECT_EQ(*(heading + 2), "       2 Second              \t     2.000");
    EXPECT_EQ(*(heading + 3), "");
    EXPECT_EQ(*(heading + 4), "Native Soil Infiltration Rate (in/hr)\t:      2.00");
    EXPECT_TRUE(Has(lines, "Underdrain Not Present"));
    EXPECT_TRUE(Starting(lines, "Underdrain Offset").empty());
}

// Mended: a length-to-width ratio of 0 made the width, areas and volumes infinite or
// not a number; a riser crest or maximum elevation below the floor gave areas and
// volumes of a basin that does not exist.
TEST(LinkData, PrismaticValuesThatCannotBeComputed)
{
    struct Case {
        float ratio, floor, damCrest;
        int cannot;  // values that cannot be computed
        const char* reason;
    };
    const Case cases[] = {
        {0.0f, 100.0f, 104.0f, 10, "Pond Width Cannot be Computed: the Length to Width Ratio is 0.00"},
        {2.0f, 103.5f, 104.0f, 8, "Riser Crest Below the Pond Floor: Area and Volume Cannot be Computed"},
        {2.0f, 100.0f, 99.0f, 4, "Max Pond Elevation Below the Pond Floor: Area and Volume Cannot be Computed"},
    };
    for (const Case& c : cases) {
        auto project = OneLink(LinkTypeStructure);
        SetPondGeometry(*project, c.ratio, c.floor, c.damCrest);
        const ReportDocument doc = LinkData(*project);
        const std::string text = doc.PlainText();
        EXPECT_EQ(text.find("inf"), std::string::npos) << c.reason;
        EXPECT_EQ(text.find("NaN"), std::string::npos) << c.reason;
        const std::string value = ": Cannot be Computed";
        int cannot = 0;
        for (const std::string& line : Lines(doc))
            cannot += line.size() >= value.size() && line.substr(line.size() - value.size()) == value;
        EXPECT_EQ(cannot, c.cannot) << c.reason;
        ASSERT_EQ(Find(doc, c.reason).size(), 1u) << c.reason;
        EXPECT_EQ(Find(doc, c.reason)[0]->Runs[0].Color, ColorRed);
    }
    auto zero = OneLink(LinkTypeStructure);
    SetPondGeometry(*zero, 0.0f, 100.0f, 104.0f);
    const std::vector<std::string> lines = LinkLines(*zero);
    EXPECT_TRUE(Has(lines, "Pond Bottom Width (ft)\t\t: Cannot be Computed"));
    EXPECT_TRUE(Has(lines, "\t\t\t(ac-ft)\t: Cannot be Computed"));

    // The older bioretention cell likewise.
    auto bio = OneLink(LinkTypeBioRetention);
    SideSlopeArray z{};
    bio->ProjectScenarios(2).Bioretentions().Item("Lnk1")->SetGeometry(10, 5, 0, 1, z, 100, 103, true, 100);
    const std::vector<std::string> bioLines = LinkLines(*bio);
    EXPECT_TRUE(Has(bioLines, "Bottom Width (ft)\t\t: Cannot be Computed"));
    EXPECT_TRUE(Has(bioLines, "Bottom Width Cannot be Computed: the Length to Width Ratio is 0.00"));
}

// Mended: a riser crest at the first row's stage read row 0, one above the last row
// read past the table's rows.
TEST(LinkData, LayeredCrestAgainstTheSurfaceTable)
{
    struct Case {
        float crest;
        const char* area;
        const char* volume;
        bool outside;
    };
    // Rows (100, 0.01 ac, 0 ac-ft), (102, 0.03, 0.04), (102.5, 0.035, 0.056).
    const Case cases[] = {
        {100.0f, "    436.", "    0.", false},        // the first row itself
        {102.0f, "    1,307.", "    1,742.", false},  // a later row: 0.03 x 43560, 0.04 x 43560
        {99.0f, " Cannot be Computed", " Cannot be Computed", true},
        {103.0f, " Cannot be Computed", " Cannot be Computed", true},
    };
    for (const Case& c : cases) {
        auto project = MakeEveryLinkProject();
        BioRetentionVAD& vad = *project->ProjectScenarios(2).BioretentionVADs().Item("Lnk14");
        const DeviceTypeArray type{10, 0, 0, 0, 0, 0, 0, 0};
        vad.SetDeviceParameters(1, type, {}, {c.crest, 0, 3, 2, 0, 1}, c.crest);
        const std::vector<std::string> lines = LinkLines(*project);
        const std::vector<std::string> area = Starting(lines, "Area at Riser Crest El (sq-ft)\t:");
        const std::vector<std::string> volume = Starting(lines, "Volume at Riser Crest (cu-ft)\t:");
        ASSERT_EQ(area.size(), 3u);  // the two ponds' lines come first
        EXPECT_EQ(area[2], std::string("Area at Riser Crest El (sq-ft)\t:") + c.area) << c.crest;
        EXPECT_EQ(volume[2], std::string("Volume at Riser Crest (cu-ft)\t:") + c.volume) << c.crest;
        EXPECT_EQ(Has(lines, "Riser Crest Outside the Surface Rating Table: Area and Volume Cannot be Computed"),
                  c.outside);
    }

    // Not routed yet: 0 for both, as a table without rows has nothing to read.
    auto fresh = OneLink(LinkTypeBioRetentionVAD);
    const std::vector<std::string> lines = LinkLines(*fresh);
    EXPECT_TRUE(Has(lines, "Area at Riser Crest El (sq-ft)\t:    0."));
    EXPECT_TRUE(Has(lines, "\t\t\t(acres)\t:     0.000"));
    EXPECT_TRUE(Has(lines, "Volume at Riser Crest (cu-ft)\t:    0."));
    EXPECT_TRUE(Has(lines, "\t\t\t(ac-ft)\t:    0.000"));
}

// Mended: a minimum width the editor never computed (0) printed "OK".
TEST(LinkData, FilterStripWidthNotComputed)
{
    auto project = OneLink(LinkTypeFilterStrip);
    const std::vector<std::string> lines = LinkLines(*project);
    EXPECT_TRUE(Has(lines, "On-Line Width (ft): 0.0 Not Computed"));
    EXPECT_TRUE(Has(lines, "Off-Line Width (ft): 0.0 Not Computed"));
}

// Mended: a facility record or downstream link that the project does not hold ended
// the report; the section says so in red and goes on.
TEST(LinkData, MissingRecordsAndDownstreamLinks)
{
    auto project = MakeEveryLinkProject();
    RainmereClass& post = project->ProjectScenarios(2);
    post.OpenChannels().Delete("Lnk4");
    post.Links().Item("Lnk2")->SetDownstreamConnections({"Lnk99", "", "", ""});
    Link& splitter = *post.Links().Item("Lnk10");
    splitter.NoDownstreamLinks = 2;
    splitter.SetDownstreamConnections({"Lnk1", "Lnk98", "", ""});
    const ReportDocument doc = LinkData(*project);
    for (const char* text : {"Facility Data Not Found for Link: Channel", "Downstream Link Name: Lnk99 Not Found",
                             "Outflow 2 Connected to Link: Lnk98 Not Found"}) {
        ASSERT_EQ(Find(doc, text).size(), 1u) << text;
        EXPECT_EQ(Find(doc, text)[0]->Runs[0].Color, ColorRed);
    }
    // The links after them are all there.
    EXPECT_EQ(Find(doc, "Link Name: Bio Layered").size(), 1u);
    EXPECT_TRUE(Has(Lines(doc), "Outflow 1 Connected to Link: Lnk1 - Pond A"));
}

TEST(LinkData, WholeReportOfEveryLinkKind)
{
    auto project = MakeEveryLinkProject();
    SetLandSegments(*project);
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(*project, w, ReportNow());
    for (const Paragraph& p : doc.Paragraphs)
        EXPECT_EQ(p.Text().find("Report Section Incomplete"), std::string::npos) << p.Text();
    // The parameter changes and the watershed definition, then the link data, before
    // the statistics.
    const std::vector<std::string> lines = Lines(doc);
    const auto parameters = std::find(lines.begin(), lines.end(),
                                      "   The Following Table Lists HSPF Parameters that Differ from Default Values");
    const auto watershed =
        std::find(lines.begin(), lines.end(), "********************** WATERSHED DEFINITION ***********************");
    const auto linkData =
        std::find(lines.begin(), lines.end(), "************************* LINK DATA *******************************");
    const auto stats = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("FLOOD FREQUENCY") != std::string::npos;
    });
    EXPECT_LT(parameters, watershed);
    EXPECT_LT(watershed, linkData);
    EXPECT_LT(linkData, stats);

    // Kept for scripts/render-report, to look at as a reader sees it.
    const std::filesystem::path folder(RAINMERE_ARTIFACT_DIR);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(SaveRtf(doc, (folder / "report-every-link.rtf").string()));
}
