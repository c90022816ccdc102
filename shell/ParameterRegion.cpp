#include "shell/ParameterRegion.h"

#include "shell/ParameterLimits.h"
#include "shell/ReferenceDatabase.h"

#include "model/Project.h"

#include <memory>

namespace rainmere::shell {

std::vector<std::string> ParameterRegionEntries(Project& project)
{
    db::Database database = OpenReference(project.Settings, ReferenceDb::Regions);
    db::Recordset rs = OpenCheckedTable(database, "RegionHSPFParm", {"RegionNo", "RegionName"});
    std::vector<std::string> entries;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        entries.push_back(std::to_string(rs.Field("RegionNo").AsLong()) + ". " + rs.Field("RegionName").AsText());
    return entries;
}

void LoadROParms(Project& project, bool defaultParmsOnly)
{
    ProjectSettings& s = project.Settings;
    db::Database database = OpenReference(s, ReferenceDb::Regions);
    const std::string file = database.Path().string();

    db::Recordset regions =
        OpenCheckedTable(database, "RegionHSPFParm",
                         {"PERLNDSetName", "IMPLNDSetName", "PERLNDStateName", "IMPLNDStateName", "RegionName"});
    if (s.RegionHSPF < 1 || s.RegionHSPF > regions.RecordCount())
        throw ReferenceDataError("Parameter region " + std::to_string(s.RegionHSPF) +
                                 " is not a row of table RegionHSPFParm of \"" + file + "\".");
    regions.MoveFirst();
    regions.Move(s.RegionHSPF - 1);
    const std::string perSet =
        CheckedTableName(database, regions.Field("PERLNDSetName").AsText(), "PERLND parameter table");
    const std::string impSet =
        CheckedTableName(database, regions.Field("IMPLNDSetName").AsText(), "IMPLND parameter table");
    const std::string perState =
        CheckedTableName(database, regions.Field("PERLNDStateName").AsText(), "PERLND initial-state table");
    const std::string impState =
        CheckedTableName(database, regions.Field("IMPLNDStateName").AsText(), "IMPLND initial-state table");
    const std::string regionName = regions.Field("RegionName").AsText();

    // The parameters within HSPF's limits, the runoff components 0 or 1: the same
    // ranges as the project file's.
    const auto Checked = [&](const db::Recordset& rs, const char* field) {
        return CheckedSingle(database, rs, field, *FindParameterLimit(field));
    };
    const auto Switch = [&](const db::Recordset& rs, const char* field) {
        return CheckedSingle(database, rs, field, RunoffComponentRange);
    };

    // Read into copies first: a table that fails half-way changes nothing.
    auto parms = std::make_unique<PerlndParameterSet>(s.PerlndParms);
    auto defaults = std::make_unique<PerlndValues>();
    auto impParms = std::make_unique<ImplndParameterSet>(s.ImplndParms);
    auto impDefaults = std::make_unique<ImplndValues>();
    auto components = std::make_unique<RunoffComponents>();

    db::Recordset per =
        OpenCheckedTable(database, perSet, {"PerlndName", "PerlndActive", "LZSN",          "Infilt", "LSUR",   "SLSUR",
                                            "KVARY",      "AGWRC",        "INFEXP",        "INFILD", "BASETP", "DEEPFR",
                                            "AGWETP",     "CEPSC",        "UZSN",          "NSUR",   "INTFW",  "IRC",
                                            "LZETP",      "CompSurface",  "CompInterflow", "CompGW"});
    const std::int64_t noPerlnds = per.RecordCount();
    if (noPerlnds > MaxPerlnds)
        throw ReferenceDataError("The PERLND parameter table \"" + perSet + "\" of \"" + file + "\" has " +
                                 std::to_string(noPerlnds) + " rows; at most " + std::to_string(MaxPerlnds) +
                                 " are allowed.");
    per.MoveFirst();
    for (std::size_t i = 0; i < static_cast<std::size_t>(noPerlnds); ++i, per.MoveNext()) {
        PerlndValues& d = *defaults;
        d.LZSN[i] = Checked(per, "LZSN");
        d.INFILT[i] = Checked(per, "Infilt");
        d.LSUR[i] = Checked(per, "LSUR");
        d.SLSUR[i] = Checked(per, "SLSUR");
        d.KVARY[i] = Checked(per, "KVARY");
        d.AGWRC[i] = Checked(per, "AGWRC");
        d.INFEXP[i] = Checked(per, "INFEXP");
        d.INFILD[i] = Checked(per, "INFILD");
        d.BASETP[i] = Checked(per, "BASETP");
        d.DEEPFR[i] = Checked(per, "DEEPFR");
        d.AGWETP[i] = Checked(per, "AGWETP");
        d.CEPSC[i] = Checked(per, "CEPSC");
        d.UZSN[i] = Checked(per, "UZSN");
        d.NSUR[i] = Checked(per, "NSUR");
        d.INTFW[i] = Checked(per, "INTFW");
        d.IRC[i] = Checked(per, "IRC");
        d.LZETP[i] = Checked(per, "LZETP");
        components->Perlnd[i] = {Switch(per, "CompSurface"), Switch(per, "CompInterflow"), Switch(per, "CompGW")};
        if (!defaultParmsOnly) {
            parms->PerlndName[i] = per.Field("PerlndName").AsText();
            parms->PerlndActive[i] = per.Field("PerlndActive").AsInteger();
            parms->LZSN[i] = d.LZSN[i];
            parms->INFILT[i] = d.INFILT[i];
            parms->LSUR[i] = d.LSUR[i];
            parms->SLSUR[i] = d.SLSUR[i];
            parms->KVARY[i] = d.KVARY[i];
            parms->AGWRC[i] = d.AGWRC[i];
            parms->INFEXP[i] = d.INFEXP[i];
            parms->INFILD[i] = d.INFILD[i];
            parms->BASETP[i] = d.BASETP[i];
            parms->DEEPFR[i] = d.DEEPFR[i];
            parms->AGWETP[i] = d.AGWETP[i];
            parms->CEPSC[i] = d.CEPSC[i];
            parms->UZSN[i] = d.UZSN[i];
            parms->NSUR[i] = d.NSUR[i];
            parms->INTFW[i] = d.INTFW[i];
            parms->IRC[i] = d.IRC[i];
            parms->LZETP[i] = d.LZETP[i];
        }
    }

    db::Recordset imp =
        OpenCheckedTable(database, impSet, {"ImplndName", "LSURi", "SLSURi", "NSURi", "RETSC", "CompSurface"});
    const std::int64_t noImplnds = imp.RecordCount();
    if (noImplnds > MaxImplnds)
        throw ReferenceDataError("The IMPLND parameter table \"" + impSet + "\" of \"" + file + "\" has " +
                                 std::to_string(noImplnds) + " rows; at most " + std::to_string(MaxImplnds) +
                                 " are allowed.");
    imp.MoveFirst();
    for (std::size_t i = 0; i < static_cast<std::size_t>(noImplnds); ++i, imp.MoveNext()) {
        ImplndValues& d = *impDefaults;
        d.LSURi[i] = Checked(imp, "LSURi");
        d.SLSURi[i] = Checked(imp, "SLSURi");
        d.NSURi[i] = Checked(imp, "NSURi");
        d.RETSC[i] = Checked(imp, "RETSC");
        components->Implnd[i] = Switch(imp, "CompSurface");
        if (!defaultParmsOnly) {
            impParms->ImplndName[i] = imp.Field("ImplndName").AsText();
            impParms->LSURi[i] = d.LSURi[i];
            impParms->SLSURi[i] = d.SLSURi[i];
            impParms->NSURi[i] = d.NSURi[i];
            impParms->RETSC[i] = d.RETSC[i];
        }
    }
    database.Close();

    s.RegionName = regionName;
    s.PERLNDSetName = perSet;
    s.IMPLNDSetName = impSet;
    s.PERLNDStateName = perState;
    s.IMPLNDStateName = impState;
    project.Context().NoPerlnds = static_cast<std::int16_t>(noPerlnds);
    project.Context().NoImplnds = static_cast<std::int16_t>(noImplnds);
    s.PerlndDefaults = *defaults;
    s.ImplndDefaults = *impDefaults;
    s.DefaultROComponents = *components;
    if (!defaultParmsOnly) {
        s.PerlndParms = *parms;
        s.ImplndParms = *impParms;
        for (int sc = 1; sc <= 2; ++sc) {
            for (Subbasin& sub : project.ProjectScenarios(static_cast<std::int16_t>(sc)).Subbasins()) {
                sub.SetPerlndComponents(s.DefaultROComponents.Perlnd);
                sub.SetImplndComponents(s.DefaultROComponents.Implnd);
            }
        }
    }
}

}  // namespace rainmere::shell
