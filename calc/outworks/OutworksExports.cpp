// C face of Outworks, as the program binds it: every argument by pointer, the
// status in the last argument.
//
// The caller's riser parameters are read only: the common length the rating
// works out is used inside the call and not written into position 5, which
// holds the value the user entered.
#include "Outworks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

using namespace rainmere::outworks;

extern "C" __attribute__((visibility("default"))) void
DischargeRatingCurve(const int32_t* numberDevices, const float* pondFloorElevation, const float* topElevation,
                     const int32_t* deviceType, const float* sandFilterParameter, const float* lengthPond,
                     const float* widthPond, const float* sideSlopes, const float* deviceParameter,
                     const float* riserParameter, const float* underdrain, const int32_t* numberTailwater,
                     const float* stageTailwater, const float* dischargeTailwater, int32_t* rowCount, float* stage,
                     float* discharge, float* filtration, float* underdrainCapacity, int32_t* status)
{
    if (status == nullptr)
        return;
    try {
        if (!numberDevices || !pondFloorElevation || !topElevation || !deviceType || !sandFilterParameter ||
            !lengthPond || !widthPond || !sideSlopes || !deviceParameter || !riserParameter || !underdrain ||
            !numberTailwater || !stageTailwater || !dischargeTailwater || !rowCount || !stage || !discharge ||
            !filtration || !underdrainCapacity) {
            *status = RatingCountLimited;
            return;
        }
        OutletRatingInput in;
        in.numberDevices = *numberDevices;
        in.pondFloorElevation = *pondFloorElevation;
        in.topElevation = *topElevation;
        const int32_t devices = std::clamp(*numberDevices, 0, MaxDevices);
        std::copy(deviceType, deviceType + devices, in.deviceType.begin());
        std::copy(sandFilterParameter, sandFilterParameter + 4, in.sandFilterParameter.begin());
        in.lengthPond = *lengthPond;
        in.widthPond = *widthPond;
        std::copy(sideSlopes, sideSlopes + 5, in.sideSlopes.begin());
        std::copy(deviceParameter, deviceParameter + MaxDevices * 5, in.deviceParameter.begin());
        std::copy(riserParameter, riserParameter + 6, in.riserParameter.begin());
        std::copy(underdrain, underdrain + 5, in.underdrain.begin());
        in.numberTailwater = *numberTailwater;
        const int32_t tailwater = std::clamp(*numberTailwater, 0, MaxTailwaterRows);
        std::copy(stageTailwater, stageTailwater + tailwater, in.stageTailwater.begin());
        std::copy(dischargeTailwater, dischargeTailwater + tailwater, in.dischargeTailwater.begin());

        const OutletRating rating = DischargeRatingCurve(in);

        const auto n = static_cast<std::size_t>(rating.rowCount);
        *rowCount = rating.rowCount;
        std::copy(rating.stage.begin(), rating.stage.begin() + n, stage);
        std::copy(rating.filtration.begin(), rating.filtration.end(), filtration);
        std::copy(rating.underdrainCapacity.begin(), rating.underdrainCapacity.end(), underdrainCapacity);
        if (rating.dischargeWritten)
            std::copy(rating.discharge.begin(), rating.discharge.begin() + n, discharge);
        *status = rating.status;
    } catch (...) {
        *status = RatingCountLimited;
    }
}
