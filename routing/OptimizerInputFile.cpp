#include "routing/OptimizerInputFile.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace rainmere::routing {

namespace {

constexpr std::size_t KeyWidth = 24;
constexpr std::size_t NameFieldWidth = 60;

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Whole(long long value, int minimumDigits = 1)
{
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", minimumDigits, value);
    return text;
}

int Digits(long long value)
{
    return static_cast<int>(Whole(value < 0 ? -value : value).size());
}

class Lines {
public:
    // A key padded to 24 characters, then the value, then CR LF.
    void Add(std::string key, const std::string& value)
    {
        key.resize(KeyWidth, ' ');
        text_ += key + value + "\r\n";
    }
    void AddWhole(const std::string& line) { text_ += line + "\r\n"; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

std::string W(long long v)
{
    return "       " + Whole(v);
}
std::string Y(long long v)
{
    return "    " + Whole(v, 4);
}
std::string D3(float v)
{
    return " " + Fixed(v, 3);
}
std::string D3T(float v)
{
    return D3(v) + "         ";
}
std::string D2T(float v)
{
    return " " + Fixed(v, 2) + "         ";
}
std::string D1(float v)
{
    return " " + Fixed(v, 1);
}
std::string D1T(float v)
{
    return D1(v) + "         ";
}
std::string R(long long v, int digitsOfWholeRun)
{
    return std::string(digitsOfWholeRun >= 8 ? 0 : static_cast<std::size_t>(8 - digitsOfWholeRun), ' ') + Whole(v);
}
std::string F(long long v)
{
    const std::size_t blanks = v >= 1 && v <= 9 ? 7 : (v >= 10 && v <= 99 ? 6 : 5);
    return std::string(blanks, ' ') + Whole(v);
}

std::string NameField(std::string name)
{
    if (name.size() < NameFieldWidth)
        name.resize(NameFieldWidth, ' ');
    return name;
}

// A value that must stay on its own line: a line break (or any other control character)
// in a link's name would otherwise start a line of its own that the optimiser reads as a
// key, so each becomes a blank.
std::string OneLine(std::string value)
{
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return value;
}

void CommonLines(Lines& lines, const OptimizerFileValues& v)
{
    lines.Add("Project Name", OneLine(v.ProjectName));
    lines.Add("OptionOptimize", W(v.OptionOptimize));
    lines.Add("Option1OPT", W(v.Option1OPT));
    lines.Add("Predeveloped POC File", NameField(OneLine(v.PreFile)));
    lines.Add("Post Inflow File", NameField(OneLine(v.PostInflowFile)));
    lines.Add("Post Outflow File", NameField(OneLine(v.PostOutflowFile)));
    lines.Add("Post DS File", NameField(OneLine(v.PostDSFile)));
    lines.Add("Precip Evap File", "PPTEvapFile.da");
    lines.Add("Compliance Flows", "LinkDA\\ComplyPostFile.da");
    lines.Add("WaterYear", Y(v.WaterYear));
    lines.Add("RecordStartWaterYear", W(v.RecordStart));
    lines.Add("RecordMax", R(v.RecordMax, Digits(v.WholeRunSteps)));
    lines.Add("NumberFieldsPostIn", W(7));
    lines.Add("NumberFieldsPostOut", W(7));
    lines.Add("Pre Field No", F(v.PreFieldNo));
    lines.Add("Post Inflow Field", W(1));
    lines.Add("Post Outflow Field", W(v.PostOutflowField));
}

// The standard's levels: the quantile position, then the fraction with the digits that
// give back the same single-precision value.
void LevelLines(Lines& lines, const OptimizerFileValues& v)
{
    for (std::size_t i = 0; i < v.FlowDurationLevels.size(); ++i) {
        const DurationLevelLine& level = v.FlowDurationLevels[i];
        char fraction[32];
        std::snprintf(fraction, sizeof fraction, " %.9g", static_cast<double>(level.Fraction));
        lines.Add("FlowDurationLevel" + std::to_string(i + 1), W(level.QuantileIndex) + fraction);
    }
}

}  // namespace

std::string PondInputText(const OptimizerFileValues& values, const PondStartValues& p)
{
    Lines lines;
    CommonLines(lines, values);
    lines.Add("LengthWidthRatio", D3T(p.LengthWidthRatioOptIn));
    lines.Add("Pond Floor Elevation", D2T(p.PondFloorElevOPTIn));
    lines.Add("DepthPond", D3T(p.RiserCrestElOPTIn - p.PondFloorElevOPTIn));
    lines.Add("InvertLowLevelOutlet", D2T(p.InvertLowOutletOPTIn));
    // The five side slopes start at columns 25, 33, 41, 49 and 57 behind the short key.
    std::string slopes = "SideSlopePond";
    for (std::size_t i = 0; i < p.SideslopeOptIn.size(); ++i) {
        const std::size_t column = KeyWidth + 8 * i;
        if (slopes.size() < column)
            slopes.resize(column, ' ');
        slopes += i + 1 < p.SideslopeOptIn.size() ? D3(p.SideslopeOptIn[i]) : D3T(p.SideslopeOptIn[i]);
    }
    lines.AddWhole(slopes);
    lines.Add("HydraulicConductivity", D3T(p.HydraulicConductivityOptIn));
    lines.Add("DepthWaterTable", D1T(p.DepthWaterTableOptIn));
    lines.Add("BioFoul", W(p.BioFoulOptIn));
    lines.Add("Maintenance", W(p.MaintenanceOptIn));
    lines.Add("InfiltOptionOpt", W(p.InfiltOptionOptIn));
    lines.Add("InfiltConstOpt", D3T(p.InfiltConstOptIn));
    lines.Add("OptHydGradUserOpt", W(p.OptHydGradUserOPTIn));
    lines.Add("OptHydGradUserMassOpt", W(p.OptHydGradUserMassOptIn));
    lines.Add("UserHydGradOpt", D3T(p.UserHydGradOPTIn));
    LevelLines(lines, values);
    return lines.Text();
}

std::string TrenchInputText(const OptimizerFileValues& values, const TrenchStartValues& t)
{
    Lines lines;
    CommonLines(lines, values);
    lines.Add("TrenchBottomElevation", D3(t.TrenchBottomElevOpt_in));
    lines.Add("TrenchLength", D3(t.TrenchLengthOpt_in));
    lines.Add("TrenchWidth", D3(t.TrenchWidthOpt_in));
    lines.Add("TrenchDepth", D3(t.TrenchDepthOpt_in));
    lines.Add("RockfillPorosity", D3(t.RockfillPorosityOpt_in));
    lines.Add("TrenchSideSlopeLeft", D3(t.TrenchSideSlopeLeftOpt_in));
    lines.Add("TrenchSideslopeRight", D3(t.TrenchSideslopeRightOpt_in));
    lines.Add("DitchBedSlope", D3(t.DitchBedSlopeOpt_in));
    lines.Add("DitchChannelRoughness", D3(t.DitchChannelRoughnessOpt_in));
    lines.Add("HydraulicConductivity", D3(t.HydraulicConductivityTrenchOpt_in));
    lines.Add("DepthWaterTable", D1(t.DepthWaterTableOpt_in));
    lines.Add("BioFoul", W(t.BioFoulOpt_in));
    lines.Add("Maintenance", W(t.MaintenanceOpt_in));
    lines.Add("InfiltOptionOpt", W(t.InfiltOptionOpt_in));
    lines.Add("InfiltConstOpt", D3T(t.InfiltConstOpt_in));
    lines.Add("OptHydGradUserOpt", W(t.OptHydGradUserOpt_in));
    lines.Add("OptHydGradUserMassOpt", W(t.OptHydGradUserMassOpt_In));
    lines.Add("UserHydGradOpt", D3T(t.UserHydGradOpt_in));
    LevelLines(lines, values);
    return lines.Text();
}

}  // namespace rainmere::routing
