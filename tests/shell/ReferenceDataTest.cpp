// The reference databases that the build generates, read through the database layer
// as the program reads them.
#include "Calendar.h"
#include "Rainfall.h"

#include "shell/FlowStandardsFile.h"
#include "shell/ReferenceDatabase.h"
#include "shell/ScenarioSettings.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::shell;

namespace {

db::Database OpenGenerated(const char* name)
{
    return db::Database::Open(fs::current_path() / name, db::Mode::ReadOnly);
}

struct IndexRow {
    std::string table;
    double start = 0, end = 0;
    float p25 = 0, p6mo = 0;
    int compression = 0;
    double stepHours = 0;
};

std::map<long, IndexRow> ReadIndex(db::Database& database)
{
    std::map<long, IndexRow> rows;
    db::Recordset rs = database.OpenRecordset("IndexClimate");
    for (; !rs.Eof(); rs.MoveNext())
        rows[rs.Field("STANO").AsLong()] = {rs.Field("TSTableName").AsText(), rs.Field("DateStart").AsDate(),
                                            rs.Field("DateEnd").AsDate(),     rs.Field("P25yr24hr").AsSingle(),
                                            rs.Field("P6Mo24hr").AsSingle(),  rs.Field("Compression").AsInteger(),
                                            rs.Field("Timestep").AsDouble()};
    return rows;
}

// An independent 25-year, 24-hour depth: water-year maxima of every running 24-hour
// window of an hourly series (window counted in the water year of its first hour),
// Gumbel fit by moments.
double Gumbel25FromHourly(const std::vector<double>& hourly, long startDay)
{
    std::map<int, double> maxima;
    double window = 0;
    for (std::size_t i = 0; i < hourly.size(); ++i) {
        window += hourly[i];
        if (i >= 24)
            window -= hourly[i - 24];
        if (i >= 23) {
            const std::size_t first = i - 23;
            const refdata::CivilDate c = refdata::CivilFromSerial(startDay + static_cast<long>(first / 24));
            const int wy = c.month >= 10 ? c.year + 1 : c.year;
            maxima[wy] = std::max(maxima[wy], window);
        }
    }
    double sum = 0, sum2 = 0;
    for (auto& [y, v] : maxima)
        sum += v;
    const double n = static_cast<double>(maxima.size());
    const double mean = sum / n;
    for (auto& [y, v] : maxima)
        sum2 += (v - mean) * (v - mean);
    const double alpha = std::sqrt(sum2 / (n - 1)) * std::sqrt(6.0) / std::numbers::pi;
    return mean - 0.5772156649 * alpha - alpha * std::log(-std::log(1.0 - 1.0 / 25.0));
}

double ModelMeanAnnual(const std::string& model)
{
    std::ifstream in(std::string(RAINMERE_DATA_SOURCE_DIR) + "/climate/rainfall_models.txt");
    refdata::NsrpParameters p{};
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(model + "|", 0) != 0)
            continue;
        std::stringstream ss(line);
        std::string f[7];
        for (auto& x : f)
            std::getline(ss, x, '|');
        refdata::NsrpMonth& m = p[static_cast<std::size_t>(std::stoi(f[1]) - 1)];
        m = {std::stod(f[2]), std::stod(f[3]), std::stod(f[4]), std::stod(f[5]), std::stod(f[6])};
    }
    return refdata::NsrpMeanAnnualInches(p);
}

}  // namespace

