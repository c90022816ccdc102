#pragma once
// The whole-table checks of the four table dialogs, run on OK on the table as the table
// control reports it (element i - 1 of each column is row i). Each returns a code, 0
// when the table is accepted, and the message of a code is the dialog's box text.

#include <cstdint>
#include <span>

namespace rainmere::editors {

// Tailwater table: for every row from 2, code 1 when the stage does not rise, then
// code 2 when the discharge does not rise; the last failing test wins.
int16_t ValidateBWTable(int32_t n, std::span<const float> stage, std::span<const float> q);
const char* BWTableMessage(int16_t code);

// Pond elevation-volume table: stage (1), volume (2) and surface area (3) must rise;
// the last failing test wins (stage, volume, area within a row).
int16_t ValidateVolumeTable(int32_t n, std::span<const float> stage, std::span<const float> volume,
                            std::span<const float> area);
const char* VolumeTableMessage(int16_t code);

// User rating table: stage (1) and volume (2) must rise; area (3), discharge (4) and
// infiltration discharge (5) must not fall; the last failing test wins.
int16_t ValidateRatingTable(int32_t n, std::span<const float> stage, std::span<const float> area,
                            std::span<const float> volume, std::span<const float> q, std::span<const float> infiltQ);
const char* RatingTableMessage(int16_t code);

// Flow splitter table, checked and corrected in place. Rows from 2: code 1 when the
// inflow does not rise, 2 when outflow 1 falls, 3 when outflow 2 falls, 4 when outflow 1
// exceeds the inflow (the first failure ends the check, the table as read). Then every
// row whose outflows do not add up to its inflow gets outflow 2 := inflow - outflow 1
// (code 10, a warning; the table is then stored). Last, a run of equal non-zero values in
// an outflow column is made to rise by 0.0001 a row: that column alone is raised, from
// the row that repeats the one above it down to the last row; the other outflow stays as
// typed. Row 1 is never tested or changed.
int16_t ValidateSplitterTable(int32_t n, std::span<float> inflow, std::span<float> outflow1, std::span<float> outflow2);
const char* SplitterMessage(int16_t code);

inline constexpr int16_t SplitterAdjusted = 10;

}  // namespace rainmere::editors
