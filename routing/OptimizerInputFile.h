#pragma once
// The optimiser's input file ("Input_Pond.txt" or "Input_Trench.txt"): one value a line,
// each line a key of 24 characters followed by its value in a fixed pattern, lines ended by
// CR LF. The text is composed here and written by the optimiser interface; the Optimize
// library reads it back (outside/optimize/OptimizeInput.h), so both sides keep the same
// keys.

#include "model/ModelTypes.h"

#include <array>
#include <cstdint>
#include <string>

namespace rainmere::routing {

// The optimiser start values of a pond (Structure.GetOptimizeParms).
struct PondStartValues {
    float PondFloorElevOPTIn = 0.0f, InvertLowOutletOPTIn = 0.0f, RiserCrestElOPTIn = 0.0f;
    std::int32_t Option2Optin = 0;
    SideSlopeArray SideslopeOptIn{};
    float LengthWidthRatioOptIn = 0.0f, HydraulicConductivityOptIn = 0.0f, DepthWaterTableOptIn = 0.0f;
    std::int16_t MaintenanceOptIn = 0, BioFoulOptIn = 0;
    float InfiltConstOptIn = 0.0f;
    std::int16_t InfiltOptionOptIn = 0, OptHydGradUserOPTIn = 0;
    float UserHydGradOPTIn = 0.0f;
    std::int16_t OptHydGradUserMassOptIn = 0;
};

// The optimiser start values of a trench or ditch (InfiltTrench.GetOptParameters).
struct TrenchStartValues {
    std::int16_t OptionTrenchOpt_in = 0;
    float HydraulicConductivityTrenchOpt_in = 0.0f, TrenchBottomElevOpt_in = 0.0f, TrenchLengthOpt_in = 0.0f;
    float TrenchWidthOpt_in = 0.0f, TrenchDepthOpt_in = 0.0f, RockfillPorosityOpt_in = 0.0f;
    float TrenchSideSlopeLeftOpt_in = 0.0f, TrenchSideslopeRightOpt_in = 0.0f, DitchBedSlopeOpt_in = 0.0f;
    float DitchChannelRoughnessOpt_in = 0.0f, DepthWaterTableOpt_in = 0.0f;
    std::int16_t BioFoulOpt_in = 0, MaintenanceOpt_in = 0;
    float InfiltConstOpt_in = 0.0f;
    std::int16_t InfiltOptionOpt_in = 0, OptHydGradUserOpt_in = 0;
    float UserHydGradOpt_in = 0.0f;
    std::int16_t OptHydGradUserMassOpt_In = 0;
};

// One level of the flow-duration standard as the run's comparison takes it: the flood
// quantile at QuantileIndex (1-based) times Fraction.
struct DurationLevelLine {
    std::int16_t QuantileIndex = 0;
    float Fraction = 0.0f;
};

// What the file says of one call, besides the start values.
struct OptimizerFileValues {
    std::string ProjectName;            // the target link's name
    std::int32_t OptionOptimize = 1;    // 1 the target is the point of compliance, 2 its downstream link is
    std::int32_t Option1OPT = 1;        // 2 full record run, else 1
    std::string PreFile;                // each a name of up to 60 characters, written blank-padded
    std::string PostInflowFile;         //
    std::string PostOutflowFile;        //
    std::string PostDSFile;             //
    std::int32_t WaterYear = 0;         // the first water year of the run
    std::int32_t RecordStart = 1;       // the files' base step that begins on 1 October before it
    std::int32_t RecordMax = 0;         // base steps of the complete water years from there on
    std::int32_t WholeRunSteps = 0;     // its digit count sets the width of RecordMax
    std::int32_t PreFieldNo = 1;        // series of the predeveloped file
    std::int32_t PostOutflowField = 2;  // 2 the target's outflow, 1 the downstream link's inflow
    // The run's flow-duration standard, written after every other line so that the
    // optimiser judges a trial as the run's comparison does; the shipped one by default.
    std::array<DurationLevelLine, 3> FlowDurationLevels{{{2, 0.5f}, {2, 1.0f}, {6, 1.0f}}};
};

inline constexpr const char* PondInputFileName = "Input_Pond.txt";
inline constexpr const char* TrenchInputFileName = "Input_Trench.txt";

// A pond's option codes are 0 to 2; every other code is a trench's.
inline bool IsPondOption(std::int32_t optionCode)
{
    return optionCode >= 0 && optionCode <= 2;
}

std::string PondInputText(const OptimizerFileValues& values, const PondStartValues& pond);
std::string TrenchInputText(const OptimizerFileValues& values, const TrenchStartValues& trench);

}  // namespace rainmere::routing
