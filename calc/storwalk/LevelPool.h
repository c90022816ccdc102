// Routines shared by the two storage-routing libraries (Storwalk and BioRetention):
// piecewise-linear table lookup that starts from the last position, the interval
// time constants of a storage-outflow table and the two sub-step ladders.
//
// Each router owns its cursors, so nothing here keeps state between calls; a
// cursor only speeds up the search and never changes a result.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace rainmere::levelpool {

// Status codes shared by the routing libraries' file handling.
inline constexpr int32_t StatusOpenFailed = 205;
inline constexpr int32_t StatusReadFailed = 206;
inline constexpr int32_t StatusWriteFailed = 207;
// Arguments that cannot describe a run (a table of fewer than 2 or more than 100 rows,
// a block length below 1); nothing is routed.
inline constexpr int32_t StatusBadArguments = 208;

// Largest table the routers accept.
inline constexpr int MaxTableRows = 100;

// A table the routers accept: 2 .. MaxTableRows rows, every column as long as the first.
inline bool ValidTable(std::size_t rows, std::initializer_list<std::size_t> columnSizes)
{
    if (rows < 2 || rows > static_cast<std::size_t>(MaxTableRows))
        return false;
    for (std::size_t size : columnSizes) {
        if (size != rows)
            return false;
    }
    return true;
}

// Square feet per acre: acre-ft <-> ft3, and 43,560 / h turns acre-ft into cfs over h seconds.
inline constexpr double SquareFeetPerAcre = 43560.0;

// Inches over acres to cubic feet: 43,560 / 12.
inline constexpr double CubicFeetPerAcreInch = 3630.0;

// Finds the interval [X(i), X(i+1)] of an ascending column (rows 0 .. n-1, n >= 2) that
// holds x: the largest i in 0 .. n-2 with X(i) <= x, or 0 when x lies below X(0).
// So a value above the last row falls in the last interval (extrapolation), and of a
// run of equal values the last one counts: the result does not depend on where the
// search starts. `rowValue(i)` gives X(i); `cursor` is where the last search ended.
template <typename RowValue>
inline int LocateInterval(int& cursor, int n, double x, RowValue&& rowValue)
{
    int i = cursor;
    if (i > n - 2)
        i = n - 2;
    if (i < 0)
        i = 0;
    while (i < n - 2 && rowValue(i + 1) <= x)
        ++i;
    while (i > 0 && rowValue(i) > x)
        --i;
    cursor = i;
    return i;
}

// Piecewise-linear Y over X with extrapolation above the table: below X(0) the first
// row's Y; above X(n-1) the slope of the last interval; an interval of zero width
// gives its lower row's Y.
// The analyzer cannot see that callers pass only tables of ValidTable rows, all filled.
template <typename T>
inline double TableLookup(double x, const T* X, const T* Y, int n, int& cursor)
{
    if (x <= X[0])  // NOLINT(clang-analyzer-core.UndefinedBinaryOperatorResult)
        return Y[0];
    const int i = LocateInterval(cursor, n, x, [X](int row) { return static_cast<double>(X[row]); });
    const double width =
        static_cast<double>(X[i + 1]) - X[i];  // NOLINT(clang-analyzer-core.UndefinedBinaryOperatorResult)
    if (width <= 0.0)
        return Y[i];
    return Y[i] + (static_cast<double>(Y[i + 1]) - Y[i]) * (x - X[i]) / width;
}

// Time constant of one table interval, whole seconds: the time in which the interval's
// change of outflow (cfs) would empty its change of storage (acre-ft),
// 43,560 dS / (dO / 2), truncated toward zero and at least 1; 3,600 s where the outflow
// hardly changes.
inline double IntervalTimeConstant(double storageChange, double outflowChange)
{
    if (std::fabs(outflowChange) < 0.0001)
        return 3600.0;
    const double t = std::trunc(SquareFeetPerAcre * storageChange / (outflowChange / 2.0));
    return t < 1.0 ? 1.0 : t;
}

// T(0 .. n-2) of a storage column S (acre-ft) and a total-outflow column O (cfs).
template <typename T>
inline void IntervalTimeConstants(int n, const T* storage, const T* outflow, double* timeConstant)
{
    for (int i = 0; i + 1 < n; ++i)
        timeConstant[i] = IntervalTimeConstant(static_cast<double>(storage[i + 1]) - storage[i],
                                               static_cast<double>(outflow[i + 1]) - outflow[i]);
}

// Sub-step (s) for a time constant (s) on the level-pool ladder: 1, 5, 10, 15, 20, 30,
// 60, 300, 900, 3,600 and 10,800 s, then whole hours. Every ladder value maps to itself.
inline double FineSubStep(double timeConstant)
{
    if (timeConstant < 5.0)
        return 1.0;
    if (timeConstant < 10.0)
        return 5.0;
    if (timeConstant < 15.0)
        return 10.0;
    if (timeConstant < 20.0)
        return 15.0;
    if (timeConstant < 30.0)
        return 20.0;
    if (timeConstant < 60.0)
        return 30.0;
    if (timeConstant < 300.0)
        return 60.0;
    if (timeConstant < 900.0)
        return 300.0;
    if (timeConstant < 3600.0)
        return 900.0;
    if (timeConstant < 7200.0)
        return 3600.0;
    if (timeConstant < 21600.0)
        return 10800.0;
    return std::trunc(timeConstant / 3600.0) * 3600.0;
}

// The coarser ladder of the two-zone bioretention routing: never below 300 s.
inline double CoarseSubStep(double timeConstant)
{
    if (timeConstant < 900.0)
        return 300.0;
    if (timeConstant < 3600.0)
        return 900.0;
    if (timeConstant < 7200.0)
        return 3600.0;
    if (timeConstant < 21600.0)
        return 10800.0;
    return std::trunc(timeConstant / 3600.0) * 3600.0;
}

// Sub-steps of a step of `stepSeconds` routed with sub-steps of at most `maxSubStep`
// seconds: the whole step is always covered, in equal sub-steps.
inline int64_t SubStepCount(double stepSeconds, double maxSubStep)
{
    if (maxSubStep < 1.0)
        maxSubStep = 1.0;
    if (stepSeconds <= maxSubStep)
        return 1;
    return static_cast<int64_t>(std::ceil(stepSeconds / maxSubStep - 1e-9));
}

}  // namespace rainmere::levelpool
