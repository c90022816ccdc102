// Land-use areas and runoff components of every subbasin, and the land-segment option
// tables that the layout keeps with keys and zero or empty values.
#include "projectfile/writer/WriteError.h"
#include "projectfile/writer/WriterTables.h"

#include "model/Project.h"

#include <algorithm>
#include <array>
#include <string>

namespace rainmere::projectfile {
namespace {

int16_t Checked(int16_t count, int16_t capacity, const char* what)
{
    if (count < 0 || count > capacity) {
        throw ProjectWriteError(std::string(what) + " is " + std::to_string(count) + ", outside 0 to " +
                                std::to_string(capacity));
    }
    return count;
}

int16_t NoPerlnds(const WriteContext& c)
{
    return Checked(c.P.Context().NoPerlnds, MaxPerlnds, "NoPerlnds");
}
int16_t NoImplnds(const WriteContext& c)
{
    return Checked(c.P.Context().NoImplnds, MaxImplnds, "NoImplnds");
}

TableRows& Keys(TableRows& t, int16_t s, const Subbasin& sub)
{
    return t.Long("IndexNo", t.NextIndexNo()).Long("ScenarioNo", s).Text("SubbasinID", sub.ID());
}

// Rows of keys alone (the value field stays empty), one per pervious land segment.
void KeysPerPerlnd(const WriteContext& c, const char* table)
{
    TableRows t(c.Db, table);
    const int16_t perlnds = NoPerlnds(c);
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            for (int k = 0; k < perlnds; ++k) {
                Keys(t, s, sub);
                t.Append();
            }
        }
    }
}

}  // namespace

void WriteLatFlowConnection(const WriteContext& c)
{
    KeysPerPerlnd(c, "LatFlowConnection");
}
// As the layout has it, one row per pervious segment here too.
void WriteLatFlowConnectionImpervious(const WriteContext& c)
{
    KeysPerPerlnd(c, "LatFlowConnectionImpervious");
}

void WriteLatPerParms(const WriteContext& c)
{
    TableRows t(c.Db, "LatPerParms");
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            Keys(t, s, sub)
                .Long("LatPer1Active", 0)
                .Long("LatPer2Active", 0)
                .Long("LatPer1Parms", 0)
                .Long("LatPer2Parms", 0);
            t.Append();
        }
    }
}

void WritePerlndComponents(const WriteContext& c)
{
    TableRows t(c.Db, "PerlndComponents");
    const int16_t perlnds = NoPerlnds(c);
    std::array<PerlndComponentRow, MaxPerlnds> components{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            sub.GetPerlndComponents(components);
            for (int k = 0; k < perlnds; ++k) {
                const PerlndComponentRow& row = components[static_cast<size_t>(k)];
                Keys(t, s, sub);
                t.Long("PerlndComponents1", static_cast<int64_t>(row[0]));
                t.Long("PerlndComponents2", static_cast<int64_t>(row[1]));
                t.Long("PerlndComponents3", static_cast<int64_t>(row[2]));
                t.Append();
            }
        }
    }
}

void WriteImplndComponents(const WriteContext& c)
{
    TableRows t(c.Db, "ImplndComponents");
    const int16_t implnds = NoImplnds(c);
    std::array<float, MaxImplnds> components{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            sub.GetImplndComponents(components);
            for (int k = 0; k < implnds; ++k) {
                Keys(t, s, sub).Long("ImplndComponents", static_cast<int64_t>(components[static_cast<size_t>(k)]));
                t.Append();
            }
        }
    }
}

void WriteHIGWParms1(const WriteContext& c)
{
    TableRows t(c.Db, "HIGWParms1");
    const int16_t perlnds = NoPerlnds(c);
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            for (int k = 0; k < perlnds; ++k) {
                Keys(t, s, sub).Long("HiGWNumberUserVolume", 0).Long("HiGWNumberDevices", 0).Long("EnableHiGW", 0);
                for (const char* field : {"HiGWGrndEl", "HiGWChannEl", "HiGWDatumEl", "HiGWPCW", "HiGWPGW", "HiGWUPGW",
                                          "HiGWIFWSC", "HiGWDelta", "HiGWUELFAC", "HiGWLELFAC"}) {
                    t.Single(field, 0.0f);
                }
                t.Append();
            }
        }
    }
}

// No segment has the high-groundwater option on: these are emptied and stay empty.
void WriteHIGWParms2(const WriteContext& c)
{
    TableRows t(c.Db, "HIGWParms2");
}
void WriteHIGWParms3(const WriteContext& c)
{
    TableRows t(c.Db, "HIGWParms3");
}
void WriteHIGWParms4(const WriteContext& c)
{
    TableRows t(c.Db, "HIGWParms4");
}
void WriteHIGWParms5(const WriteContext& c)
{
    TableRows t(c.Db, "HIGWParms5");
}

void WriteAreaPerv(const WriteContext& c)
{
    TableRows t(c.Db, "AreaPerv");
    const int16_t perlnds = NoPerlnds(c);
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            sub.GetArea(perv, imp);
            for (int k = 0; k < perlnds; ++k) {
                Keys(t, s, sub).Long("PERLNDNo", k + 1).Single("PervArea", perv[static_cast<size_t>(k)]);
                t.Append();
            }
        }
    }
}

void WriteAreaImperv(const WriteContext& c)
{
    TableRows t(c.Db, "AreaImperv");
    const int16_t implnds = NoImplnds(c);
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    for (int16_t s = 1; s <= ScenarioCount; ++s) {
        for (const Subbasin& sub : c.Scenario(s).Subbasins()) {
            sub.GetArea(perv, imp);
            for (int k = 0; k < implnds; ++k) {
                Keys(t, s, sub).Long("IMPLNDNo", k + 1).Single("ImpArea", imp[static_cast<size_t>(k)]);
                t.Append();
            }
        }
    }
}

}  // namespace rainmere::projectfile
