#include "UserRatingTable.h"

#include "StoreChecks.h"

#include <algorithm>

namespace rainmere {

using detail::FetchColumn;
using detail::RequireRows;
using detail::StoreColumn;

UserRatingTable::UserRatingTable() : FacilityRecord(LinkTypeUserRatingTable, "New User Rating") {}

void UserRatingTable::SetRatingTable(int16_t UserRowsIn, float UserDepthInitIn, std::span<const float> UserDepthIn,
                                     std::span<const float> UserAreaIn, std::span<const float> UserVolumeIn,
                                     std::span<const float> UserQIn, std::span<const float> UserInfiltQIn)
{
    const int rows = std::max<int>(UserRowsIn, 0);
    RequireRows(rows, RatingTableRows, "User rating table rows", UserDepthIn, UserAreaIn, UserVolumeIn, UserQIn,
                UserInfiltQIn);
    userRows_ = UserRowsIn;
    userDepthInit_ = UserDepthInitIn;
    StoreColumn(userDepth_, UserDepthIn, rows);
    StoreColumn(userArea_, UserAreaIn, rows);
    StoreColumn(userVolume_, UserVolumeIn, rows);
    StoreColumn(userQ_, UserQIn, rows);
    StoreColumn(userInfiltQ_, UserInfiltQIn, rows);
}

void UserRatingTable::GetRatingTable(int16_t& UserRowsIn, float& UserDepthInitIn, std::span<float> UserDepthIn,
                                     std::span<float> UserAreaIn, std::span<float> UserVolumeIn,
                                     std::span<float> UserQIn, std::span<float> UserInfiltQIn) const
{
    const int rows = std::max<int>(userRows_, 0);
    RequireRows(rows, RatingTableRows, "User rating table rows", UserDepthIn, UserAreaIn, UserVolumeIn, UserQIn,
                UserInfiltQIn);
    UserRowsIn = userRows_;
    UserDepthInitIn = userDepthInit_;
    FetchColumn(userDepth_, UserDepthIn, rows);
    FetchColumn(userArea_, UserAreaIn, rows);
    FetchColumn(userVolume_, UserVolumeIn, rows);
    FetchColumn(userQ_, UserQIn, rows);
    FetchColumn(userInfiltQ_, UserInfiltQIn, rows);
}

void UserRatingTable::CopyParametersFrom(const UserRatingTable& CopyFrom)
{
    int16_t rows = 0;
    float depthInit = 0.0f;
    Column depth{}, area{}, volume{}, q{}, infiltQ{};
    CopyFrom.GetRatingTable(rows, depthInit, depth, area, volume, q, infiltQ);
    SetRatingTable(rows, depthInit, depth, area, volume, q, infiltQ);
}

}  // namespace rainmere
