#pragma once
// The rules of the three land-segment dialogs, without windows:
//  - SubbasinAreaEditor (`frmSubbasinArea`): name and land-use areas of the subbasin the
//    network editor selected (CurrentScenarioNo, CurrentSubbasinID), with the runoff
//    component switches in working arrays until OK;
//  - RunoffComponentsEditor (`frmSubbasinPerlndComponents`): edits those working arrays;
//  - HSPFParmsEditor (`FrmHSPFParms`): the project's HSPF parameters against the region
//    defaults and the evaporation scale factor.
// Each dialog writes into the project on OK only; Cancel stores nothing.

#include "editors/EditorText.h"
#include "editors/HSPFParmsGrid.h"
#include "editors/PerlndComponentsGrid.h"
#include "editors/SubAreaGrid.h"
#include "model/ModelTypes.h"
#include "model/ProjectSettings.h"

#include <array>
#include <string>

namespace rainmere {
class Project;
class Subbasin;
}  // namespace rainmere

namespace rainmere::editors {

// The longest subbasin name the name box takes (the length of every element name).
inline constexpr int SubbasinNameLength = NameLength;

// The runoff-component switches of the subbasin being edited, shared by the land-use
// dialog and the runoff-component dialog it opens.
struct ComponentsWork {
    std::array<PerlndComponentRow, MaxPerlnds> PerlndComponentsWork{};
    std::array<float, MaxImplnds> ImplndComponentsWork{};
};

class SubbasinAreaEditor {
public:
    explicit SubbasinAreaEditor(Project& project);

    // Fills the name, the grid and the working switches from the subbasin. Throws
    // std::out_of_range when the current subbasin is not in its scenario.
    void Load();
    // The name box changed; longer names are cut to SubbasinNameLength characters.
    void TxtSubName_Change(const std::string& text);
    const std::string& TxtSubName() const { return name_; }
    std::string Caption() const { return "Subbasin Land Use - " + name_; }
    void chkHideZeroInput_Click(bool ticked) { grid_.HideZeroRows(ticked); }
    // The grid's selected block for the clipboard.
    std::string CopyData() const { return grid_.CopyData(); }
    void PasteData(const std::string& text) { grid_.PasteData(text); }

    // Stores the name (blanks at either end removed), areas and switches, clears the
    // subbasin's runoff statistics flag, sets the scenario's SimUpdateStatus to 0,
    // recomputes the area totals of both scenarios and clears ReportUptoDate. An open
    // edit is taken first.
    void cmdOK_Click();

    SubAreaGrid& Grid() { return grid_; }
    ComponentsWork& Work() { return work_; }
    Subbasin& CurrentSubbasin() const;

private:
    Project& project_;
    SubAreaGrid grid_;
    ComponentsWork work_;
    std::string name_;
};

class RunoffComponentsEditor {
public:
    RunoffComponentsEditor(Project& project, ComponentsWork& work);

    // The caption names the subbasin as stored (not the name being typed).
    void Load();
    std::string Caption() const { return caption_; }
    // Writes the grid's switches into the working arrays.
    void cmdOK_Click();
    PerlndComponentsGrid& Grid() { return grid_; }

private:
    Project& project_;
    ComponentsWork& work_;
    PerlndComponentsGrid grid_;
    std::string caption_;
};

class HSPFParmsEditor {
public:
    explicit HSPFParmsEditor(Project& project);

    // Fills the grid with the current parameters against the region defaults and the
    // box with ScaleEvap ("0.00"); remembers what it loaded.
    void Load();
    const std::string& TxtScaleEvap() const { return scaleEvapText_; }
    void SetTxtScaleEvap(std::string text) { scaleEvapText_ = std::move(text); }
    // A number in the box becomes the factor; any other text brings back the stored
    // factor. The box then shows the factor in "0.00".
    void TxtScaleEvap_LostFocus();
    void cmdDefault_Click() { grid_.SetCelltoDefault(); }

    // Whether the project's parameters, defaults or land segments are still those the
    // window loaded (a region change in the scenario window reloads them).
    bool StillCurrent() const;
    // Stores the parameters, FlagHSPFDefault and ScaleEvap, clears ReportUptoDate and
    // sets both scenarios' SimUpdateStatus to 0; an open edit and the box are taken
    // first. Returns false and stores nothing when the parameters were reloaded since
    // Load: the window then reloads itself from what is now current.
    bool cmdOK_Click();

    HSPFParmsGrid& Grid() { return grid_; }

private:
    struct Loaded {
        int16_t NoPerlnds = 0, NoImplnds = 0;
        PerlndParameterSet perlnd;
        ImplndParameterSet implnd;
        PerlndValues perlndDefaults;
        ImplndValues implndDefaults;
    };
    Loaded Current() const;

    Project& project_;
    HSPFParmsGrid grid_;
    std::string scaleEvapText_;
    float scaleEvap_ = 0.0f;  // the box's value in full, shown in "0.00"
    Loaded loaded_;
};

}  // namespace rainmere::editors
