#include "editors/PondEditor.h"

#include "editors/EditorFrame.h"
#include "editors/EditorText.h"

#include <algorithm>
#include <cmath>

namespace rainmere::editors {

namespace {

std::size_t I(int position)
{
    return static_cast<std::size_t>(position - 1);
}

int16_t Rounded(float value)
{
    return static_cast<int16_t>(std::lround(value));
}

std::string No(int n)
{
    return "Structure No. " + std::to_string(n);
}

bool Cancelled(prompt::Prompter& prompter, const std::string& text, prompt::Icon icon)
{
    return prompter.Ask(text, "Warning", prompt::Buttons::OKCancel, icon) == prompt::Answer::Cancel;
}

}  // namespace

PondCheckOptions CheckOptionsOf(const ProjectSettings& s)
{
    return PondCheckOptions{s.CurrentScenarioNo, s.KSatFlag, s.StrSizeCheck, s.StrOrificeCircMinDia,
                            s.StrOrificeSlotMinL};
}

void CheckReport::Add(const std::string& line)
{
    text += "\r\n" + line;
    any = true;
}

void CheckReport::Show(prompt::Prompter& prompter, const char* title) const
{
    prompter.Show(text + "\r\n\r\nPlease Re-enter", title, prompt::Icon::Critical);
}

void SizeNotes::Show(const PondCheckOptions& options, prompt::Prompter& prompter) const
{
    if (options.strSizeCheck == 1 && any)
        prompter.Show(text, "Warning", prompt::Icon::Question);
}

bool CheckDeviceElevations(const OutletDevices& d, float floor, float riserCrestEl, const char* bottom,
                           CheckReport& errors, prompt::Prompter& prompter)
{
    const int32_t count = std::clamp<int32_t>(d.NumberDevices, 0, MaxDevices);
    for (int n = 1; n <= count; ++n) {
        const int32_t t = d.DeviceType[I(n)];
        if (t < 2 || t > 8)
            continue;
        const float e = d.DeviceParameter[I(n)][0];
        if (floor - e > 5.0f && Cancelled(prompter,
                                          No(n) + " Elevation is Greater Than 5 ft Below " + bottom +
                                              "\r\nClick OK to continue or cancel to change entry",
                                          prompt::Icon::Exclamation))
            return false;
        if (e > riserCrestEl)
            errors.Add(No(n) + " Elevation > Riser Crest Elevation");
    }
    return true;
}

void CheckDeviceSizes(const OutletDevices& d, int uncounted, const PondCheckOptions& options, CheckReport& errors,
                      SizeNotes& notes)
{
    const int32_t count = std::clamp<int32_t>(d.NumberDevices, 0, MaxDevices);
    auto small = [&](int m, const char* what, float inches, float minimum) {
        notes.text += "\r\n" + No(m) + " " + what + " = " + FormatPattern(inches, "0.00") + " < " +
                      FormatPattern(minimum, "0.00") + " inches";
        notes.any = true;
    };
    for (int n = 1; n <= count; ++n) {
        const int m = n - uncounted;
        const auto& p = d.DeviceParameter[I(n)];
        switch (d.DeviceType[I(n)]) {
        case 2:
        case 3:
            if (p[1] <= 0.0f)
                errors.Add(No(m) + " Diameter <=0");
            if (p[1] * 12.0f < options.strOrificeCircMinDia)
                small(m, "Diameter", p[1] * 12.0f, options.strOrificeCircMinDia);
            break;
        case 4:
            if (p[1] <= 0.0f)
                errors.Add(No(m) + " Length <=0");
            if (p[2] <= 0.0f)
                errors.Add(No(m) + " Height <=0");
            if (p[1] * 12.0f < options.strOrificeSlotMinL)
                small(m, "Length", p[1] * 12.0f, options.strOrificeSlotMinL);
            break;
        case 5:
            if (p[1] <= 0.0f)
                errors.Add(No(m) + " Theta <=0");
            if (p[1] > 150.0f)
                errors.Add(No(m) + " Theta >150");
            break;
        case 6:
        case 8:
            if (p[1] <= 0.0f)
                errors.Add(No(m) + " Length <=0");
            break;
        case 7:
            if (p[1] <= 0.0f)
                errors.Add(No(m) + " Length <=0");
            if (p[2] <= 0.0f)
                errors.Add(No(m) + " Side Wall <=0");
            break;
        case 9:
            if (d.RiserParameter[1] <= 0.0f)
                errors.Add("Riser Structure Diameter <=0");
            break;
        case 10:
            if (d.RiserParameter[2] <= 0.0f)
                errors.Add("Riser Structure Length <=0");
            if (d.RiserParameter[3] <= 0.0f)
                errors.Add("Riser Structure Width <=0");
            break;
        default:
            break;
        }
    }
}

DeviceRowForm DeviceRowOf(int32_t type, const DeviceParameterArray::value_type& p, const RiserParameterArray& rp)
{
    DeviceRowForm r;
    r.enabled = 1;
    r.type = static_cast<int16_t>(type);
    switch (type) {
    case 2:
        r.values = {p[0], p[1] * 12.0f, p[2], p[3]};
        r.opt1 = Rounded(p[2]);
        break;
    case 3:
        r.values = {p[0], p[1] * 12.0f, p[2], p[3]};
        r.opt1 = Rounded(p[2]);
        r.opt2 = Rounded(p[3]);
        break;
    case 4:
        r.values = {p[0], p[1] * 12.0f, p[2] * 12.0f, p[3]};
        r.opt1 = Rounded(p[3]);
        r.opt2 = Rounded(p[4]);
        break;
    case 9:
        r.values = {rp[0], rp[1] * 12.0f, rp[4], rp[3]};
        r.opt2 = Rounded(rp[5]);
        break;
    case 10:
        r.values = {rp[0], rp[2], rp[3], rp[4]};
        r.opt2 = Rounded(rp[5]);
        break;
    default:  // 5 to 8
        r.values = {p[0], p[1], p[2], p[3]};
        break;
    }
    return r;
}

void ReadDeviceRow(const DeviceRowForm& r, const LoadedDeviceRow* loaded, DeviceParameterArray::value_type& p,
                   RiserParameterArray& rp)
{
    auto inches = [&](int box, float stored) {
        const float shown = r.values[I(box)];
        if (loaded && loaded->shown.type == r.type && shown == loaded->shown.values[I(box)])
            return stored;
        return shown / 12.0f;
    };
    const DeviceParameterArray::value_type p0 = loaded ? loaded->p : DeviceParameterArray::value_type{};
    const auto& e = r.values;
    if (r.type < 9)
        p = {e[0], e[1], e[2], e[3], 0.0f};
    switch (r.type) {
    case 2:
        p[2] = 1.0f;
        p[1] = inches(2, p0[1]);
        break;
    case 3:
        p[2] = r.opt1;
        p[3] = r.opt2;
        p[1] = inches(2, p0[1]);
        break;
    case 4:
        p[3] = r.opt1;
        p[4] = r.opt2;
        p[1] = inches(2, p0[1]);
        p[2] = inches(3, p0[2]);
        break;
    case 9:
        rp[0] = e[0];
        rp[1] = inches(2, loaded ? loaded->rp[1] : 0.0f);
        rp[4] = e[2];
        rp[5] = rp[1] == 0.0f ? 0.0f : r.opt2;
        break;
    case 10:
        rp[0] = e[0];
        rp[2] = e[1];
        rp[3] = e[2];
        rp[4] = e[3];
        rp[5] = rp[2] == 0.0f || rp[3] == 0.0f ? 0.0f : r.opt2;
        break;
    default:
        break;
    }
}

int16_t CheckCellDevices(const OutletDevices& d, float floor, float riserCrestEl, const PondCheckOptions& options,
                         prompt::Prompter& prompter)
{
    CheckReport errors;
    if (floor >= riserCrestEl) {
        errors.Add("Bottom Elevation > Riser Crest Elevation");
        errors.Show(prompter, "Invalid");
        return 1;
    }
    if (!CheckDeviceElevations(d, floor, riserCrestEl, "Bottom", errors, prompter))
        return 1;
    if (errors.any) {
        errors.Show(prompter, "Invalid");
        return 1;
    }
    SizeNotes notes;
    CheckDeviceSizes(d, 0, options, errors, notes);
    if (errors.any) {
        errors.Show(prompter, "Invalid");
        return 1;
    }
    notes.Show(options, prompter);
    return 0;
}

void PlaceCellDevices(const DeviceTypeArray& types, int32_t numberDevices, std::size_t maxHidden,
                      std::array<int, 3>& rowDevice, std::vector<int>& hidden)
{
    rowDevice.fill(0);
    hidden.clear();
    std::size_t next = 0;
    const int32_t count = std::clamp<int32_t>(numberDevices, 0, MaxDevices);
    for (int k = 1; k <= count; ++k) {
        const int32_t t = types[I(k)];
        if (t == 9 || t == 10)
            rowDevice[2] = k;
        else if (t >= 3 && t <= 8 && next < 2)
            rowDevice[next++] = k;
        else if (t >= 3 && t <= 8 && hidden.size() < maxHidden)
            hidden.push_back(k);
    }
}

float ReadLengthWidthRatio(float length, float width, float shownLength, float shownWidth, float storedRatio)
{
    if (length == shownLength && width == shownWidth && width > 0.0f)
        return storedRatio;
    return width > 0.0f ? length / width : 2.0f;
}

int16_t ValidateStructureData(const PondWorkingCopy& w, const PondCheckOptions& options, prompt::Prompter& prompter)
{
    const int32_t count = std::clamp<int32_t>(w.NumberDevices, 0, MaxDevices);
    auto type = [&w](int n) { return w.DeviceType[I(n)]; };
    const OutletDevices devices{w.NumberDevices, w.DeviceType, w.DeviceParameter, w.RiserParameter};

    if (w.VolumePrismatic == 1) {
        CheckReport stage1;
        if (w.PondFloorElevation >= w.RiserCrestEl)
            stage1.Add("Pond Floor Elevation > Riser Crest Elevation");
        if (w.RiserCrestEl >= w.DamCrestElevation)
            stage1.Add("Riser Crest Elevation > Maximum Elevation ");
        if (stage1.any) {
            stage1.Show(prompter, "Invalid");
            return 1;
        }
        if (w.RiserCrestEl - w.PondFloorElevation > 50.0f &&
            Cancelled(prompter, "Depth of Pond is Greater than 50 feet\r\nClick OK to Continue or Cancel",
                      prompt::Icon::None))
            return 1;
        // The sand filter is device 1 when there is one, so its lines come first.
        for (int n = 1; n <= count; ++n) {
            if (type(n) != 1)
                continue;
            if (w.RiserCrestEl < w.SandFilterParameter[0])
                stage1.Add("Sand Filter Elevation > Riser Crest Elevation");
            if (w.SandFilterParameter[0] < w.PondFloorElevation)
                stage1.Add("Sand Filter Elevation < Pond Floor Elevation");
        }
        if (!CheckDeviceElevations(devices, w.PondFloorElevation, w.RiserCrestEl, "Pond Bottom", stage1, prompter))
            return 1;
        if (stage1.any) {
            stage1.Show(prompter, "Invalid");
            return 1;
        }
    }

    CheckReport errors;
    SizeNotes notes;
    const bool sandFirst = count >= 1 && type(1) == 1;
    for (int n = 1; n <= count; ++n) {
        if (type(n) != 1)
            continue;
        if (w.SandFilterParameter[1] <= 0.0f)
            errors.Add("Sand Filter Surface Area <=0");
        if (w.SandFilterParameter[2] <= 0.0f)
            errors.Add("Sand Filter Thickness <=0");
        if (w.SandFilterParameter[3] <= 0.0f)
            errors.Add("Sand Filter Permeability <=0");
    }
    CheckDeviceSizes(devices, sandFirst ? 1 : 0, options, errors, notes);
    for (int n = 1; n <= count; ++n) {
        if (type(n) == 2 && w.Tailwater.NumberTailwater < 4)
            errors.Add("Orifice with Tail Water Selected.  Tail Water Rating Table must Contain 4 Rows Minimum");
    }
    if (w.VolumePrismatic == 0) {
        // Only the table's own rows count, and a table without rows never reaches the
        // maximum elevation.
        const int32_t rows = std::clamp<int32_t>(w.Volume.NumberUserVolume, 0, UserVolumeRows);
        float highest = -999.0f;
        for (int32_t r = 1; r <= rows; ++r)
            highest = std::max(highest, w.Volume.StageUserVolume[I(r)]);
        if (rows == 0 || highest < w.DamCrestElevation)
            errors.Add("User Specified Elevation-Volume-Area Table Must Extend to the Max Pond Elevation");
    }
    if (options.scenarioNo == 2) {
        if (w.InvertLowOutletOPT > w.RiserCrestElOPT)
            errors.Add("Optimizer Low Level Orifice Elev > Optimizer Riser Crest Elev");
        if (w.Option2Opt < 2) {
            if (w.PondFloorElevOPT > w.InvertLowOutletOPT &&
                Cancelled(prompter,
                          "Optimizer Low Level Orifice Reference Elevation is Below Optimizer Bottom of Live Storage "
                          "Elevation.\r\nPress Ok to Continue, Cancel to Quit",
                          prompt::Icon::Exclamation))
                return 1;
            if (w.PondFloorElevOPT < w.InvertLowOutletOPT &&
                Cancelled(prompter,
                          "Optimizer Low Level Orifice Reference Elevation is Above Optimizer Bottom of Live Storage "
                          "Elevation.\r\nUnder this configuration, some of the storage volume will not drain through "
                          "the low level Orifice.\r\nPress Ok to Continue, Cancel to Quit",
                          prompt::Icon::Exclamation))
                return 1;
            const bool ftPerDay = options.kSatFlag == 1;
            if (w.HydraulicConductivityOpt > (ftPerDay ? 0.2f : 0.1f) &&
                Cancelled(prompter,
                          std::string(ftPerDay ? "Optimizer Pond Hydraulic Conductivity is Greater Than 0.20 ft/dy."
                                               : "Optimizer Pond Hydraulic Conductivity is Greater Than 0.10 in/hr.") +
                              "\r\nPond Optimization may not Converge to a Valid Solution.\r\nPress Ok to Continue, "
                              "Cancel to Quit",
                          prompt::Icon::Exclamation))
                return 1;
        } else if (w.Option2Opt == 2) {
            if (w.InfiltOptionOpt == 1) {
                if (w.InfiltConstOpt <= 0.0f)
                    errors.Add("Optimizer Infiltration Rate Must be Greater than 0.");
            } else if (w.HydraulicConductivityOpt <= 0.0f) {
                errors.Add("Optimizer Infiltration Pond Hydraulic Conductivity Must be Greater than 0.");
            }
        }
    }
    if (errors.any) {
        errors.Show(prompter, "Invalid Optimization Input");
        return 1;
    }
    notes.Show(options, prompter);
    return 0;
}

std::optional<std::string> PondGeometryRule(int box, float value)
{
    if (box >= 2 && box <= 5 && value < 0.0f)
        return "Sideslope Must not be Negative";
    if (box == 6 && value <= 0.0f)
        return "Length Must be Greater Than 0";
    if (box == 7 && value <= 0.0f)
        return "Width Must be Greater Than 0";
    return std::nullopt;
}

std::optional<std::string> OptimiserBoxRule(int box, float value)
{
    if (box >= 1 && box <= 4 && value < 0.0f)
        return "Sideslope Must not be Negative ";
    switch (box) {
    case 5:
        if (value < 1.0f)
            return "Length to Width Ratio Must be Greater Than or Equal to 1";
        break;
    case 6:
        if (value <= 0.0f)
            return "Pond Floor Elevation Must be Greater Than 0";
        break;
    case 7:
        if (value <= 0.0f)
            return "Orifice Elevation Must be Greater Than 0";
        break;
    case 8:
        if (value <= 0.0f)
            return "Riser Crest Elevation Must be Greater Than 0";
        break;
    case 9:
        if (value < 0.0f)
            return "Hydraulic Conductivity Rate Must Not Be Negative";
        break;
    case 10:
        if (value < 0.0f)
            return "Depth to Water Table must Not Be Negative";
        break;
    case 11:
        if (value < 0.0f)
            return "Infiltration Rate Must Not Be Negative";
        break;
    default:
        break;
    }
    return std::nullopt;
}

const char* OptimiserBoxFormat(int box)
{
    switch (box) {
    case 9:
    case 12:
        return "0.000";
    case 10:
        return "0.0";
    default:
        return "0.00";
    }
}

void PondEditor::Load()
{
    checkFlag_.Clear();
    PondWorkingCopy& w = Working;
    w = PondWorkingCopy{};
    const auto record = CurrentRecord(project_, &RainmereClass::Structures);
    w.StructureName = FixedName(record->LinkName);
    record->GetDeviceParameters(w.NumberDevices, w.DeviceType, w.SandFilterParameter, w.DeviceParameter,
                                w.RiserParameter, w.RiserCrestEl, w.VolumePrismatic);
    record->GetPondGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope,
                            w.PondFloorElevation, w.DamCrestElevation);
    record->GetTailWaterParameters(w.Tailwater.NumberTailwater, w.Tailwater.StageTailwater,
                                   w.Tailwater.DischargeTailwater);
    record->GetInfiltrationParameters(w.HydraulicConductivity, w.DepthWaterTable, w.BioFoul, w.Maintenance,
                                      w.InfiltConst, w.InfiltOption, w.OptHydGradUser, w.UserHydGrad,
                                      w.OptHydGradUserMass);
    record->GetUserRating(w.Volume.NumberUserVolume, w.Volume.StageUserVolume, w.Volume.UserVolume,
                          w.Volume.UserSurfArea);
    w.FlagSandFilt = record->FlagSandFilt;
    if (PostDeveloped()) {
        record->GetOptimizeParms(w.PondFloorElevOPT, w.InvertLowOutletOPT, w.RiserCrestElOPT, w.Option2Opt,
                                 w.SideSlopeOpt, w.LengthWidthRatioOpt, w.HydraulicConductivityOpt,
                                 w.DepthWaterTableOpt, w.MaintenanceOpt, w.BioFoulOpt, w.InfiltConstOpt,
                                 w.InfiltOptionOpt, w.OptHydGradUserOpt, w.UserHydGradOpt, w.OptHydGradUserMassOpt);
    }
    w.HydraulicConductivity = ShownConductivity(w.HydraulicConductivity, KSatFlag());
    w.HydraulicConductivityOpt = ShownConductivity(w.HydraulicConductivityOpt, KSatFlag());

