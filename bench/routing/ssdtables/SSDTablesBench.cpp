// Building every stage-storage-discharge table of a 30-link scenario, through the libraries
// in LIB/ as the program binds them: ten prismatic ponds with infiltration, five vaults with
// user elevation-volume tables, three channels, three trenches, three compost strips, two
// filter strips, two bioretention cells and two layered bioretention cells.
#include "routing/SSDTables.h"

#include "model/RainmereClass.h"
#include "platform/prompt/Prompter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace rainmere;

namespace {

class SilentPrompter : public prompt::Prompter {
public:
    prompt::Answer Ask(const prompt::Message& message) override
    {
        last = message.text;
        return prompt::Answer::OK;
    }
    std::string last;
};

Link& AddLink(RainmereClass& scenario, int16_t type)
{
    auto link = scenario.Links().Add("");
    link->LinkType = type;
    return *link;
}

void AddPond(RainmereClass& scenario, int32_t prismatic)
{
    Link& link = AddLink(scenario, LinkTypeStructure);
    Structure& st = *scenario.Structures().Add(link.ID());
    DeviceTypeArray types{};
    types[0] = 3;
    types[1] = 6;
    types[2] = 9;
    DeviceParameterArray parameters{};
    parameters[0] = {100.0f, 0.3f, 0.0f, 0.0f, 0.0f};
    parameters[1] = {102.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    st.SetDeviceParameters(3, types, {}, parameters, {104.0f, 1.5f, 0.0f, 0.0f, 0.0f, 1.0f}, 104.0f, prismatic);
    st.SetPondGeometry(120.0f, 60.0f, 2.0f, 5.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 100.0f, 105.0f);
    st.SetInfiltrationParameters(1.0f, 20.0f, 0, 1, 0.0f, 0, 0, 1.0f, 0);
    if (prismatic == 0) {
        UserVolumeArray s{}, v{}, a{};
        for (int r = 0; r < 60; ++r) {
            s[r] = 100.0f + 0.1f * static_cast<float>(r);
            a[r] = 5000.0f + 50.0f * static_cast<float>(r);
            v[r] = r == 0 ? 0.0f : v[r - 1] + 0.1f * (a[r] + a[r - 1]) / 2.0f;
        }
        st.SetUserRating(60, s, v, a);
    }
}

void BuildScenario(RainmereClass& scenario)
{
    for (int i = 0; i < 10; ++i)
        AddPond(scenario, 1);
    for (int i = 0; i < 5; ++i)
        AddPond(scenario, 0);
    for (int i = 0; i < 3; ++i)
        scenario.OpenChannels().Add(AddLink(scenario, LinkTypeOpenChannel).ID());
    for (int i = 0; i < 3; ++i)
        scenario.InfiltTrenches().Add(AddLink(scenario, LinkTypeInfiltTrench).ID());
    for (int i = 0; i < 3; ++i)
        scenario.CompstripS().Add(AddLink(scenario, LinkTypeCompstrip).ID());
    for (int i = 0; i < 2; ++i)
        scenario.FilterStrips().Add(AddLink(scenario, LinkTypeFilterStrip).ID());
    for (int i = 0; i < 2; ++i) {
        BioRetention& cell = *scenario.Bioretentions().Add(AddLink(scenario, LinkTypeBioRetention).ID());
        DeviceTypeArray types{};
        types[0] = 3;
        DeviceParameterArray parameters{};
        parameters[0] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
        cell.SetDeviceParameters(1, types, parameters, {}, 0.0f);
        cell.SetGeometry(50.0f, 10.0f, 5.0f, 1.0f, {0.0f, 3.0f, 3.0f, 3.0f, 3.0f}, 100.0f, 101.0f, true, 101.0f);
    }
    for (int i = 0; i < 2; ++i) {
        BioRetentionVAD& cell = *scenario.BioretentionVADs().Add(AddLink(scenario, LinkTypeBioRetentionVAD).ID());
        std::vector<bool> defaults;
        std::vector<int16_t> idx;
        std::vector<std::string> names;
        std::vector<float> moisture, wilt, porosity, vgn, k, alpha, lambda, bph;
        cell.GetSoilParms(defaults, idx, names, moisture, wilt, porosity, vgn, k, alpha, lambda, bph);
        cell.SetSoilParms(defaults, idx, names, moisture, std::vector<float>(3, 0.05f), std::vector<float>(3, 0.4f),
                          std::vector<float>(3, 1.5f), {5.0f, 2.0f, 1.0f}, std::vector<float>(3, 0.05f), lambda, bph);
        DeviceTypeArray types{};
        types[0] = 3;
        DeviceParameterArray parameters{};
        parameters[0] = {100.5f, 0.5f, 0.0f, 0.0f, 0.0f};
        cell.SetDeviceParameters(1, types, parameters, {}, 101.0f);
        cell.SetUnderdrain(true, 6.0f, 6.0f, 4.0f);
    }
}

void BM_BuildSSDTablesThirtyLinks(benchmark::State& state)
{
    RainmereClass scenario;
    BuildScenario(scenario);
    SilentPrompter prompter;
    const routing::SSDTableRun run;
    for (auto _ : state) {
        int32_t flag = 0;
        routing::BuildSSDTables(scenario, run, prompter, flag);
        if (flag > 0) {
            state.SkipWithError(prompter.last.c_str());
            break;
        }
        benchmark::ClobberMemory();
    }
    state.counters["links"] = scenario.Links().Count();
}
BENCHMARK(BM_BuildSSDTablesThirtyLinks)->Unit(benchmark::kMillisecond);

}  // namespace
