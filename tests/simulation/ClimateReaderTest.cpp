// The climate cursor read in parts side by side gives the rows of the streamed read, in the
// same order (the DateTime index's, not the order rows were added), rows before and after
// the split period included; a row a part cannot read fails only when the walk reaches it.
#include "simulation/ClimateReader.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/tasks/TaskPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace rainmere::simulation {
namespace {

namespace fs = std::filesystem;

// A precipitation table of rows (OLE date, depth; a negative depth is stored as Null), added
// in the order given, with its DateTime index.
fs::path WriteTable(const std::string& name, const std::vector<std::pair<double, float>>& rows, bool withIndex = true)
{
    const fs::path file = fs::path(::testing::TempDir()) / (name + ".mdb");
    fs::remove(file);
    db::Database database = db::Database::Create(file);
    db::TableDef def;
    def.name = "PrecipT";
    def.Add(db::Field{"DateTime", db::Type::Date, 0, true});
    def.Add(db::Field{"Precip", db::Type::Single});
    database.CreateTable(def);
    {
        db::Transaction tx(database);
        db::Appender app = database.OpenAppender("PrecipT", {"DateTime", "Precip"});
        for (const auto& [date, depth] : rows) {
            app.SetDouble(0, date);
            if (depth < 0)
                app.SetNull(1);
            else
                app.SetSingle(1, depth);
            app.Append();
        }
        tx.Commit();
    }
    if (withIndex)
        database.CreateIndex("PrecipT", db::Index{"DateTime", {"DateTime"}, true, true});
    return file;
}

std::vector<std::pair<RunMinute, float>> Walk(ClimateCursor& cursor)
{
    std::vector<std::pair<RunMinute, float>> rows;
    for (; !cursor.Eof(); cursor.MoveNext())
        rows.emplace_back(cursor.Minute(), cursor.Value());
    return rows;
}

TEST(ClimateReader, PartsGiveTheStreamedRowsInIndexOrder)
{
    // Days 100 to 399 a quarter day apart, added from the last to the first, with rows well
    // before and after the period the parts split (days 150 to 350).
    std::vector<std::pair<double, float>> rows;
    for (int k = 1199; k >= 0; --k)
        rows.emplace_back(100.0 + k * 0.25, 0.01f * static_cast<float>(k % 37));
    const fs::path file = WriteTable("climate-parts", rows);
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);

    ClimateCursor streamed(database, "PrecipT", "Precip", false);
    const auto expected = Walk(streamed);
    ASSERT_EQ(expected.size(), rows.size());
    EXPECT_EQ(expected.front().first, 100 * MinutesPerDay);
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_LT(expected[i - 1].first, expected[i].first);

    for (const unsigned threads : {1u, 3u}) {
        tasks::TaskPool pool(threads);
        for (const int parts : {1, 2, 5}) {
            ClimateCursor whole(database, file, "PrecipT", "Precip", false, 150.0, 350.0, pool, parts);
            EXPECT_EQ(Walk(whole), expected) << parts << " parts on " << threads << " threads";
        }
    }
}

// The streamed cursor reads a table added in time order in the order rows were added, and
// one that is not through its index: both walk in time order, every row once.
TEST(ClimateReader, TheStreamedWalkIsInTimeOrderHoweverTheRowsWereAdded)
{
    std::vector<std::pair<double, float>> inOrder;
    for (int k = 0; k < 20000; ++k)
        inOrder.emplace_back(100.0 + k / 96.0, 0.01f * static_cast<float>(k % 41));
    std::vector<std::pair<double, float>> oneLate = inOrder;  // the row of k = 15000 added last
    std::rotate(oneLate.begin() + 15000, oneLate.begin() + 15001, oneLate.end());
    std::vector<std::pair<RunMinute, float>> expected;
    for (const auto& [date, depth] : inOrder)
        expected.emplace_back(static_cast<RunMinute>(std::llround(date * MinutesPerDay)), depth);

    for (const auto& [name, rows] : {std::pair{"climate-in-order", inOrder}, std::pair{"climate-one-late", oneLate}}) {
        const fs::path file = WriteTable(name, rows);
        db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
        ClimateCursor cursor(database, "PrecipT", "Precip", false);
        EXPECT_EQ(Walk(cursor), expected) << name;
    }

    // A table without its "DateTime" index is refused, also when its rows are in time order.
    const fs::path file = WriteTable("climate-no-index", inOrder, false);
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    EXPECT_THROW(ClimateCursor(database, "PrecipT", "Precip", false), db::DbError);
}

TEST(ClimateReader, ARowAPartCannotReadFailsWhereTheWalkReachesIt)
{
    std::vector<std::pair<double, float>> rows;
    for (int k = 0; k < 400; ++k)
        rows.emplace_back(100.0 + k * 0.25, k == 300 ? -1.0f : 0.5f);  // the 301st row holds no depth
    const fs::path file = WriteTable("climate-bad-row", rows);
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    tasks::TaskPool pool(2);
    ClimateCursor whole(database, file, "PrecipT", "Precip", false, 100.0, 200.0, pool, 4);
    int read = 0;
    try {
        for (; !whole.Eof(); whole.MoveNext())
            ++read;
        ADD_FAILURE() << "the row without a depth was walked past";
    } catch (const db::DbError&) {
    }
    EXPECT_EQ(read, 300);

    // A table the run cannot use is refused as the streamed read refuses it.
    EXPECT_THROW(ClimateCursor(database, file, "Missing", "Precip", false, 100.0, 200.0, pool, 2), std::exception);
}

}  // namespace
}  // namespace rainmere::simulation
