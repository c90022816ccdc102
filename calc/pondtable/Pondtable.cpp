#include "Pondtable.h"

#include "StatCalendar.h"

#include <algorithm>

namespace rainmere::pondtable {

PondTable JoinTables(std::span<const float> ratingStage, std::span<const float> ratingDischarge,
                     int32_t interpolationSwitch, std::span<const float> volumeStage, std::span<const float> volume,
                     float riserCrestElevation)
{
    PondTable t;
    const auto n = static_cast<int32_t>(std::min(ratingStage.size(), ratingDischarge.size()));
    const auto m = static_cast<int32_t>(std::min(volumeStage.size(), volume.size()));
    if (n > MaxRows || m > MaxVolumeRows) {
        t.status = PondtableBadCount;
        return t;
    }
    t.rowCount = n;
    std::copy_n(ratingStage.begin(), n, t.stage.begin());
    std::copy_n(ratingDischarge.begin(), n, t.discharge.begin());

    for (int32_t j = 1; j < n; ++j) {
        if (!(t.discharge[j] > t.discharge[j - 1]))
            t.status = DischargeNotRising;
        if (!(t.stage[j] > t.stage[j - 1]))
            t.status = StageNotRising;
    }

    if (interpolationSwitch == 0 || interpolationSwitch == 1) {
        for (int32_t j = 0; j < n; ++j) {
            const float s = t.stage[j];
            t.storage[j] =
                (m >= 1 && s < volumeStage[0])
                    ? volume[0]
                    : statcal::TableInterpolate(m, volumeStage.data(), volume.data(), s, statcal::TableEnd::Extend);
        }
    }
    for (int32_t j = 0; j < n; ++j)
        t.storageAcreFeet[j] = static_cast<float>(t.storage[j] / CubicFeetPerAcreFoot);

    t.dischargeAtRiserCrest =
        statcal::TableInterpolate(n, t.stage.data(), t.discharge.data(), riserCrestElevation, statcal::TableEnd::Clamp);
    return t;
}

}  // namespace rainmere::pondtable
