#include "editors/BioretentionEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"
#include "editors/FacilityRules.h"
#include "shell/AreaSummary.h"

#include <algorithm>

namespace rainmere::editors {

namespace {

std::size_t I(int position)
{
    return static_cast<std::size_t>(position - 1);
}

bool IsRiser(int32_t type)
{
    return type == 9 || type == 10;
}

}  // namespace

std::optional<std::string> BioBoxRule(int box, float value)
{
    // The side slopes, length and width are the pond's geometry boxes 2 to 7.
    if (box >= 1 && box <= 6)
        return PondGeometryRule(box + 1, value);
    if (box == 8 && value < 0.0f)
        return "Bioretention Soil Thickness Must not be Negative";
    if (box == 9 && value < 0.0f)
        return "Bioretention Soil Porosity Must not be Negative";
    return std::nullopt;
}

const char* BioBoxFormat(int box)
{
    return box == 10 || box == 11 || box == 13 ? "0.000" : "0.00";
}

UnderdrainEnabling UnderdrainEnabled(bool underdrain, bool orifice)
{
    return UnderdrainEnabling{underdrain, underdrain && orifice};
}

bool OrificeAfterUnderdrainClick(bool underdrainTicked, bool orifice)
{
    return underdrainTicked ? false : orifice;
}

int16_t ValidateStructureData(const BioWorkingCopy& w, const PondCheckOptions& options, prompt::Prompter& prompter)
{
    const OutletDevices devices{w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter};
    if (CheckCellDevices(devices, w.PondFloorElevation, w.RiserCrestEl, options, prompter) != 0)
        return 1;
    if (w.PctUnderdrain > 0.0f && w.UnderdrainOrifice &&
        w.PondFloorElevation - w.SoilThickness < w.UnderdrainOrificeEl &&
        prompter.Ask("Underdrain Orifice Elevation is higher than bottom of Biosoil\r\nThis could cause unpredictable "
                     "results.\r\nContinue?",
                     "Warning", prompt::Buttons::YesNo, prompt::Icon::None) != prompt::Answer::Yes)
        return 1;
    return 0;
}

void BioretentionEditor::Load()
{
    checkFlag_.Clear();
    refusedBox_ = 0;
    BioWorkingCopy& w = Working;
    w = BioWorkingCopy{};
    const auto record = CurrentRecord(project_, &RainmereClass::Bioretentions);
    w.StructureName = FixedName(record->LinkName);
    record->GetDeviceParameters(w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl);
    record->GetGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                        w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev);
    record->GetSoilParameters(w.BioSoilHydraulicConductivity, w.BioSoilPorosity, w.NativeSoilHydraulicConductivity,
                              w.SoilThickness);
    record->GetUnderdrain(w.UnderdrainOrifice, w.UnderdrainOrificeEl, w.UnderdrainOrificeDia, w.PctUnderdrain);

    // The width shown is rebuilt from the length and the ratio, unless the stored width
    // is the one that gives the stored ratio (as every width this editor stores is).
    if (w.LengthWidthRatio < 0.001f)
        w.LengthWidthRatio = 1.0f;
    if (!(w.WidthPond > 0.0f && w.LengthPond / w.WidthPond == w.LengthWidthRatio))
        w.WidthPond = w.LengthPond / w.LengthWidthRatio;
    w.MaxBioSoilElev = std::max(w.MaxBioSoilElev, w.PondFloorElevation);

    // Orifices and weirs beyond the two rows are not shown but kept, as many as leave
    // room for the two rows and the riser.
    PlaceCellDevices(w.DeviceType, w.NumberDevices, MaxDevices - 3, rowDevice_, hidden_);
    loaded_ = w;
    loadedForm_ = InitialForm();
}

BioForm BioretentionEditor::InitialForm() const
{
    const BioWorkingCopy& w = Working;
    BioForm f;
    f.geom = {0.0f,
              w.SideSlope[1],
              w.SideSlope[2],
              w.SideSlope[3],
              w.SideSlope[4],
              w.LengthPond,
              w.WidthPond,
              w.PondFloorElevation,
              w.SoilThickness,
              w.BioSoilPorosity,
              w.BioSoilHydraulicConductivity,
              w.NativeSoilHydraulicConductivity,
              w.UnderdrainOrificeEl,
              w.UnderdrainOrificeDia * 12.0f,
              w.MaxBioSoilElev};
    f.bottomAndSides = w.InfiltSides;
    f.underdrain = w.PctUnderdrain > 0.0f;
    f.underdrainOrifice = f.underdrain && w.UnderdrainOrifice;  // cleared without an underdrain
    for (int row : BioRows) {
        DeviceRowForm& r = f.Row(row);
        r.type = row == 8 ? 9 : 3;
        r.enabled = row == 8 ? 1 : 0;
        const int k = rowDevice_[BioForm::RowIndex(row)];
        if (k != 0)
            r = DeviceRowOf(w.DeviceType[I(k)], w.DeviceParameter[I(k)], w.RiserParameter);
    }
    return f;
}

