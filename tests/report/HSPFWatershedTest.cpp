// The HSPF parameter changes and watershed definition sections: golden text of land
// segments named with 6 to 25 characters, their fonts and colours, the project whose
// parameters all equal the defaults, and the seven-digit text of the land editors.

#include "LinkDataFixture.h"
#include "ReportFixture.h"

#include "report/NumberFormat.h"
#include "report/ReportBuilder.h"
#include "report/ReportSections.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rainmere;
using namespace rainmere::report;
using namespace rainmere::report::testing;

namespace {

struct Written {
    ReportDocument doc;
    ReportWriter w{doc};
};

void WriteLandSegments(const Project& project, ReportWriter& w)
{
    w.ChangeFont(StyleBody, 0, AlignLeft);
    WriteHSPFParms(project, w);
    WriteSubbasins(project, w);
}

}  // namespace

TEST(LandSegments, GoldenText)
{
    auto project = MakeLandSegmentProject();
    Written out;
    WriteLandSegments(*project, out.w);
    const std::string text = out.doc.PlainText();
    if (!UpdateGolden("land-segments.txt", text)) {
        EXPECT_EQ(text, ReadGolden("land-segments.txt"));
    }
}

TEST(LandSegments, FontsAndColours)
{
    auto project = MakeLandSegmentProject();
    Written out;
    WriteLandSegments(*project, out.w);
    const std::vector<Paragraph>& p = out.doc.Paragraphs;
    const auto at = [&](const std::string& start) {
        return std::find_if(p.begin(), p.end(), [&](const Paragraph& q) { return q.Text().rfind(start, 0) == 0; });
    };
    // The parameter tables in Courier 9; the section leaves the face Arial at 9 points,
    // which the watershed section's two first blank lines keep.
    EXPECT_TRUE(at("   The Following Table Lists HSPF")->Runs[0].Bold);
    for (auto it = at("PERLND/IMPLND"); it != at("Roof           |       |       |       |       |"); ++it)
        EXPECT_EQ(it->Runs[0].FontName, "Courier") << it->Text();
    const auto watershed = at("********************** WATERSHED");
    EXPECT_EQ((watershed - 1)->Runs[0].FontName, "Arial");
    EXPECT_EQ((watershed - 1)->Runs[0].FontSize, 9);
    EXPECT_TRUE(watershed->Runs[0].Bold);
    EXPECT_EQ(watershed->Runs[0].FontSize, 10);

    // Only the rows of differing components are red, in the table font.
    int red = 0;
    for (const Paragraph& q : p) {
        if (q.Runs[0].Color != ColorRed)
            continue;
        ++red;
        EXPECT_EQ(q.Runs[0].FontName, "Courier");
        EXPECT_EQ(q.Text().size(), 30u + (q.Text().rfind("Roof", 0) == 0 ? 16u : 48u)) << q.Text();
    }
    EXPECT_EQ(red, 3);
    EXPECT_EQ(out.w.CurColor, ColorBlack);
    EXPECT_EQ(at("Saturated Outwash Pasture     ")->Runs[0].Color, ColorRed);
}

TEST(LandSegments, ParametersAtTheirDefaultsAndScenariosWithoutSubbasins)
{
    auto project = MakeLandSegmentProject();
    ProjectSettings& s = project->Settings;
    static_cast<PerlndValues&>(s.PerlndParms) = s.PerlndDefaults;
    static_cast<ImplndValues&>(s.ImplndParms) = s.ImplndDefaults;
    project->ProjectScenarios(1).Subbasins().Delete("Sub1");
    Written out;
    WriteLandSegments(*project, out.w);
    const std::vector<std::string> lines = Lines(out.doc);
    // Every row shows its name and empty cells only.
    for (const std::string& line : lines) {
        const std::size_t bar = line.find('|');
        if (bar != 15 || line.rfind("PERLND", 0) == 0 || line.rfind("___", 0) == 0)
            continue;
        EXPECT_EQ(line.find_first_not_of(" |", bar), std::string::npos) << line;
    }
    EXPECT_EQ(
        Find(out.doc, "Forest         |       |       |       |       |       |       |       |       |       ").size(),
        1u);
    EXPECT_EQ(Find(out.doc, "Roof           |       |       |       |       |       |       |       |       |").size(),
              1u);
    // The predeveloped scenario without subbasins: its SCENARIO line and the count 0.
    const auto scenario = std::find(lines.begin(), lines.end(), "----------------------SCENARIO: PREDEVELOPED");
    ASSERT_NE(scenario, lines.end());
    EXPECT_EQ(*(scenario + 1), "Number of Subbasins:  0");
    EXPECT_EQ(*(scenario + 2), "");
    EXPECT_EQ(*(scenario + 3), "----------------------SCENARIO: POSTDEVELOPED");
}

TEST(LandSegments, TheReportListsChangedParametersAfterTheRegion)
{
    auto project = MakeLandSegmentProject();
    ReportDocument doc;
    ReportWriter w(doc);
    BuildReport(*project, w, ReportNow());
    std::vector<std::string> lines = Lines(doc);
    auto region = std::find(lines.begin(), lines.end(), "HSPF Parameter Region Name  : \tWestern Lowlands");
    ASSERT_NE(region, lines.end());
    EXPECT_EQ(*(region + 2), "   The Following Table Lists HSPF Parameters that Differ from Default Values");

    project->Settings.FlagHSPFDefault = VbTrue;
    BuildReport(*project, w, ReportNow());
    lines = Lines(doc);
    region = std::find(lines.begin(), lines.end(), "HSPF Parameter Region Name  : \tWestern Lowlands");
    ASSERT_NE(region, lines.end());
    EXPECT_EQ(*(region + 2), " ********** Default HSPF Parameters Used (Not Modified by User) ***************");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("PERLND") == 0; }), 0);
}

TEST(LandSegments, ValuesPassThroughTheSevenDigitsOfTheEditors)
{
    struct Case {
        float value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {4.5f, "  0.000", "  4.500"},
        {400.0f, "  0000.", "  0400."},
        {400.0f, "   000.", "   400."},
        {0.75f, "   .00", "   .75"},
        {0.45f, "0.0", "0.5"},                     // 0.449999988 in binary
        {1.005f, "   0.00", "   1.01"},            // 1.00499999523 in binary
        {12345.678f, " ####0.000", " 12345.680"},  // seven digits: 12345.68
        {-2.5f, "0", "-3"},
        {0.0f, "0.00", "0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSingle(c.value, c.pattern), c.text) << c.value;
    // The binary value itself rounds the other way.
    EXPECT_EQ(FormatNumber(0.45f, "0.0"), "0.4");
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.00");
}
