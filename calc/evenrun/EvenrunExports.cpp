// C face of Evenrun, as the program binds it: every argument by pointer, 16-bit
// switches, the status in the last argument.
//
// The depth to the water table and the user gradient are capped (100 ft, 1) in the
// caller's variables too, before any check refuses the call.
#include "Evenrun.h"

#include <algorithm>
#include <cstdint>

using namespace rainmere::evenrun;

extern "C" __attribute__((visibility("default"))) void
EvenrunSSD(const float* sideslopeULO, const float* widthULO, const float* sideslopeMLO, const float* widthMLO,
           const float* roughnessLO, const float* sideslopeLMC, const float* widthLMC, const float* baseWidthMC,
           const float* elevationMC, const float* reachLength, const float* bedslopeMC, const float* roughnessMC,
           const float* sideslopeRMC, const float* widthRMC, const float* sideslopeMRO, const float* widthMRO,
           const float* sideslopeURO, const float* widthURO, const float* roughnessRO,
           const float* hydraulicConductivityChannel, float* depthWaterTableChannel, const int16_t* bioFoulChannel,
           const int16_t* maintenanceChannel, int32_t* rowCount, float* stage, float* storage, float* discharge,
           float* infiltration, const int16_t* infiltOption, const float* infiltConst, const int16_t* optHydGradUser,
           float* userHydGrad, const int16_t* optHydGradUserMass, int32_t* status)
{
    if (status == nullptr)
        return;
    const void* inputs[] = {sideslopeULO,
                            widthULO,
                            sideslopeMLO,
                            widthMLO,
                            roughnessLO,
                            sideslopeLMC,
                            widthLMC,
                            baseWidthMC,
                            elevationMC,
                            reachLength,
                            bedslopeMC,
                            roughnessMC,
                            sideslopeRMC,
                            widthRMC,
                            sideslopeMRO,
                            widthMRO,
                            sideslopeURO,
                            widthURO,
                            roughnessRO,
                            hydraulicConductivityChannel,
                            depthWaterTableChannel,
                            bioFoulChannel,
                            maintenanceChannel,
                            rowCount,
                            stage,
                            storage,
                            discharge,
                            infiltration,
                            infiltOption,
                            infiltConst,
                            optHydGradUser,
                            userHydGrad,
                            optHydGradUserMass};
    for (const void* p : inputs) {
        if (p == nullptr) {
            *status = WidthNotPositive;
            return;
        }
    }
    try {
        ChannelInput c;
        c.sideslopeULO = *sideslopeULO;
        c.widthULO = *widthULO;
        c.sideslopeMLO = *sideslopeMLO;
        c.widthMLO = *widthMLO;
        c.roughnessLO = *roughnessLO;
        c.sideslopeLMC = *sideslopeLMC;
        c.widthLMC = *widthLMC;
        c.baseWidthMC = *baseWidthMC;
        c.elevationMC = *elevationMC;
        c.reachLength = *reachLength;
        c.bedslopeMC = *bedslopeMC;
        c.roughnessMC = *roughnessMC;
        c.sideslopeRMC = *sideslopeRMC;
        c.widthRMC = *widthRMC;
        c.sideslopeMRO = *sideslopeMRO;
        c.widthMRO = *widthMRO;
        c.sideslopeURO = *sideslopeURO;
        c.widthURO = *widthURO;
        c.roughnessRO = *roughnessRO;
        c.hydraulicConductivityChannel = *hydraulicConductivityChannel;
        c.depthWaterTableChannel = *depthWaterTableChannel;
        c.bioFoulChannel = *bioFoulChannel;
        c.maintenanceChannel = *maintenanceChannel;
        c.infiltOption = *infiltOption;
        c.infiltConst = *infiltConst;
        c.optHydGradUser = *optHydGradUser;
        c.userHydGrad = *userHydGrad;
        c.optHydGradUserMass = *optHydGradUserMass;

        const ChannelTable t = EvenrunSSD(c);
        // In the order the settings are read: the gradient cap, then the water-table cap
        // once the depth has passed its check (a depth at or below 0 is refused as it is).
        if (*userHydGrad > 1.0f)
            *userHydGrad = 1.0f;
        if (*depthWaterTableChannel > 100.0f)
            *depthWaterTableChannel = 100.0f;
        if (t.status == ChannelOk) {
            *rowCount = t.rowCount;
            std::copy(t.stage.begin(), t.stage.end(), stage);
            std::copy(t.storage.begin(), t.storage.end(), storage);
            std::copy(t.discharge.begin(), t.discharge.end(), discharge);
            std::copy(t.infiltration.begin(), t.infiltration.end(), infiltration);
        }
        *status = t.status;
    } catch (...) {
        *status = WidthNotPositive;
    }
}