TEST(GeneratedRegionDatabase, RowsThatOtherPartsName)
{
    db::Database database = OpenGenerated("ZunRegions.mdb");
    // The post-developed default climate region 42 and the default region 1 exist.
    std::vector<long> extended;
    for (db::Recordset rs = database.OpenRecordset("RegionExtended"); !rs.Eof(); rs.MoveNext())
        extended.push_back(rs.Field("RegionNo").AsLong());
    EXPECT_NE(std::find(extended.begin(), extended.end(), 42), extended.end());
    EXPECT_NE(std::find(extended.begin(), extended.end(), 1), extended.end());
    EXPECT_GE(extended.size(), 3u);

    // Station regions: one Elton and one Ashcombe name at the fifth character.
    std::vector<int> kinds;
    db::Recordset st = database.OpenRecordset("RegionClimate");
    st.SetIndex("PrimaryKey");
    for (; !st.Eof(); st.MoveNext())
        kinds.push_back(ClimateMapKindOf(st.Field("Index").AsText() + ". " + st.Field("RegionName").AsText()));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 1), kinds.end());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 2), kinds.end());

    // Every station's series table is a table of the file; one series is compressed.
    const auto index = ReadIndex(database);
    int compressed = 0;
    for (const auto& [stano, row] : index) {
        EXPECT_EQ(CheckedTableName(database, row.table, "series table"), row.table);
        compressed += row.compression == 2;
    }
    EXPECT_EQ(compressed, 1);

    // Two parameter regions, 11 pervious segments each, at least one impervious.
    db::Recordset regions = database.OpenRecordset("RegionHSPFParm");
    EXPECT_EQ(regions.RecordCount(), 2);
    for (; !regions.Eof(); regions.MoveNext()) {
        EXPECT_EQ(database.RowCount(regions.Field("PERLNDSetName").AsText()), 11);
        EXPECT_EQ(database.RowCount(regions.Field("PERLNDStateName").AsText()), 11);
        EXPECT_GE(database.RowCount(regions.Field("IMPLNDSetName").AsText()), 1);
    }
    EXPECT_GE(database.RowCount("BioretentionVADDefaultSoils"), 24);
    EXPECT_EQ(database.RowCount("StructureMinimumSizes"), 1);
    EXPECT_EQ(database.RowCount("Options"), 1);

    db::Database user = OpenGenerated("ZunUserData.mdb");
    EXPECT_TRUE(user.HasTable("RegionClimate"));
    EXPECT_FALSE(user.HasTable("RegionExtended"));
    for (const auto& [stano, row] : ReadIndex(user))
        EXPECT_TRUE(user.HasTable(row.table));
}

TEST(GeneratedRegionDatabase, EverySoilHoldsItsMoistureBetweenWiltingPointAndPorosity)
{
    // A soil cannot hold more water than its pore space, and its field capacity (the initial
    // moisture) is above its wilting point; the conductivity and the curve parameters are
    // positive.
    db::Database database = OpenGenerated("ZunRegions.mdb");
    int soils = 0;
    for (db::Recordset rs = database.OpenRecordset("BioretentionVADDefaultSoils"); !rs.Eof(); rs.MoveNext()) {
        ++soils;
        const std::string name = rs.Field("BioVADSoilNameDef").AsText();
        const float moisture = rs.Field("BioVADsoilMoistureDef").AsSingle();
        const float wilt = rs.Field("BioVADsoilWiltPointDef").AsSingle();
        const float porosity = rs.Field("BioVADsoilPorosityDef").AsSingle();
        EXPECT_GT(wilt, 0.0f) << name;
        EXPECT_LT(wilt, moisture) << name;
        EXPECT_LT(moisture, porosity) << name;
        EXPECT_LT(porosity, 1.0f) << name;
        EXPECT_GT(rs.Field("BioVADsoilKsatDef").AsSingle(), 0.0f) << name;
        EXPECT_GT(rs.Field("BioVADsoilVGnDef").AsSingle(), 1.0f) << name;
        EXPECT_GT(rs.Field("BioVADsoilAlphaDef").AsSingle(), 0.0f) << name;
    }
    EXPECT_EQ(soils, 24);
}

TEST(GeneratedRegionDatabase, HourlyStationSeriesMatchesItsIndexRow)
{
    db::Database database = OpenGenerated("ZunRegions.mdb");
    const IndexRow row = ReadIndex(database).at(3012);  // the Ashcombe station
    EXPECT_EQ(row.compression, 1);
    EXPECT_EQ(row.stepHours, 1.0);
    EXPECT_EQ(row.start, refdata::DaySerial(1948, 10, 1));
    EXPECT_EQ(row.end, refdata::DaySerial(2009, 10, 1));

    db::Recordset rs = database.OpenRecordset(row.table);
    rs.SetIndex("DateTime");
    std::vector<double> hourly;
    double previous = -1;
    for (; !rs.Eof(); rs.MoveNext()) {
        const double t = rs.Field("DateTime").AsDate();
        if (previous >= 0) {
            ASSERT_NEAR((t - previous) * 24.0, 1.0, 1e-6);
        }
        previous = t;
        hourly.push_back(rs.Field("Precip").AsSingle());
    }
    // One record per hour from the first to the last time, the last one closing the record.
    ASSERT_EQ(hourly.size(), static_cast<std::size_t>((row.end - row.start) * 24.0 + 1.0));
    EXPECT_EQ(previous, row.end);
    EXPECT_EQ(hourly.back(), 0.0);
    hourly.pop_back();

    // Every water year has rain; the mean annual total is that of the rainfall model.
    std::map<int, double> annual;
    for (std::size_t i = 0; i < hourly.size(); ++i)
        annual[refdata::WaterYear(static_cast<long>(row.start) + static_cast<long>(i / 24))] += hourly[i];
    EXPECT_EQ(annual.size(), 61u);
    double total = 0;
    for (const auto& [wy, v] : annual) {
        EXPECT_GT(v, 10.0) << wy;
        total += v;
    }
    EXPECT_NEAR(total / 61.0, ModelMeanAnnual("ashcombe"), 0.06 * ModelMeanAnnual("ashcombe"));

    // The station's 25-year, 24-hour depth is that of its own series.
    EXPECT_NEAR(Gumbel25FromHourly(hourly, static_cast<long>(row.start)), row.p25, 2e-3 * row.p25);
    EXPECT_GT(row.p6mo, 0.0f);
    EXPECT_LT(row.p6mo, row.p25);
}

