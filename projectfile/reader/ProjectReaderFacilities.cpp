// The facility tables: every record that the Links block made takes its rows in the
// order of its collection, scenario 1 first. The working copy of a record starts from
// the record's own values, so a field an older file lacks leaves that value as it was.
// Where a table keeps the record's own name, the record gets it back (it may differ
// from its link's); without one it keeps the link's name.
#include "projectfile/reader/ProjectReaderSteps.h"

#include "model/BioRetention.h"
#include "model/BioRetentionVAD.h"
#include "model/Compstrip.h"
#include "model/FilterStrip.h"
#include "model/Flowfork.h"
#include "model/InfiltTrench.h"
#include "model/OpenChannel.h"
#include "model/Permapave.h"
#include "model/Project.h"
#include "model/Structure.h"
#include "model/UserRatingTable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rainmere::projectfile {
namespace {

// Every record of the collection, both scenarios, with the table's rows.
// `mayHaveNoRows`: the record's row count may be 0 (it then only hands over empty arrays).
template <class Record, class Collection, class Visit>
void ForRecords(ReadContext& c, const char* table, Collection& (RainmereClass::*collection)() const, Visit visit,
                bool mayHaveNoRows = false)
{
    ReaderTable t(c, table);
    // A table the file lacks leaves every record as it was; but where the counts of an
    // earlier table decide this table's rows, each record still hands over its arrays
    // (of no rows), so that its counts and arrays agree.
    if (!t.Ok() && !mayHaveNoRows)
        return;
    ForElementRows<Record>(
        c, t, collection, "LinkID", [&](int16_t s, Record& record) { visit(t, s, record); }, mayHaveNoRows);
}

void SideSlopes(ReaderTable& t, const char* prefix, SideSlopeArray& slopes)
{
    for (int k = 0; k < SideSlopeCount; ++k)
        t.Get(std::string(prefix) + std::to_string(k), slopes[static_cast<size_t>(k)]);
}

// The plan shape of a pond-like basin, in the columns its tables share.
void PondShape(ReaderTable& t, float& length, float& width, float& ratio, float& depth, SideSlopeArray& slopes,
               float& floor, float& crest)
{
    t.Get("LengthPond", length);
    t.Get("WidthPond", width);
    t.Get("LengthWidthRatio", ratio);
    t.Get("DepthMax", depth);
    SideSlopes(t, "SideSlope", slopes);
    t.Get("PondFloorElevation", floor);
    t.Get("DamCrestElevation", crest);
}

// The infiltration columns of a facility table, each name with `suffix` after it.
void InfiltrationColumns(ReaderTable& t, const std::string& suffix, int16_t& bioFoul, int16_t& maintenance,
                         float& infiltConst, int16_t& infiltOption, int16_t& gradUser, float& userGrad,
                         int16_t& gradUserMass)
{
    t.Get("BioFoul" + suffix, bioFoul);
    t.Get("Maintenance" + suffix, maintenance);
    t.Get("InfiltConst" + suffix, infiltConst);
    t.Get("InfiltOption" + suffix, infiltOption);
    t.Get("OptHydGradUser" + suffix, gradUser);
    t.Get("UserHydGrad" + suffix, userGrad);
    t.Get("OptHydGradUserMass" + suffix, gradUserMass);
}

// A record's count row (the count in `countField`, its other columns read by `head`),
// then the entry rows the count names, the first `capacity` of them handed to
// `row(k)`. Returns the entries kept (at most `capacity`), or nothing where the count is
// unreadable (the block then ends).
template <class Head, class Row>
std::optional<int32_t> ReadCountedRows(ReaderTable& t, int16_t s, const std::string& id, std::string_view countField,
                                       int32_t capacity, Head&& head, Row&& row)
{
    int32_t n = 0;
    if (!GetRowCount(t, countField, n))
        return std::nullopt;
    head();
    t.Next();
    ReadEntryRows(t, s, "LinkID", id, n, capacity, row);
    return std::min(n, capacity);
}

// The outlet device rows after the count row (and the sand-filter rows of a pond): six
// riser rows carrying the riser's type, then per device before the riser a device row
// and five parameter rows. Devices beyond the eight the record holds are read past.
void ReadDeviceRows(ReaderTable& t, int16_t s, const std::string& id, int32_t n, DeviceTypeArray& type,
                    DeviceParameterArray& parameter, RiserParameterArray& riser)
{
    const int32_t got = ReadEntryRows(t, s, "LinkID", id, RiserParameterCount, RiserParameterCount, [&](int32_t k) {
        t.Get("RiserParameter", riser[static_cast<size_t>(k)]);
        if (n >= 1 && n <= MaxDevices)
            t.Get("DeviceType", type[static_cast<size_t>(n - 1)]);
    });
    if (got < RiserParameterCount)
        return;
    for (int32_t d = 0; d + 1 < n && t.AtRow(); ++d) {
        if (ReadEntryRows(t, s, "LinkID", id, 1, 1, [&](int32_t) {
                if (d < MaxDevices)
                    t.Get("DeviceType", type[static_cast<size_t>(d)]);
            }) < 1) {
            return;
        }
        if (ReadEntryRows(t, s, "LinkID", id, DeviceParameterCount, DeviceParameterCount, [&](int32_t p) {
                if (d < MaxDevices)
                    t.Get("DeviceParameter", parameter[static_cast<size_t>(d)][static_cast<size_t>(p)]);
            }) < DeviceParameterCount) {
            return;
        }
    }
}

template <class Record>
void ReadBioDevices(ReaderTable& t, int16_t s, Record& r)
{
    int32_t n = 0;
    DeviceTypeArray type{};
    DeviceParameterArray parameter{};
    RiserParameterArray riser{};
    float riserCrest = 0.0f;
    r.GetDeviceParameters(n, type, parameter, riser, riserCrest);
    if (!GetRowCount(t, "NumberDevices", n))
        return;
    t.Get("RiserCrestEl", riserCrest);
    t.Next();
    ReadDeviceRows(t, s, r.ID(), n, type, parameter, riser);
    const int32_t kept = std::min<int32_t>(n, MaxDevices);
    TryStep([&] { r.SetDeviceParameters(kept, type, parameter, riser, riserCrest); });
}

}  // namespace

