#pragma once
// The rules of the older bioretention editor (link type 8, a BioRetention record): the
// working copy, what the window shows when it opens (InitialForm), the box rules,
// reading the window back (GetStructureData), the whole-record check
// (ValidateStructureData), OK and Cancel. The window is editors/ui/FrmBioRetention.
//
// The cell is a prismatic basin over one layer of bioretention soil, with an optional
// underdrain (and an orifice in it), up to two orifices or weirs (rows 2 and 3) and an
// overflow riser that is always in use (row 8). Conductivities are always in in/hr
// here: the conductivity unit option does not apply. The underdrain orifice diameter and
// orifice sizes are shown in inches and stored in feet; a value whose box the user did
// not change is stored as it was loaded, bit for bit.
//
// What OK derives rather than keeps: the top of the cell is the riser crest + 2 ft, the
// depth is the riser crest above the floor, and the underdrain share is 100 or 0 %.
// Opening raises a maximum soil elevation below the floor to the floor, and shows the
// width as the length over the stored ratio unless the stored width gives that ratio.

#include "editors/PondEditor.h"
#include "editors/RecordCheckFlag.h"
#include "model/ModelTypes.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rainmere::editors {

// The boxes TxtPondGeom(1..14): 1 to 4 side slopes Z1 to Z4, 5 bottom length, 6 bottom
// width, 7 floor elevation, 8 soil thickness, 9 soil porosity, 10 soil infiltration
// rate, 11 native soil infiltration rate, 12 underdrain orifice elevation, 13 its
// diameter (inches), 14 maximum elevation of the soil.
inline constexpr int BioBoxCount = 14;
// The device rows of the window, in the order OK reads them.
inline constexpr std::array<int, 3> BioRows = {2, 3, 8};

// Everything the window shows that OK reads.
struct BioForm {
    std::array<float, BioBoxCount + 1> geom{};  // [1..14]
    bool bottomAndSides = true;                 // optBottomandSides, else optBottomOnly
    bool underdrain = false;                    // chkUnderdrain
    bool underdrainOrifice = false;             // chkUnderdrainOrifice (also while disabled)
    std::array<DeviceRowForm, 3> rows{};        // rows 2, 3, 8

    DeviceRowForm& Row(int row) { return rows[RowIndex(row)]; }
    const DeviceRowForm& Row(int row) const { return rows[RowIndex(row)]; }
    static std::size_t RowIndex(int row) { return row == 2 ? 0 : row == 3 ? 1 : 2; }
};

// The working copy, named after the record's Get and Set arguments.
struct BioWorkingCopy {
    std::string StructureName;  // 60 characters, blank-padded
    int32_t NumberDevices = 0;
    DeviceTypeArray DeviceType{};
    DeviceParameterArray DeviceParameter{};
    RiserParameterArray RiserParameter{};
    float RiserCrestEl = 0.0f;                                           // ft
    float LengthPond = 0.0f, WidthPond = 0.0f, LengthWidthRatio = 0.0f;  // ft, ft, -
    float DepthMax = 0.0f;                                               // ft
    SideSlopeArray SideSlope{};                                          // H:1V, 1..4
    float PondFloorElevation = 0.0f, DamCrestElevation = 0.0f;           // ft
    bool InfiltSides = true;                                             // also through the sides
    float MaxBioSoilElev = 0.0f;                                         // ft
    float BioSoilHydraulicConductivity = 0.0f, BioSoilPorosity = 0.0f;   // in/hr, %
    float NativeSoilHydraulicConductivity = 0.0f, SoilThickness = 0.0f;  // in/hr, ft
    bool UnderdrainOrifice = false;                                      //
    float UnderdrainOrificeEl = 0.0f, UnderdrainOrificeDia = 0.0f;       // ft, ft
    float PctUnderdrain = 0.0f;                                          // %
};

// The rule of box 1..14; the message when the value breaks it.
std::optional<std::string> BioBoxRule(int box, float value);
// The display format of box 1..14.
const char* BioBoxFormat(int box);

// What the underdrain check boxes enable: the orifice check box follows the underdrain,
// the orifice elevation and diameter follow both.
struct UnderdrainEnabling {
    bool orificeSwitch = false;
    bool orificeInputs = false;
};
UnderdrainEnabling UnderdrainEnabled(bool underdrain, bool orifice);
// The orifice switch once "Include Underdrain" is clicked: ticking the underdrain offers
// the orifice cleared; clearing it greys the orifice switch and keeps its value. (A cell
// opened without an underdrain shows the orifice cleared: InitialForm.)
bool OrificeAfterUnderdrainClick(bool underdrainTicked, bool orifice);

// The whole-record check; returns 0 when accepted, 1 when an error was reported, the
// 5-ft warning cancelled or the underdrain question answered No.
int16_t ValidateStructureData(const BioWorkingCopy& w, const PondCheckOptions& options, prompt::Prompter& prompter);

class BioretentionEditor {
public:
    BioretentionEditor(Project& project, prompt::Prompter& prompter) : project_(project), prompter_(prompter) {}

    // The record of the current link into the working copy.
    void Load();
    // What the window shows when it opens.
    BioForm InitialForm() const;
    // Reads the window into the working copy.
    void GetStructureData(const BioForm& form);
    // OK: every box rule, then read, check, store (with the statuses an accepted edit
    // lowers and the area totals); true when the record was written (the editor closes).
    // A box that breaks its rule is named by RefusedBox().
    bool Ok(const BioForm& form);
    // Cancel: true when the editor may close (after a refused record check only once the
    // working copy as that OK left it passes the check).
    bool Cancel();

    int16_t ErrorFlag() const { return checkFlag_.Value(); }
    int RefusedBox() const { return refusedBox_; }
    std::string Caption() const;
    // Orifices and weirs of the record that no row can show; OK keeps them, after the rows.
    int HiddenDevices() const { return static_cast<int>(hidden_.size()); }

    BioWorkingCopy Working;

private:
    void Save();

    Project& project_;
    prompt::Prompter& prompter_;
    RecordCheckFlag checkFlag_;
    int refusedBox_ = 0;
    // What the window showed when it opened and the record behind it.
    BioForm loadedForm_;
    BioWorkingCopy loaded_;
    std::array<int, 3> rowDevice_{};  // device (1-based) shown in rows 2, 3, 8; 0 none
    std::vector<int> hidden_;         // devices of types 3 to 8 beyond the two rows
};

}  // namespace rainmere::editors
