#include "Flowfork.h"

#include "StoreChecks.h"

#include <algorithm>

namespace rainmere {

using detail::FetchColumn;
using detail::RequireRows;
using detail::StoreColumn;

Flowfork::Flowfork() : FacilityRecord(LinkTypeFlowfork, "New", 2) {}

void Flowfork::SetDeviceParameters(int32_t SpltRows_in, std::span<const float> Splt_Inflow_in,
                                   std::span<const float> Splt_Outflow1_in, std::span<const float> Splt_Outflow2_in)
{
    const int32_t rows = std::max<int32_t>(SpltRows_in, 0);
    RequireRows(rows, SplitterRows, "Splitter table rows", Splt_Inflow_in, Splt_Outflow1_in, Splt_Outflow2_in);
    spltRows_ = SpltRows_in;
    StoreColumn(spltInflow_, Splt_Inflow_in, rows);
    StoreColumn(spltOutflow1_, Splt_Outflow1_in, rows);
    StoreColumn(spltOutflow2_, Splt_Outflow2_in, rows);
}

void Flowfork::SetRoVolume(const SplitterVolumeArray& Splt_RoVol_in, const SplitterVolumeArray& Splt_RoVolFrc_in)
{
    spltRoVol_ = Splt_RoVol_in;
    spltRoVolFrc_ = Splt_RoVolFrc_in;
}

void Flowfork::GetDeviceParameters(int32_t& SpltRows_in, std::span<float> Splt_Inflow_in,
                                   std::span<float> Splt_Outflow1_in, std::span<float> Splt_Outflow2_in) const
{
    const int32_t rows = std::max<int32_t>(spltRows_, 0);
    RequireRows(rows, SplitterRows, "Splitter table rows", Splt_Inflow_in, Splt_Outflow1_in, Splt_Outflow2_in);
    SpltRows_in = spltRows_;
    FetchColumn(spltInflow_, Splt_Inflow_in, rows);
    FetchColumn(spltOutflow1_, Splt_Outflow1_in, rows);
    FetchColumn(spltOutflow2_, Splt_Outflow2_in, rows);
}

void Flowfork::GetRoVolume(SplitterVolumeArray& Splt_RoVol_in, SplitterVolumeArray& Splt_RoVolFrc_in) const
{
    Splt_RoVol_in = spltRoVol_;
    Splt_RoVolFrc_in = spltRoVolFrc_;
}

void Flowfork::CopyParametersFrom(const Flowfork& CopyFrom)
{
    int32_t rows = 0;
    Column inflow{}, outflow1{}, outflow2{};
    CopyFrom.GetDeviceParameters(rows, inflow, outflow1, outflow2);
    SetDeviceParameters(rows, inflow, outflow1, outflow2);
}

}  // namespace rainmere