// ---- Ponds and vaults ----

void ReadStructure1(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure1", &RainmereClass::Structures, [](ReaderTable& t, int16_t, Structure& r) {
        float length, width, ratio, depth, floor, crest;
        SideSlopeArray slopes{};
        r.GetPondGeometry(length, width, ratio, depth, slopes, floor, crest);
        t.Get("LinkName", r.LinkName);
        PondShape(t, length, width, ratio, depth, slopes, floor, crest);
        t.Get("NewPondBaseRate", r.NewPondBaseRate);
        t.Get("MaxWSEL", r.MaxWSEL);
        t.Get("FlagSandFilt", r.FlagSandFilt);
        TryStep([&] { r.SetPondGeometry(length, width, ratio, depth, slopes, floor, crest); });
        t.Next();
    });
}

void ReadStructure2(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure2", &RainmereClass::Structures, [](ReaderTable& t, int16_t s, Structure& r) {
        int32_t n = 0, prismatic = 0;
        DeviceTypeArray type{};
        SandFilterArray sand{};
        DeviceParameterArray parameter{};
        RiserParameterArray riser{};
        float riserCrest = 0.0f;
        r.GetDeviceParameters(n, type, sand, parameter, riser, riserCrest, prismatic);
        if (!GetRowCount(t, "NumberDevices", n))
            return;
        t.Get("RiserCrestEl", riserCrest);
        t.Get("VolumePrismatic", prismatic);
        t.Next();
        if (ReadEntryRows(t, s, "LinkID", r.ID(), SandFilterParameterCount, SandFilterParameterCount, [&](int32_t k) {
                t.Get("SandFilterParameter", sand[static_cast<size_t>(k)]);
            }) == SandFilterParameterCount) {
            ReadDeviceRows(t, s, r.ID(), n, type, parameter, riser);
        }
        const int32_t kept = std::min<int32_t>(n, MaxDevices);
        TryStep([&] { r.SetDeviceParameters(kept, type, sand, parameter, riser, riserCrest, prismatic); });
    });
}

void ReadStructure3(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure3", &RainmereClass::Structures, [](ReaderTable& t, int16_t s, Structure& r) {
        TailwaterArray stage{}, discharge{};
        const auto kept = ReadCountedRows(
            t, s, r.ID(), "NumberTailwater", TailwaterRows, [] {},
            [&](int32_t k) {
                t.Get("StageTailwater", stage[static_cast<size_t>(k)]);
                t.Get("DischargeTailwater", discharge[static_cast<size_t>(k)]);
            });
        if (kept)
            TryStep([&] { r.SetTailWaterParameters(*kept, stage, discharge); });
    });
}

