#pragma once
// Boundary checks and row copies shared by the records: a count or index from outside
// is refused before anything is copied, so no store is ever written or read past its end.

#include "ModelErrors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace rainmere::detail {

inline void RequireIndex(int64_t value, int64_t low, int64_t high, const char* what)
{
    if (value < low || value > high) {
        throw OutOfRange(std::string(what) + " " + std::to_string(value) + " outside " + std::to_string(low) + " to " +
                         std::to_string(high));
    }
}

// A row count within 0..capacity and argument arrays that hold at least that many rows.
template <class... Spans>
void RequireRows(int64_t count, int64_t capacity, const char* what, const Spans&... arrays)
{
    RequireIndex(count, 0, capacity, what);
    const bool roomy = ((static_cast<int64_t>(arrays.size()) >= count) && ...);
    if (!roomy) {
        throw OutOfRange(std::string(what) + " " + std::to_string(count) +
                         " is more rows than an argument array holds");
    }
}

// The store becomes rows 1..count of from (a span or a vector), nothing more.
template <class T, class Rows>
void StoreRows(std::vector<T>& store, const Rows& from, int64_t count)
{
    store.assign(from.begin(), from.begin() + count);
}

template <class T>
void FetchRows(const std::vector<T>& store, std::span<T> to)
{
    for (size_t i = 0; i < store.size(); ++i)
        to[i] = store[i];
}

// A fixed column: emptied, then rows 1..count of from copied in.
template <class T, std::size_t N>
void StoreColumn(std::array<T, N>& column, std::span<const T> from, int64_t count)
{
    column.fill(T{});
    std::copy_n(from.begin(), count, column.begin());
}

// Rows 1..count of a fixed column out; the caller's later entries are left as they were.
template <class T, std::size_t N>
void FetchColumn(const std::array<T, N>& column, std::span<T> to, int64_t count)
{
    std::copy_n(column.begin(), count, to.begin());
}

}  // namespace rainmere::detail
