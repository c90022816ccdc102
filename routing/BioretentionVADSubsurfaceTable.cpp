#include "BioretentionVADSubsurfaceTable.h"

#include "TableLibraries.h"

namespace rainmere::routing {

std::optional<SSDTableFailure> ComputeBioretentionVADSubsurfaceTable(const BioRetentionVAD&, int32_t, VADRatingTable&)
{
    return InputFailure("The layered bioretention subsurface table is not available yet.");
}

std::optional<SSDTableFailure> BioretentionVADSubsurfaceTable(BioRetentionVAD& record, int32_t TimeStepMinutes)
{
    VADRatingTable t;
    if (auto failure = ComputeBioretentionVADSubsurfaceTable(record, TimeStepMinutes, t))
        return failure;
    record.SetRatingTableSubSurface(t.rows, t.depth, t.area, t.volume, t.q1, t.q2, t.q3);
    return std::nullopt;
}

void QuickSortAscending(std::span<float> values, int32_t First, int32_t Last)
{
    // 1-based positions, as the callers count rows.
    auto at = [&](int32_t i) -> float& { return values[static_cast<std::size_t>(i - 1)]; };
    int32_t lo = First, hi = Last;
    const float pivot = at((First + Last) / 2);
    while (lo <= hi) {
        while (at(lo) < pivot && lo < Last)
            ++lo;
        while (pivot < at(hi) && hi > First)
            --hi;
        if (lo <= hi) {
            std::swap(at(lo), at(hi));
            ++lo;
            --hi;
        }
    }
    if (First < hi)
        QuickSortAscending(values, First, hi);
    if (lo < Last)
        QuickSortAscending(values, lo, Last);
}

}  // namespace rainmere::routing