void ReadStructure4(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure4", &RainmereClass::Structures, [](ReaderTable& t, int16_t s, Structure& r) {
        UserVolumeArray stage{}, volume{}, area{};
        const auto kept = ReadCountedRows(
            t, s, r.ID(), "NumberUserVolume", UserVolumeRows, [] {},
            [&](int32_t k) {
                const auto i = static_cast<size_t>(k);
                t.Get("StageUserVolume", stage[i]);
                t.Get("UserSurfArea", area[i]);
                t.Get("UserVolume", volume[i]);
            });
        if (kept)
            TryStep([&] { r.SetUserRating(*kept, stage, volume, area); });
    });
}

void ReadStructure5(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure5", &RainmereClass::Structures, [](ReaderTable& t, int16_t, Structure& r) {
        float floor, invert, riserCrest, ratio, conductivity, waterTable, infiltConst, userGrad;
        int32_t option2;
        SideSlopeArray slopes{};
        int16_t maintenance, bioFoul, infiltOption, gradUser, gradUserMass;
        r.GetOptimizeParms(floor, invert, riserCrest, option2, slopes, ratio, conductivity, waterTable, maintenance,
                           bioFoul, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
        t.Get("PondFloorElevOPT", floor);
        t.Get("InvertLowOutletOPT", invert);
        t.Get("RiserCrestElOPT", riserCrest);
        t.Get("Option2Opt", option2);
        SideSlopes(t, "SideSlopeOpt", slopes);
        t.Get("LengthWidthRatioOpt", ratio);
        t.Get("HydraulicConductivityOpt", conductivity);
        t.Get("DepthWaterTableOpt", waterTable);
        t.Get("MaintenanceOpt", maintenance);
        t.Get("BioFoulOpt", bioFoul);
        t.Get("InfiltConstOpt", infiltConst);
        t.Get("InfiltOptionOpt", infiltOption);
        t.Get("OptHydGradUserOpt", gradUser);
        t.Get("UserHydGradOpt", userGrad);
        t.Get("OptHydGradUserMassOpt", gradUserMass);
        TryStep([&] {
            r.SetOptimizeParms(floor, invert, riserCrest, option2, slopes, ratio, conductivity, waterTable, maintenance,
                               bioFoul, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
        });
        t.Next();
    });
}

void ReadStructure6(ReadContext& c)
{
    ForRecords<Structure>(c, "Structure6", &RainmereClass::Structures, [](ReaderTable& t, int16_t, Structure& r) {
        float conductivity, waterTable, infiltConst, userGrad;
        int16_t bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
        r.GetInfiltrationParameters(conductivity, waterTable, bioFoul, maintenance, infiltConst, infiltOption, gradUser,
                                    userGrad, gradUserMass);
        t.Get("HydraulicConductivity", conductivity);
        t.Get("DepthWaterTable", waterTable);
        InfiltrationColumns(t, "", bioFoul, maintenance, infiltConst, infiltOption, gradUser, userGrad, gradUserMass);
        TryStep([&] {
            r.SetInfiltrationParameters(conductivity, waterTable, bioFoul, maintenance, infiltConst, infiltOption,
                                        gradUser, userGrad, gradUserMass);
        });
        t.Next();
    });
}

// ---- Channels, trenches, rating tables, splitters, compost strips ----

