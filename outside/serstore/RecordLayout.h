// The two layouts of one record of a series file. Callers of the store and of its readers hold a
// block with the series index fastest (all series of step 1, then of step 2, ...): series s at
// position p is block[(p-1) * S + (s-1)]. The file holds the N steps of series 1, then the N
// steps of series 2, ...: record[(s-1) * N + (p-1)]. The store turns a caller's block into the
// file's layout on write, the readers turn a record back on read.
#pragma once

#include <cstddef>

namespace rainmere::serstore {

// callerBlock (S x N, series fastest) into fileRecord (N x S, steps of one series together).
// A few hundred steps at a time, so that the rows read stay in the cache while every series
// takes its part of them.
inline void ToFileLayout(const float* callerBlock, float* fileRecord, std::size_t seriesCount, std::size_t blockLength)
{
    constexpr std::size_t tile = 256;
    for (std::size_t p0 = 0; p0 < blockLength; p0 += tile) {
        const std::size_t p1 = p0 + tile < blockLength ? p0 + tile : blockLength;
        for (std::size_t s = 0; s < seriesCount; ++s) {
            float* to = fileRecord + s * blockLength;
            const float* from = callerBlock + s;
            for (std::size_t p = p0; p < p1; ++p) {
                to[p] = from[p * seriesCount];
            }
        }
    }
}

// fileRecord (N x S) back into callerBlock (S x N, series fastest).
inline void ToCallerLayout(const float* fileRecord, float* callerBlock, std::size_t seriesCount,
                           std::size_t blockLength)
{
    for (std::size_t s = 0; s < seriesCount; ++s) {
        const float* from = fileRecord + s * blockLength;
        float* to = callerBlock + s;
        for (std::size_t p = 0; p < blockLength; ++p) {
            to[p * seriesCount] = from[p];
        }
    }
}

}  // namespace rainmere::serstore
