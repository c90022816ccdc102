#pragma once
// The links of a scenario under IDs "Lnk" followed by a number.

#include "KeyedCollection.h"
#include "Link.h"

#include <memory>
#include <string>

namespace rainmere {

class Links : public KeyedCollection<Link> {
public:
    // An empty LnkID makes "Lnk" + the smallest free number and the name "Link " + that
    // number; a given LnkID becomes the ID unchanged, named "Link 1" (the caller names
    // it). DuplicateKey for a taken ID, ConversionError when an existing ID does not end
    // in a whole number.
    std::shared_ptr<Link> Add(const std::string& LnkID);

    // A newly numbered link with the LinkType and NoDownstreamLinks of CopyFrom (also of
    // the other scenario), named "Copy of " + its name; nothing else.
    std::shared_ptr<Link> Copy(const Link& CopyFrom);
};

}  // namespace rainmere