    // Where each stored device shows: the sand filter on its own tab, a circular orifice
    // with tailwater in row 2 (the only row that lists it), other orifices and weirs in
    // the next free row up to row 7, the riser in row 8. A device of a record that no
    // row can take (a second tailwater orifice, more than six orifices and weirs) is not
    // shown rather than written over another or past the rows.
    rowDevice_.fill(0);
    int next = FirstDeviceRow;
    const int32_t count = std::clamp<int32_t>(w.NumberDevices, 0, MaxDevices);
    for (int k = 1; k <= count; ++k) {
        const int32_t t = w.DeviceType[I(k)];
        int row = 0;
        if (t == 2)
            row = FirstDeviceRow;
        else if (t >= 3 && t <= 8)
            row = next;
        else if (t == 9 || t == 10)
            row = RiserRow;
        if (t >= 2 && t <= 8)
            ++next;
        if (row == 0 || (t <= 8 && row >= RiserRow))
            continue;
        int& shown = rowDevice_[static_cast<std::size_t>(row - FirstDeviceRow)];
        if (shown != 0 && row != RiserRow)
            continue;
        shown = k;
    }
    loaded_ = w;
    loadedForm_ = InitialForm();
}

PondForm PondEditor::InitialForm() const
{
    const PondWorkingCopy& w = Working;
    PondForm f;
    const float ratio = w.LengthWidthRatio < 0.001f ? 1.0f : w.LengthWidthRatio;
    f.geom = {w.DamCrestElevation, w.SideSlope[1], w.SideSlope[2],       w.SideSlope[3],
              w.SideSlope[4],      w.LengthPond,   w.LengthPond / ratio, w.PondFloorElevation};
    f.prismatic = w.VolumePrismatic == 1;
    f.infilt = {w.HydraulicConductivity, w.DepthWaterTable, w.UserHydGrad, w.InfiltConst};
    // Every choice shows its stored value, also where the other method is selected,
    // so that OK without edits stores them as they were.
    f.constantInfilt = w.InfiltOption != 0;
    f.userGradient = w.OptHydGradUser == 1;
    f.gradientMass = w.OptHydGradUserMass == 0 ? 0 : 1;
    f.lowBioFoul = w.BioFoul != 1;
    f.averageMaintenance = w.Maintenance != 0;

    const int32_t count = std::clamp<int32_t>(w.NumberDevices, 0, MaxDevices);
    for (int k = 1; k <= count; ++k)
        f.sandFilter = f.sandFilter || w.DeviceType[I(k)] == 1;
    if (count >= 1)
        f.filt = w.SandFilterParameter;

    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        DeviceRowForm& r = f.Row(row);
        r.type = row == FirstDeviceRow ? 2 : row == RiserRow ? 9 : 3;
        r.enabled = row == RiserRow ? 1 : 0;
        const int k = rowDevice_[static_cast<std::size_t>(row - FirstDeviceRow)];
        if (k == 0)
            continue;
        r = DeviceRowOf(w.DeviceType[I(k)], w.DeviceParameter[I(k)], w.RiserParameter);
    }

    f.opt = {w.SideSlopeOpt[1],          w.SideSlopeOpt[2],    w.SideSlopeOpt[3],    w.SideSlopeOpt[4],
             w.LengthWidthRatioOpt,      w.PondFloorElevOPT,   w.InvertLowOutletOPT, w.RiserCrestElOPT,
             w.HydraulicConductivityOpt, w.DepthWaterTableOpt, w.InfiltConstOpt,     w.UserHydGradOpt};
    f.constantInfiltOpt = w.InfiltOptionOpt != 0;
    f.userGradientOpt = w.OptHydGradUserOpt == 1;
    f.gradientMassOpt = w.OptHydGradUserMassOpt == 0 ? 0 : 1;
    f.lowBioFoulOpt = w.BioFoulOpt != 1;
    f.averageMaintenanceOpt = w.MaintenanceOpt != 0;
    f.infiltrationPond = w.Option2Opt != 0 && w.Option2Opt != 1;
    f.quickOptimization = w.Option2Opt != 0;
    return f;
}