void ReadOpenChannel(ReadContext& c)
{
    ForRecords<OpenChannel>(
        c, "OpenChannel", &RainmereClass::OpenChannels, [](ReaderTable& t, int16_t, OpenChannel& r) {
            float v[23];
            int16_t bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
            r.GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                                  v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], bioFoul, maintenance, v[21],
                                  infiltOption, gradUser, v[22], gradUserMass);
            t.Get("LinkName", r.LinkName);
            static constexpr const char* kSection[] = {
                "SideslopeULO",          "WidthULO",     "SideslopeMLO", "WidthMLO",
                "RoughnessLO",           "SideslopeLMC", "WidthLMC",     "BaseWidthMC",
                "ElevationMC",           "ReachLength",  "BedslopeMC",   "RoughnessMC",
                "SideslopeRMC",          "WidthRMC",     "SideslopeMRO", "WidthMRO",
                "SideslopeURO",          "WidthURO",     "RoughnessRO",  "HydraulicConductivityChannel",
                "DepthWaterTableChannel"};
            for (size_t k = 0; k < std::size(kSection); ++k)
                t.Get(kSection[k], v[k]);
            t.Get("BioFoulChannel", bioFoul);
            t.Get("MaintenanceChannel", maintenance);
            t.Get("InfiltConst", v[21]);
            t.Get("InfiltOption", infiltOption);
            t.Get("OptHydGradUserChannel", gradUser);
            t.Get("UserHydGradChannel", v[22]);
            t.Get("OptHydGradUserMassChannel", gradUserMass);
            TryStep([&] {
                r.SetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                                      v[13], v[14], v[15], v[16], v[17], v[18], v[19], v[20], bioFoul, maintenance,
                                      v[21], infiltOption, gradUser, v[22], gradUserMass);
            });
            t.Next();
        });
}

