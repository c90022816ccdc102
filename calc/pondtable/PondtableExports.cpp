// C face of Pondtable, as the program binds it: every argument by pointer, the
// status in the last argument. The caller's rating and volume columns are read only.
#include "Pondtable.h"

#include <algorithm>
#include <cstdint>
#include <span>

using namespace rainmere::pondtable;

extern "C" __attribute__((visibility("default"))) void
Pondtable(const int32_t* ratingRows, const float* ratingStage, const float* ratingDischarge,
          const int32_t* interpolationSwitch, const int32_t* volumeRows, const float* volumeStage, const float* volume,
          int32_t* rowCount, float* stage, float* storage, float* discharge, float* storageAcreFeet,
          const float* riserCrestElevation, float* dischargeAtRiserCrest, int32_t* status)
{
    if (status == nullptr)
        return;
    try {
        if (!ratingRows || !ratingStage || !ratingDischarge || !interpolationSwitch || !volumeRows || !volumeStage ||
            !volume || !rowCount || !stage || !storage || !discharge || !storageAcreFeet || !riserCrestElevation ||
            !dischargeAtRiserCrest) {
            *status = PondtableBadCount;
            return;
        }
        const int32_t n = *ratingRows;
        const int32_t m = *volumeRows;
        if (n < 0 || n > MaxRows || m < 0 || m > MaxVolumeRows) {
            *status = PondtableBadCount;
            return;
        }
        const auto un = static_cast<std::size_t>(n);
        const auto um = static_cast<std::size_t>(m);
        const PondTable t = JoinTables(
            std::span<const float>(ratingStage, un), std::span<const float>(ratingDischarge, un), *interpolationSwitch,
            std::span<const float>(volumeStage, um), std::span<const float>(volume, um), *riserCrestElevation);
        // The outputs may be the caller's input columns themselves: the result
        // is complete before anything is written.
        *rowCount = t.rowCount;
        std::copy_n(t.stage.begin(), un, stage);
        std::copy_n(t.storage.begin(), un, storage);
        std::copy_n(t.discharge.begin(), un, discharge);
        std::copy(t.storageAcreFeet.begin(), t.storageAcreFeet.end(), storageAcreFeet);
        *dischargeAtRiserCrest = t.dischargeAtRiserCrest;
        *status = t.status;
    } catch (...) {
        *status = PondtableBadCount;
    }
}
