#include "SimulationFixture.h"

#include "SeriesFile.h"

#include "platform/db/Database.h"
#include "platform/libbind/LibraryBinder.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/WorkingFolder.h"
#include "shell/DateText.h"
#include "shell/ScenarioSettings.h"

#include <cmath>

namespace rainmere::simtest {

double Ole(int year, int month, int day, int hour, int minute)
{
    return shell::DateSerial(year, month, day) + (hour * 60 + minute) / 1440.0;
}

void SetTestParameters(ProjectSettings& s)
{
    auto& p = s.PerlndParms;
    struct Type {
        float LZSN, INFILT, LSUR, SLSUR, KVARY, AGWRC, INFEXP, INFILD, BASETP, DEEPFR, AGWETP, CEPSC, UZSN, NSUR, INTFW,
            IRC, LZETP;
    };
    const Type types[] = {
        {4.5f, 0.08f, 400, 0.05f, 0.5f, 0.996f, 2, 2, 0, 0, 0, 0.2f, 0.5f, 0.35f, 6, 0.5f, 0.7f},
        {4.5f, 0.03f, 400, 0.10f, 0.5f, 0.996f, 2, 2, 0, 0, 0, 0.1f, 0.25f, 0.25f, 6, 0.5f, 0.25f},
        {5.0f, 0.8f, 400, 0.05f, 0.3f, 0.996f, 2, 2, 0.05f, 0.1f, 0.05f, 0.1f, 0.5f, 0.25f, 1, 0.7f, 0.25f},
    };
    for (int j = 0; j < 3; ++j) {
        const Type& t = types[j];
        p.LZSN[j] = t.LZSN, p.INFILT[j] = t.INFILT, p.LSUR[j] = t.LSUR, p.SLSUR[j] = t.SLSUR, p.KVARY[j] = t.KVARY;
        p.AGWRC[j] = t.AGWRC, p.INFEXP[j] = t.INFEXP, p.INFILD[j] = t.INFILD, p.BASETP[j] = t.BASETP;
        p.DEEPFR[j] = t.DEEPFR, p.AGWETP[j] = t.AGWETP, p.CEPSC[j] = t.CEPSC, p.UZSN[j] = t.UZSN, p.NSUR[j] = t.NSUR;
        p.INTFW[j] = t.INTFW, p.IRC[j] = t.IRC, p.LZETP[j] = t.LZETP;
    }
    s.ImplndParms.LSURi[0] = 400;
    s.ImplndParms.SLSURi[0] = 0.01f;
    s.ImplndParms.NSURi[0] = 0.1f;
    s.ImplndParms.RETSC[0] = 0.1f;
}

namespace {

void WriteClimate(db::Database& database, const std::string& table, const char* valueField,
                  const std::vector<ClimateRow>& rows, bool withTs)
{
    db::TableDef def;
    def.name = table;
    def.Add(db::Field{"DateTime", db::Type::Date, 0, true});
    def.Add(db::Field{valueField, db::Type::Single});
    if (withTs)
        def.Add(db::Field{"TS", db::Type::Long});
    database.CreateTable(def);
    std::vector<std::string> fields{"DateTime", valueField};
    if (withTs)
        fields.push_back("TS");
    db::Transaction tx(database);
    db::Appender app = database.OpenAppender(table, fields);
    for (const ClimateRow& r : rows) {
        app.SetDouble(0, r.date);
        app.SetSingle(1, r.value);
        if (withTs)
            app.SetLong(2, r.ts);
        app.Append();
    }
    tx.Commit();
    database.CreateIndex(table, db::Index{"DateTime", {"DateTime"}, true, true});
}

}  // namespace

GeneratedRegion::GeneratedRegion(const std::string& name) : work(fs::path(testing::TempDir()) / name)
{
    fs::remove_all(work);
    settings::WorkingFolder::Redirect(work);
    project.Settings.ProgramFolder = libbind::ProgramFolder().string() + "/";
    settings::SettingsStore store{fs::path(testing::TempDir()) / (name + "_settings")};
    shell::ScenarioSettings rules{project, prompter, store};
    rules.Load();
}

SmallRegion::SmallRegion(const fs::path& dir, const std::vector<ClimateRow>& precip,
                         const std::vector<ClimateRow>& evap, bool compressed)
    : folder(dir), work(dir / "work")
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    settings::WorkingFolder::Redirect(work);
    {
        db::Database database = db::Database::Create(folder / "TestRegions.mdb");
        WriteClimate(database, "Precip", "Precip", precip, compressed);
        WriteClimate(database, "Evap", "Evap", evap, false);
        db::TableDef ps;
        ps.name = "PerlndStatesT";
        for (const char* f : {"CEPS", "SURS", "UZS", "IFWS", "LZS", "AGWS", "GWVS"})
            ps.Add(db::Field{f, db::Type::Single});
        database.CreateTable(ps);
        const float rows[3][7] = {{0.05f, 0, 0.15f, 0, 4.0f, 0.5f, 0},
                                  {0, 0, 0.1f, 0.01f, 3.5f, 0.2f, 0},
                                  {0, 0, 0.3f, 0, 4.5f, 1.0f, 0.01f}};
        db::Appender a = database.OpenAppender("PerlndStatesT", {"CEPS", "SURS", "UZS", "IFWS", "LZS", "AGWS", "GWVS"});
        for (const auto& r : rows) {
            for (int f = 0; f < 7; ++f)
                a.SetSingle(f, r[f]);
            a.Append();
        }
        db::TableDef is;
        is.name = "ImplndStatesT";
        is.Add(db::Field{"RETS", db::Type::Single});
        is.Add(db::Field{"SURSi", db::Type::Single});
        database.CreateTable(is);
        db::Appender b = database.OpenAppender("ImplndStatesT", {"RETS", "SURSi"});
        b.SetSingle(0, 0.02f);
        b.SetSingle(1, 0.0f);
        b.Append();
    }
    ProjectSettings& s = project.Settings;
    s.ProgramFolder = folder.string() + "/";
    s.RegionsDBName = "TestRegions.mdb";
    s.UserClimateDB = 0;
    s.PERLNDStateName = "PerlndStatesT";
    s.IMPLNDStateName = "ImplndStatesT";
    s.PrecipTSTable = "Precip";
    s.EvapTSTable = "Evap";
    s.Compression = compressed ? 2 : 1;
    // A compressed record is stamped at its end: the series starts where its first record does.
    s.PrecipDateStart = precip.empty() ? 0 : precip.front().date - (compressed ? precip.front().ts / 1440.0 : 0.0);
    s.PrecipDateEnd = precip.empty() ? 0 : precip.back().date;
    s.EvapDateStart = evap.empty() ? 0 : evap.front().date;
    s.EvapDateEnd = evap.empty() ? 0 : evap.back().date + 1.0;
    s.DateStart = s.PrecipDateStart;
    s.DateEnd = s.PrecipDateEnd;
    s.PrecipScaleFactor = 1.0f;
    s.ScaleEvap = 0.75f;
    project.Context().NoPerlnds = 3;
    project.Context().NoImplnds = 1;
    SetTestParameters(s);
}