void PondEditor::GetStructureData(const PondForm& f)
{
    PondWorkingCopy& w = Working;
    w.DamCrestElevation = f.geom[0];
    for (std::size_t i = 1; i <= 4; ++i)
        w.SideSlope[i] = f.geom[i];
    w.LengthPond = f.geom[5];
    w.WidthPond = f.geom[6];
    if (w.LengthPond == loadedForm_.geom[5] && w.WidthPond == loadedForm_.geom[6] && w.WidthPond > 0.0f) {
        // Neither box changed: the ratio and width stay as stored (L / (L / ratio) need
        // not give the ratio back exactly).
        w.LengthWidthRatio = loaded_.LengthWidthRatio;
        w.WidthPond = loaded_.WidthPond;
    } else {
        w.LengthWidthRatio = w.WidthPond > 0.0f ? w.LengthPond / w.WidthPond : 2.0f;
    }
    w.PondFloorElevation = f.geom[7];

    w.HydraulicConductivity = f.infilt[0];
    w.DepthWaterTable = f.infilt[1];
    w.OptHydGradUser = f.userGradient ? 1 : 0;
    w.UserHydGrad = f.infilt[2];
    w.InfiltConst = f.infilt[3];
    w.InfiltOption = f.constantInfilt ? 1 : 0;
    w.OptHydGradUserMass = f.gradientMass;
    w.BioFoul = f.lowBioFoul ? 0 : 1;
    w.Maintenance = f.averageMaintenance ? 1 : 0;

    w.VolumePrismatic = f.prismatic ? 1 : 0;
    w.NumberDevices = 0;
    if (f.sandFilter) {
        w.NumberDevices = 1;
        w.DeviceType[0] = 1;
        w.SandFilterParameter = f.filt;
        w.FlagSandFilt = 1;
    } else {
        w.FlagSandFilt = 0;
    }
    for (int row = FirstDeviceRow; row <= RiserRow; ++row) {
        const DeviceRowForm& r = f.Row(row);
        if (r.enabled != 1 && row != RiserRow)
            continue;
        const int loadedDevice = rowDevice_[static_cast<std::size_t>(row - FirstDeviceRow)];
        const DeviceParameterArray::value_type p0 =
            loadedDevice != 0 ? loaded_.DeviceParameter[I(loadedDevice)] : DeviceParameterArray::value_type{};
        const LoadedDeviceRow before{loadedForm_.Row(row), p0, loaded_.RiserParameter};
        const int k = ++w.NumberDevices;
        w.DeviceType[I(k)] = r.type;
        ReadDeviceRow(r, loadedDevice != 0 ? &before : nullptr, w.DeviceParameter[I(k)], w.RiserParameter);
        if (r.type == 9 || r.type == 10) {
            w.RiserCrestEl = w.RiserParameter[0];
            w.DepthMax = w.RiserParameter[0] - w.PondFloorElevation;
        }
    }

    if (PostDeveloped()) {
        for (std::size_t i = 1; i <= 4; ++i)
            w.SideSlopeOpt[i] = f.opt[i - 1];
        w.LengthWidthRatioOpt = f.opt[4];
        w.PondFloorElevOPT = f.opt[5];
        w.InvertLowOutletOPT = f.opt[6];
        w.RiserCrestElOPT = f.opt[7];
        w.HydraulicConductivityOpt = f.opt[8];
        w.DepthWaterTableOpt = f.opt[9];
        w.InfiltConstOpt = f.opt[10];
        w.UserHydGradOpt = f.opt[11];
        w.OptHydGradUserMassOpt = f.gradientMassOpt;
        w.InfiltOptionOpt = f.constantInfiltOpt ? 1 : 0;
        w.OptHydGradUserOpt = f.userGradientOpt ? 1 : 0;
        w.BioFoulOpt = f.lowBioFoulOpt ? 0 : 1;
        w.MaintenanceOpt = f.averageMaintenanceOpt ? 1 : 0;
        w.Option2Opt = f.infiltrationPond ? 2 : (f.quickOptimization ? 1 : 0);
    }
}

