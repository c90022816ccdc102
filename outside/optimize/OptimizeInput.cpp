#include "OptimizeInput.h"

#include "SeriesFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rainmere::optimize {

namespace {

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

template <typename T>
bool Number(const std::map<std::string, std::string>& keys, const std::string& key, T& value)
{
    const auto it = keys.find(key);
    if (it == keys.end())
        return false;
    std::istringstream in(it->second);
    T v{};
    if (!(in >> v))
        return false;
    value = v;
    return true;
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadInputFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::map<std::string, std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::string key = Trimmed(line.substr(0, std::min<std::size_t>(24, line.size())));
        keys.emplace(key, line.size() > 24 ? Trimmed(line.substr(24)) : std::string());
    }
    return keys;
}

namespace {

// The standard's levels: none of their lines (a file of an older interface) leaves the
// shipped ones.
bool LevelValues(const std::map<std::string, std::string>& keys, DurationLevels& levels)
{
    const bool any = std::any_of(std::begin(DurationLevelKeys), std::end(DurationLevelKeys),
                                 [&](const char* key) { return keys.count(key) != 0; });
    if (!any)
        return true;
    DurationLevels read{};
    for (int32_t i = 0; i < DurationLevelCount; ++i) {
        const auto it = keys.find(DurationLevelKeys[i]);
        if (it == keys.end())
            return false;
        std::istringstream in(it->second);
        DurationLevel& level = read[static_cast<std::size_t>(i)];
        if (!(in >> level.position >> level.fraction) || level.position < 1 || level.position > QuantileCount ||
            !(level.fraction > 0.0f))
            return false;
    }
    levels = read;
    return true;
}

// The lines common to both files.
bool CommonValues(const std::map<std::string, std::string>& keys, InputValues& v)
{
    long long recordStart = 0, recordMax = 0;
    if (!Number(keys, "OptionOptimize", v.optionOptimize) || !Number(keys, "WaterYear", v.waterYear) ||
        !Number(keys, "RecordStartWaterYear", recordStart) || !Number(keys, "RecordMax", recordMax))
        return false;
    const auto inflow = keys.find("Post Inflow File");
    const auto comply = keys.find("Compliance Flows");
    if (inflow == keys.end() || comply == keys.end())
        return false;
    v.postInflowFile = inflow->second;
    v.complianceFile = comply->second;
    v.recordStart = recordStart;
    v.recordMax = recordMax;
    return LevelValues(keys, v.levels);
}

// The infiltration lines common to both files.
bool InfiltrationValues(const std::map<std::string, std::string>& keys, soakpond::InfiltrationSettings& s)
{
    int bioFoul = 0, maintenance = 0, infiltOption = 0, optHydGradUser = 0, optHydGradUserMass = 0;
    if (!Number(keys, "HydraulicConductivity", s.hydraulicConductivity) ||
        !Number(keys, "DepthWaterTable", s.depthWaterTable) || !Number(keys, "BioFoul", bioFoul) ||
        !Number(keys, "Maintenance", maintenance) || !Number(keys, "InfiltOptionOpt", infiltOption) ||
        !Number(keys, "InfiltConstOpt", s.infiltConst) || !Number(keys, "OptHydGradUserOpt", optHydGradUser) ||
        !Number(keys, "OptHydGradUserMassOpt", optHydGradUserMass) || !Number(keys, "UserHydGradOpt", s.userHydGrad))
        return false;
    s.bioFoul = static_cast<int16_t>(bioFoul);
    s.maintenance = static_cast<int16_t>(maintenance);
    s.infiltOption = static_cast<int16_t>(infiltOption);
    s.optHydGradUser = static_cast<int16_t>(optHydGradUser);
    s.optHydGradUserMass = static_cast<int16_t>(optHydGradUserMass);
    return true;
}

}  // namespace

bool PondInputValues(const std::map<std::string, std::string>& keys, InputValues& v)
{
    PondSettings& p = v.pond;
    if (!CommonValues(keys, v) || !InfiltrationValues(keys, p.infiltration) ||
        !Number(keys, "LengthWidthRatio", p.lengthWidthRatio) ||
        !Number(keys, "Pond Floor Elevation", p.floorElevation) || !Number(keys, "DepthPond", p.depth) ||
        !Number(keys, "InvertLowLevelOutlet", p.invertElevation))
        return false;
    const auto slopes = keys.find("SideSlopePond");
    if (slopes == keys.end())
        return false;
    std::istringstream in(slopes->second);
    for (float& z : p.sideSlope)
        if (!(in >> z))
            return false;
    return true;
}

bool TrenchInputValues(const std::map<std::string, std::string>& keys, InputValues& v)
{
    soakditch::TrenchInput& t = v.trench;
    return CommonValues(keys, v) && InfiltrationValues(keys, t.infiltration) &&
           Number(keys, "TrenchBottomElevation", t.bottomElevation) && Number(keys, "TrenchLength", t.length) &&
           Number(keys, "TrenchWidth", t.width) && Number(keys, "TrenchDepth", t.depth) &&
           Number(keys, "RockfillPorosity", t.porosity) && Number(keys, "TrenchSideSlopeLeft", t.sideSlopeLeft) &&
           Number(keys, "TrenchSideslopeRight", t.sideSlopeRight) && Number(keys, "DitchBedSlope", t.bedSlope) &&
           Number(keys, "DitchChannelRoughness", t.roughness);
}

bool ReadSeries(const std::string& name, int64_t steps, std::vector<float>& series)
{
    std::string path = name;
    for (char& c : path)
        if (c == '\\')
            c = '/';
    statcal::SeriesFile file;
    if (steps < 0 || !file.Open(path, statcal::FileMode::Read, 7))
        return false;
    const int32_t n = file.BlockLength();
    std::vector<float> record(file.RecordValues());
    series.resize(static_cast<std::size_t>(steps));
    for (int64_t k = 1; (k - 1) * n < steps; ++k) {
        if (!file.ReadRecord(k, record))
            return false;
        const int64_t first = (k - 1) * n;
        const int64_t count = std::min<int64_t>(n, steps - first);
        std::copy_n(record.begin(), count, series.begin() + first);
    }
    return true;
}

}  // namespace rainmere::optimize