void SmallRegion::AddClimate(const std::string& precipTable, const std::string& evapTable,
                             const std::vector<ClimateRow>& precip, const std::vector<ClimateRow>& evap,
                             bool compressed)
{
    db::Database database = db::Database::Open(folder / "TestRegions.mdb", db::Mode::ReadWrite);
    WriteClimate(database, precipTable, "Precip", precip, compressed);
    WriteClimate(database, evapTable, "Evap", evap, false);
}

Subbasin& AddSubbasin(Project& project, std::int16_t scenario, const std::vector<float>& perv,
                      const std::vector<float>& imp, const std::vector<PerlndComponentRow>& switches,
                      const std::vector<float>& impSwitches)
{
    auto sub = project.ProjectScenarios(scenario).Subbasins().Add("");
    std::array<float, MaxPerlnds> pa{};
    std::array<float, MaxImplnds> ia{};
    std::copy(perv.begin(), perv.end(), pa.begin());
    std::copy(imp.begin(), imp.end(), ia.begin());
    sub->SetArea(pa, ia);
    std::array<PerlndComponentRow, MaxPerlnds> pc;
    pc.fill(PerlndComponentRow{1, 1, 1});
    std::copy(switches.begin(), switches.end(), pc.begin());
    std::array<float, MaxImplnds> ic;
    ic.fill(1.0f);
    std::copy(impSwitches.begin(), impSwitches.end(), ic.begin());
    sub->SetPerlndComponents(pc);
    sub->SetImplndComponents(ic);
    return *sub;
}

StepData ReadStepData(const fs::path& file, std::int64_t steps)
{
    statcal::StepIndexFile f;
    EXPECT_TRUE(f.Open(file.string(), statcal::FileMode::Read)) << file;
    StepData d;
    const std::int64_t records = std::max<std::int64_t>(1, statcal::RecordCountForSteps(steps));
    std::vector<std::int32_t> m(10000);
    std::vector<float> p(10000), e(10000);
    for (std::int64_t k = 1; k <= records; ++k) {
        EXPECT_TRUE(f.ReadRecord(k, m, p, e)) << file << " record " << k;
        for (std::int64_t i = 0; i < 10000 && (k - 1) * 10000 + i < steps; ++i) {
            d.minutes.push_back(m[i]);
            d.precip.push_back(p[i]);
            d.evap.push_back(e[i]);
        }
    }
    return d;
}

