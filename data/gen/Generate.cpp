// Builds the reference files of the program folder from the text sources under data/:
// the region database "ZunRegions.mdb", the user precipitation database
// "ZunUserData.mdb" and the flow standards file "FlowStandardsDefine.txt".
//
//   rainmere_refdata <source folder> <program folder>
//
// Every file is first written under a temporary name and renamed when complete, so
// an interrupted build never leaves a half-written database behind. The output is the
// same, byte for byte, on every run.
#include "Calendar.h"
#include "Rainfall.h"
#include "TableSource.h"

#include "platform/db/Database.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace rainmere;
using namespace rainmere::refdata;

namespace {

struct Station {
    std::string database;  // "Regions" or "User"
    long stano = 0;
    std::string kind;  // "PRECIP" or "EVAP"
    std::string table;
    int stepMinutes = 0;
    int compression = 1;
    long startDay = 0;
    long endDay = 0;
    std::string model;
    std::uint64_t seed = 0;
    double resolution = 0.01;
    std::string storage;  // "inches" or "per25yr"
};

long DayOf(const std::string& text, const std::string& where)
{
    const double d = ParseDate(text, where);
    return static_cast<long>(d);
}

std::map<std::string, NsrpParameters> ReadRainfallModels(const fs::path& file)
{
    std::map<std::string, NsrpParameters> models;
    std::map<std::string, int> monthsSeen;
    for (const auto& r : ReadRecords(file)) {
        const std::string where = file.filename().string() + " model " + (r.empty() ? "" : r[0]);
        if (r.size() != 7)
            throw std::runtime_error(where + ": 7 values expected");
        const int month = static_cast<int>(ParseNumber(r[1], where));
        if (month < 1 || month > 12)
            throw std::runtime_error(where + ": month out of range");
        NsrpMonth& m = models[r[0]][static_cast<std::size_t>(month - 1)];
        m.stormsPerDay = ParseNumber(r[2], where);
        m.cellsPerStorm = ParseNumber(r[3], where);
        m.displacementHours = ParseNumber(r[4], where);
        m.cellHours = ParseNumber(r[5], where);
        m.intensityInPerHour = ParseNumber(r[6], where);
        ++monthsSeen[r[0]];
    }
    for (const auto& [name, count] : monthsSeen)
        if (count != 12)
            throw std::runtime_error(file.filename().string() + ": model " + name + " needs 12 months");
    return models;
}

std::map<std::string, EvaporationCurve> ReadEvaporationModels(const fs::path& file)
{
    std::map<std::string, EvaporationCurve> models;
    for (const auto& r : ReadRecords(file)) {
        const std::string where = file.filename().string();
        if (r.size() != 4)
            throw std::runtime_error(where + ": 4 values expected");
        models[r[0]] = {ParseNumber(r[1], where), ParseNumber(r[2], where), ParseNumber(r[3], where)};
    }
    return models;
}

std::vector<Station> ReadStations(const fs::path& file)
{
    std::vector<Station> out;
    for (const auto& r : ReadRecords(file)) {
        const std::string where = file.filename().string() + " station " + (r.size() > 1 ? r[1] : "");
        if (r.size() != 12)
            throw std::runtime_error(where + ": 12 values expected");
        Station s;
        s.database = r[0];
        s.stano = static_cast<long>(ParseNumber(r[1], where));
        s.kind = r[2];
        s.table = r[3];
        s.stepMinutes = static_cast<int>(ParseNumber(r[4], where));
        s.compression = static_cast<int>(ParseNumber(r[5], where));
        s.startDay = DayOf(r[6], where);
        s.endDay = DayOf(r[7], where);
        s.model = r[8];
        s.seed = static_cast<std::uint64_t>(ParseNumber(r[9], where));
        s.resolution = ParseNumber(r[10], where);
        s.storage = r[11];
        out.push_back(s);
    }
    return out;
}

void WriteSourceTable(db::Database& database, const SourceTable& t)
{
    db::TableDef def = t.def;
    def.indexes.clear();  // indexes after the rows: faster, and the same result
    database.CreateTable(def);
    std::vector<std::string> names;
    for (const auto& f : def.fields)
        names.push_back(f.name);
    db::Appender app = database.OpenAppender(def.name, names);
    for (const auto& row : t.rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            app.Set(static_cast<int>(i), row[i]);
        app.Append();
    }
    for (const auto& index : t.def.indexes)
        database.CreateIndex(def.name, index);
}

db::TableDef IndexClimateDef()
{
    db::TableDef def;
    def.name = "IndexClimate";
    def.Add(db::Field{"STANO", db::Type::Long, 0, true})
        .Add(db::Field{"TSTableName", db::Type::Text, 64, true})
        .Add(db::Field{"DateStart", db::Type::Date})
        .Add(db::Field{"DateEnd", db::Type::Date})
        .Add(db::Field{"P25yr24hr", db::Type::Single})
        .Add(db::Field{"P6Mo24hr", db::Type::Single})
        .Add(db::Field{"Compression", db::Type::Integer})
        .Add(db::Field{"Timestep", db::Type::Double});
    return def;
}

struct StationSummary {
    double p25 = 0, p6mo = 0;
    double dateStart = 0, dateEnd = 0;
    double meanAnnual = 0;
    std::size_t rows = 0;
};

StationSummary WriteStation(db::Database& database, const Station& s,
                            const std::map<std::string, NsrpParameters>& rainModels,
                            const std::map<std::string, EvaporationCurve>& evapModels)
{
    StationSummary sum;
    sum.dateStart = static_cast<double>(s.startDay);
    sum.dateEnd = static_cast<double>(s.endDay);
    db::TableDef def;
    def.name = s.table;
    def.Add(db::Field{"DateTime", db::Type::Date, 0, true});
    const int years = static_cast<int>(std::lround((s.endDay - s.startDay) / 365.25));

    if (s.kind == "EVAP") {
        const auto it = evapModels.find(s.model);
        if (it == evapModels.end())
            throw std::runtime_error("station " + std::to_string(s.stano) + ": no evaporation model " + s.model);
        def.Add(db::Field{"Evap", db::Type::Single});
        database.CreateTable(def);
        const std::vector<double> evap = EvaporationSeries(it->second, s.startDay, s.endDay);
        db::Appender app = database.OpenAppender(s.table, {"DateTime", "Evap"});
        double total = 0;
        for (std::size_t i = 0; i < evap.size(); ++i) {
            app.SetDouble(0, static_cast<double>(s.startDay + static_cast<long>(i)));
            app.SetSingle(1, static_cast<float>(evap[i]));
            app.Append();
            if (i + 1 < evap.size())
                total += evap[i];
        }
        sum.rows = evap.size();
        sum.meanAnnual = total / std::max(1, years);
    } else if (s.kind == "PRECIP") {
        const auto it = rainModels.find(s.model);
        if (it == rainModels.end())
            throw std::runtime_error("station " + std::to_string(s.stano) + ": no rainfall model " + s.model);
        std::vector<double> steps = SimulateNsrp(it->second, s.startDay, s.endDay, s.stepMinutes, s.seed);
        QuantizeWithCarry(steps, s.resolution);
        const DesignDepths depths = ComputeDesignDepths(steps, s.startDay, s.stepMinutes);
        sum.p25 = depths.p25yr24hr;
        sum.p6mo = depths.p6mo24hr;
        double total = 0;
        for (double v : steps)
            total += v;
        sum.meanAnnual = total / std::max(1, years);
        if (s.storage == "per25yr") {
            // Stored in units of the station's own 25-year, 24-hour depth: the program
            // multiplies this kind of station series by P25yr24hr itself.
            for (double& v : steps)
                v /= depths.p25yr24hr;
        } else if (s.storage != "inches") {
            throw std::runtime_error("station " + std::to_string(s.stano) + ": unknown storage " + s.storage);
        }
        def.Add(db::Field{"Precip", db::Type::Single});
        if (s.compression == 2) {
            def.Add(db::Field{"TS", db::Type::Long});
            database.CreateTable(def);
            const std::vector<CompressedRecord> records = Compress(steps, s.startDay, s.stepMinutes);
            db::Appender app = database.OpenAppender(s.table, {"DateTime", "Precip", "TS"});
            for (const CompressedRecord& r : records) {
                app.SetDouble(0, r.endDate);
                app.SetSingle(1, static_cast<float>(r.precip));
                app.SetLong(2, r.minutes);
                app.Append();
            }
            sum.rows = records.size();
        } else {
            database.CreateTable(def);
            db::Appender app = database.OpenAppender(s.table, {"DateTime", "Precip"});
            const double stepDays = s.stepMinutes / 1440.0;
            const std::size_t perDay = static_cast<std::size_t>(1440 / s.stepMinutes);
            for (std::size_t i = 0; i <= steps.size(); ++i) {
                // Day number plus the step within the day: exact days at every midnight.
                const double when = static_cast<double>(s.startDay + static_cast<long>(i / perDay)) +
                                    static_cast<double>(i % perDay) * stepDays;
                app.SetDouble(0, when);
                // The record stamped at the end of the series closes it and holds no rain.
                app.SetSingle(1, i < steps.size() ? static_cast<float>(steps[i]) : 0.0f);
                app.Append();
            }
            sum.rows = steps.size() + 1;
        }
    } else {
        throw std::runtime_error("station " + std::to_string(s.stano) + ": unknown kind " + s.kind);
    }
    database.CreateIndex(s.table, db::Index{"DateTime", {"DateTime"}, true, true});
    return sum;
}

void BuildDatabase(const fs::path& out, const std::vector<fs::path>& tableSources, const std::vector<Station>& stations,
                   const std::map<std::string, NsrpParameters>& rainModels,
                   const std::map<std::string, EvaporationCurve>& evapModels)
{
    const fs::path temp = out.string() + ".tmp";
    fs::remove(temp);
    {
        db::Database database = db::Database::Create(temp);
        db::Transaction tx(database);
        for (const fs::path& src : tableSources)
            for (const SourceTable& t : ReadTableSource(src))
                WriteSourceTable(database, t);
        database.CreateTable(IndexClimateDef());
        for (const Station& s : stations) {
            const auto t0 = std::chrono::steady_clock::now();
            const StationSummary sum = WriteStation(database, s, rainModels, evapModels);
            db::Appender idx =
                database.OpenAppender("IndexClimate", {"STANO", "TSTableName", "DateStart", "DateEnd", "P25yr24hr",
                                                       "P6Mo24hr", "Compression", "Timestep"});
            idx.SetLong(0, s.stano);
            idx.SetText(1, s.table);
            idx.SetDouble(2, sum.dateStart);
            idx.SetDouble(3, sum.dateEnd);
            idx.SetSingle(4, static_cast<float>(sum.p25));
            idx.SetSingle(5, static_cast<float>(sum.p6mo));
            idx.Set(6, db::Value(static_cast<std::int16_t>(s.compression)));
            idx.SetDouble(7, s.stepMinutes / 60.0);
            idx.Append();
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            std::printf("  %-28s %8zu rows  mean annual %6.2f in  P25yr24hr %.3f  P6Mo24hr %.3f  (%.1f s)\n",
                        s.table.c_str(), sum.rows, sum.meanAnnual, sum.p25, sum.p6mo, secs);
        }
        tx.Commit();
        database.Close();
    }
    fs::rename(temp, out);
}

std::vector<fs::path> SortedFiles(const fs::path& folder, const std::string& extension)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file() && e.path().extension() == extension)
                files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The flow standards file: fixed columns (1-9 a label, 10-24 the name, 26-40 the
// quantile position, 41-55 the fraction); lines 1-3 and 7-9 are free text.
void WriteFlowStandards(const fs::path& source, const fs::path& out)
{
    std::vector<std::string> lines;
    std::string layout;
    for (const auto& r : ReadRecords(source)) {
        if (r.empty())
            continue;
        if (r[0] == "text" && r.size() == 2) {
            lines.push_back(r[1]);
            layout += 'T';
        } else if ((r[0] == "flow" || r[0] == "lid") && r.size() == 5) {
            if (r[1].size() > 9 || r[2].size() > 15)
                throw std::runtime_error("flow standards: label or name too long");
            const int index = static_cast<int>(ParseNumber(r[3], "flow standards"));
            const double fraction = ParseNumber(r[4], "flow standards");
            char buf[128];
            std::snprintf(buf, sizeof buf, "%-9s%-15s %15d%15.3f", r[1].c_str(), r[2].c_str(), index, fraction);
            lines.push_back(buf);
            layout += r[0] == "flow" ? 'F' : 'L';
        } else {
            throw std::runtime_error("flow standards: bad line");
        }
    }
    if (layout != "TTTFFFTTTLL")
        throw std::runtime_error("flow standards: lines must be 3 text, 3 flow, 3 text, 2 lid");
    const fs::path temp = out.string() + ".tmp";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        for (const auto& l : lines)
            f << l << "\r\n";
        if (!f)
            throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source folder> <program folder>\n", argv[0]);
        return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    try {
        const fs::path src = argv[1];
        const fs::path out = argv[2];
        fs::create_directories(out);
        const auto rain = ReadRainfallModels(src / "climate" / "rainfall_models.txt");
        const auto evap = ReadEvaporationModels(src / "climate" / "evaporation_models.txt");
        const auto stations = ReadStations(src / "climate" / "stations.txt");
        for (const auto& [dbName, folder, file] :
             {std::tuple<std::string, std::string, std::string>{"Regions", "regions", "ZunRegions.mdb"},
              std::tuple<std::string, std::string, std::string>{"User", "user", "ZunUserData.mdb"}}) {
            std::vector<Station> mine;
            for (const auto& s : stations)
                if (s.database == dbName)
                    mine.push_back(s);
            std::printf("%s\n", file.c_str());
            BuildDatabase(out / file, SortedFiles(src / "tables" / folder, ".tbl"), mine, rain, evap);
        }
        WriteFlowStandards(src / "flow_standards.txt", out / "FlowStandardsDefine.txt");
        for (const char* name : {"ZunRegions.mdb", "ZunUserData.mdb", "FlowStandardsDefine.txt"})
            std::printf("%-24s %10.1f MB\n", name, static_cast<double>(fs::file_size(out / name)) / 1.0e6);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "rainmere_refdata: %s\n", e.what());
        return 1;
    }
    std::printf("reference data written in %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    return 0;
}
