// The parameters of a layered bioretention cell that both rating tables read, checked once.
#pragma once

#include "SSDTables.h"
#include "model/BioRetentionVAD.h"

#include <optional>
#include <string>
#include <vector>

namespace rainmere::routing {

struct VADInputs {
    int32_t numberDevices = 0;
    DeviceTypeArray deviceType{};
    DeviceParameterArray deviceParameter{};
    RiserParameterArray riserParameter{};
    float riserCrestEl = 0.0f;
    float L = 0, W = 0, lengthWidthRatio = 0, depthMax = 0;
    SideSlopeArray Z{};
    float Ef = 0, Ed = 0, Es = 0, S = 0;
    bool infiltSides = false;
    std::vector<float> T;  // layer thickness (ft), layer 1 on top
    std::vector<int16_t> material;
    std::vector<bool> defaults;
    std::vector<int16_t> soilIdx;
    std::vector<std::string> soilName;
    std::vector<float> moisture, wiltPoint, porosity, vgN, ksat, alpha, lambda, bph;
    bool underdrain = false;
    float underdrainOffset = 0, underdrainDia = 0, underdrainOrificeDia = 0;  // inches
    int16_t layers = 0;
    int16_t kSatSafety = 0;
    float nativeInfiltRate = 0;  // in/hr
    bool layer3SideSloping = false;

    // Fc: cm/hr to in/hr, divided by the safety factor (2 or 4; other values none).
    double ConductivityFactor() const { return 1.0 / ((kSatSafety == 2 ? 2.0 : kSatSafety == 4 ? 4.0 : 1.0) * 2.54); }
};

// Reads every group of `record`; refuses what neither table can be built from: no layers
// or more than three, a layer thickness that is not above 0, a length or width not above
// 0, negative side slopes or conductivities, a floor slope outside 0..1, elevations that
// are not numbers.
std::optional<SSDTableFailure> ReadVADInputs(const BioRetentionVAD& record, VADInputs& in);

}  // namespace rainmere::routing
