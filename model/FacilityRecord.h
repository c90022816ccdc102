#pragma once
// What every facility record shares: its display name, its kind code, its number of
// outlets and the write-once ID of the link it belongs to. Assigning the ID also sets
// the kind code.

#include "ElementId.h"

#include <cstdint>
#include <string>

namespace rainmere {

class FacilityRecord {
public:
    std::string LinkName;
    int16_t LinkType = 0;           // kind code, set whenever ID is assigned
    int16_t NoDownstreamLinks = 1;  // the network editor copies it into the new link

    const std::string& ID() const { return id_.Get(); }
    void ID(const std::string& strNew)
    {
        id_.Set(strNew);
        LinkType = kindCode_;
    }

protected:
    FacilityRecord(int16_t kindCode, std::string initialName, int16_t noDownstreamLinks = 1)
        : LinkName(std::move(initialName)), NoDownstreamLinks(noDownstreamLinks), kindCode_(kindCode)
    {}

private:
    ElementId id_;
    int16_t kindCode_;
};

}  // namespace rainmere
