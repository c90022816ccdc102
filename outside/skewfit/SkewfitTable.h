// The frequency-factor tables that the log-Pearson type III fit reads, as the program
// keeps them after reading "LP3KValueTable.csv": the grid of Pearson type III frequency
// factors K(G, P) and the list of Grubbs-Beck low-outlier factors K_N. The table tool
// in data/ writes the file from these constants, so the file and the fit cannot
// disagree about the layout.
//
// Grid: 15 columns (0 to 14) by 32 rows (0 to 31), value of column c and row r at
// position c + 15 r. Rows 1 to 31 hold the skew coefficients G = -3.0, -2.8, ..., 3.0
// in ascending order; in each row column 1 is G and columns 2 to 14 are K(G, P) at the
// 13 annual exceedance probabilities below, largest first. Row 0 and column 0 are 0.
//
// List: 161 values, position n = sample size. Positions 10 to 160 hold K_N, the
// one-sided 10 percent critical value of the Grubbs-Beck test for a sample of n
// (Bulletin 17B's low-outlier test); positions 0 to 9 are 0.
#pragma once

#include <array>
#include <cstdint>

namespace rainmere::skewfit {

inline constexpr int32_t ProbabilityCount = 13;

// Annual exceedance probabilities of the fit, largest first. Callers read rows 5 to 13 as
// the 2-, 5-, 10-, 20-, 25-, 50-, 100-, 200- and 500-year events (the report prints them
// under those labels); rows 1 to 4 are the frequent events of 1.01 to 1.25 years.
inline constexpr std::array<double, ProbabilityCount> ExceedanceProbabilities{
    0.99, 0.95, 0.90, 0.80,                                   // rows 1 to 4
    0.50, 0.20, 0.10, 0.05, 0.04, 0.02, 0.01, 0.005, 0.002};  // rows 5 to 13

inline constexpr int32_t GridColumns = 15;
inline constexpr int32_t GridRows = 32;
inline constexpr int32_t GridSize = GridColumns * GridRows;
inline constexpr int32_t SkewRows = 31;  // rows 1 to 31
inline constexpr double FirstSkew = -3.0;
inline constexpr double SkewStep = 0.2;

inline constexpr int32_t ListSize = 161;
inline constexpr int32_t FirstListSize = 10;  // smallest sample with a K_N
inline constexpr int32_t LastListSize = 160;

constexpr int32_t GridPosition(int32_t column, int32_t row)
{
    return column + GridColumns * row;
}

// Skew coefficient of grid row r (1 to 31).
constexpr double SkewOfRow(int32_t row)
{
    return FirstSkew + SkewStep * (row - 1);
}

}  // namespace rainmere::skewfit