void ReadInfiltTrench(ReadContext& c)
{
    ForRecords<InfiltTrench>(
        c, "InfiltTrench", &RainmereClass::InfiltTrenches, [](ReaderTable& t, int16_t, InfiltTrench& r) {
            int16_t option, bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
            float v[13];
            r.GetDeviceParameters(option, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], bioFoul,
                                  maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            t.Get("LinkName", r.LinkName);
            t.Get("OptionTrench", option);
            static constexpr const char* kFields[] = {
                "TrenchBottomElevation", "TrenchLength",         "TrenchDepth",
                "TrenchWidth",           "RockfillPorosity",     "HydraulicConductivityTrench",
                "DepthWaterTable",       "TrenchSideSlopeLeft",  "TrenchSideslopeRight",
                "DitchBedSlope",         "DitchChannelRoughness"};
            for (size_t k = 0; k < std::size(kFields); ++k)
                t.Get(kFields[k], v[k]);
            InfiltrationColumns(t, "", bioFoul, maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            TryStep([&] {
                r.SetDeviceParameters(option, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10],
                                      bioFoul, maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            });
            t.Next();
        });
}

void ReadInfiltTrenchOpt(ReadContext& c)
{
    ForRecords<InfiltTrench>(
        c, "InfiltTrenchOpt", &RainmereClass::InfiltTrenches, [](ReaderTable& t, int16_t, InfiltTrench& r) {
            int16_t option, bioFoul, maintenance, infiltOption, gradUser, gradUserMass;
            float v[13];
            r.GetOptParameters(option, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], bioFoul,
                               maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            t.Get("OptionTrenchOpt", option);
            static constexpr const char* kFields[] = {"HydraulicConductivityTrenchOpt",
                                                      "TrenchBottomElevOpt",
                                                      "TrenchLengthOpt",
                                                      "TrenchWidthOpt",
                                                      "TrenchDepthOpt",
                                                      "RockfillPorosityOpt",
                                                      "TrenchSideSlopeLeftOpt",
                                                      "TrenchSideslopeRightOpt",
                                                      "DitchBedSlopeOpt",
                                                      "DitchChannelRoughnessOpt",
                                                      "DepthWaterTableOpt"};
            for (size_t k = 0; k < std::size(kFields); ++k)
                t.Get(kFields[k], v[k]);
            InfiltrationColumns(t, "Opt", bioFoul, maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            TryStep([&] {
                r.SetOptParameters(option, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], bioFoul,
                                   maintenance, v[11], infiltOption, gradUser, v[12], gradUserMass);
            });
            t.Next();
        });
}

void ReadUserRatingTable(ReadContext& c)
{
    ForRecords<UserRatingTable>(
        c, "UserRatingTable", &RainmereClass::UserRatingTables, [](ReaderTable& t, int16_t s, UserRatingTable& r) {
            std::array<float, RatingTableRows> depth{}, area{}, volume{}, q{}, infiltQ{};
            int16_t rows = 0;
            float depthInit = 0.0f;
            r.GetRatingTable(rows, depthInit, depth, area, volume, q, infiltQ);
            const auto kept = ReadCountedRows(
                t, s, r.ID(), "UserRows", RatingTableRows,
                [&] {
                    t.Get("LinkName", r.LinkName);
                    t.Get("DepthInit", depthInit);
                },
                [&](int32_t k) {
                    const auto i = static_cast<size_t>(k);
                    t.Get("UserDepth", depth[i]);
                    t.Get("UserArea", area[i]);
                    t.Get("UserVolume", volume[i]);
                    t.Get("UserQ", q[i]);
                    t.Get("UserInfiltQ", infiltQ[i]);
                });
            if (kept) {
                TryStep(
                    [&] { r.SetRatingTable(static_cast<int16_t>(*kept), depthInit, depth, area, volume, q, infiltQ); });
            }
        });
}

void ReadFlowfork(ReadContext& c)
{
    ForRecords<Flowfork>(c, "Flowfork", &RainmereClass::Flowforks, [](ReaderTable& t, int16_t s, Flowfork& r) {
        std::array<float, SplitterRows> inflow{}, outflow1{}, outflow2{};
        const auto kept = ReadCountedRows(
            t, s, r.ID(), "SpltRows", SplitterRows, [&] { t.Get("LinkName", r.LinkName); },
            [&](int32_t k) {
                const auto i = static_cast<size_t>(k);
                t.Get("Splt_Inflow", inflow[i]);
                t.Get("Splt_Outflow1", outflow1[i]);
                t.Get("Splt_Outflow2", outflow2[i]);
            });
        if (kept)
            TryStep([&] { r.SetDeviceParameters(*kept, inflow, outflow1, outflow2); });
    });
}

void ReadFlowforkVol(ReadContext& c)
{
    ForRecords<Flowfork>(c, "FlowforkVol", &RainmereClass::Flowforks, [](ReaderTable& t, int16_t s, Flowfork& r) {
        SplitterVolumeArray volume{}, fraction{};
        r.GetRoVolume(volume, fraction);
        const int32_t got = ReadEntryRows(t, s, "LinkID", r.ID(), 2, 2, [&](int32_t k) {
            t.Get("Splt_RoVol", volume[static_cast<size_t>(k)]);
            t.Get("Splt_RoVolFrc", fraction[static_cast<size_t>(k)]);
        });
        if (got > 0)
            TryStep([&] { r.SetRoVolume(volume, fraction); });
    });
}

void ReadCompstrip(ReadContext& c)
{
    ForRecords<Compstrip>(c, "Compstrip", &RainmereClass::CompstripS, [](ReaderTable& t, int16_t, Compstrip& r) {
        float v[10];
        int16_t pptEvap;
        r.GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], pptEvap);
        t.Get("LinkName", r.LinkName);
        static constexpr const char* kFields[] = {"CompstripDepth",
                                                  "CompstripCompostPorosity",
                                                  "CompstripHydraulicConductivityCompost",
                                                  "CompstripLength",
                                                  "CompstripWidth",
                                                  "CompstripSoilInfilt",
                                                  "CompstripZ",
                                                  "CompstripHydraulicConductivityGravel",
                                                  "CompstripWidthGravel",
                                                  "CompstripGravelPorosity"};
        for (size_t k = 0; k < std::size(kFields); ++k)
            t.Get(kFields[k], v[k]);
        t.Get("CompstripPPTEvap", pptEvap);
        TryStep([&] { r.SetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], pptEvap); });
        t.Next();
    });
}

// ---- Filter strips, bioretention, porous pavement ----