bool PondEditor::Ok(const PondForm& form)
{
    GetStructureData(form);
    if (!checkFlag_.Passed(ValidateStructureData(Working, CheckOptionsOf(project_.Settings), prompter_)))
        return false;
    Save();
    return true;
}

bool PondEditor::Cancel()
{
    return checkFlag_.CancelAllowed(
        [this] { return ValidateStructureData(Working, CheckOptionsOf(project_.Settings), prompter_); });
}

void PondEditor::Save()
{
    PondWorkingCopy w = Working;
    w.HydraulicConductivity = StoredConductivity(w.HydraulicConductivity, KSatFlag());
    w.HydraulicConductivityOpt = StoredConductivity(w.HydraulicConductivityOpt, KSatFlag());
    const auto record = CurrentRecord(project_, &RainmereClass::Structures);
    record->LinkName = w.StructureName;
    record->FlagSandFilt = w.FlagSandFilt;
    if (w.VolumePrismatic == 0) {
        // The check made sure the table has rows.
        const int32_t rows = std::clamp<int32_t>(w.Volume.NumberUserVolume, 1, UserVolumeRows);
        w.DamCrestElevation = w.Volume.StageUserVolume[I(rows)];
        record->SetUserRating(w.Volume.NumberUserVolume, w.Volume.StageUserVolume, w.Volume.UserVolume,
                              w.Volume.UserSurfArea);
    }
    record->SetPondGeometry(w.LengthPond, w.WidthPond, w.LengthWidthRatio, w.DepthMax, w.SideSlope,
                            w.PondFloorElevation, w.DamCrestElevation);
    record->SetInfiltrationParameters(w.HydraulicConductivity, w.DepthWaterTable, w.BioFoul, w.Maintenance,
                                      w.InfiltConst, w.InfiltOption, w.OptHydGradUser, w.UserHydGrad,
                                      w.OptHydGradUserMass);
    record->SetDeviceParameters(w.NumberDevices, w.DeviceType, w.SandFilterParameter, w.DeviceParameter,
                                w.RiserParameter, w.RiserCrestEl, w.VolumePrismatic);
    record->SetTailWaterParameters(w.Tailwater.NumberTailwater, w.Tailwater.StageTailwater,
                                   w.Tailwater.DischargeTailwater);
    if (PostDeveloped()) {
        record->SetOptimizeParms(w.PondFloorElevOPT, w.InvertLowOutletOPT, w.RiserCrestElOPT, w.Option2Opt,
                                 w.SideSlopeOpt, w.LengthWidthRatioOpt, w.HydraulicConductivityOpt,
                                 w.DepthWaterTableOpt, w.MaintenanceOpt, w.BioFoulOpt, w.InfiltConstOpt,
                                 w.InfiltOptionOpt, w.OptHydGradUserOpt, w.UserHydGradOpt, w.OptHydGradUserMassOpt);
    }
    AcceptEdit(project_);
}

std::string PondEditor::Caption() const
{
    return "Structure Input Data - " + Working.StructureName;
}

}  // namespace rainmere::editors
