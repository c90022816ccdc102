#include "editors/BioretentionVADEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/FacilityRules.h"
#include "editors/PondEditor.h"
#include "shell/AreaSummary.h"

#include <algorithm>
#include <filesystem>

namespace rainmere::editors {

namespace {

std::size_t I(int position)
{
    return static_cast<std::size_t>(position - 1);
}

}  // namespace

int16_t ValidateVadStructureData(const VadWorkingCopy& w, const ProjectSettings& settings, prompt::Prompter& prompter)
{
    const OutletDevices devices{w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter};
    return CheckCellDevices(devices, w.PondFloorElevation, w.RiserCrestEl, CheckOptionsOf(settings), prompter);
}

void BioretentionVADEditor::Load()
{
    checkFlag_.Clear();
    refusedBox_ = 0;
    VadWorkingCopy& w = Working;
    w = VadWorkingCopy{};
    const auto record = CurrentRecord(project_, &RainmereClass::BioretentionVADs);
    w.StructureName = FixedName(record->LinkName);
    record->GetDeviceParameters(w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl);
    record->GetGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                        w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev, w.BottomSlope);
    w.Soils = LoadSoilLayers(*record);
    record->GetLayers(w.Thickness, w.MaterialTypeIdx);
    record->GetUnderdrain(w.Underdrain, w.UnderdrainOffset, w.UnderdrainDia, w.UnderdrainOrificeDia);
    w.KSatSafety = record->KSatSafety;
    w.NativeInfiltRate = record->NativeInfiltRate;
    w.Layer3SideSloping = record->Layer3SideSloping;

    // Every further orifice or weir is kept aside; reading the window back drops what
    // the arrays cannot hold.
    PlaceCellDevices(w.DeviceType, w.NumberDevices, MaxDevices, rowDevice_, hiddenDevices_);
    loaded_ = w;
    loadedForm_ = InitialForm();
}

VadForm BioretentionVADEditor::InitialForm() const
{
    const VadWorkingCopy& w = Working;
    VadForm f;
    f.geom = {0.0f,         w.SideSlope[1], w.SideSlope[2],       w.SideSlope[3], w.SideSlope[4],
              w.LengthPond, w.WidthPond,    w.PondFloorElevation, w.BottomSlope,  w.MaxBioSoilElev};
    for (std::size_t k = 0; k < f.thickness.size() && k < w.Thickness.size(); ++k)
        f.thickness[k] = w.Thickness[k];
    f.kSatSafety = w.KSatSafety == 2 || w.KSatSafety == 4 ? w.KSatSafety : 0;
    f.layer3Sloping = w.Layer3SideSloping;
    f.infiltSides = w.InfiltSides;
    f.nativeInfilt = w.NativeInfiltRate;
    f.underdrain = w.Underdrain;
    f.underdrainBoxes = {w.UnderdrainOffset, w.UnderdrainDia, w.UnderdrainOrificeDia};

    for (int row : VadRows) {
        DeviceRowForm& r = f.Row(row);
        const bool riser = row == 8;
        r.type = riser ? 9 : 3;
        r.enabled = riser ? 1 : 0;
        if (!riser)
            r.values = {100.0f, 2.0f, 0.0f, 0.0f};
        const int k = rowDevice_[VadForm::RowSlot(row)];
        if (k == 0)
            continue;
        // Boxes a type hides hold the stored values too, so that reading the row back
        // returns them unchanged.
        r = DeviceRowOf(w.DeviceType[I(k)], w.DeviceParameter[I(k)], w.RiserParameter);
    }
    return f;
}

bool BioretentionVADEditor::ChooseLayerSoil(int layer, int soilNumber)
{
    if (layer < 1 || layer > Layers())
        return false;
    return ChooseSoil(Working.Soils[I(layer)], Library(), soilNumber);
}

