#pragma once
// The rules of the pond and vault editor (link type 1, a Structure record): the working
// copy, what the window shows when it opens (InitialForm), reading the window back
// (GetStructureData), the whole-record check (ValidateStructureData), OK and Cancel.
// The window (editors/ui/FrmStructures) shows a PondForm and hands one back; the
// tailwater and elevation-volume dialogs edit the working tables.
//
// Units: the record keeps orifice diameters, lengths and heights and the circular
// riser's diameter in feet, the rows show inches (x 12); conductivities are shown as
// ft/day (x 2) while KSatFlag is 1. A value whose box the user did not change is stored
// as it was loaded, bit for bit (no round trip through inches or through L / W).

#include "editors/RecordCheckFlag.h"
#include "model/ModelTypes.h"
#include "model/Project.h"
#include "platform/prompt/Prompter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rainmere::editors {

// The pond editor's two working tables, which its dialogs edit.
struct TailwaterTable {
    int32_t NumberTailwater = 0;
    TailwaterArray StageTailwater{}, DischargeTailwater{};
};
struct ElevationVolumeTable {
    int32_t NumberUserVolume = 0;
    UserVolumeArray StageUserVolume{}, UserVolume{}, UserSurfArea{};
};

// One outlet device row as the window shows it.
struct DeviceRowForm {
    int16_t enabled = 0;
    int16_t type = 3;
    std::array<float, 4> values{};
    int16_t opt1 = 0, opt2 = 0;  // as the row's SetParmVals / GetParmVals code them
};

// The row that shows a stored device of type 2 to 10: its boxes in the row's units
// (orifice sizes and the circular riser's diameter in inches, x 12), its option values
// rounded to whole numbers, in use.
DeviceRowForm DeviceRowOf(int32_t type, const DeviceParameterArray::value_type& p, const RiserParameterArray& rp);

// A row as it showed when the editor opened, with the stored device behind it.
struct LoadedDeviceRow {
    const DeviceRowForm& shown;
    const DeviceParameterArray::value_type& p;
    const RiserParameterArray& rp;
};

// Reads a row in use into the parameters of its device (`p`, types below 9, all five
// set) or into the riser's (`rp`, types 9 and 10, the entries the row shows), inches
// into feet. While the row still shows its stored device (`loaded`) a box the user did
// not change gives the stored value back, not its round trip through inches.
void ReadDeviceRow(const DeviceRowForm& row, const LoadedDeviceRow* loaded, DeviceParameterArray::value_type& p,
                   RiserParameterArray& rp);

// Rows 2 to 8 of the window.
inline constexpr int FirstDeviceRow = 2;
inline constexpr int RiserRow = 8;
inline constexpr int DeviceRowCount = 7;

// Everything the pond window shows that OK reads.
struct PondForm {
    std::array<float, 8> geom{};  // TxtPondGeom(1..8): max elevation, Z1..Z4, L, W, floor
    bool prismatic = true;
    std::array<float, 4> infilt{};  // txtInfilt(1..4): conductivity (as shown), depth, gradient, constant
    bool constantInfilt = false, userGradient = false, lowBioFoul = true, averageMaintenance = true;
    int16_t gradientMass = 1;
    bool sandFilter = false;
    std::array<float, 4> filt{};                       // TxtFiltData(1..4)
    std::array<DeviceRowForm, DeviceRowCount> rows{};  // rows 2..8 at [0..6]
    std::array<float, 12> opt{};                       // TxtOptPondGeom(1..12)
    bool constantInfiltOpt = false, userGradientOpt = false, lowBioFoulOpt = true, averageMaintenanceOpt = true;
    int16_t gradientMassOpt = 1;
    bool infiltrationPond = false;  // OptInfilt, else OptDetention
    bool quickOptimization = true;  // OptQuickOptimization, else OptFullOptimization

