// The runoff of a two-scenario project (11 pervious and 1 impervious land types, 20
// subbasins in each scenario) over the generated 61-year record of the default region
// at 15 minutes, and the parts of it on their own: the engine calls over the same step
// data, the store writing the same blocks, and the climate tables read in index order.
// Run from the program folder, after the build has generated the reference databases.
#include "SeriesFile.h"
#include "simulation/ClimateReader.h"
#include "simulation/RunoffDriver.h"

#include "model/Project.h"
#include "outside/imprunner/ImprunnerFace.h"
#include "outside/perrunner/PerrunnerFace.h"
#include "outside/serstore/SerstoreFace.h"
#include "shell/ReferenceDatabase.h"
#include "shell/ScenarioSettings.h"

#include "platform/libbind/LibraryBinder.h"
#include "platform/prompt/Prompter.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/WorkingFolder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

using namespace rainmere;
namespace fs = std::filesystem;

namespace {

class SilentPrompter : public prompt::Prompter {
public:
    using Prompter::Ask;
    prompt::Answer Ask(const prompt::Message&) override
    {
        ++messages;
        return prompt::Answer::OK;
    }
    int messages = 0;
};

struct Bench {
    Project project;
    SilentPrompter prompter;
    simulation::RunProgress progress;
    std::unique_ptr<settings::SettingsStore> store;
    std::unique_ptr<simulation::RunoffDriver> driver;
    bool ok = false;

    Bench()
    {
        const fs::path root = fs::temp_directory_path() / "rainmere_runoff_bench";
        settings::WorkingFolder::Redirect(root / "work");
        project.Settings.ProgramFolder = libbind::ProgramFolder().string() + "/";
        if (!fs::exists(libbind::ProgramFolder() / "ZunRegions.mdb"))
            return;
        store = std::make_unique<settings::SettingsStore>(root / "settings");
        shell::ScenarioSettings rules{project, prompter, *store};
        rules.Load();
        if (prompter.messages != 0)
            return;
        for (std::int16_t s = 1; s <= 2; ++s) {
            for (int n = 0; n < 20; ++n) {
                auto sub = project.ProjectScenarios(s).Subbasins().Add("");
                std::array<float, MaxPerlnds> perv{};
                std::array<float, MaxImplnds> imp{};
                for (int j = 0; j < 11; ++j)
                    perv[j] = 0.5f + 0.1f * static_cast<float>((j + n) % 7);
                imp[0] = s == 1 ? 0.01f : 2.0f + 0.1f * static_cast<float>(n);
                sub->SetArea(perv, imp);
                std::array<PerlndComponentRow, MaxPerlnds> comp;
                comp.fill(PerlndComponentRow{1, 1, 0});
                std::array<float, MaxImplnds> impComp;
                impComp.fill(1.0f);
                sub->SetPerlndComponents(comp);
                sub->SetImplndComponents(impComp);
            }
        }
        driver = std::make_unique<simulation::RunoffDriver>(project, prompter, progress);
        ok = true;
    }
};

Bench& TheBench()
{
    static Bench bench;
    return bench;
}

void BM_RunoffTwoScenarios61Years15Min(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok) {
        state.SkipWithError("the generated region database is missing");
        return;
    }
    for (auto _ : state) {
        std::int32_t flag = 0;
        b.driver->ComputeRunoff(15, flag);
        if (flag != 0)
            state.SkipWithError("the run failed");
    }
    state.counters["steps"] = b.driver->RunValues().SimStepCount;
}
BENCHMARK(BM_RunoffTwoScenarios61Years15Min)->Unit(benchmark::kMillisecond)->Iterations(2);

