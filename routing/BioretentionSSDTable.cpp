#include "BioretentionSSDTable.h"

#include "TableLibraries.h"

namespace rainmere::routing {

std::optional<SSDTableFailure> ComputeBioretentionSSDTable(const BioRetention&, BioretentionTable&)
{
    return InputFailure("The bioretention table is not available yet.");
}

std::optional<SSDTableFailure> BioretentionSSDTable(Link& link, BioRetention& record)
{
    BioretentionTable t;
    if (auto failure = ComputeBioretentionSSDTable(record, t))
        return failure;
    link.SetSSDTable(t.rows, t.stage, t.area, t.storage, t.discharge, t.infiltration);
    record.SetBioretControl(t.control);
    return std::nullopt;
}

}  // namespace rainmere::routing
