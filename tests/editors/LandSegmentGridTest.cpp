// The land-segment grid rules without a window: text of numbers, paste and copy, the
// total, cell editing by key, the HSPF defaults and the runoff-component switches.

#include "editors/HSPFParmsGrid.h"
#include "editors/LandSegmentText.h"
#include "editors/PerlndComponentsGrid.h"
#include "editors/SubAreaGrid.h"

#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace rainmere::editors {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(LandSegmentText, FormatsInFixedPointWithoutANegativeZero)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{12.5, 4, "12.5000"}, {0.00001, 4, "0.0000"},      {-0.00001, 4, "0.0000"}, {-2, 4, "-2.0000"},
                 {0.0625, 3, "0.062"}, {1234567, 3, "1234567.000"}, {0.75, 2, "0.75"},       {1.2345, 2, "1.23"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(LandSegmentText, TypedTextIsANumberOnlyWhenAllOfItIs)
{
    const struct {
        const char* text;
        std::optional<float> value;
    } cases[] = {{"12.5", 12.5f},
                 {" -2 ", -2.0f},
                 {"+.5", 0.5f},
                 {"1,234.5", 1234.5f},
                 {"1e3", 1000.0f},
                 {"2.5E-1", 0.25f},
                 {"3.", 3.0f},
                 {"", std::nullopt},
                 {" ", std::nullopt},
                 {"abc", std::nullopt},
                 {"12 acres", std::nullopt},
                 {"1e", std::nullopt},
                 {",5", std::nullopt},
                 {"-", std::nullopt},
                 {".", std::nullopt},
                 {"1.2.3", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(TypedNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(TypedValue("letters"), 0.0f);
    // What the grid writes reads back to the same text.
    EXPECT_EQ(FormatFixed(TypedValue(FormatFixed(0.1f, 4)), 4), "0.1000");
}

TEST(LandSegmentText, APastedFieldGivesTheNumberAtItsStart)
{
    const struct {
        const char* field;
        float value;
    } cases[] = {{"12 acres", 12.0f}, {"  1.5", 1.5f}, {"-3e2x", -300.0f}, {"1e+", 1.0f},
                 {"letters", 0.0f},   {"", 0.0f},      {"1,234", 1.0f},    {".25", 0.25f}};
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.field), c.value) << '"' << c.field << '"';
}

TEST(LandSegmentText, PasteTakesEveryLineEndAndAnUnterminatedLastLine)
{
    const struct {
        const char* text;
        Rows rows;
    } cases[] = {
        {"1.5\r\n2\r\n", {{"1.5"}, {"2"}}},
        {"1.5\n2\n", {{"1.5"}, {"2"}}},
        {"1.5\r2\r", {{"1.5"}, {"2"}}},
        {"1.5\r\n2", {{"1.5"}, {"2"}}},
        {"4", {{"4"}}},
        {"7\t8\r\n", {{"7", "8"}}},
        {"\r\n", {{""}}},
        {"", {}},
        {"1\r\n\r\n2", {{"1"}, {""}, {"2"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteRows(c.text), c.rows) << '"' << c.text << '"';
    EXPECT_EQ(CopyText({{"2.5000"}}), "2.5000\r\n");
    EXPECT_EQ(CopyText({{"a", "b"}, {"c", "d"}}), "a\tb\r\nc\td\r\n");
}

// A land-use grid of 11 pervious types and 1 impervious type.
class SubAreaGridTest : public ::testing::Test {
protected:
    SubAreaGridTest()
    {
        for (int i = 0; i < 11; ++i)
            perlnd[i] = "P" + std::to_string(i + 1);
        grid.SetLUNames(11, perlnd, 1, implnd);
        grid.SetArea(perv, imp);
    }
    void Type(const std::string& text)
    {
        for (char c : text)
            grid.TypeCharacter(std::string(1, c));
    }
    std::array<std::string, 11> perlnd;
    std::array<std::string, 1> implnd{"Impervious"};
    std::array<float, 11> perv{0, 2.5f, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    std::array<float, 1> imp{3};
    SubAreaGrid grid;
};

TEST_F(SubAreaGridTest, LaysOutPerviousThenImperviousRows)
{
    EXPECT_EQ(grid.Rows(), 13);
    EXPECT_EQ(grid.Name(12), "Impervious");
    EXPECT_TRUE(grid.ImperviousRow(12));
    EXPECT_FALSE(grid.ImperviousRow(11));
    EXPECT_EQ(grid.Header(1), "   Area (ac)");
    EXPECT_EQ(grid.Row(), 12);  // the last data row after SetArea
    EXPECT_EQ(grid.TotalText(), "6.5000");
    EXPECT_THROW(grid.SetLUNames(12, perlnd, 1, implnd), std::invalid_argument);
}

TEST_F(SubAreaGridTest, TypingAValueAndEnterTakesItBoldAndMovesDown)
{
    grid.SetCurrent(3, 1);
    Type("12.5");
    EXPECT_TRUE(grid.EditorOpen());
    EXPECT_EQ(grid.EditorText(), "12.5");
    grid.EditorKeyDown(GridKey::Enter);
    EXPECT_FALSE(grid.EditorOpen());
    EXPECT_EQ(grid.Text(3, 1), "12.5000");
    EXPECT_TRUE(grid.Bold(3, 1));
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.TotalText(), "19.0000");
}

TEST_F(SubAreaGridTest, EditingKeysOfTheGridAndTheEditor)
{
    // F2 keeps the cell's text, caret at its end; Escape drops what was typed.
    grid.SetCurrent(2, 1);
    grid.GridKeyDown(GridKey::F2);
    EXPECT_EQ(grid.EditorText(), "2.5000");
    EXPECT_EQ(grid.EditorCaret(), 6u);
    grid.SetEditorText("9");
    grid.EditorKeyDown(GridKey::Escape);
    EXPECT_FALSE(grid.EditorOpen());
    EXPECT_EQ(*grid.Value(2, 1), 2.5f);

    // Enter, Backspace and Escape on the grid: GridKeysOpenTheEditorWithABlank.

    // Enter on the last row takes the value and goes to row 1.
    grid.SetCurrent(12, 1);
    Type("5");
    grid.EditorKeyDown(GridKey::Enter);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(*grid.Value(12, 1), 5.0f);

    // Up on row 1 takes the value and stays.
    Type("x");
    grid.EditorKeyDown(GridKey::Up);
    EXPECT_FALSE(grid.EditorOpen());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Text(1, 1), "0.0000");

    // A tiny value shows as zero but bold; a negative one shows, not bold.
    Type("0.00001");
    grid.TakeEdit();
    EXPECT_EQ(grid.Text(1, 1), "0.0000");
    EXPECT_TRUE(grid.Bold(1, 1));
    grid.SetCurrent(4, 1);
    Type("-2");
    grid.TakeEdit();
    EXPECT_EQ(grid.Text(4, 1), "-2.0000");
    EXPECT_FALSE(grid.Bold(4, 1));
}

// Typed and pasted areas are kept as their cells show them; a loaded area keeps its
// bits; a tiny typed area shows 0.0000 in bold until the cell is written again.
TEST_F(SubAreaGridTest, TypedAndPastedAreasAreKeptAsShown)
{
    grid.SetCurrent(1, 1);
    Type("1.23456");
    grid.TakeEdit();
    EXPECT_EQ(grid.Text(1, 1), "1.2346");
    EXPECT_EQ(*grid.Value(1, 1), 1.2346f);
    grid.SetCurrent(5, 1);
    grid.PasteData("2.00004\r\n0.33333\r\n");
    EXPECT_EQ(*grid.Value(5, 1), 2.0f);
    EXPECT_EQ(*grid.Value(6, 1), 0.3333f);
    perv[6] = 1.0f / 3.0f;
    grid.SetArea(perv, imp);
    std::array<float, 11> back{};
    std::array<float, 1> backImp{};
    grid.GetArea(back, backImp);
    EXPECT_EQ(back[6], 1.0f / 3.0f);

    grid.SetCurrent(3, 1);
    Type("0.00001");
    grid.TakeEdit();
    EXPECT_EQ(*grid.Value(3, 1), 0.0f);
    EXPECT_TRUE(grid.Bold(3, 1));
    grid.GridKeyDown(GridKey::Delete);
    EXPECT_FALSE(grid.Bold(3, 1));
}

TEST_F(SubAreaGridTest, DeleteWithABlockSelectedZeroesOnlyTheCurrentCell)
{
    grid.SetCurrent(2, 1);
    grid.SetSelectionEnd(4, 1);
    grid.GridKeyDown(GridKey::Delete);
    EXPECT_EQ(grid.Text(2, 1), "0.0000");
    EXPECT_EQ(*grid.Value(4, 1), 1.0f);
    EXPECT_EQ(grid.TotalText(), "4.0000");
}

TEST_F(SubAreaGridTest, PasteFillsTheAreaColumnDownward)
{
    const struct {
        const char* text;
        int start;
        std::vector<float> rows3to5;
        int current;
    } cases[] = {
        {"1.5\r\n2\r\n", 3, {1.5f, 2.0f, 0.0f}, 4},
        {"1.5\n2", 3, {1.5f, 2.0f, 0.0f}, 4},
        {"7\t8\r\n", 3, {7.0f, 1.0f, 0.0f}, 3},
        {"4", 3, {4.0f, 1.0f, 0.0f}, 3},
        {"12 acres\rletters\r", 3, {12.0f, 0.0f, 0.0f}, 4},
        {"", 3, {0.0f, 1.0f, 0.0f}, 3},
    };
    for (const auto& c : cases) {
        grid.SetArea(perv, imp);
        grid.SetCurrent(c.start, 1);
        grid.PasteData(c.text);
        EXPECT_EQ((std::vector<float>{*grid.Value(3, 1), *grid.Value(4, 1), *grid.Value(5, 1)}), c.rows3to5)
            << '"' << c.text << '"';
        EXPECT_EQ(grid.Row(), c.current) << '"' << c.text << '"';
    }
    // More lines than rows: filled to the last row, the rest dropped.
    grid.SetCurrent(11, 1);
    grid.PasteData("1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(*grid.Value(11, 1), 1.0f);
    EXPECT_EQ(*grid.Value(12, 1), 2.0f);
    EXPECT_EQ(grid.Row(), 12);
    EXPECT_EQ(grid.TotalText(), "6.5000");
}

TEST_F(SubAreaGridTest, HiddenRowsTakeNoPastedValueAndCountInTheTotal)
{
    grid.HideZeroRows(true);
    for (int r : {1, 3, 5, 11})
        EXPECT_TRUE(grid.RowHidden(r)) << r;
    for (int r : {2, 4, 12})
        EXPECT_FALSE(grid.RowHidden(r)) << r;
    grid.SetCurrent(2, 1);
    grid.PasteData("8\r\n9\r\n");
    EXPECT_EQ(*grid.Value(2, 1), 8.0f);
    EXPECT_EQ(*grid.Value(3, 1), 0.0f);
    EXPECT_EQ(*grid.Value(4, 1), 9.0f);
    // The moves skip hidden rows.
    grid.GridKeyDown(GridKey::Down);
    EXPECT_EQ(grid.Row(), 12);
    grid.HideZeroRows(false);
    for (int r = 1; r < grid.Rows(); ++r)
        EXPECT_FALSE(grid.RowHidden(r)) << r;
    EXPECT_EQ(grid.TotalText(), "20.0000");
}

// With no edit open, Enter, Backspace and Escape open the editor holding one blank: taken
// (Enter), it writes 0 and moves down; dropped (Escape), the cell keeps its value.
TEST_F(SubAreaGridTest, GridKeysOpenTheEditorWithABlank)
{
    struct Case {
        const char* what;
        std::function<void(SubAreaGrid&)> open;
        GridKey then;
        float value;  // of row 2 after
        int row;      // current row after
    } cases[] = {
        {"Enter then Enter", [](SubAreaGrid& g) { g.GridKeyDown(GridKey::Enter); }, GridKey::Enter, 0.0f, 3},
        {"Escape then Escape", [](SubAreaGrid& g) { g.GridKeyDown(GridKey::Escape); }, GridKey::Escape, 2.5f, 2},
        {"Backspace then Enter", [](SubAreaGrid& g) { g.TypeCharacter("\b"); }, GridKey::Enter, 0.0f, 3},
        {"Enter's character then Escape", [](SubAreaGrid& g) { g.TypeCharacter("\r"); }, GridKey::Escape, 2.5f, 2},
        {"Escape's character then Enter", [](SubAreaGrid& g) { g.TypeCharacter("\x1b"); }, GridKey::Enter, 0.0f, 3},
    };
    for (const Case& c : cases) {
        grid.SetArea(perv, imp);
        grid.SetCurrent(2, 1);
        c.open(grid);
        ASSERT_TRUE(grid.EditorOpen()) << c.what;
        EXPECT_EQ(grid.EditorText(), " ") << c.what;
        EXPECT_EQ(*grid.Value(2, 1), 2.5f) << c.what;  // nothing taken yet
        grid.EditorKeyDown(c.then);
        EXPECT_FALSE(grid.EditorOpen()) << c.what;
        EXPECT_EQ(*grid.Value(2, 1), c.value) << c.what;
        EXPECT_EQ(grid.Row(), c.row) << c.what;
    }
    // Tab opens nothing.
    grid.TypeCharacter("\t");
    EXPECT_FALSE(grid.EditorOpen());
}

TEST_F(SubAreaGridTest, CopyGivesTheSelectedBlockInEitherDirection)
{
    grid.SetCurrent(2, 1);
    EXPECT_EQ(grid.CopyData(), "2.5000\r\n");
    grid.SetSelectionEnd(4, 1);
    EXPECT_EQ(grid.CopyData(), "2.5000\r\n0.0000\r\n1.0000\r\n");
    grid.SetCurrent(4, 1);
    grid.SetSelectionEnd(2, 1);
    EXPECT_EQ(grid.CopyData(), "2.5000\r\n0.0000\r\n1.0000\r\n");
    grid.HideZeroRows(true);
    EXPECT_EQ(grid.CopyData(), "2.5000\r\n1.0000\r\n");
}

TEST_F(SubAreaGridTest, TheTotalIsASinglePrecisionSumInRowOrder)
{
    std::array<float, 11> p{};
    p[0] = 1.0e8f;
    p[1] = 1.0f;
    p[2] = -1.0e8f;
    grid.SetArea(p, imp);
    // 1e8 + 1 is 1e8 in single precision; the 3 of the impervious row remains.
    EXPECT_EQ(grid.Total(), 3.0f);
    std::array<float, 11> back{};
    std::array<float, 1> backImp{};
    grid.GetArea(back, backImp);
    EXPECT_EQ(back, p);
}

TEST(HSPFDefaultTest, TrueOnlyWhenEveryValueEqualsItsDefault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<ValueAndDefault> cells;
        bool expected;
    } cases[] = {
        {{}, true},
        {{{1.5f, 1.5f}, {0.0f, -0.0f}}, true},
        {{{1.5f, 1.5f}, {0.062f, 0.0624f}}, false},
        {{{nan, nan}}, false},
        {{{2.0f, 1.0f}, {1.0f, 1.0f}}, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(HSPFDefault(cases[i].cells), cases[i].expected) << "case " << i;
}

class HSPFParmsGridTest : public ::testing::Test {
protected:
    HSPFParmsGridTest()
    {
        for (int i = 0; i < 100; ++i) {
            defaults.LZSN[i] = 4.5f;
            defaults.INFILT[i] = 0.0624f;  // more decimals than the grid shows
            defaults.AGWRC[i] = 0.996f;
            current = defaults;
        }
        for (int j = 0; j < 50; ++j) {
            implndDefaults.LSURi[j] = 400.0f;
            implndDefaults.RETSC[j] = 0.1f;
        }
        implnd = implndDefaults;
        grid.SetLUNames(11, names, 1, names);
        grid.SetParmsDefault(defaults, implndDefaults);
        grid.SetParms(current, implnd);
    }
    std::array<std::string, 11> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    PerlndValues defaults, current;
    ImplndValues implndDefaults, implnd;
    HSPFParmsGrid grid;
};

TEST_F(HSPFParmsGridTest, BlankCellsTakeNoValue)
{
    EXPECT_EQ(grid.Rows(), 13);
    EXPECT_EQ(grid.Text(1, 18), "");  // pervious RETSC
    EXPECT_EQ(grid.Text(12, 1), "");  // impervious LZSN
    EXPECT_EQ(grid.Text(12, 3), "400.000");
    EXPECT_EQ(grid.Text(12, 18), "0.100");
    for (int c = 1; c < grid.Cols(); ++c)
        EXPECT_EQ(grid.TakesValue(12, c), c == 3 || c == 4 || c == 14 || c == 18) << c;
    grid.SetCurrent(1, 18);
    grid.TypeCharacter("5");
    EXPECT_FALSE(grid.EditorOpen());
    grid.GridKeyDown(GridKey::F2);
    EXPECT_FALSE(grid.EditorOpen());
    grid.GridKeyDown(GridKey::Delete);
    grid.SetCelltoDefault();
    EXPECT_EQ(grid.Text(1, 18), "");
    EXPECT_EQ(grid.Header(6), "AGWRC (in/dy)");
    EXPECT_EQ(grid.Header(16), "IRC (in/dy)");
}

TEST_F(HSPFParmsGridTest, LoadedAndReadBackUnchangedEveryValueKeepsItsBits)
{
    EXPECT_EQ(grid.Text(1, 2), "0.062");
    EXPECT_FALSE(grid.Red(1, 2));
    PerlndValues back;
    back.LZSN[11] = 77.0f;  // beyond the types shown: untouched
    ImplndValues implndBack;
    EXPECT_TRUE(grid.GetParms(back, implndBack));
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(back.INFILT[i]), std::bit_cast<uint32_t>(0.0624f));
        EXPECT_EQ(back.AGWRC[i], 0.996f);
    }
    EXPECT_EQ(back.LZSN[11], 77.0f);
    EXPECT_EQ(implndBack.RETSC[0], 0.1f);
}

// The parameter grid opens the editor with a blank for Enter, Backspace and Escape alike;
// Escape drops it, Enter takes it as 0.
TEST_F(HSPFParmsGridTest, GridKeysOpenTheEditorWithABlank)
{
    grid.SetCurrent(1, 1);
    for (const char* key : {"\r", "\b", "\x1b"}) {
        grid.TypeCharacter(key);
        ASSERT_TRUE(grid.EditorOpen()) << int(key[0]);
        EXPECT_EQ(grid.EditorText(), " ");
        grid.EditorKeyDown(GridKey::Escape);
        EXPECT_EQ(grid.Text(1, 1), "4.500");
    }
    grid.GridKeyDown(GridKey::Escape);
    EXPECT_TRUE(grid.EditorOpen());
    grid.EditorKeyDown(GridKey::Enter);
    EXPECT_EQ(grid.Text(1, 1), "0.000");
    EXPECT_TRUE(grid.Red(1, 1));
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(HSPFParmsGridTest, AValueOffItsDefaultIsRedUntilTheDefaultComesBack)
{
    grid.SetCurrent(1, 1);
    grid.TypeCharacter("5");
    grid.EditorKeyDown(GridKey::Enter);
    EXPECT_TRUE(grid.Red(1, 1));
    EXPECT_EQ(grid.Row(), 2);
    PerlndValues back;
    ImplndValues implndBack;
    EXPECT_FALSE(grid.GetParms(back, implndBack));
    EXPECT_EQ(back.LZSN[0], 5.0f);

    // Typed back, the default is black again and every value at its default.
    grid.SetCurrent(1, 1);
    for (char c : std::string("4.5"))
        grid.TypeCharacter(std::string(1, c));
    grid.EditorKeyDown(GridKey::Right);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_FALSE(grid.Red(1, 1));
    EXPECT_TRUE(grid.GetParms(back, implndBack));

    // Delete writes 0 (red), the Default button brings back the default in full.
    grid.GridKeyDown(GridKey::Delete);
    EXPECT_EQ(grid.Text(1, 2), "0.000");
    EXPECT_TRUE(grid.Red(1, 2));
    grid.SetCelltoDefault();
    EXPECT_FALSE(grid.Red(1, 2));
    EXPECT_TRUE(grid.GetParms(back, implndBack));

    // The impervious RETSC is compared with its own default.
    grid.SetCurrent(12, 18);
    grid.TypeCharacter("1");
    grid.TakeEdit();
    EXPECT_TRUE(grid.Red(12, 18));
    EXPECT_FALSE(grid.GetParms(back, implndBack));
    EXPECT_EQ(implndBack.RETSC[0], 1.0f);
}

TEST(SwitchCodecTest, ShowsOnlyOneAndZeroAsOnAndOff)
{
    const struct {
        float value;
        SwitchShown shown;
        const char* symbol;
        float toggled;
    } cases[] = {{1.0f, SwitchShown::On, "\xc3\xbe", 0.0f},
                 {0.0f, SwitchShown::Off, "q", 1.0f},
                 {-0.0f, SwitchShown::Off, "q", 1.0f},
                 {0.5f, SwitchShown::Other, "", 0.0f},
                 {-1.0f, SwitchShown::Other, "", 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShowSwitch(c.value), c.shown) << c.value;
        EXPECT_EQ(SwitchSymbol(ShowSwitch(c.value)), c.symbol) << c.value;
        EXPECT_EQ(ToggledSwitch(c.value), c.toggled) << c.value;
    }
}

TEST(PerlndComponentsGridTest, ClicksToggleSwitchCellsOnly)
{
    PerlndComponentsGrid grid;
    EXPECT_EQ(grid.Rows(), 11);  // the placeholder rows
    std::array<std::string, 11> names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"};
    std::array<std::string, 1> imp{"Impervious"};
    grid.SetLUNames(11, names, 1, imp);
    std::array<PerlndComponentRow, 11> perv{};
    perv.fill({1.0f, 1.0f, 1.0f});
    perv[0] = {0.5f, -1.0f, 0.0f};
    std::array<float, 1> impSwitch{1.0f};
    grid.SetComponents(perv, impSwitch);
    EXPECT_EQ(grid.Rows(), 13);
    EXPECT_EQ(grid.Switch(12, 2), std::nullopt);

    grid.Click(12, 2);  // impervious Interflow: nothing
    grid.Click(12, 3);
    grid.Click(2, 0);  // a name: nothing
    grid.Click(0, 1);  // the header: nothing
    grid.Click(3, 2);
    grid.Click(3, 2);  // twice: back as it was
    grid.Click(12, 1);
    grid.Click(1, 3);

    std::array<PerlndComponentRow, 11> back{};
    std::array<float, 1> impBack{};
    grid.GetComponents(back, impBack);
    // The fractions nobody clicked are written back as they were.
    EXPECT_EQ(back[0], (PerlndComponentRow{0.5f, -1.0f, 1.0f}));
    for (int i = 1; i < 11; ++i)
        EXPECT_EQ(back[i], (PerlndComponentRow{1.0f, 1.0f, 1.0f})) << i;
    EXPECT_EQ(impBack[0], 0.0f);
    EXPECT_EQ(grid.Switch(12, 2), std::nullopt);
}

}  // namespace
}  // namespace rainmere::editors
