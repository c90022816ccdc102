#pragma once
// User rating table (link type 4): a facility described only by the table the user
// enters: elevation, surface area, storage volume, discharge and infiltration discharge
// per row, rows 1 to 100, with an initial depth.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere {

class UserRatingTable : public FacilityRecord {
public:
    static constexpr const char* NamePrefix = "New User Rating ";

    UserRatingTable();

    // Stores the row count and the initial depth, empties all five columns and copies
    // rows 1..UserRowsIn (none for a count of 0 or less). A count above 100, or argument
    // arrays shorter than the count, are refused and the record is left as it was.
    void SetRatingTable(int16_t UserRowsIn, float UserDepthInitIn, std::span<const float> UserDepthIn,
                        std::span<const float> UserAreaIn, std::span<const float> UserVolumeIn,
                        std::span<const float> UserQIn, std::span<const float> UserInfiltQIn);
    // Returns the count and the initial depth and writes rows 1..count; entries beyond
    // the count are left as the caller had them.
    void GetRatingTable(int16_t& UserRowsIn, float& UserDepthInitIn, std::span<float> UserDepthIn,
                        std::span<float> UserAreaIn, std::span<float> UserVolumeIn, std::span<float> UserQIn,
                        std::span<float> UserInfiltQIn) const;

    void CopyParametersFrom(const UserRatingTable& CopyFrom);

private:
    using Column = std::array<float, RatingTableRows>;
    int16_t userRows_ = 0;
    float userDepthInit_ = 0.0f;
    Column userDepth_{}, userArea_{}, userVolume_{}, userQ_{}, userInfiltQ_{};
};

}  // namespace rainmere
