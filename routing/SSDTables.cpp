#include "SSDTables.h"

#include "BioretentionSSDTable.h"
#include "BioretentionVADSubsurfaceTable.h"
#include "BioretentionVADSurfaceTable.h"
#include "TableLibraries.h"

#include <cmath>
#include <exception>

namespace rainmere::routing {

namespace {

constexpr double SquareFeetPerAcre = 43560.0;

using Table = LevelPoolTable;

void StoreOn(const Table& t, Link& link)
{
    link.SetSSDTable(t.rows, t.stage, t.area, t.storage, t.discharge, t.infiltration);
}

bool Finite(float v)
{
    return std::isfinite(v);
}

// Type 1: pond or vault.
std::optional<SSDTableFailure> BuildStructureTable(Structure& st, Link& link)
{
    OutletDevices devices;
    float riserCrestEl = 0.0f;
    int32_t volumePrismatic = 0;
    st.GetDeviceParameters(devices.count, devices.type, devices.sandFilter, devices.parameter, devices.riser,
                           riserCrestEl, volumePrismatic);
    float lengthPond = 0, widthPond = 0, lengthWidthRatio = 0, depthMax = 0, floor = 0, damCrest = 0;
    SideSlopeArray sideSlope{};
    st.GetPondGeometry(lengthPond, widthPond, lengthWidthRatio, depthMax, sideSlope, floor, damCrest);
    int32_t tailwaterRows = 0;
    TailwaterArray tailwaterStage{}, tailwaterDischarge{};
    st.GetTailWaterParameters(tailwaterRows, tailwaterStage, tailwaterDischarge);
    float conductivity = 0, depthWaterTable = 0, infiltConst = 0, userHydGrad = 0;
    int16_t bioFoul = 0, maintenance = 0, infiltOption = 0, optHydGradUser = 0, optHydGradUserMass = 0;
    st.GetInfiltrationParameters(conductivity, depthWaterTable, bioFoul, maintenance, infiltConst, infiltOption,
                                 optHydGradUser, userHydGrad, optHydGradUserMass);
    const bool prismatic = volumePrismatic == 1;

    // Volume table: stage, volume (cu ft), area (sq ft).
    int32_t n = 0;
    UserVolumeArray s{}, v{}, a{};
    if (prismatic) {
        depthMax = damCrest - floor;
        int32_t status = 0;
        lib::Basinvolume()(&lengthPond, &lengthWidthRatio, &floor, &depthMax, sideSlope.data(), &n, s.data(), v.data(),
                           &status);
        if (auto failure = LibraryFailure("Basin Volume", status))
            return failure;
        if (n < 2 || n > UserVolumeRows)
            return InputFailure("The basin volume routine returned " + std::to_string(n) + " rows.");
    } else {
        st.GetUserRating(n, s, v, a);
        if (n < 2)
            return InputFailure("The Elevation-Volume Table needs at least 2 rows; it has " + std::to_string(n) + ".");
        if (n >= UserVolumeRows)
            return InputFailure("The Elevation-Volume Table has " + std::to_string(n) +
                                " rows and leaves no room for the row added above it; at most " +
                                std::to_string(UserVolumeRows - 1) + " rows can be routed.");
        for (int32_t r = 0; r < n; ++r) {
            const auto i = static_cast<std::size_t>(r);
            if (!Finite(s[i]) || !Finite(v[i]) || !Finite(a[i]))
                return InputFailure("Row " + std::to_string(r + 1) + " of the Elevation-Volume Table is not a number.");
            if (r > 0 && !(s[i] > s[i - 1]))
                return InputFailure("The stages of the Elevation-Volume Table do not rise at row " +
                                    std::to_string(r + 1) + ".");
        }
        // One row 1 ft above the top, its volume at least 10 cu ft above the last.
        const auto last = static_cast<std::size_t>(n - 1);
        const float slope = (a[last] - a[last - 1]) / (s[last] - s[last - 1]);
        const float areaAbove = a[last] + slope;
        float volumeAbove = (areaAbove + a[last]) / 2.0f + v[last];
        if (volumeAbove - v[last] < 10.0f)
            volumeAbove = v[last] + 10.0f;
        s[last + 1] = s[last] + 1.0f;
        v[last + 1] = volumeAbove;
        a[last + 1] = areaAbove;
        ++n;
    }

    // Rating of the outlet devices.
    OutletRating rating;
    const SideSlopeArray noSlopes{};
    const std::array<float, 5> noBioretention{};
    if (auto failure = RateOutlet(devices, floor, damCrest, lengthPond, widthPond, noSlopes, noBioretention,
                                  tailwaterRows, tailwaterStage, tailwaterDischarge, rating))
        return failure;

    // Joining.
    Table t;
    SSDColumn storageCubicFeet{};
    int32_t kind = 1;
    float riserDischarge = 0.0f;
    int32_t status = 0;
    lib::Pondtable()(&rating.rows, rating.stage.data(), rating.discharge.data(), &kind, &n, s.data(), v.data(), &t.rows,
                     t.stage.data(), storageCubicFeet.data(), t.discharge.data(), t.storage.data(), &riserCrestEl,
                     &riserDischarge, &status);
    if (auto failure = LibraryFailure("Stage-Storage-Discharge Table", status))
        return failure;
    if (t.rows < 2 || t.rows > SSDTableRows)
        return InputFailure("The joined table has " + std::to_string(t.rows) + " rows; a table needs 2 to 100.");

    // Infiltration.
    if (st.FlagSandFilt == 1) {
        for (int32_t r = 0; r < t.rows; ++r)
            t.infiltration[static_cast<std::size_t>(r)] = rating.filtration[static_cast<std::size_t>(r)];
    } else if ((conductivity > 0.0f && infiltOption == 0) || (infiltConst > 0.0f && infiltOption == 1)) {
        float baseRate = 0.0f;
        status = 0;
        if (prismatic) {
            lib::Soakpond()(&conductivity, &depthWaterTable, &bioFoul, &maintenance, &floor, &lengthPond, &widthPond,
                            sideSlope.data(), &t.rows, t.stage.data(), &baseRate, t.infiltration.data(), &infiltOption,
                            &infiltConst, &optHydGradUser, &userHydGrad, &optHydGradUserMass, &status);
            if (auto failure = LibraryFailure("Pond Infiltration", status))
                return failure;
        } else {
            lib::SoakpondIrregular()(&conductivity, &depthWaterTable, &bioFoul, &maintenance, &floor, &n, s.data(),
                                     a.data(), v.data(), &t.rows, t.stage.data(), &baseRate, t.infiltration.data(),
                                     &infiltOption, &infiltConst, &optHydGradUser, &userHydGrad, &optHydGradUserMass,
                                     &status);
            if (auto failure = LibraryFailure("Irregular Pond Infiltration", status))
                return failure;
        }
    }
    StoreOn(t, link);
    return std::nullopt;
}

// The 23 channel values of the normal-depth table, then the five infiltration settings.
struct ChannelValues {
    std::array<float, 21> values{};  // channel values 1..21 (19 geometry, conductivity, water table)
    int16_t bioFoul = 0, maintenance = 0;
    float infiltConst = 0.0f;
    int16_t infiltOption = 0, optHydGradUser = 0;
    float userHydGrad = 0.0f;
    int16_t optHydGradUserMass = 0;
};

std::optional<SSDTableFailure> NormalDepthTable(ChannelValues c, Table& t)
{
    auto& x = c.values;
    SSDColumn storageCubicFeet{};
    int32_t status = 0;
    t = Table{};
    // The library caps the water-table depth and the user gradient in these copies; the
    // link's record keeps the values the user entered.
    lib::EvenrunSSD()(&x[0], &x[1], &x[2], &x[3], &x[4], &x[5], &x[6], &x[7], &x[8], &x[9], &x[10], &x[11], &x[12],
                      &x[13], &x[14], &x[15], &x[16], &x[17], &x[18], &x[19], &x[20], &c.bioFoul, &c.maintenance,
                      &t.rows, t.stage.data(), storageCubicFeet.data(), t.discharge.data(), t.infiltration.data(),
                      &c.infiltOption, &c.infiltConst, &c.optHydGradUser, &c.userHydGrad, &c.optHydGradUserMass,
                      &status);
    if (auto failure = LibraryFailure("Channel Table", status))
        return failure;
    if (t.rows < 2 || t.rows > SSDTableRows)
        return InputFailure("The channel table has " + std::to_string(t.rows) + " rows; a table needs 2 to 100.");
    for (int32_t r = 0; r < t.rows; ++r)
        t.storage[static_cast<std::size_t>(r)] =
            static_cast<float>(storageCubicFeet[static_cast<std::size_t>(r)] / SquareFeetPerAcre);
    return std::nullopt;
}

// Type 2: open channel.
std::optional<SSDTableFailure> BuildChannelTable(const OpenChannel& ch, Link& link)
{
    ChannelValues c;
    auto& x = c.values;
    ch.GetDeviceParameters(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13],
                           x[14], x[15], x[16], x[17], x[18], x[19], x[20], c.bioFoul, c.maintenance, c.infiltConst,
                           c.infiltOption, c.optHydGradUser, c.userHydGrad, c.optHydGradUserMass);
    Table t;
    if (auto failure = NormalDepthTable(c, t))
        return failure;
    StoreOn(t, link);
    return std::nullopt;
}

// Type 7: filter strip, as a wide shallow channel.
std::optional<SSDTableFailure> BuildFilterStripTable(const FilterStrip& fs, Link& link)
{
    float length = 0, width = 0, roughness = 0, slope = 0, conductivity = 0, waterTable = 0, infiltConst = 0;
    float userHydGrad = 0, widthOnline = 0, widthOffline = 0;
    int16_t pptEvap = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, optHydGradUser = 0, optHydGradUserMass = 0;
    int16_t residence = 0;
    fs.GetDeviceParameters(length, width, roughness, slope, pptEvap, conductivity, waterTable, bioFoul, maintenance,
                           infiltConst, infiltOption, optHydGradUser, userHydGrad, optHydGradUserMass, widthOnline,
                           widthOffline, residence);
    if (!(slope > 0.0f) || !Finite(slope))
        return InputFailure("The filter strip slope must be above 0.");
    ChannelValues c;
    // ULO, MLO, LO roughness, LMC, BaseWidthMC, ElevationMC, ReachLength, BedslopeMC, RoughnessMC, RMC, MRO, URO.
    c.values = {0.5f,      0.1f, 0.5f, 0.1f, roughness, 0.5f, 1.3f, length,    100.0f,       width,     1.0f / slope,
                roughness, 0.5f, 1.3f, 0.5f, 0.1f,      0.5f, 0.1f, roughness, conductivity, waterTable};
    c.bioFoul = bioFoul;
    c.maintenance = maintenance;
    c.infiltConst = infiltConst;
    c.infiltOption = infiltOption;
    c.optHydGradUser = optHydGradUser;
    c.userHydGrad = userHydGrad;
    c.optHydGradUserMass = optHydGradUserMass;
    Table t;
    if (auto failure = NormalDepthTable(c, t))
        return failure;
    const float area = std::cos(std::atan(1.0f / slope)) * width * length / 43560.0f;
    for (int32_t r = 0; r < t.rows; ++r)
        t.area[static_cast<std::size_t>(r)] = area;
    StoreOn(t, link);
    return std::nullopt;
}

// Type 3: infiltration trench.
std::optional<SSDTableFailure> BuildTrenchTable(InfiltTrench& tr, Link& link)
{
    int16_t option = 0, bioFoul = 0, maintenance = 0, infiltOption = 0, optHydGradUser = 0, optHydGradUserMass = 0;
    float bottom = 0, length = 0, depth = 0, width = 0, porosity = 0, conductivity = 0, waterTable = 0;
    float slopeLeft = 0, slopeRight = 0, bedSlope = 0, roughness = 0, infiltConst = 0, userHydGrad = 0;
    tr.GetDeviceParameters(option, bottom, length, depth, width, porosity, conductivity, waterTable, slopeLeft,
                           slopeRight, bedSlope, roughness, bioFoul, maintenance, infiltConst, infiltOption,
                           optHydGradUser, userHydGrad, optHydGradUserMass);
    Table lib;
    SSDColumn surface{};
    float baseRate = 0.0f;
    int32_t status = 0;
    lib::Soakditch()(&option, &conductivity, &waterTable, &bioFoul, &maintenance, &bottom, &length, &depth, &width,
                     &porosity, &slopeLeft, &slopeRight, &bedSlope, &roughness, &baseRate, &lib.rows, lib.stage.data(),
                     surface.data(), lib.storage.data(), lib.infiltration.data(), lib.discharge.data(), &infiltOption,
                     &infiltConst, &optHydGradUser, &userHydGrad, &optHydGradUserMass, &status);
    if (auto failure = LibraryFailure("Infiltration Trench", status))
        return failure;
    if (lib.rows < 2 || lib.rows > SSDTableRows)
        return InputFailure("The trench table has " + std::to_string(lib.rows) + " rows; a table needs 2 to 100.");
    Table t;
    if (auto failure = KeepOneDryRow(lib, t))
        return failure;
    StoreOn(t, link);
    tr.NewBaseRate = baseRate;
    return std::nullopt;
}

// Type 6: compost-amended filter strip.
std::optional<SSDTableFailure> BuildCompstripTable(Compstrip& cs, Link& link)
{
    float depth = 0, compostPorosity = 0, compostK = 0, length = 0, width = 0, soilInfilt = 0, z = 0, gravelK = 0;
    float gravelWidth = 0, gravelPorosity = 0;
    int16_t pptEvap = 0;
    cs.GetDeviceParameters(depth, compostPorosity, compostK, length, width, soilInfilt, z, gravelK, gravelWidth,
                           gravelPorosity, pptEvap);
    const float widths = width + gravelWidth;
    if (!(widths > 0.0f) || !Finite(widths))
        return InputFailure("The compost strip and gravel spreader widths must add up to more than 0.");
    float k = (width * compostK + gravelWidth * gravelK) / widths;
    float p = (compostPorosity * width + gravelPorosity * gravelWidth) / widths;
    Table t;
    float maxFiltered = 0.0f;
    int32_t status = 0;
    lib::Compstrip()(&length, &width, &depth, &p, &k, &soilInfilt, &z, &t.rows, t.stage.data(), t.area.data(),
                     t.storage.data(), t.discharge.data(), t.infiltration.data(), &maxFiltered, &status);
    if (auto failure = LibraryFailure("Compost Strip", status))
        return failure;
    if (t.rows < 2 || t.rows > SSDTableRows)
        return InputFailure("The compost strip table has " + std::to_string(t.rows) + " rows; a table needs 2 to 100.");
    StoreOn(t, link);
    cs.QCompstripMaxFilter = maxFiltered;
    return std::nullopt;
}

// Type 10: both rating tables, stored only when both are built.
std::optional<SSDTableFailure> BuildVADTables(BioRetentionVAD& record, const SSDTableRun& run)
{
    VADRatingTable surface, subsurface;
    if (auto failure = ComputeBioretentionVADSurfaceTable(record, surface))
        return failure;
    if (auto failure = ComputeBioretentionVADSubsurfaceTable(record, run.TimeStepMinutes, subsurface))
        return failure;
    record.SetRatingTableSurface(surface.rows, surface.depth, surface.area, surface.volume, surface.q1, surface.q2,
                                 surface.q3);
    record.SetRatingTableSubSurface(subsurface.rows, subsurface.depth, subsurface.area, subsurface.volume,
                                    subsurface.q1, subsurface.q2, subsurface.q3);
    return std::nullopt;
}

bool CallsLibrary(int16_t linkType)
{
    switch (linkType) {
    case LinkTypeStructure:
    case LinkTypeOpenChannel:
    case LinkTypeInfiltTrench:
    case LinkTypeCompstrip:
    case LinkTypeFilterStrip:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::optional<SSDTableFailure> TryBuildSSDTable(RainmereClass& scenario, Link& link, const SSDTableRun& run)
{
    const std::string& id = link.ID();
    try {
        switch (link.LinkType) {
        case LinkTypeStructure:
            return BuildStructureTable(*scenario.Structures().Item(id), link);
        case LinkTypeOpenChannel:
            return BuildChannelTable(*scenario.OpenChannels().Item(id), link);
        case LinkTypeInfiltTrench:
            return BuildTrenchTable(*scenario.InfiltTrenches().Item(id), link);
        case LinkTypeCompstrip:
            return BuildCompstripTable(*scenario.CompstripS().Item(id), link);
        case LinkTypeFilterStrip:
            return BuildFilterStripTable(*scenario.FilterStrips().Item(id), link);
        case LinkTypeBioRetention:
            return BioretentionSSDTable(link, *scenario.Bioretentions().Item(id));
        case LinkTypeBioRetentionVAD:
            return BuildVADTables(*scenario.BioretentionVADs().Item(id), run);
        default:
            return std::nullopt;
        }
    } catch (const KeyNotFound&) {
        return InputFailure("The link has no facility record of its kind.");
    } catch (const libbind::BindError& e) {
        return InputFailure(std::string("A calculation library cannot be loaded: ") + e.what());
    } catch (const std::exception& e) {
        return InputFailure(std::string("The table cannot be built: ") + e.what());
    }
}

std::string SSDTableFailureText(const RainmereClass& scenario, const Link& link, const SSDTableFailure& failure)
{
    return "Scenario: " + scenario.ScenarioName + "\r\nLink: " + link.LinkName +
           "\r\nStage-Storage-Discharge Table not Built.\r\n" + failure.text;
}

bool BuildSSDTable(RainmereClass& scenario, Link& link, const SSDTableRun& run, prompt::Prompter& prompter,
                   int32_t& flag)
{
    if (auto failure = TryBuildSSDTable(scenario, link, run)) {
        prompter.Show(SSDTableFailureText(scenario, link, *failure), SSDTableErrorTitle, prompt::Icon::Critical);
        flag = failure->status > 0 ? failure->status : 1;
        return false;
    }
    if (CallsLibrary(link.LinkType))
        flag = 0;
    return true;
}

void BuildSSDTables(RainmereClass& scenario, const SSDTableRun& run, prompt::Prompter& prompter, int32_t& flag)
{
    for (Link& link : scenario.Links()) {
        if (!BuildSSDTable(scenario, link, run, prompter, flag))
            return;
    }
}

}  // namespace rainmere::routing
