#include "BioretentionVADSurfaceTable.h"

#include "TableLibraries.h"

namespace rainmere::routing {

std::optional<SSDTableFailure> ComputeBioretentionVADSurfaceTable(const BioRetentionVAD&, VADRatingTable&)
{
    return InputFailure("The layered bioretention surface table is not available yet.");
}

std::optional<SSDTableFailure> BioretentionVADSurfaceTable(BioRetentionVAD& record)
{
    VADRatingTable t;
    if (auto failure = ComputeBioretentionVADSurfaceTable(record, t))
        return failure;
    record.SetRatingTableSurface(t.rows, t.depth, t.area, t.volume, t.q1, t.q2, t.q3);
    return std::nullopt;
}

}  // namespace rainmere::routing
