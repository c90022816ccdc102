// Gridload: the lookup on a grid worked by hand, its codes, the grid file, the call
// through LIB/ as the program binds it, and the shipped grid against the stations.
#include "Gridload.h"
#include "Geography.h"
#include "GridloadFace.h"

#include "platform/db/Database.h"
#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::gridload;

namespace {

// Two rows by three columns of 1-degree cells from 40 N, 90 W; the middle cell of the
// northern row holds no data.
PrecipGrid HandGrid()
{
    PrecipGrid g;
    g.rows = 2;
    g.cols = 3;
    g.lat0 = 40;
    g.long0 = 90;
    g.cellDeg = 1;
    const float nan = std::nanf("");
    g.meanAnnual = {10, 20, 30, 40, nan, 60};
    g.p25yr24hr = {1, 2, 3, 4, nan, 6};
    return g;
}

TEST(Gridload, InterpolatesBetweenCellCentres)
{
    const PrecipGrid g = HandGrid();
    struct Case {
        double lat, lon;
        float map;
    };
    // Cell centres are at 40.5 / 41.5 N and 90.5 / 91.5 / 92.5 W.
    for (const Case& c : {Case{40.5, 90.5, 10}, Case{40.5, 91.0, 15}, Case{40.5, 91.5, 20},
                          // Beside the empty cell, which is left out: weights 0.3, 0.3 and 0.2 of
                          // 10, 20 and 40 over 0.8.
                          Case{40.9, 91.0, (3 + 6 + 8) / 0.8f},
                          // Beyond the outer centres the edge cells hold: the corner cell's value.
                          Case{40.0, 90.0, 10}, Case{42.0, 93.0, 60}}) {
        const Lookup l = LookupPrecip(g, OptionMeanAnnual, c.lat, c.lon);
        EXPECT_EQ(l.code, GridOk) << c.lat << " " << c.lon;
        EXPECT_NEAR(l.value, c.map, 1e-5) << c.lat << " " << c.lon;
    }
    EXPECT_NEAR(LookupPrecip(g, Option25yr24hr, 40.5, 91.0).value, 1.5f, 1e-6);
}

TEST(Gridload, CodesForABadOptionASiteOutsideAndACellWithoutData)
{
    const PrecipGrid g = HandGrid();
    struct Case {
        std::int32_t option;
        double lat, lon;
        std::int32_t code;
    };
    for (const Case& c : {Case{2, 40.5, 90.5, GridInvalidOption}, Case{-1, 40.5, 90.5, GridInvalidOption},
                          Case{0, 39.99, 90.5, GridOutOfBounds}, Case{1, 42.01, 90.5, GridOutOfBounds},
                          Case{0, 40.5, 89.9, GridOutOfBounds}, Case{0, 40.5, 93.1, GridOutOfBounds},
                          Case{0, std::nan(""), 90.5, GridOutOfBounds}, Case{1, 41.7, 91.4, GridNoData}})
        EXPECT_EQ(LookupPrecip(g, c.option, c.lat, c.lon).code, c.code) << c.option << " " << c.lat << " " << c.lon;
}

TEST(Gridload, FileKeepsTheGridAndADamagedFileIsRefused)
{
    const fs::path file = fs::path(testing::TempDir()) / "hand.grd";
    WriteGridFile(HandGrid(), file);
    const PrecipGrid back = ReadGridFile(file);
    EXPECT_EQ(back.rows, 2);
    EXPECT_EQ(back.cols, 3);
    EXPECT_EQ(back.meanAnnual[5], 60.0f);
    EXPECT_TRUE(std::isnan(back.p25yr24hr[4]));

    fs::resize_file(file, fs::file_size(file) - 4);
    EXPECT_THROW(ReadGridFile(file), std::runtime_error);
    std::ofstream(file, std::ios::binary) << "not a grid at all, but long enough to hold a header";
    EXPECT_THROW(ReadGridFile(file), std::runtime_error);
    EXPECT_THROW(ReadGridFile(fs::path(testing::TempDir()) / "none.grd"), std::runtime_error);
}

// The shipped grid through the library, as the program calls it.
TEST(Gridload, FaceLooksUpTheShippedGrid)
{
    auto* gridload = libbind::Bind<GridloadFunction>("Gridload", "Gridload");
    auto call = [gridload](std::int32_t option, float lat, float lon, float& value) {
        std::int32_t code = -7;
        gridload(&option, &lat, &lon, &value, &code);
        return code;
    };
    float value = -1;
    // The new-project location is the lowland station's.
    EXPECT_EQ(call(0, 41.5f, 93.6f, value), GridOk);
    EXPECT_GT(value, 30.0f);
    EXPECT_LT(value, 45.0f);
    value = -1;
    EXPECT_EQ(call(1, 50.0f, 93.6f, value), GridOutOfBounds);
    EXPECT_EQ(call(1, 41.5f, -93.6f, value), GridOutOfBounds);
    EXPECT_EQ(call(3, 41.5f, 93.6f, value), GridInvalidOption);
    EXPECT_EQ(value, -1.0f);                              // untouched on failure
    EXPECT_EQ(call(1, 42.1f, 91.6f, value), GridNoData);  // the lake
}

// At every station the grid gives the station's own values within 10 %: the 25-year,
// 24-hour depth of IndexClimate, and the mean annual precipitation of its series (the
// hourly stations; the 15-minute ones would take seconds to sum here).
TEST(Gridload, GridAgreesWithTheStationsAtTheirLocations)
{
    const gridgen::Geography geo = gridgen::ReadGeography(fs::path(RAINMERE_DATA_SOURCE_DIR) / "grid/geography.txt");
    const PrecipGrid grid = ReadGridFile(libbind::LibraryFolder() / GridFileName);
    db::Database database = db::Database::Open(libbind::ProgramFolder() / "ZunRegions.mdb", db::Mode::ReadOnly);
    struct Index {
        std::string table;
        double years = 0;
        float p25 = 0;
    };
    std::map<long, Index> index;
    for (db::Recordset rs = database.OpenRecordset("IndexClimate"); !rs.Eof(); rs.MoveNext())
        index[rs.Field("STANO").AsLong()] = {rs.Field("TSTableName").AsText(),
                                             (rs.Field("DateEnd").AsDouble() - rs.Field("DateStart").AsDouble()) /
                                                 365.25,
                                             rs.Field("P25yr24hr").AsSingle()};
    ASSERT_EQ(geo.stations.size(), 6u);
    for (const gridgen::LocatedStation& s : geo.stations) {
        ASSERT_TRUE(index.count(s.stano)) << s.stano;
        const Index& i = index[s.stano];
        const Lookup p25 = LookupPrecip(grid, Option25yr24hr, s.at.lat, s.at.lon);
        ASSERT_EQ(p25.code, GridOk) << s.stano;
        EXPECT_NEAR(p25.value, i.p25, 0.10 * i.p25) << s.stano;
        if (s.stano < 3000)
            continue;
        double total = 0;
        db::Recordset rs = database.OpenRecordset(i.table);
        const int precip = rs.FieldIndex("Precip");
        for (; !rs.Eof(); rs.MoveNext())
            total += rs.Field(precip).AsSingle();
        if (s.stano == 3011)
            total *= i.p25;  // stored in units of its own 25-year, 24-hour depth
        const double meanAnnual = total / i.years;
        const Lookup map = LookupPrecip(grid, OptionMeanAnnual, s.at.lat, s.at.lon);
        ASSERT_EQ(map.code, GridOk) << s.stano;
        EXPECT_NEAR(map.value, meanAnnual, 0.10 * meanAnnual) << s.stano;
    }
}

}  // namespace
