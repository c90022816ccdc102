// The region's default runoff components, and the check of files older than 4.45 whose
// subbasins may have runoff components switched off.
#include "projectfile/reader/ProjectReaderSteps.h"

#include "model/Project.h"
#include "shell/ReferenceDatabase.h"

#include <algorithm>
#include <array>

namespace rainmere::projectfile {

void LoadDefaultROComponents(ReadContext& c)
{
    ProjectSettings& s = c.P.Settings;
    // A failure ends the loading at that step; what was loaded before it stays.
    TryStep([&] {
        db::Database regions = shell::OpenReference(s, shell::ReferenceDb::Regions);
        db::Recordset parm = regions.OpenRecordset("RegionHSPFParm");
        if (s.RegionHSPF < 1 || s.RegionHSPF > parm.RecordCount())
            return;
        parm.MoveFirst();
        parm.Move(s.RegionHSPF - 1);
        s.PERLNDSetName = parm.Field("PERLNDSetName").AsText();
        s.IMPLNDSetName = parm.Field("IMPLNDSetName").AsText();
        s.PERLNDStateName = parm.Field("PERLNDStateName").AsText();
        s.IMPLNDStateName = parm.Field("IMPLNDStateName").AsText();
        s.RegionName = parm.Field("RegionName").AsText();

        db::Recordset per =
            regions.OpenRecordset(shell::CheckedTableName(regions, s.PERLNDSetName, "PERLND parameter table"));
        const std::int64_t perlnds = per.RecordCount();
        if (perlnds > MaxPerlnds)
            return;
        c.P.Context().NoPerlnds = static_cast<int16_t>(perlnds);
        per.MoveFirst();
        for (size_t i = 0; i < static_cast<size_t>(perlnds) && !per.Eof(); ++i, per.MoveNext()) {
            s.DefaultROComponents.Perlnd[i] = {per.Field("CompSurface").AsSingle(),
                                               per.Field("CompInterflow").AsSingle(), per.Field("CompGW").AsSingle()};
        }

        db::Recordset imp =
            regions.OpenRecordset(shell::CheckedTableName(regions, s.IMPLNDSetName, "IMPLND parameter table"));
        const std::int64_t implnds = imp.RecordCount();
        if (implnds > MaxImplnds)
            return;
        c.P.Context().NoImplnds = static_cast<int16_t>(implnds);
        imp.MoveFirst();
        for (size_t i = 0; i < static_cast<size_t>(implnds) && !imp.Eof(); ++i, imp.MoveNext()) {
            s.DefaultROComponents.Implnd[i] = imp.Field("CompSurface").AsSingle();
        }
        // The database closes when `regions` goes, also after a failure above.
    });
}

void CheckRunoffComponents(ReadContext& c)
{
    if (!(c.OlderFile && c.FileVersion < RunoffCheckBelow))
        return;
    const RunoffComponents& defaults = c.P.Settings.DefaultROComponents;
    const int perlnds = std::clamp<int>(c.P.Context().NoPerlnds, 0, MaxPerlnds);
    const int implnds = std::clamp<int>(c.P.Context().NoImplnds, 0, MaxImplnds);
    std::array<PerlndComponentRow, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    for (int16_t i = 1; i <= c.ScenarioCount; ++i) {
        RainmereClass& sc = c.Scenario(i);
        std::string listed;
        int named = 0;
        bool found = false;
        for (const Subbasin& sub : sc.Subbasins()) {
            int differing = 0;
            TryStep([&] {
                sub.GetPerlndComponents(perv);
                for (int j = 0; j < perlnds; ++j) {
                    const auto k = static_cast<size_t>(j);
                    // Groundwater switches are not compared.
                    if (perv[k][0] != defaults.Perlnd[k][0])
                        ++differing;
                    if (perv[k][1] != defaults.Perlnd[k][1])
                        ++differing;
                }
            });
            TryStep([&] {
                sub.GetImplndComponents(imp);
                for (int j = 0; j < implnds; ++j) {
                    if (imp[static_cast<size_t>(j)] != defaults.Implnd[static_cast<size_t>(j)])
                        ++differing;
                }
            });
            if (differing == 0)
                continue;
            if (named < 9) {
                listed += "\r\n" + sub.SubbasinName;
                ++named;
            }
            found = true;
        }
        if (!found)
            continue;
        std::string text = i == 1 ? "****Predeveloped Scenario****" : "****Post-Developed Scenario****";
        text += "\r\nSubbasins were found with runoff components turned off"
                "\r\nfor one or more pervious and/or impervious areas."
                "\r\nReduced runoff was likely being produced from these subbasins."
                "\r\n"
                "\r\nTo restore the runoff components to their default values, click Yes."
                "\r\nTo keep them as is, click No."
                "\r\nAffected Subbasins:";
        text += listed;
        const prompt::Answer answer = c.Prompter.Ask(text, "UPGRADE WARNING: Subbasin Runoff Components Unchecked",
                                                     prompt::Buttons::YesNo, prompt::Icon::None);
        if (answer != prompt::Answer::Yes)
            continue;
        for (Subbasin& sub : sc.Subbasins()) {
            TryStep([&] { sub.SetPerlndComponents(defaults.Perlnd); });
            TryStep([&] { sub.SetImplndComponents(defaults.Implnd); });
        }
    }
}

}  // namespace rainmere::projectfile
