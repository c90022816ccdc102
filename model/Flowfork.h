#pragma once
// Flow splitter (link type 5) with two outlets: a table that gives, for each inflow, the
// flow sent to outlet 1 and to outlet 2 (rows 1 to 100), and the routed runoff volume and
// volume fraction of each outlet that the project file keeps.

#include "FacilityRecord.h"
#include "ModelTypes.h"

#include <array>
#include <cstdint>
#include <span>

namespace rainmere {

using SplitterVolumeArray = std::array<float, 2>;  // outlets 1 and 2

class Flowfork : public FacilityRecord {
public:
    static constexpr const char* NamePrefix = "New Splitter ";

    Flowfork();

    // Empties the three columns, stores the row count and copies rows 1..SpltRows_in
    // (none for a count of 0 or less). A count above 100, or argument arrays shorter
    // than the count, are refused and the record is left as it was.
    void SetDeviceParameters(int32_t SpltRows_in, std::span<const float> Splt_Inflow_in,
                             std::span<const float> Splt_Outflow1_in, std::span<const float> Splt_Outflow2_in);
    void SetRoVolume(const SplitterVolumeArray& Splt_RoVol_in, const SplitterVolumeArray& Splt_RoVolFrc_in);
    // The row count and rows 1..count; entries beyond it are left as the caller had them.
    void GetDeviceParameters(int32_t& SpltRows_in, std::span<float> Splt_Inflow_in, std::span<float> Splt_Outflow1_in,
                             std::span<float> Splt_Outflow2_in) const;
    void GetRoVolume(SplitterVolumeArray& Splt_RoVol_in, SplitterVolumeArray& Splt_RoVolFrc_in) const;

    // The splitter table only: the routed volumes of the copy stay 0.
    void CopyParametersFrom(const Flowfork& CopyFrom);

private:
    using Column = std::array<float, SplitterRows>;
    int32_t spltRows_ = 0;
    Column spltInflow_{}, spltOutflow1_{}, spltOutflow2_{};
    SplitterVolumeArray spltRoVol_{}, spltRoVolFrc_{};
};

}  // namespace rainmere