void ReadFilterStrip(ReadContext& c)
{
    ForRecords<FilterStrip>(
        c, "FilterStrip", &RainmereClass::FilterStrips, [](ReaderTable& t, int16_t, FilterStrip& r) {
            float length, width, roughness, slope, conductivity, waterTable, infiltConst, userGrad, widthOnline,
                widthOffline;
            int16_t pptEvap, bioFoul, maintenance, infiltOption, gradUser, gradUserMass, residence;
            r.GetDeviceParameters(length, width, roughness, slope, pptEvap, conductivity, waterTable, bioFoul,
                                  maintenance, infiltConst, infiltOption, gradUser, userGrad, gradUserMass, widthOnline,
                                  widthOffline, residence);
            t.Get("LinkName", r.LinkName);
            t.Get("FSLength", length);
            t.Get("FSWidth", width);
            t.Get("FSRoughness", roughness);
            t.Get("FSSlope", slope);
            t.Get("FSPPTEvap", pptEvap);
            t.Get("FSHydraulicConductivity", conductivity);
            t.Get("FSDepthWaterTable", waterTable);
            t.Get("FSBioFoul", bioFoul);
            t.Get("FSMaintenance", maintenance);
            t.Get("InfiltConst", infiltConst);
            t.Get("InfiltOption", infiltOption);
            t.Get("OptHydGradUser", gradUser);
            t.Get("UserHydGrad", userGrad);
            t.Get("OptHydGradUserMass", gradUserMass);
            t.Get("FSWidthOnline", widthOnline);
            t.Get("FSWidthOffline", widthOffline);
            t.Get("FSResidenceTime", residence);  // a whole number kept in a single-precision column
            TryStep([&] {
                r.SetDeviceParameters(length, width, roughness, slope, pptEvap, conductivity, waterTable, bioFoul,
                                      maintenance, infiltConst, infiltOption, gradUser, userGrad, gradUserMass,
                                      widthOnline, widthOffline, residence);
            });
            t.Next();
        });
}

void ReadBioretention1(ReadContext& c)
{
    ForRecords<BioRetention>(
        c, "Bioretention1", &RainmereClass::Bioretentions, [](ReaderTable& t, int16_t, BioRetention& r) {
            float length, width, ratio, depth, floor, crest, maxSoil;
            SideSlopeArray slopes{};
            bool infiltSides;
            r.GetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil);
            t.Get("LinkName", r.LinkName);
            PondShape(t, length, width, ratio, depth, slopes, floor, crest);
            t.Get("MaxBioSoilElev", maxSoil);
            t.Get("InfiltSides", infiltSides);
            t.Get("NewPondBaseRate", r.NewPondBaseRate);
            t.Get("MaxWSEL", r.MaxWSEL);
            TryStep([&] { r.SetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil); });
            t.Next();
        });
}

void ReadBioretention2(ReadContext& c)
{
    ForRecords<BioRetention>(c, "Bioretention2", &RainmereClass::Bioretentions,
                             [](ReaderTable& t, int16_t s, BioRetention& r) { ReadBioDevices(t, s, r); });
}

void ReadBioretention3(ReadContext& c)
{
    ForRecords<BioRetention>(c, "Bioretention3", &RainmereClass::Bioretentions,
                             [](ReaderTable& t, int16_t, BioRetention& r) {
                                 float bioK, bioPorosity, nativeK, thickness, orificeEl, orificeDia, pctUnderdrain;
                                 bool orifice;
                                 r.GetSoilParameters(bioK, bioPorosity, nativeK, thickness);
                                 r.GetUnderdrain(orifice, orificeEl, orificeDia, pctUnderdrain);
                                 t.Get("BioSoilHydraulicConductivity", bioK);
                                 t.Get("BioSoilPorosity", bioPorosity);
                                 t.Get("NativeSoilHydraulicConductivity", nativeK);
                                 t.Get("SoilThickness", thickness);
                                 t.Get("UnderdrainOrificeEl", orificeEl);
                                 t.Get("UnderdrainOrificeDia", orificeDia);
                                 t.Get("UnderdrainOrifice", orifice);
                                 t.Get("PctUnderdrain", pctUnderdrain);
                                 TryStep([&] { r.SetSoilParameters(bioK, bioPorosity, nativeK, thickness); });
                                 TryStep([&] { r.SetUnderdrain(orifice, orificeEl, orificeDia, pctUnderdrain); });
                                 t.Next();
                             });
}

void ReadBioretention4(ReadContext& c)
{
    ForRecords<BioRetention>(
        c, "Bioretention4", &RainmereClass::Bioretentions, [](ReaderTable& t, int16_t s, BioRetention& r) {
            BioretControlArray control{};
            r.GetBioretControl(control);
            ReadEntryRows(t, s, "LinkID", r.ID(), BioretControlRows, BioretControlRows,
                          [&](int32_t k) { t.Get("InfiltControl", control[static_cast<size_t>(k)]); });
            TryStep([&] { r.SetBioretControl(control); });
        });
}

