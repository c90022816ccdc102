#pragma once
// Shared value types and fixed capacities of the data model.
//
// Index convention: every fixed array holds the positions of its range in order, so a
// 1-based range (rows 1..N) keeps position p in element [p - 1], and a 0-based range
// (side slopes 0..4, duration levels 0..200) keeps position p in element [p].
// Variable-length arguments (peak series, land-type areas, table rows) are spans whose
// element [r - 1] is row r; a span shorter than the rows to be copied is refused.

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

namespace rainmere {

// Land segments.
inline constexpr int MaxPerlnds = 100;
inline constexpr int MaxImplnds = 50;
inline constexpr int PerlndComponentCount = 3;  // surface, interflow, groundwater

// Flow statistics of subbasins and links.
inline constexpr int SeriesCount = 7;       // series 1..7 of an element
inline constexpr int MaxAMSRows = 250;      // annual maxima
inline constexpr int MaxPDSRows = 2000;     // partial-duration peaks
inline constexpr int QuantileCount = 10;    // flood and water-level quantiles
inline constexpr int LMOMCount = 5;         // L-moment statistics
inline constexpr int LP3Rows = 13;          // log-Pearson type III rows
inline constexpr int DurationLevels = 201;  // duration levels 0..200
inline constexpr int MaxWLRows = 250;       // annual maximum water levels
// A water-level quantile (or moment) that the water-level library could not compute: the
// 50- and 100-year levels of a short record, every level of a facility that never filled.
inline constexpr float LevelNotComputed = -999.999f;

// Links.
inline constexpr int MaxDownstreamLinks = 4;
inline constexpr int SSDTableRows = 100;  // stage-storage-discharge table

// Outlet devices and structure tables.
inline constexpr int MaxDevices = 8;
inline constexpr int DeviceParameterCount = 5;
inline constexpr int SandFilterParameterCount = 4;
inline constexpr int RiserParameterCount = 6;
inline constexpr int SideSlopeCount = 5;  // positions 0..4
inline constexpr int TailwaterRows = 50;
inline constexpr int UserVolumeRows = 100;

// Table facilities.
inline constexpr int RatingTableRows = 100;    // user rating table
inline constexpr int SplitterRows = 100;       // flow splitter table
inline constexpr int BioretControlRows = 100;  // control list of the older bioretention

// Layered bioretention.
inline constexpr int MaxBioLayers = 3;

// Seasons.
inline constexpr int SeasonCount = 12;
inline constexpr int SeasonSeriesCount = 3;

// Link type codes.
enum LinkTypeCode : int16_t {
    LinkTypeCopy = 0,
    LinkTypeStructure = 1,
    LinkTypeOpenChannel = 2,
    LinkTypeInfiltTrench = 3,
    LinkTypeUserRatingTable = 4,
    LinkTypeFlowfork = 5,
    LinkTypeCompstrip = 6,
    LinkTypeFilterStrip = 7,
    LinkTypeBioRetention = 8,
    LinkTypePermapave = 9,
    LinkTypeBioRetentionVAD = 10,
};

// Outlet device set arrays (shared by the structure and both bioretention records).
using DeviceTypeArray = std::array<int32_t, MaxDevices>;                                       // entries 1..8
using SandFilterArray = std::array<float, SandFilterParameterCount>;                           // 1..4
using DeviceParameterArray = std::array<std::array<float, DeviceParameterCount>, MaxDevices>;  // [entry-1][param-1]
using RiserParameterArray = std::array<float, RiserParameterCount>;                            // 1..6
using SideSlopeArray = std::array<float, SideSlopeCount>;                                      // 0..4

using TailwaterArray = std::array<float, TailwaterRows>;                // rows 1..50
using UserVolumeArray = std::array<float, UserVolumeRows>;              // rows 1..100
using SSDColumn = std::array<float, SSDTableRows>;                      // rows 1..100
using DownstreamArray = std::array<std::string, MaxDownstreamLinks>;    // entries 1..4
using QuantileArray = std::array<float, QuantileCount>;                 // 1..10
using LMOMArray = std::array<float, LMOMCount>;                         // 1..5
using LP3Array = std::array<float, LP3Rows>;                            // 1..13
using DurationArray = std::array<float, DurationLevels>;                // levels 0..200
using PerlndComponentRow = std::array<float, PerlndComponentCount>;     // components 1..3
using BioretControlArray = std::array<std::string, BioretControlRows>;  // rows 1..100

// A date of a season definition; only its month and day count.
using SeasonDate = std::chrono::year_month_day;
using SeasonActiveArray = std::array<int16_t, SeasonCount>;   // seasons 1..12
using SeasonDateArray = std::array<SeasonDate, SeasonCount>;  // seasons 1..12

}  // namespace rainmere