void BioretentionEditor::GetStructureData(const BioForm& f)
{
    BioWorkingCopy& w = Working;
    const auto& g = f.geom;
    for (std::size_t i = 1; i <= 4; ++i)
        w.SideSlope[i] = g[i];
    w.LengthPond = g[5];
    w.WidthPond = g[6];
    w.MaxBioSoilElev = g[14];
    w.PondFloorElevation = g[7];
    w.SoilThickness = g[8];
    w.BioSoilPorosity = g[9];
    w.BioSoilHydraulicConductivity = g[10];
    w.NativeSoilHydraulicConductivity = g[11];
    w.UnderdrainOrificeEl = g[12];
    w.UnderdrainOrificeDia = g[13] == loadedForm_.geom[13] ? loaded_.UnderdrainOrificeDia : g[13] / 12.0f;
    w.LengthWidthRatio = ReadLengthWidthRatio(w.LengthPond, w.WidthPond, loadedForm_.geom[5], loadedForm_.geom[6],
                                              loaded_.LengthWidthRatio);

    w.UnderdrainOrifice = f.underdrainOrifice;
    w.InfiltSides = f.bottomAndSides;
    w.PctUnderdrain = f.underdrain ? 100.0f : 0.0f;

    w.NumberDevices = 0;
    for (int row : BioRows) {
        const DeviceRowForm& r = f.Row(row);
        if (row != 8 && r.enabled != 1)
            continue;
        if (row == 8) {
            // The orifices and weirs no row could show, as they were, before the riser.
            for (int k : hidden_) {
                const int n = ++w.NumberDevices;
                w.DeviceType[I(n)] = loaded_.DeviceType[I(k)];
                w.DeviceParameter[I(n)] = loaded_.DeviceParameter[I(k)];
            }
        }
        const int loadedDevice = rowDevice_[BioForm::RowIndex(row)];
        const DeviceParameterArray::value_type p0 =
            loadedDevice != 0 ? loaded_.DeviceParameter[I(loadedDevice)] : DeviceParameterArray::value_type{};
        const LoadedDeviceRow before{loadedForm_.Row(row), p0, loaded_.RiserParameter};
        const int n = ++w.NumberDevices;
        w.DeviceType[I(n)] = r.type;
        ReadDeviceRow(r, loadedDevice != 0 ? &before : nullptr, w.DeviceParameter[I(n)], w.RiserParameter);
        if (IsRiser(r.type)) {
            w.RiserCrestEl = w.RiserParameter[0];
            w.DepthMax = w.RiserParameter[0] - w.PondFloorElevation;
        }
    }
}

bool BioretentionEditor::Ok(const BioForm& form)
{
    // A value refused when its box was left must not reach the record another way.
    if (!BoxesPass(1, BioBoxCount, form.geom, BioBoxRule, prompter_, refusedBox_))
        return false;
    GetStructureData(form);
    if (!checkFlag_.Passed(ValidateStructureData(Working, CheckOptionsOf(project_.Settings), prompter_)))
        return false;
    Save();
    return true;
}

bool BioretentionEditor::Cancel()
{
    return checkFlag_.CancelAllowed(
        [this] { return ValidateStructureData(Working, CheckOptionsOf(project_.Settings), prompter_); });
}

void BioretentionEditor::Save()
{
    BioWorkingCopy& w = Working;
    w.DamCrestElevation = w.RiserCrestEl + 2.0f;
    const auto record = CurrentRecord(project_, &RainmereClass::Bioretentions);
    record->LinkName = w.StructureName;
    record->SetGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope, w.PondFloorElevation,
                        w.DamCrestElevation, w.InfiltSides, w.MaxBioSoilElev);
    record->SetSoilParameters(w.BioSoilHydraulicConductivity, w.BioSoilPorosity, w.NativeSoilHydraulicConductivity,
                              w.SoilThickness);
    record->SetUnderdrain(w.UnderdrainOrifice, w.UnderdrainOrificeEl, w.UnderdrainOrificeDia, w.PctUnderdrain);
    record->SetDeviceParameters(w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter, w.RiserCrestEl);
    AcceptEdit(project_);
    shell::PrePostAreaCompute(project_);
}

std::string BioretentionEditor::Caption() const
{
    return "Structure Input Data - " + Working.StructureName;
}

}  // namespace rainmere::editors
