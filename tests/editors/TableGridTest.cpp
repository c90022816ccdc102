// The editable table's rules on the four tables: typing with the order and first-row
// rules, Delete, Copy, Paste (line ends, separators, edges, row 1), Set and Get.

#include "editors/TableGrid.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rainmere::editors {
namespace {

// The column texts of a row.
std::vector<std::string> Row(const TableGrid& g, int r)
{
    std::vector<std::string> texts;
    for (int c = 1; c <= g.Columns(); ++c)
        texts.push_back(g.Text(r, c));
    return texts;
}

TEST(TableGrid, TypingKeepsColumnsNonDecreasing)
{
    TableGrid bw(BWTableSpec());
    EXPECT_EQ(Row(bw, 1), (std::vector<std::string>{"", ""}));
    bw.Commit(1, 1, "9");
    bw.Commit(2, 1, "9.75");
    bw.Commit(3, 1, "10");
    EXPECT_EQ(bw.Text(3, 1), "10.00");
    bw.Commit(4, 1, "9.5");  // below the row above
    EXPECT_EQ(bw.Text(4, 1), "");
    bw.Commit(4, 1, "10");  // equal passes
    EXPECT_EQ(bw.Text(4, 1), "10.00");
    bw.Commit(6, 1, "20");  // the cell above is empty
    EXPECT_EQ(bw.Text(6, 1), "");
    bw.Commit(5, 1, " ");  // Enter twice: a blank commits 0, below 10
    EXPECT_EQ(bw.Text(5, 1), "");
    bw.Commit(1, 2, "-1");  // row 1 compares with the header, read as 0
    EXPECT_EQ(bw.Text(1, 2), "");
}

// A typed value is compared with the cell above as it shows, not with the value the host
// set behind it: what the user sees is what the order is judged on.
TEST(TableGrid, TypingComparesWithTheCellAboveAsShown)
{
    struct Case {
        const TableLayout& layout;
        float set;          // row 1 of column 1, set by the host
        const char* shown;  // how row 1 shows it
        const char* typed;  // typed into row 2
        const char* row2;   // what row 2 shows then
    } cases[] = {
        {BWTableSpec(), 0.0004f, "0.00", "0", "0.00"},
        {SplitterSpec(), 0.0004f, "0.000", "0", "0.000"},
        {RouteTableSpec(), 0.004f, "0.00", "0", "0.00"},
        {BWTableSpec(), 1.2549f, "1.25", "1.25", "1.25"},
        {UserVolumeSpec(), 8.004f, "8.00", "8", "8.00"},
        {BWTableSpec(), 1.2549f, "1.25", "1.24", ""},  // below what row 1 shows
    };
    for (const Case& c : cases) {
        TableGrid grid(c.layout);
        int32_t n = 1;
        const std::array<float, 1> value{c.set};
        const std::vector<std::span<const float>> columns(static_cast<std::size_t>(grid.Columns()), value);
        grid.Set(n, columns);
        ASSERT_EQ(grid.Text(1, 1), c.shown) << c.layout.name;
        grid.Commit(2, 1, c.typed);
        EXPECT_EQ(grid.Text(2, 1), c.row2) << c.layout.name << " " << c.typed;
    }
}

TEST(TableGrid, FirstRowRulesWhenTyped)
{
    TableGrid route(RouteTableSpec());
    route.Commit(1, 3, "2");
    EXPECT_EQ(route.Text(1, 3), "0.0000");
    route.Commit(1, 1, "-1");
    EXPECT_EQ(route.Text(1, 1), "");
    route.Commit(1, 2, "3");
    EXPECT_EQ(route.Text(1, 2), "3.000");

    TableGrid splitter(SplitterSpec());
    EXPECT_EQ(Row(splitter, 1), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    for (const char* typed : {"5", "-2", "0"}) {
        splitter.Commit(1, 2, typed);
        EXPECT_EQ(splitter.Text(1, 2), "0.000") << typed;
    }

    TableGrid volume(UserVolumeSpec());
    volume.Commit(1, 3, "150");
    EXPECT_EQ(volume.Text(1, 3), "0.0");
    volume.Commit(2, 3, "150");
    EXPECT_EQ(volume.Text(2, 3), "150.0");  // typed: one decimal
    int32_t n = 2;
    const std::array<float, 2> stage{1, 2}, area{0, 10}, vol{0, 150};
    const std::array<std::span<const float>, 3> columns{stage, area, vol};
    volume.Set(n, columns);
    EXPECT_EQ(volume.Text(2, 3), "150.00");  // set: two
}

TEST(TableGrid, Delete)
{
    TableGrid route(RouteTableSpec());
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 5; ++c)
            route.Commit(r, c, std::to_string(r));
    route.Delete(5, 2, 6, 2);  // the end of the table: emptied
    EXPECT_EQ(route.Text(5, 2), "");
    EXPECT_EQ(route.Text(6, 2), "");
    route.Delete(3, 2, 3, 2);  // values below: zero
    EXPECT_EQ(route.Text(3, 2), "0.000");
    TableGrid route2(RouteTableSpec());
    route2.Delete(1, 1, 1, 2);  // row 1 of the rating table is zeroed, row 2 empty or not
    EXPECT_EQ(route2.Text(1, 1), "0.00");
    EXPECT_EQ(route2.Text(1, 2), "0.000");
    // A block dragged upward from the current cell deletes nothing.
    route.Delete(4, 2, 2, 2);
    EXPECT_EQ(route.Text(4, 2), "4.000");
    // The last row of the grid is always emptied.
    TableGrid bw(BWTableSpec());
    bw.Paste("1\r\n", 50, 1);
    bw.Delete(50, 1, 50, 1);
    EXPECT_EQ(bw.Text(50, 1), "");
}

TEST(TableGrid, CopyGivesTabsAndLineEnds)
{
    TableGrid bw(BWTableSpec());
    bw.Paste("1\t2\r\n3\t4\r\n", 1, 1);
    EXPECT_EQ(bw.Copy(1, 1, 2, 2), "1.00\t2.000\r\n3.00\t4.000\r\n");
    EXPECT_EQ(bw.Copy(2, 1, 1, 1), "\r\n");  // dragged upward
    EXPECT_EQ(bw.Copy(3, 1, 3, 2), "\t\r\n");
}

TEST(TableGrid, Paste)
{
    TableGrid bw(BWTableSpec());
    bw.Paste("1.5\t2\r\n3\t4\r\n", 2, 1);
    EXPECT_EQ(Row(bw, 2), (std::vector<std::string>{"1.50", "2.000"}));
    EXPECT_EQ(Row(bw, 3), (std::vector<std::string>{"3.00", "4.000"}));

    // LF alone and CR alone end rows just as well.
    for (const char* text : {"5\t6\n7\t8\n", "5\t6\r7\t8\r"}) {
        TableGrid g(BWTableSpec());
        g.Paste(text, 1, 1);
        EXPECT_EQ(Row(g, 1), (std::vector<std::string>{"5.00", "6.000"})) << text;
        EXPECT_EQ(Row(g, 2), (std::vector<std::string>{"7.00", "8.000"})) << text;
        EXPECT_EQ(g.Text(3, 1), "") << text;
    }

    // A comma is part of its cell: a spreadsheet's "1,234.5" stays in one column (read by
    // the number rule as its leading number) and the next field keeps its own column.
    TableGrid commas(BWTableSpec());
    commas.Paste("1,234.5\t2\r\n3\t4,5\r\n", 1, 1);
    EXPECT_EQ(Row(commas, 1), (std::vector<std::string>{"1.00", "2.000"}));
    EXPECT_EQ(Row(commas, 2), (std::vector<std::string>{"3.00", "4.000"}));
    commas.Paste("5,6", 3, 1);  // no delimiter: one field
    EXPECT_EQ(Row(commas, 3), (std::vector<std::string>{"5.00", ""}));

    TableGrid edges(BWTableSpec());
    edges.Paste("1\t2\t3\r\n", 1, 1);  // the third column is dropped
    EXPECT_EQ(Row(edges, 1), (std::vector<std::string>{"1.00", "2.000"}));
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += std::to_string(i) + "\r\n";
    edges.Paste(ten, 45, 1);  // rows 45 to 50, the rest dropped
    EXPECT_EQ(edges.Text(50, 1), "5.00");

    TableGrid single(BWTableSpec());
    single.Paste("7.25", 1, 1);
    EXPECT_EQ(single.Text(1, 1), "7.25");
    single.Paste("1\t2", 2, 1);  // after the last delimiter nothing is stored
    EXPECT_EQ(Row(single, 2), (std::vector<std::string>{"1.00", ""}));
    single.Paste("\t\r\n", 3, 1);  // empty fields store zero
    EXPECT_EQ(Row(single, 3), (std::vector<std::string>{"0.00", "0.000"}));
}

// A row pasted into row 1 stores the columns of each table's first-row rule as zero.
TEST(TableGrid, PasteIntoRowOneZeroesTheFirstRowColumns)
{
    struct Case {
        const TableLayout& layout;
        const char* text;
        std::vector<std::string> row1;
    } cases[] = {
        // The rating table keeps only the stage and the infiltration discharge.
        {RouteTableSpec(), "100\t2\t3\t4\t0.5\r\n", {"100.00", "0.000", "0.0000", "0.000", "0.5000"}},
        {SplitterSpec(), "5\t5\t5\r\n", {"0.000", "0.000", "0.000"}},
        {UserVolumeSpec(), "1\t2\t3\r\n", {"1.00", "2.0", "0.0"}},
        {BWTableSpec(), "1\t2\r\n", {"1.00", "2.000"}},
    };
    for (const Case& c : cases) {
        TableGrid grid(c.layout);
        grid.Paste(c.text, 1, 1);
        EXPECT_EQ(Row(grid, 1), c.row1) << c.layout.name;
    }
}

// Typed and pasted values are kept as their cells show them; values set by the host keep
// their bits (SetAndGet).
TEST(TableGrid, TypedAndPastedValuesAreKeptAsShown)
{
    TableGrid bw(BWTableSpec());
    bw.Commit(1, 1, "1.2345");
    EXPECT_EQ(bw.Text(1, 1), "1.23");
    EXPECT_EQ(bw.Number(1, 1), 1.23f);
    // Compared with the row above as kept: 1.234 shows 1.23, not below 1.23.
    bw.Commit(2, 1, "1.234");
    EXPECT_EQ(bw.Text(2, 1), "1.23");
    bw.Paste("2.00049\t0.12345\r\n", 3, 1);
    EXPECT_EQ(bw.Number(3, 1), 2.0f);
    EXPECT_EQ(bw.Number(3, 2), 0.123f);
    std::vector<float> stage(3), q(3);
    const std::array<std::span<float>, 2> out{stage, q};
    EXPECT_EQ(bw.Get(out), 3);
    EXPECT_EQ(stage, (std::vector<float>{1.23f, 1.23f, 2.0f}));
}

TEST(TableGrid, SetAndGet)
{
    TableGrid route(RouteTableSpec());
    std::array<float, 1> none{};
    std::array<std::span<float>, 5> out{none, none, none, none, none};
    none[0] = 9;
    EXPECT_EQ(route.Get(out), 1);  // row 1 always counts
    EXPECT_EQ(none[0], 0.0f);
    TableGrid bw(BWTableSpec());
    EXPECT_EQ(bw.RowCount(), 0);

    std::vector<float> stage(120), q(120);
    for (int i = 0; i < 120; ++i) {
        stage[static_cast<std::size_t>(i)] = 100.0f + static_cast<float>(i) / 3.0f;
        q[static_cast<std::size_t>(i)] = static_cast<float>(i) * 0.1f;
    }
    const std::array<std::span<const float>, 5> in{stage, q, q, q, q};
    int32_t n = 120;
    route.Set(n, in);
    EXPECT_EQ(n, 100);
    std::vector<float> s2(100), q2(100), v2(100), d2(100), i2(100);
    const std::array<std::span<float>, 5> back{s2, q2, v2, d2, i2};
    EXPECT_EQ(route.Get(back), 100);
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(s2[i], stage[i]);  // full precision behind "0.00"
        EXPECT_EQ(q2[i], q[i]);
    }

    // A gap: rows 1 to 5 and 7 filled; the count reaches row 7 and row 6 reads as zeros.
    TableGrid volume(UserVolumeSpec());
    for (int r : {1, 2, 3, 4, 5})
        volume.Paste(std::to_string(r) + "\t" + std::to_string(r) + "\t" + std::to_string(r) + "\r\n", r, 1);
    volume.Paste("7\t7\t7\r\n", 7, 1);
    EXPECT_EQ(volume.RowCount(), 7);
    std::vector<float> a(100, -1), b(100, -1), c(100, -1);
    const std::array<std::span<float>, 3> cols{a, b, c};
    EXPECT_EQ(volume.Get(cols), 7);
    EXPECT_EQ(a[5], 0.0f);
    EXPECT_EQ(a[6], 7.0f);
    EXPECT_EQ(a[7], -1.0f);
}

}  // namespace
}  // namespace rainmere::editors
