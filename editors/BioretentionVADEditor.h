#pragma once
// The rules of the layered bioretention editor (link type 10, a BioRetentionVAD record):
// the working copy, what the window shows when it opens (InitialForm), the soil chosen
// for a layer, reading the window back (GetStructureData), the whole-record check, OK
// and Cancel. The window (editors/ui/FrmBioRetentionVAD) shows a VadForm and hands one
// back. Geometry box rules, soils and their text: editors/BioretentionSoils.
//
// Outlet rows 2 and 3 hold up to two orifices or weirs (types 3 to 8), row 8 the
// overflow riser (9 or 10), always in use. On OK the device set lists the row 2 device,
// the row 3 device, then the overflow device. A record may hold more orifices and weirs
// than the two rows show: those are kept, in their order, between the rows' devices and
// the overflow device, never written into a row that does not exist. Stored devices of
// types 1 and 2 have no row here and are not written back.
//
// Units: the record keeps orifice diameters, lengths and heights and the circular
// riser's diameter in feet, the rows show inches (x 12); everything else is shown as
// stored (soil KSat in cm/hr, native rate in in/hr, underdrain sizes in inches). A value
// whose box the user did not change is stored as loaded, bit for bit, and so is the
// length-to-width ratio while length and width are unchanged. The depth and the dam crest
// are derived on every OK: the riser crest above the floor, and the riser crest + 2 ft.

#include "editors/BioretentionSoils.h"
#include "editors/PondEditor.h"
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

// The outlet rows of the window, in the order they are read.
inline constexpr std::array<int, 3> VadRows = {2, 3, 8};
inline constexpr int VadLayers = 3;

// Everything the window shows that OK reads (soils are chosen through the editor).
struct VadForm {
    std::array<float, 10> geom{};              // TxtPondGeom(1..9) at [1..9]: Z front, back, left, right, L, W, floor,
                                               // bottom slope, maximum soil elevation
    std::array<float, VadLayers> thickness{};  // txtLayerThickness(1..3), ft
    int16_t kSatSafety = 0;                    // the selected option: 0 "None", 2 or 4
    bool layer3Sloping = false;
    bool infiltSides = true;
    float nativeInfilt = 0.0f;            // in/hr
    std::array<DeviceRowForm, 3> rows{};  // rows 2, 3 and 8
    bool underdrain = false;
    std::array<float, 3> underdrainBoxes{};  // offset, diameter, orifice diameter (in)

    DeviceRowForm& Row(int row) { return rows[RowSlot(row)]; }
    const DeviceRowForm& Row(int row) const { return rows[RowSlot(row)]; }
    static std::size_t RowSlot(int row) { return row == 2 ? 0 : row == 3 ? 1 : 2; }
};

// The working copy, named after the record's Get and Set arguments.
struct VadWorkingCopy {
    std::string StructureName;  // 60 characters, blank-padded
    int32_t NumberDevices = 0;
    DeviceTypeArray DeviceType{};
    DeviceParameterArray DeviceParameter{};
    RiserParameterArray RiserParameter{};
    float RiserCrestEl = 0.0f;
    float LengthPond = 0.0f, WidthPond = 0.0f, LengthWidthRatio = 0.0f, DepthMax = 0.0f;
    SideSlopeArray SideSlope{};
    float PondFloorElevation = 0.0f, DamCrestElevation = 0.0f;
    bool InfiltSides = false;
    float MaxBioSoilElev = 0.0f, BottomSlope = 0.0f;
    std::vector<float> Thickness;          // layers 1..NoLayers
    std::vector<int16_t> MaterialTypeIdx;  // passes through
    std::vector<SoilLayer> Soils;          // layers 1..NoLayers
    bool Underdrain = false;
    float UnderdrainOffset = 0.0f, UnderdrainDia = 0.0f, UnderdrainOrificeDia = 0.0f;  // in
    int16_t KSatSafety = 0;
    float NativeInfiltRate = 0.0f;
    bool Layer3SideSloping = false;
};

class BioretentionVADEditor {
public:
    BioretentionVADEditor(Project& project, prompt::Prompter& prompter) : project_(project), prompter_(prompter) {}

    // The record of the current link into the working copy; the soils as stored.
    void Load();
    // What the window shows when it opens.
    VadForm InitialForm() const;
    // Layers the record holds (the window shows at most three).
    int Layers() const { return static_cast<int>(Working.Soils.size()); }
    const SoilLibrary& Library() const { return project_.Context().DefaultSoils; }
    // The user chose soil `soilNumber` for layer 1..Layers(): the library's name and
    // properties. False, and the layer unchanged, when the library has no such soil.
    bool ChooseLayerSoil(int layer, int soilNumber);
    // Reads the window into the working copy.
    void GetStructureData(const VadForm& form);
    // OK: every geometry box rule again (a refusal shows its message and names the box
    // in RefusedBox), then read, check, store; true when the record was written.
    bool Ok(const VadForm& form);
    // Cancel: true when the editor may close (after a refused record check only once the
    // working copy as that OK left it passes the check).
    bool Cancel();

    int16_t ErrorFlag() const { return checkFlag_.Value(); }
    int RefusedBox() const { return refusedBox_; }
    std::string Caption() const;

    VadWorkingCopy Working;

private:
    int16_t Check() const;
    void Save();

    Project& project_;
    prompt::Prompter& prompter_;
    RecordCheckFlag checkFlag_;
    int refusedBox_ = 0;
    // What the window showed when it opened and the record's values behind it.
    VadForm loadedForm_;
    VadWorkingCopy loaded_;
    std::array<int, 3> rowDevice_{};  // device (1-based) shown in rows 2, 3, 8; 0 none
    std::vector<int> hiddenDevices_;  // orifices and weirs beyond the two rows, in order
};

// The schematic page of the cell in the program folder, and what the editor says when
// it is missing or no viewer opens it.
std::string SchematicPath(const std::string& programFolder);
std::string SchematicMissingText(const std::string& path);
std::string SchematicNotOpenedText(const std::string& path);
inline constexpr const char* SchematicTitle = "Bioretention Schematic";
// A soil list entry whose number the library does not hold at its place.
std::string SoilNotInLibraryText(int soilNumber);

// The record check of the layered cell, on the working copy: the floor against the
// riser crest, then the elevation of each orifice and weir, then every device's sizes
// (the pond's device checks, devices counted from 1 as stored, "Below Bottom"). 0
// accepts (after the minimum-size notes), 1 refuses (errors shown under "Invalid", or
// a warning cancelled).
int16_t ValidateVadStructureData(const VadWorkingCopy& w, const ProjectSettings& settings, prompt::Prompter& prompter);

}  // namespace rainmere::editors