    DeviceRowForm& Row(int row) { return rows[static_cast<std::size_t>(row - FirstDeviceRow)]; }
    const DeviceRowForm& Row(int row) const { return rows[static_cast<std::size_t>(row - FirstDeviceRow)]; }
};

// The working copy, named after the record's Get and Set arguments.
struct PondWorkingCopy {
    std::string StructureName;  // 60 characters, blank-padded
    int32_t NumberDevices = 0;
    DeviceTypeArray DeviceType{};
    SandFilterArray SandFilterParameter{};
    DeviceParameterArray DeviceParameter{};
    RiserParameterArray RiserParameter{};
    float RiserCrestEl = 0.0f;
    int32_t VolumePrismatic = 1;
    float LengthPond = 0.0f, WidthPond = 0.0f, LengthWidthRatio = 0.0f, DepthMax = 0.0f;
    SideSlopeArray SideSlope{};
    float PondFloorElevation = 0.0f, DamCrestElevation = 0.0f;
    float HydraulicConductivity = 0.0f, DepthWaterTable = 0.0f;
    int16_t BioFoul = 0, Maintenance = 0;
    float InfiltConst = 0.0f;
    int16_t InfiltOption = 0, OptHydGradUser = 0;
    float UserHydGrad = 0.0f;
    int16_t OptHydGradUserMass = 0;
    float PondFloorElevOPT = 0.0f, InvertLowOutletOPT = 0.0f, RiserCrestElOPT = 0.0f;
    int32_t Option2Opt = 0;
    SideSlopeArray SideSlopeOpt{};
    float LengthWidthRatioOpt = 0.0f, HydraulicConductivityOpt = 0.0f, DepthWaterTableOpt = 0.0f;
    int16_t MaintenanceOpt = 0, BioFoulOpt = 0;
    float InfiltConstOpt = 0.0f;
    int16_t InfiltOptionOpt = 0, OptHydGradUserOpt = 0;
    float UserHydGradOpt = 0.0f;
    int16_t OptHydGradUserMassOpt = 0;
    int16_t FlagSandFilt = 0;
    TailwaterTable Tailwater;
    ElevationVolumeTable Volume;
};

// What the whole-record check needs besides the working copy.
struct PondCheckOptions {
    int16_t scenarioNo = 1;
    int16_t kSatFlag = 0;
    int16_t strSizeCheck = 1;
    float strOrificeCircMinDia = 0.5f;  // inches
    float strOrificeSlotMinL = 0.25f;   // inches
};

// The options of the project the check reads.
PondCheckOptions CheckOptionsOf(const ProjectSettings& settings);

// The outlet devices 1..NumberDevices of a working copy, as the record checks read them.
struct OutletDevices {
    int32_t NumberDevices;
    const DeviceTypeArray& DeviceType;
    const DeviceParameterArray& DeviceParameter;
    const RiserParameterArray& RiserParameter;
};

// The error text of a whole-record check: its heading, then one line per error.
struct CheckReport {
    std::string text = "The Following Input Error(s) were Found:";
    bool any = false;
    void Add(const std::string& line);
    // The text, an empty line and "Please Re-enter" in a critical box.
    void Show(prompt::Prompter& prompter, const char* title) const;
};

// The notes on devices smaller than the minimum sizes of the options.
struct SizeNotes {
    std::string text = "The following structures were smaller than default minimums:";
    bool any = false;
    // Shown as a warning (nothing refused) while the size check is on.
    void Show(const PondCheckOptions& options, prompt::Prompter& prompter) const;
};

// The device checks the pond and both bioretention editors share.
// Elevations: each orifice or weir (types 2 to 8) more than 5 ft below `floor` asks
// whether to go on ("Structure No. n Elevation is Greater Than 5 ft Below " and
// `bottom`), one above the riser crest is an error; false when the user cancelled a
// warning (the check then refuses without a further box).
bool CheckDeviceElevations(const OutletDevices& d, float floor, float riserCrestEl, const char* bottom,
                           CheckReport& errors, prompt::Prompter& prompter);