std::vector<float> ReadSeries(const fs::path& file, int seriesCount, int column, std::int64_t steps)
{
    statcal::SeriesFile f;
    EXPECT_TRUE(f.Open(file.string(), statcal::FileMode::Read, seriesCount)) << file;
    std::vector<float> out;
    std::vector<float> buffer(static_cast<std::size_t>(seriesCount) * 10000);
    for (std::int64_t k = 1; k <= statcal::RecordCountForSteps(steps); ++k) {
        EXPECT_TRUE(f.ReadRecord(k, buffer)) << file << " record " << k;
        for (std::int64_t i = 0; i < 10000 && (k - 1) * 10000 + i < steps; ++i)
            out.push_back(buffer[statcal::RecordIndex(column, static_cast<std::int32_t>(i + 1))]);
    }
    return out;
}

std::int64_t RecordsIn(const fs::path& file, int seriesCount)
{
    return static_cast<std::int64_t>(fs::file_size(file)) / statcal::SeriesRecordBytes(seriesCount);
}

PerviousReplay ReplayPervious(const ProjectSettings& settings, int type, const perrunner::PerviousStorages& start,
                              const StepData& steps, bool keepSteps)
{
    const int j = type - 1;
    const PerlndValues& v = settings.PerlndParms;
    perrunner::PerviousParameters p{v.LZSN[j],   v.INFILT[j], v.LSUR[j],   v.SLSUR[j],  v.KVARY[j],  v.AGWRC[j],
                                    v.DEEPFR[j], v.INFEXP[j], v.INFILD[j], v.BASETP[j], v.AGWETP[j], v.CEPSC[j],
                                    v.UZSN[j],   v.NSUR[j],   v.INTFW[j],  v.IRC[j],    v.LZETP[j]};
    PerviousReplay r;
    r.first = start;
    perrunner::PerviousStorages s = start;
    perrunner::PerviousCarry carry;
    for (std::size_t i = 0; i < steps.minutes.size(); ++i) {
        const float hours = static_cast<float>(steps.minutes[i]) / 60.0f;
        // The coefficients as the driver hands them over: single precision.
        const float infiltStep = p.INFILT * hours;
        const float kgw = static_cast<float>(1.0 - std::pow(static_cast<double>(p.AGWRC), hours / 24.0));
        perrunner::PerviousParameters q = p;
        q.INFILT = static_cast<float>(infiltStep / static_cast<double>(hours));
        perrunner::StepCoefficients c{hours, infiltStep, kgw};
        perrunner::PerviousFluxes f;
        EXPECT_TRUE(perrunner::PwaterStep(q, c, steps.precip[i], steps.evap[i], s, carry, f));
        r.P += steps.precip[i];
        r.TAET += f.TAET;
        r.SURO += f.SURO;
        r.IFWO += f.IFWO;
        r.AGWO += f.AGWO;
        r.IGWI += f.IGWI;
        r.GWI += f.GWI;
        if (keepSteps) {
            r.suro.push_back(static_cast<float>(f.SURO));
            r.ifwo.push_back(static_cast<float>(f.IFWO));
            r.agwo.push_back(static_cast<float>(f.AGWO));
            r.gwi.push_back(static_cast<float>(f.GWI));
        }
    }
    r.last = s;
    return r;
}

ImperviousReplay ReplayImpervious(const ProjectSettings& settings, int type, const imprunner::ImperviousStorages& start,
                                  const StepData& steps, bool keepSteps)
{
    const int j = type - 1;
    const ImplndValues& v = settings.ImplndParms;
    imprunner::ImperviousParameters p{v.LSURi[j], v.SLSURi[j], v.NSURi[j], v.RETSC[j]};
    ImperviousReplay r;
    r.first = start;
    imprunner::ImperviousStorages s = start;
    for (std::size_t i = 0; i < steps.minutes.size(); ++i) {
        const float hours = static_cast<float>(steps.minutes[i]) / 60.0f;
        imprunner::ImperviousFluxes f;
        EXPECT_TRUE(imprunner::IwaterStep(p, hours, steps.precip[i], steps.evap[i], s, f));
        r.P += steps.precip[i];
        r.IMPEV += f.IMPEV;
        r.SURO += f.SURO;
        if (keepSteps)
            r.suro.push_back(static_cast<float>(f.SURO));
    }
    r.last = s;
    return r;
}

}  // namespace rainmere::simtest