// The 12 engine calls of every step over the step data of the run above.
void BM_EnginesOnly(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok || b.driver->RunValues().SimStepCount == 0) {
        state.SkipWithError("run BM_RunoffTwoScenarios61Years15Min first");
        return;
    }
    const auto& v = b.driver->RunValues();
    statcal::StepIndexFile file;
    const std::string path = (settings::WorkingFolder::Path() / v.PPTEvapFileName).string();
    if (!file.Open(path, statcal::FileMode::Read)) {
        state.SkipWithError("no step index file");
        return;
    }
    const std::size_t n = static_cast<std::size_t>(v.TSBlockCount) * 10000;
    std::vector<std::int32_t> minutes(n);
    std::vector<float> precip(n), evap(n);
    for (std::int32_t k = 1; k <= v.TSBlockCount; ++k)
        file.ReadRecord(k, std::span(minutes).subspan((k - 1) * 10000u, 10000),
                        std::span(precip).subspan((k - 1) * 10000u, 10000),
                        std::span(evap).subspan((k - 1) * 10000u, 10000));
    auto* pwater = libbind::Bind<perrunner::PWATERVTSFunction>("Perrunner", "PWATERVTS");
    auto* iwater = libbind::Bind<imprunner::IWATERFunction>("Imprunner", "IWATER");
    const auto& pp = b.project.Settings.PerlndParms;
    const auto& ip = b.project.Settings.ImplndParms;
    for (auto _ : state) {
        simulation::LandSegmentStorage st = b.driver->SharedClimateState();
        std::array<float, 100> suro{}, ifwo{}, agwo{}, gwi{}, infilt{}, kgw{};
        std::array<float, 50> suroi{};
        std::array<float, 3> a{}, c{}, d{};
        std::array<std::int16_t, 100> act{};
        std::array<std::int16_t, 50> acti{1};
        for (int j = 0; j < 11; ++j)
            act[j] = static_cast<std::int16_t>(j + 1);
        const std::int16_t np = 11, ni = 1;
        const std::int32_t one = 1;
        st.CarryMinutes.fill(1440);
        for (std::int32_t i = 0; i < v.SimStepCount; ++i) {
            const float hours = static_cast<float>(minutes[i]) / 60.0f;
            for (int j = 0; j < 11; ++j) {
                infilt[j] = pp.INFILT[j] * hours;
                kgw[j] = static_cast<float>(1.0 - std::pow(double(pp.AGWRC[j]), hours / 24.0));
            }
            float p = precip[i], e = evap[i];
            std::int16_t result = 0;
            pwater(&one, &p, &e, st.CarryZero1.data(), st.CarryZero2.data(), st.CarryUndefined1.data(),
                   st.CarryUndefined2.data(), st.CarryMinutes.data(), &hours, st.Work1.data(), st.Work2.data(),
                   st.Work3.data(), st.Work4.data(), st.Work5.data(), pp.LZSN.data(), infilt.data(), pp.LSUR.data(),
                   pp.SLSUR.data(), pp.KVARY.data(), pp.AGWRC.data(), pp.DEEPFR.data(), kgw.data(), pp.INFEXP.data(),
                   pp.INFILD.data(), pp.BASETP.data(), pp.AGWETP.data(), pp.CEPSC.data(), pp.UZSN.data(),
                   pp.NSUR.data(), pp.INTFW.data(), pp.IRC.data(), pp.LZETP.data(), st.CEPS.data(), st.SURS.data(),
                   st.UZS.data(), st.IFWS.data(), st.LZS.data(), st.AGWS.data(), st.GWVS.data(), &np, act.data(),
                   &result, &st.WorkValue, a.data(), c.data(), d.data(), suro.data(), ifwo.data(), agwo.data(),
                   gwi.data());
            iwater(&one, &ni, acti.data(), &p, &e, st.ImpCarry1.data(), st.ImpCarry2.data(), &hours, ip.LSURi.data(),
                   ip.SLSURi.data(), ip.NSURi.data(), ip.RETSC.data(), st.RETS.data(), st.SURSi.data(), suroi.data(),
                   st.ImpWork1.data(), st.ImpWork2.data());
        }
        benchmark::DoNotOptimize(suro.data());
    }
}
BENCHMARK(BM_EnginesOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

// The store writing the blocks of the run: two runoff and two recharge files of 20 series.
void BM_StoreOnly(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok || b.driver->RunValues().TSBlockCount == 0) {
        state.SkipWithError("run BM_RunoffTwoScenarios61Years15Min first");
        return;
    }
    auto* write = libbind::Bind<serstore::SERSTOREVTSFunction>("Serstore", "SERSTOREVTS");
    auto* close = libbind::Bind<serstore::TSSCLOSEFunction>("Serstore", "TSSCLOSE");
    fs::current_path(settings::WorkingFolder::Path());
    const std::int32_t blocks = b.driver->RunValues().TSBlockCount;
    const std::int32_t n = 10000;
    const std::int16_t count = 20;
    std::vector<float> values(static_cast<std::size_t>(count) * n, 0.25f), p(n, 0.01f), e(n, 0.001f);
    std::vector<std::int32_t> minutes(n, 15);
    auto field = [](const char* name) {
        std::array<char, 61> f;
        f.fill(' ');
        for (std::size_t i = 0; name[i]; ++i)
            f[i] = name[i];
        f[60] = 0;
        return f;
    };
    const auto ppt = field("BenchPPT.da");
    const std::array<std::array<char, 61>, 4> names{field("BenchA.da"), field("BenchB.da"), field("BenchC.da"),
                                                    field("BenchD.da")};
    for (auto _ : state) {
        std::array<std::int32_t, 4> counters{};
        for (std::int32_t k = 0; k < blocks; ++k) {
            for (std::int16_t u = 0; u < 4; ++u) {
                const std::int16_t unit = static_cast<std::int16_t>(50 + u);
                std::int32_t status = 0;
                write(&unit, names[u].data(), ppt.data(), &n, &counters[u], &count, values.data(), minutes.data(),
                      p.data(), e.data(), &status);
            }
        }
        for (std::int16_t u = 0; u < 4; ++u) {
            const std::int16_t unit = static_cast<std::int16_t>(50 + u);
            std::int16_t status = 0;
            close(&unit, &status);
        }
    }
}
BENCHMARK(BM_StoreOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two climate tables of the run read through the cursors in "DateTime" order.
void BM_ClimateReadOnly(benchmark::State& state)
{
    Bench& b = TheBench();
    if (!b.ok) {
        state.SkipWithError("the generated region database is missing");
        return;
    }
    for (auto _ : state) {
        db::Database database = shell::OpenReference(b.project.Settings, shell::ReferenceDb::Regions);
        simulation::ClimateCursor precip(database, b.project.Settings.PrecipTSTable, "Precip", false);
        simulation::ClimateCursor evap(database, b.project.Settings.EvapTSTable, "Evap", false);
        double total = 0;
        for (; !precip.Eof(); precip.MoveNext())
            total += precip.Value();
        for (; !evap.Eof(); evap.MoveNext())
            total += evap.Value();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ClimateReadOnly)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