void ReadPermapave(ReadContext& c)
{
    ForRecords<Permapave>(c, "Permapave", &RainmereClass::Permapaves, [](ReaderTable& t, int16_t, Permapave& r) {
        float length, width, slope, surfaceRate, cellLength, cellWidth, cellDepth, porosity, bedSlope, conductivity;
        int32_t cells;
        bool checkDams;
        r.GetDeviceParameters(length, width, slope, surfaceRate, cells, cellLength, cellWidth, cellDepth, porosity,
                              bedSlope, conductivity, checkDams);
        t.Get("PPLength", length);
        t.Get("PPWidth", width);
        t.Get("PPSlope", slope);
        t.Get("PPSurfaceInfiltrationRate", surfaceRate);
        t.Get("PPNumberCells", cells);
        t.Get("PPTrenchCellLength", cellLength);
        t.Get("PPTrenchCellWidth", cellWidth);
        t.Get("PPTrenchCellDepth", cellDepth);
        t.Get("PPRockfillPorosity", porosity);
        t.Get("PPTrenchBedSlope", bedSlope);
        t.Get("PPHydraulicConductivity", conductivity);
        t.Get("CheckDamsOn", checkDams);
        TryStep([&] {
            r.SetDeviceParameters(length, width, slope, surfaceRate, cells, cellLength, cellWidth, cellDepth, porosity,
                                  bedSlope, conductivity, checkDams);
        });
        t.Next();
    });
}

void ReadBioretentionVAD1(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(
        c, "BioretentionVAD1", &RainmereClass::BioretentionVADs, [](ReaderTable& t, int16_t, BioRetentionVAD& r) {
            float length, width, ratio, depth, floor, crest, maxSoil, bottomSlope, offset, dia, orificeDia;
            SideSlopeArray slopes{};
            bool infiltSides, underdrain;
            r.GetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil, bottomSlope);
            r.GetUnderdrain(underdrain, offset, dia, orificeDia);
            t.Get("LinkName", r.LinkName);
            PondShape(t, length, width, ratio, depth, slopes, floor, crest);
            t.Get("MaxWSEL", r.MaxWSEL);
            t.Get("InfiltSides", infiltSides);
            t.Get("BottomSlope", bottomSlope);
            int16_t n = 0;
            // The layer and row counts decide how many rows the next tables give the record.
            if (t.Get("NoLayers", n) && n >= 0 && n <= MaxBioLayers)
                r.NoLayers = n;
            t.Get("KSatSafety", r.KSatSafety);
            t.Get("SpecActionsVol", r.SpecActionsVol);
            t.Get("Underdrain", underdrain);
            t.Get("UnderdrainDia", dia);
            t.Get("UnderdrainEl", offset);
            t.Get("UnderdrainOrificeDia", orificeDia);
            if (t.Get("NoRowsSurf", n) && n >= 0)
                r.NoRowsSurf = n;
            if (t.Get("NoRowsSubsurf", n) && n >= 0)
                r.NoRowsSubsurf = n;
            t.Get("NativeInfiltRate", r.NativeInfiltRate);
            t.Get("Layer3Sloping", r.Layer3SideSloping);
            maxSoil = 0.0f;  // unreadable counts as none
            t.Get("MaxBioSoilElev", maxSoil);
            if (maxSoil < 0.001f)
                maxSoil = crest + 5.0f;
            TryStep([&] {
                r.SetGeometry(length, width, ratio, depth, slopes, floor, crest, infiltSides, maxSoil, bottomSlope);
            });
            TryStep([&] { r.SetUnderdrain(underdrain, offset, dia, orificeDia); });
            t.Next();
        });
}

void ReadBioretentionVAD2(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(
        c, "BioretentionVAD2", &RainmereClass::BioretentionVADs,
        [](ReaderTable& t, int16_t s, BioRetentionVAD& r) {
            std::vector<float> thickness;
            std::vector<int16_t> material;
            r.GetLayers(thickness, material);
            const int32_t layers = std::max<int16_t>(r.NoLayers, 0);
            thickness.resize(static_cast<size_t>(layers), 0.0f);
            material.resize(static_cast<size_t>(layers), 0);
            ReadEntryRows(t, s, "LinkID", r.ID(), layers, layers, [&](int32_t k) {
                t.Get("Thickness", thickness[static_cast<size_t>(k)]);
                t.Get("MaterialTypeIdx", material[static_cast<size_t>(k)]);
            });
            TryStep([&] { r.SetLayers(thickness, material); });
        },
        true);
}

