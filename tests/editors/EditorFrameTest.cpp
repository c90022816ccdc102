// The editors' shared rules: numbers of boxes, digit patterns, names, the value behind a
// box, the statuses of an accepted edit, and the device row layouts.

#include "editors/EditorFrame.h"
#include "editors/BoxValue.h"
#include "editors/EditorText.h"
#include "editors/OutletDevice.h"

#include <gtest/gtest.h>

#include <limits>

namespace rainmere::editors {
namespace {

TEST(EditorText, NumericValueTakesTheLeadingNumber)
{
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12.0}, {"abc", 0.0},   {"", 0.0},        {" 1 2.5", 12.5}, {"-3", -3.0},  {"+4.25x", 4.25},
        {"1e2", 100.0},  {"1e", 1.0},    {"2.5e-1", 0.25}, {".5", 0.5},      {"-", 0.0},    {"1.2.3", 1.2},
        {"\t7\n", 7.0},  {"12,5", 12.0}, {"1-2", 1.0},     {"5E+1", 50.0},   {"1d1", 10.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(EditorText, DigitPatterns)
{
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.5, "0.00", "2.50"},
        {2.346, "0.00", "2.35"},
        {12.3456, "##0.000", "12.346"},
        {12.3456, "##0.00", "12.35"},
        {5000.0, "0.", "5000."},
        {4999.6, "0.", "5000."},
        {0.5, "#.00", ".50"},
        {-0.001, "0.00", "0.00"},
        {-1.5, "0.0", "-1.5"},
        {3.46, "0.0", "3.5"},
        {0.0, "#0.00", "0.00"},
        {1.0 / 12 * 12, "##0.000", "1.000"},
        {7.0, "0", "7"},
        {123456.0, "####0.00", "123456.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(EditorText, NamesAndMessages)
{
    EXPECT_EQ(FixedName("Pond").size(), 60u);
    EXPECT_EQ(FixedName(std::string(70, 'x')), std::string(60, 'x'));
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimTrailingBlanks("  a  "), "  a");
    EXPECT_EQ(ShortInvalidText("Length Must be Greater Than 0"), "Length Must be Greater Than 0\r\nPlease Re-enter");
    EXPECT_EQ(LongInvalidText("X"), "The Following Input Error(s) were Found:\r\nX\r\n\r\nPlease Re-enter");
}

TEST(BoxValue, KeepsTheFullValueUntilTheTextChanges)
{
    BoxValue box;
    const float stored = 1.0f / 3.0f;
    box.Set(stored, "0.00");
    EXPECT_EQ(box.Shown(), "0.33");
    EXPECT_EQ(box.Read("0.33", "0.00"), stored);  // bit for bit
    EXPECT_EQ(box.Read("0.34", "0.00"), 0.34f);
    // Left unchanged: the value stays, shown in the (new) format.
    EXPECT_EQ(box.Leave("0.33", "0.000"), "0.333");
    EXPECT_EQ(box.Value(), stored);
    // An untouched value that the clamp bounds takes the bound.
    box.Set(1.5f, "0.000");
    EXPECT_EQ(box.Leave("1.500", "0.000", [](float v) { return v > 1 ? 1.0f : v; }), "1.000");
    EXPECT_EQ(box.Value(), 1.0f);
    // Left edited, with a clamp.
    EXPECT_EQ(box.Leave("-3", "0.000", [](float v) { return v < 0 ? 0.0f : v; }), "0.000");
    EXPECT_EQ(box.Leave("abc", "##0.000"), "0.000");
}

// What the user typed is kept as the box shows it, whether the box was left or is read
// while the text is still as typed.
TEST(BoxValue, ATypedValueIsKeptAsTheBoxShowsIt)
{
    struct Case {
        const char* typed;
        const char* format;
        const char* shown;
        float kept;
    } cases[] = {
        {"1.2345", "0.00", "1.23", 1.23f},
        {"12.3456", "##0.000", "12.346", 12.346f},
        {"3.46", "0.0", "3.5", 3.5f},
        {"0.004", "0.00", "0.00", 0.0f},
        {"-0.004", "0.00", "0.00", 0.0f},
        {"2.6", "0", "3", 3.0f},
        {"1000.005", "0.0000", "1000.0050", 1000.005f},
    };
    for (const Case& c : cases) {
        BoxValue box;
        box.Set(7.0f, c.format);
        EXPECT_EQ(box.Read(c.typed, c.format), c.kept) << c.typed;
        EXPECT_EQ(box.Leave(c.typed, c.format), c.shown) << c.typed;
        EXPECT_EQ(box.Value(), c.kept) << c.typed;
        EXPECT_EQ(box.Read(box.Shown(), c.format), c.kept) << c.typed;
    }
    // A typed value left again in another format (a device row changed its type) is kept
    // as the new format shows it; a loaded value keeps its bits (above).
    BoxValue row;
    row.Set(1.0f, "##0.000");
    EXPECT_EQ(row.Leave("12.3456", "##0.000"), "12.346");
    EXPECT_EQ(row.Leave("12.346", "##0.00"), "12.35");
    EXPECT_EQ(row.Value(), 12.35f);
    // A number beyond the single-precision range is not turned into 0 by its text: it is
    // the largest single, with its sign, which the project file keeps.
    BoxValue huge;
    huge.Set(1.0f, "0.00");
    EXPECT_EQ(huge.Read("1e999", "0.00"), std::numeric_limits<float>::max());
    EXPECT_EQ(huge.Read("-1e39", "0.00"), -std::numeric_limits<float>::max());
}

TEST(EditorFrame, AcceptLowersTheStatuses)
{
    for (int32_t before : {0, 1, 2, 3}) {
        Project project;
        project.Settings.CurrentScenarioNo = 2;
        project.Settings.CurrentLinkID[1] = "Lnk4";
        RainmereClass& s = project.ProjectScenarios(2);
        s.Links().Add("Lnk4")->RouteStatus = 1;
        s.SimUpdateStatus = before;
        project.Settings.ReportUptoDate = -1;
        AcceptEdit(project);
        EXPECT_EQ(s.SimUpdateStatus, before == 3 ? 2 : before);
        EXPECT_EQ(s.Links().Item("Lnk4")->RouteStatus, 0);
        EXPECT_EQ(project.Settings.ReportUptoDate, 0);
        EXPECT_EQ(project.ProjectScenarios(1).SimUpdateStatus, 0);
    }
}

TEST(EditorFrame, ConductivityUnits)
{
    EXPECT_EQ(ShownConductivity(0.5f, 1), 1.0f);
    EXPECT_EQ(ShownConductivity(0.5f, 0), 0.5f);
    const float odd = 0.1234567f;
    EXPECT_EQ(StoredConductivity(ShownConductivity(odd, 1), 1), odd);
    EXPECT_STREQ(ConductivityCaption(1), "Hydraulic Conductivity (ft/dy)");
    EXPECT_STREQ(ConductivityCaption(0), "Hydraulic Conductivity (in/hr)");
    EXPECT_EQ(TwipsToPixels(3000), 200);
}

TEST(OutletDevice, ListsAndLayouts)
{
    int16_t lo = 0, hi = 12;
    ClampStructureList(lo, hi);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 10);
    EXPECT_STREQ(DeviceTypeName(9), "Circular Overflow Riser");
    EXPECT_STREQ(DeviceTypeName(0), "");

    const DeviceRowLayout orifice = LayoutOf(3);
    EXPECT_EQ(orifice.captions[1], "Diameter (in)");
    EXPECT_EQ(orifice.captions[3], "Orientation");
    EXPECT_STREQ(orifice.formats[1], "##0.000");
    EXPECT_TRUE(orifice.firstPair && orifice.secondPair);
    EXPECT_EQ(orifice.tips[0], TipChange::Set);

    const DeviceRowLayout rect = LayoutOf(10);
    EXPECT_TRUE(rect.boxShown[3]);
    EXPECT_FALSE(rect.firstPair);
    EXPECT_TRUE(rect.secondPair);
    EXPECT_EQ(rect.tips[3], TipChange::Set);

    const DeviceRowLayout sand = LayoutOf(1);
    EXPECT_TRUE(sand.keepCaption5Visibility);
    EXPECT_FALSE(sand.boxShown[3]);
    EXPECT_STREQ(sand.formats[1], "####0.00");
    EXPECT_FALSE(LayoutOf(6).captions[2].has_value());
    EXPECT_EQ(DeviceBoxValue(-3.0f), 0.0f);
}

}  // namespace
}  // namespace rainmere::editors
