// The two layouts of one record of a series file. Callers of the store and of its readers hold a
// block with the series index fastest (all series of step 1, then of step 2, ...): series s at
// position p is block[(p-1) * S + (s-1)]. The file holds the N steps of series 1, then the N
// steps of series 2, ...: record[(s-1) * N + (p-1)]. The store turns a caller's block into the
// file's layout on write, the readers turn a record back on read.
#pragma once

#include <cstddef>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace rainmere::serstore {

// callerBlock (S x N, series fastest) into fileRecord (N x S, steps of one series together).
// A few hundred steps at a time, so that the rows read stay in the cache while every series
// takes its part of them; within them, squares of 4 series by 4 steps are turned in registers
// (4 loads and 4 stores in place of 16 of each). Values are moved, never computed.
inline void ToFileLayout(const float* callerBlock, float* fileRecord, std::size_t seriesCount, std::size_t blockLength)
{
    constexpr std::size_t tile = 256;
    const std::size_t S = seriesCount;
    const std::size_t N = blockLength;
    for (std::size_t p0 = 0; p0 < N; p0 += tile) {
        const std::size_t p1 = p0 + tile < N ? p0 + tile : N;
        std::size_t s = 0;
#if defined(__SSE2__)
        const std::size_t p4 = p0 + (p1 - p0) / 4 * 4;
        for (; s + 4 <= S; s += 4) {
            float* to = fileRecord + s * N;
            for (std::size_t p = p0; p < p4; p += 4) {
                const float* from = callerBlock + p * S + s;
                __m128 r0 = _mm_loadu_ps(from);
                __m128 r1 = _mm_loadu_ps(from + S);
                __m128 r2 = _mm_loadu_ps(from + 2 * S);
                __m128 r3 = _mm_loadu_ps(from + 3 * S);
                _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
                _mm_storeu_ps(to + p, r0);
                _mm_storeu_ps(to + N + p, r1);
                _mm_storeu_ps(to + 2 * N + p, r2);
                _mm_storeu_ps(to + 3 * N + p, r3);
            }
            for (std::size_t k = 0; k < 4; ++k)
                for (std::size_t p = p4; p < p1; ++p)
                    to[k * N + p] = callerBlock[p * S + s + k];
        }
#endif
        for (; s < S; ++s) {
            float* to = fileRecord + s * N;
            const float* from = callerBlock + s;
            for (std::size_t p = p0; p < p1; ++p) {
                to[p] = from[p * S];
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
