#pragma once
// The subbasins of a scenario under IDs "Sub" followed by a number.

#include "KeyedCollection.h"
#include "ModelContext.h"
#include "Subbasin.h"

#include <memory>
#include <string>

namespace rainmere {

class Subbasins : public KeyedCollection<Subbasin> {
public:
    explicit Subbasins(std::shared_ptr<const ModelContext> context = nullptr);

    // An empty SubID makes "Sub" + the smallest free number and the name "Subbasin " +
    // that number; a given SubID becomes the ID unchanged, named "Subbasin 1" (the
    // caller names it). DuplicateKey for a taken ID, ConversionError when an existing
    // ID does not end in a whole number.
    std::shared_ptr<Subbasin> Add(const std::string& SubID);

    // A newly numbered subbasin with the areas and component switches of CopyFrom
    // (also of the other scenario), named "Copy of " + its name; nothing else.
    std::shared_ptr<Subbasin> Copy(const Subbasin& CopyFrom);

private:
    std::shared_ptr<const ModelContext> context_;
};

}  // namespace rainmere