void BioretentionVADEditor::GetStructureData(const VadForm& f)
{
    VadWorkingCopy& w = Working;
    const VadForm& before = loadedForm_;
    for (std::size_t i = 1; i <= 4; ++i)
        w.SideSlope[i] = f.geom[i];
    w.LengthPond = f.geom[5];
    w.WidthPond = f.geom[6];
    w.LengthWidthRatio =
        ReadLengthWidthRatio(w.LengthPond, w.WidthPond, before.geom[5], before.geom[6], loaded_.LengthWidthRatio);
    w.PondFloorElevation = f.geom[7];
    w.BottomSlope = f.geom[8];
    w.MaxBioSoilElev = f.geom[9];
    for (std::size_t k = 0; k < w.Thickness.size() && k < f.thickness.size(); ++k)
        w.Thickness[k] = f.thickness[k];
    w.KSatSafety = f.kSatSafety;
    w.InfiltSides = f.infiltSides;
    w.Layer3SideSloping = f.layer3Sloping;
    w.Underdrain = f.underdrain;
    w.NativeInfiltRate = f.nativeInfilt;
    w.UnderdrainOffset = f.underdrainBoxes[0];
    w.UnderdrainDia = f.underdrainBoxes[1];
    w.UnderdrainOrificeDia = f.underdrainBoxes[2];

    // The devices: the rows in use in the order 2, 3, then the orifices and weirs no row
    // shows, then the overflow row. Slots the rows do not write keep what they held.
    w.NumberDevices = 0;
    w.DeviceType = loaded_.DeviceType;
    w.DeviceParameter = loaded_.DeviceParameter;
    w.RiserParameter = loaded_.RiserParameter;
    w.RiserCrestEl = loaded_.RiserCrestEl;
    auto addRow = [&](int row) {
        const DeviceRowForm& r = f.Row(row);
        const int k = ++w.NumberDevices;
        w.DeviceType[I(k)] = r.type;
        const int stored = rowDevice_[VadForm::RowSlot(row)];
        const LoadedDeviceRow loaded{before.Row(row), loaded_.DeviceParameter[I(stored == 0 ? 1 : stored)],
                                     loaded_.RiserParameter};
        ReadDeviceRow(r, stored != 0 ? &loaded : nullptr, w.DeviceParameter[I(k)], w.RiserParameter);
        if (r.type >= 9)
            w.RiserCrestEl = w.RiserParameter[0];
    };
    for (int row : {2, 3})
        if (f.Row(row).enabled == 1)
            addRow(row);
    for (int k : hiddenDevices_) {
        // Only a record without an overflow device and with eight orifices and weirs has
        // more than the arrays hold once the overflow row is added: the last is dropped.
        if (w.NumberDevices >= MaxDevices - 1)
            break;
        const int n = ++w.NumberDevices;
        w.DeviceType[I(n)] = loaded_.DeviceType[I(k)];
        w.DeviceParameter[I(n)] = loaded_.DeviceParameter[I(k)];
    }
    addRow(8);

    // The overflow row is always in use, so every reading derives the depth and the dam
    // crest from its crest: the crest above the floor, and 2 ft above the crest.
    w.DepthMax = w.RiserCrestEl - w.PondFloorElevation;
    w.DamCrestElevation = w.RiserCrestEl + 2.0f;
}

int16_t BioretentionVADEditor::Check() const
{
    return ValidateVadStructureData(Working, project_.Settings, prompter_);
}

bool BioretentionVADEditor::Ok(const VadForm& form)
{
    if (!BoxesPass(1, 9, form.geom, BioretentionGeometryRule, prompter_, refusedBox_))
        return false;
    GetStructureData(form);
    if (!checkFlag_.Passed(Check()))
        return false;
    Save();
    return true;
}

bool BioretentionVADEditor::Cancel()
{
    return checkFlag_.CancelAllowed([this] { return Check(); });
}

void BioretentionVADEditor::Save()
{
    VadWorkingCopy w = Working;
    const auto record = CurrentRecord(project_, &RainmereClass::BioretentionVADs);
    record->LinkName = w.StructureName;
    record->SetGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                        w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev, w.BottomSlope);
    SaveSoilLayers(w.Soils, *record);
    record->SetLayers(w.Thickness, w.MaterialTypeIdx);
    record->SetUnderdrain(w.Underdrain, w.UnderdrainOffset, w.UnderdrainDia, w.UnderdrainOrificeDia);
    record->SetDeviceParameters(w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl);
    record->KSatSafety = w.KSatSafety;
    record->NativeInfiltRate = w.NativeInfiltRate;
    record->Layer3SideSloping = w.Layer3SideSloping;
    AcceptEdit(project_);
    shell::PrePostAreaCompute(project_);
}

std::string SchematicPath(const std::string& programFolder)
{
    return (std::filesystem::path(programFolder) / "help" / "bioretention.html").string();
}

std::string SchematicMissingText(const std::string& path)
{
    return "The bioretention schematic was not found:\r\n" + path;
}

std::string SchematicNotOpenedText(const std::string& path)
{
    return "No viewer could open the bioretention schematic:\r\n" + path;
}

std::string SoilNotInLibraryText(int soilNumber)
{
    return "Soil number " + std::to_string(soilNumber) + " is not in the bioretention soil library";
}

std::string BioretentionVADEditor::Caption() const
{
    return "Vuriraz Bioretention Input Data - " + Working.StructureName;
}

}  // namespace rainmere::editors
