#include "editors/LandUseEditors.h"

#include "editors/EditorText.h"
#include "editors/LandSegmentText.h"
#include "model/ElementName.h"
#include "model/Project.h"
#include "model/Subbasin.h"
#include "model/Subbasins.h"
#include "shell/AreaSummary.h"

#include <cstring>
#include <span>

namespace rainmere::editors {

namespace {
std::span<const std::string> PerlndNames(const Project& p)
{
    return p.Settings.PerlndParms.PerlndName;
}
std::span<const std::string> ImplndNames(const Project& p)
{
    return p.Settings.ImplndParms.ImplndName;
}

template <typename T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

// ---- Subbasin land-use dialog ---------------------------------------------------------

SubbasinAreaEditor::SubbasinAreaEditor(Project& project) : project_(project) {}

Subbasin& SubbasinAreaEditor::CurrentSubbasin() const
{
    const int16_t s = project_.Settings.CurrentScenarioNo;
    const std::string& id = project_.Settings.CurrentSubbasinID.at(static_cast<size_t>(s - 1));
    return *project_.ProjectScenarios(s).Subbasins().Item(id);
}

void SubbasinAreaEditor::Load()
{
    Subbasin& sub = CurrentSubbasin();
    TxtSubName_Change(sub.SubbasinName);
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    sub.GetArea(perv, imp);
    sub.GetPerlndComponents(work_.PerlndComponentsWork);
    sub.GetImplndComponents(work_.ImplndComponentsWork);
    const ModelContext& c = project_.Context();
    grid_.SetLUNames(c.NoPerlnds, PerlndNames(project_), c.NoImplnds, ImplndNames(project_));
    grid_.SetArea(perv, imp);
}

void SubbasinAreaEditor::TxtSubName_Change(const std::string& text)
{
    name_ = FirstCharacters(text, static_cast<size_t>(SubbasinNameLength));
}

void SubbasinAreaEditor::cmdOK_Click()
{
    grid_.TakeEdit();
    Subbasin& sub = CurrentSubbasin();
    std::array<float, MaxPerlnds> perv{};
    std::array<float, MaxImplnds> imp{};
    sub.GetArea(perv, imp);  // entries above the grid's counts stay as stored
    grid_.GetArea(perv, imp);
    sub.SubbasinName = name_;  // as typed (up to its 60 characters), blanks and all
    sub.SetArea(perv, imp);
    sub.SetPerlndComponents(work_.PerlndComponentsWork);
    sub.SetImplndComponents(work_.ImplndComponentsWork);
    sub.StatsComputedOutflow1 = false;
    project_.ProjectScenarios(project_.Settings.CurrentScenarioNo).SimUpdateStatus = 0;
    shell::PrePostAreaCompute(project_);
    project_.Settings.ReportUptoDate = VbFalse;
}

// ---- Runoff-component dialog ----------------------------------------------------------

RunoffComponentsEditor::RunoffComponentsEditor(Project& project, ComponentsWork& work) : project_(project), work_(work)
{}

void RunoffComponentsEditor::Load()
{
    const int16_t s = project_.Settings.CurrentScenarioNo;
    const std::string& id = project_.Settings.CurrentSubbasinID.at(static_cast<size_t>(s - 1));
    caption_ = "Subbasin Perlnd Components - " + project_.ProjectScenarios(s).Subbasins().Item(id)->SubbasinName;
    const ModelContext& c = project_.Context();
    grid_.SetLUNames(c.NoPerlnds, PerlndNames(project_), c.NoImplnds, ImplndNames(project_));
    grid_.SetComponents(work_.PerlndComponentsWork, work_.ImplndComponentsWork);
}

void RunoffComponentsEditor::cmdOK_Click()
{
    grid_.GetComponents(work_.PerlndComponentsWork, work_.ImplndComponentsWork);
}

// ---- HSPF parameter dialog ------------------------------------------------------------

HSPFParmsEditor::HSPFParmsEditor(Project& project) : project_(project) {}

HSPFParmsEditor::Loaded HSPFParmsEditor::Current() const
{
    const ProjectSettings& s = project_.Settings;
    return Loaded{project_.Context().NoPerlnds,
                  project_.Context().NoImplnds,
                  s.PerlndParms,
                  s.ImplndParms,
                  s.PerlndDefaults,
                  s.ImplndDefaults};
}

void HSPFParmsEditor::Load()
{
    loaded_ = Current();
    grid_.SetLUNames(loaded_.NoPerlnds, loaded_.perlnd.PerlndName, loaded_.NoImplnds, loaded_.implnd.ImplndName);
    grid_.SetParmsDefault(loaded_.perlndDefaults, loaded_.implndDefaults);
    grid_.SetParms(loaded_.perlnd, loaded_.implnd);
    scaleEvap_ = project_.Settings.ScaleEvap;
    scaleEvapText_ = FormatFixed(scaleEvap_, 2);
}

void HSPFParmsEditor::TxtScaleEvap_LostFocus()
{
    // The text the box shows for the value stands for the value in full.
    // A typed factor is kept as the box shows it (1.2345 becomes 1.23); a text that is no
    // number brings back the stored factor with its bits.
    if (scaleEvapText_ != FormatFixed(scaleEvap_, 2)) {
        const auto typed = TypedNumber(scaleEvapText_);
        scaleEvap_ = typed ? AsShown(*typed, "0.00") : project_.Settings.ScaleEvap;
    }
    scaleEvapText_ = FormatFixed(scaleEvap_, 2);
}

bool HSPFParmsEditor::StillCurrent() const
{
    const Loaded now = Current();
    auto sameNames = [](auto& a, auto& b, int n) { return std::equal(a.begin(), a.begin() + n, b.begin()); };
    return now.NoPerlnds == loaded_.NoPerlnds && now.NoImplnds == loaded_.NoImplnds &&
           sameNames(now.perlnd.PerlndName, loaded_.perlnd.PerlndName, now.NoPerlnds) &&
           sameNames(now.implnd.ImplndName, loaded_.implnd.ImplndName, now.NoImplnds) &&
           SameBits<PerlndValues>(now.perlnd, loaded_.perlnd) && SameBits<ImplndValues>(now.implnd, loaded_.implnd) &&
           SameBits(now.perlndDefaults, loaded_.perlndDefaults) && SameBits(now.implndDefaults, loaded_.implndDefaults);
}

bool HSPFParmsEditor::cmdOK_Click()
{
    grid_.TakeEdit();
    TxtScaleEvap_LostFocus();
    if (!StillCurrent()) {
        Load();
        return false;
    }
    ProjectSettings& s = project_.Settings;
    s.FlagHSPFDefault = grid_.GetParms(s.PerlndParms, s.ImplndParms) ? VbTrue : VbFalse;
    s.ScaleEvap = scaleEvap_;
    s.ReportUptoDate = VbFalse;
    project_.ProjectScenarios(1).SimUpdateStatus = 0;
    project_.ProjectScenarios(2).SimUpdateStatus = 0;
    return true;
}

}  // namespace rainmere::editors
