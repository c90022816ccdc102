#include "VADInputs.h"

#include "TableLibraries.h"

#include <cmath>

namespace rainmere::routing {

std::optional<SSDTableFailure> ReadVADInputs(const BioRetentionVAD& record, VADInputs& in)
{
    record.GetDeviceParameters(in.numberDevices, in.deviceType, in.deviceParameter, in.riserParameter, in.riserCrestEl);
    record.GetGeometry(in.L, in.W, in.lengthWidthRatio, in.depthMax, in.Z, in.Ef, in.Ed, in.infiltSides, in.Es, in.S);
    in.layers = record.NoLayers;
    if (in.layers < 1 || in.layers > MaxBioLayers)
        return InputFailure("The cell has " + std::to_string(in.layers) + " soil layers; it needs 1 to " +
                            std::to_string(MaxBioLayers) + ".");
    record.GetLayers(in.T, in.material);
    record.GetSoilParms(in.defaults, in.soilIdx, in.soilName, in.moisture, in.wiltPoint, in.porosity, in.vgN, in.ksat,
                        in.alpha, in.lambda, in.bph);
    record.GetUnderdrain(in.underdrain, in.underdrainOffset, in.underdrainDia, in.underdrainOrificeDia);
    in.kSatSafety = record.KSatSafety;
    in.nativeInfiltRate = record.NativeInfiltRate;
    in.layer3SideSloping = record.Layer3SideSloping;

    const auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    const auto notNegative = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    if (!positive(in.L) || !positive(in.W))
        return InputFailure("The cell's length and width must be above 0.");
    for (int side = 1; side <= 4; ++side) {
        if (!notNegative(in.Z[static_cast<std::size_t>(side)]))
            return InputFailure("The side slopes of the cell must not be negative.");
    }
    if (!std::isfinite(in.Ef) || !std::isfinite(in.Ed) || !std::isfinite(in.Es))
        return InputFailure("The cell's elevations must be numbers.");
    if (!notNegative(in.S) || in.S > 1.0f)
        return InputFailure("The bottom slope of the cell must lie from 0 to 1.");
    if (!notNegative(in.nativeInfiltRate))
        return InputFailure("The native soil infiltration rate must not be negative.");
    for (int j = 0; j < in.layers; ++j) {
        const auto i = static_cast<std::size_t>(j);
        const std::string layer = "Layer " + std::to_string(j + 1);
        if (!positive(in.T[i]))
            return InputFailure(layer + ": the thickness must be above 0.");
        if (!notNegative(in.ksat[i]))
            return InputFailure(layer + ": the saturated conductivity must not be negative.");
        if (!notNegative(in.porosity[i]) || in.porosity[i] > 1.0f)
            return InputFailure(layer + ": the porosity must lie from 0 to 1.");
    }
    return std::nullopt;
}

}  // namespace rainmere::routing