TEST(GeneratedRegionDatabase, EltonSeriesIsStoredInUnitsOfItsOwn25YearDepth)
{
    db::Database database = OpenGenerated("ZunRegions.mdb");
    const IndexRow row = ReadIndex(database).at(3011);
    std::vector<double> stored;
    for (db::Recordset rs = database.OpenRecordset(row.table); !rs.Eof(); rs.MoveNext())
        stored.push_back(rs.Field("Precip").AsSingle());
    stored.pop_back();
    // Multiplied by P25yr24hr (the scale factor of an Elton station) it is the series in inches.
    EXPECT_NEAR(Gumbel25FromHourly(stored, static_cast<long>(row.start)), 1.0, 2e-3);
}

TEST(GeneratedRegionDatabase, CompressedSeriesRecordsCarryTheirLength)
{
    db::Database database = OpenGenerated("ZunRegions.mdb");
    const IndexRow row = ReadIndex(database).at(3013);
    EXPECT_EQ(row.compression, 2);
    db::Recordset rs = database.OpenRecordset(row.table);
    rs.SetIndex("DateTime");
    double previousEnd = row.start;
    long minutes = 0;
    std::size_t records = 0;
    double total = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++records) {
        const double end = rs.Field("DateTime").AsDate();
        const long ts = rs.Field("TS").AsLong();
        ASSERT_EQ(ts % 60, 0);
        ASSERT_LE(ts, 1440);
        // DateTime is the end of the record: the records follow one another without gaps.
        ASSERT_NEAR((end - previousEnd) * 1440.0, static_cast<double>(ts), 1e-3);
        previousEnd = end;
        minutes += ts;
        total += rs.Field("Precip").AsSingle();
    }
    EXPECT_EQ(minutes, static_cast<long>((row.end - row.start) * 1440.0));
    EXPECT_LT(records, static_cast<std::size_t>(minutes / 60 / 5));  // dry spells and steady rain merged
    EXPECT_NEAR(total / 61.0, ModelMeanAnnual("brackwater"), 0.06 * ModelMeanAnnual("brackwater"));
}

TEST(ReferenceDatabase, TableNamesFromDataMustBeTablesOfThatFile)
{
    db::Database database = OpenGenerated("ZunRegions.mdb");
    for (const std::string bad : {"NoSuchTable", "IndexClimate; DROP TABLE Options", "Region\"Extended", ""}) {
        try {
            CheckedTableName(database, bad, "PERLND parameter table");
            ADD_FAILURE() << bad;
        } catch (const ReferenceDataError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("ZunRegions.mdb"), std::string::npos);
            EXPECT_NE(m.find(bad), std::string::npos);
        }
    }
    EXPECT_THROW(OpenCheckedTable(database, "Options", {"KSatFlag", "NoSuchField"}), ReferenceDataError);

    ProjectSettings missing;
    missing.ProgramFolder = (fs::path(testing::TempDir()) / "shell_no_such_folder").string() + "/";
    try {
        OpenReference(missing, ReferenceDb::Regions);
        ADD_FAILURE();
    } catch (const ReferenceDataError& e) {
        EXPECT_NE(std::string(e.what()).find("ZunRegions.mdb"), std::string::npos);
    }
}

TEST(GeneratedFlowStandards, ShippedFileReadsAsThreeAndTwoStandards)
{
    const FlowStandardsRead r = ReadFlowStandardsFile(fs::current_path() / FlowStandardsFileName);
    ASSERT_EQ(r.status, FlowStandardsRead::Status::Ok) << r.lastLine;
    EXPECT_EQ(r.flow[0].QuantileIndex, 2);
    EXPECT_FLOAT_EQ(r.flow[0].Fraction, 0.5f);
    EXPECT_EQ(r.flow[2].QuantileIndex, 6);
    EXPECT_FLOAT_EQ(r.lid[0].Fraction, 0.08f);
    EXPECT_FLOAT_EQ(r.lid[1].Fraction, 0.5f);
    for (const auto& s : r.flow)
        EXPECT_FALSE(s.Name.empty());
    for (const auto& s : r.lid)
        EXPECT_FALSE(s.Name.empty());
}