void ReadBioretentionVAD3(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(
        c, "BioretentionVAD3", &RainmereClass::BioretentionVADs,
        [](ReaderTable& t, int16_t s, BioRetentionVAD& r) {
            std::vector<bool> defaults;
            std::vector<int16_t> soilIdx;
            std::vector<std::string> names;
            std::vector<float> moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph;
            r.GetSoilParms(defaults, soilIdx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
            const auto layers = static_cast<size_t>(std::max<int16_t>(r.NoLayers, 0));
            defaults.resize(layers, false);
            soilIdx.resize(layers, 0);
            names.resize(layers);
            for (std::vector<float>* v : {&moisture, &wilt, &porosity, &vgn, &ksat, &alpha, &lambda, &bph})
                v->resize(layers, 0.0f);
            const auto n = static_cast<int32_t>(layers);
            ReadEntryRows(t, s, "LinkID", r.ID(), n, n, [&](int32_t k) {
                const auto i = static_cast<size_t>(k);
                bool d = defaults[i];
                if (t.Get("DefaultParms", d))
                    defaults[i] = d;
                t.Get("BioSoilIdx", soilIdx[i]);
                t.Get("BioSoilName", names[i]);
                t.Get("BiosoilMoisture", moisture[i]);
                t.Get("BiosoilWiltPoint", wilt[i]);
                t.Get("BiosoilPorosity", porosity[i]);
                t.Get("BiosoilVGn", vgn[i]);
                t.Get("BiosoilKsat", ksat[i]);
                t.Get("BiosoilAlpha", alpha[i]);
                t.Get("BiosoilLambda", lambda[i]);
                t.Get("BiosoilBPH", bph[i]);
            });
            TryStep([&] {
                r.SetSoilParms(defaults, soilIdx, names, moisture, wilt, porosity, vgn, ksat, alpha, lambda, bph);
            });
        },
        true);
}

namespace {

template <class Set>
void ReadRatingRows(ReaderTable& t, int16_t s, const BioRetentionVAD& r, int16_t rows, const std::string& suffix,
                    Set set)
{
    // Without the table, there is no rating table.
    const auto n = static_cast<size_t>(t.Ok() ? std::max<int16_t>(rows, 0) : 0);
    std::vector<float> depth(n), area(n), volume(n), q1(n), q2(n), q3(n);
    const std::string fDepth = "Depth" + suffix, fArea = "Area" + suffix, fVolume = "Volume" + suffix;
    const std::string fQ1 = "Q1" + suffix, fQ2 = "Q2" + suffix, fQ3 = "Q3" + suffix;
    ReadEntryRows(t, s, "LinkID", r.ID(), static_cast<int32_t>(n), static_cast<int32_t>(n), [&](int32_t k) {
        const auto i = static_cast<size_t>(k);
        t.Get(fDepth, depth[i]);
        t.Get(fArea, area[i]);
        t.Get(fVolume, volume[i]);
        t.Get(fQ1, q1[i]);
        t.Get(fQ2, q2[i]);
        t.Get(fQ3, q3[i]);
    });
    TryStep([&] { set(static_cast<int16_t>(n), depth, area, volume, q1, q2, q3); });
}

}  // namespace

void ReadBioretentionVAD4(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(
        c, "BioretentionVAD4", &RainmereClass::BioretentionVADs,
        [](ReaderTable& t, int16_t s, BioRetentionVAD& r) {
            ReadRatingRows(t, s, r, r.NoRowsSurf, "Surf",
                           [&](int16_t n, auto&... columns) { r.SetRatingTableSurface(n, columns...); });
        },
        true);
}

void ReadBioretentionVAD5(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(
        c, "BioretentionVAD5", &RainmereClass::BioretentionVADs,
        [](ReaderTable& t, int16_t s, BioRetentionVAD& r) {
            ReadRatingRows(t, s, r, r.NoRowsSubsurf, "Subsurf",
                           [&](int16_t n, auto&... columns) { r.SetRatingTableSubSurface(n, columns...); });
        },
        true);
}

void ReadBioretentionVAD6(ReadContext& c)
{
    ForRecords<BioRetentionVAD>(c, "BioretentionVAD6", &RainmereClass::BioretentionVADs,
                                [](ReaderTable& t, int16_t s, BioRetentionVAD& r) { ReadBioDevices(t, s, r); });
}

}  // namespace rainmere::projectfile