// Sizes: the rules of each device's parameters by its type, and the minimum-size notes
// of circular and rectangular orifices. Device n is named n - `uncounted` (the pond does
// not count its sand filter).
void CheckDeviceSizes(const OutletDevices& d, int uncounted, const PondCheckOptions& options, CheckReport& errors,
                      SizeNotes& notes);

// The device part of the record check of both bioretention kinds: the floor against the
// riser crest ("Bottom Elevation > Riser Crest Elevation"), the elevations of the
// orifices and weirs ("... Below Bottom"), then every device's sizes, the errors of a
// stage shown under "Invalid"; once all pass, the minimum-size notes. 0 accepts, 1
// refuses (the errors shown, or a warning cancelled).
int16_t CheckCellDevices(const OutletDevices& d, float floor, float riserCrestEl, const PondCheckOptions& options,
                         prompt::Prompter& prompter);

// Where the stored devices of a bioretention cell show: rowDevice takes the device
// numbers (1-based, 0 none) of rows 2 and 3, the first two orifices and weirs (types 3
// to 8) in the record's order, and of row 8, the last riser (type 9 or 10). The
// orifices and weirs beyond the two rows go to `hidden` in order, at most maxHidden of
// them; devices of other types go nowhere.
void PlaceCellDevices(const DeviceTypeArray& types, int32_t numberDevices, std::size_t maxHidden,
                      std::array<int, 3>& rowDevice, std::vector<int>& hidden);

// The length-to-width ratio of a bioretention cell's length and width boxes read back:
// the stored ratio while neither box changed from what it showed (L / (L / ratio) need
// not give the ratio back exactly), else length / width, 2 for a width not above 0.
float ReadLengthWidthRatio(float length, float width, float shownLength, float shownWidth, float storedRatio);

// The whole-record check; returns 0 when accepted, 1 when an error was reported or a
// warning cancelled (messages through the prompter).
int16_t ValidateStructureData(const PondWorkingCopy& w, const PondCheckOptions& options, prompt::Prompter& prompter);

// The rule of a geometry box TxtPondGeom(1..8) and of an optimiser box
// TxtOptPondGeom(1..12); the message when the value breaks it.
std::optional<std::string> PondGeometryRule(int box, float value);
std::optional<std::string> OptimiserBoxRule(int box, float value);
// Display formats of the optimiser boxes when left.
const char* OptimiserBoxFormat(int box);

class PondEditor {
public:
    PondEditor(Project& project, prompt::Prompter& prompter) : project_(project), prompter_(prompter) {}

    // The record of the current link into the working copy (conductivities as shown).
    void Load();
    // What the window shows when it opens.
    PondForm InitialForm() const;
    // Reads the window into the working copy.
    void GetStructureData(const PondForm& form);
    // OK: read, check, store; true when the record was written (the editor closes).
    bool Ok(const PondForm& form);
    // Cancel: true when the editor may close (after a refused OK only once the working
    // copy as that OK left it passes the check).
    bool Cancel();

    bool PostDeveloped() const { return project_.Settings.CurrentScenarioNo == 2; }
    int16_t KSatFlag() const { return project_.Settings.KSatFlag; }
    int16_t ErrorFlag() const { return checkFlag_.Value(); }
    std::string Caption() const;

    PondWorkingCopy Working;

private:
    void Save();

    Project& project_;
    prompt::Prompter& prompter_;
    RecordCheckFlag checkFlag_;
    // What the window showed when it opened, and the record's values behind it, so that
    // an unchanged box stores its value unchanged.
    PondForm loadedForm_;
    PondWorkingCopy loaded_;
    std::array<int, DeviceRowCount> rowDevice_{};  // device k (1-based) shown in each row, 0 none
};

}  // namespace rainmere::editors
