#include "Links.h"

#include "ElementName.h"

#include <vector>

namespace rainmere {

std::shared_ptr<Link> Links::Add(const std::string& LnkID)
{
    std::string id = LnkID;
    int32_t number = 1;
    if (id.empty()) {
        const std::vector<std::string> keys = Keys();
        number = SmallestFreeIdNumber(keys);
        id = "Lnk" + std::to_string(number);
    }
    if (Contains(id))
        throw DuplicateKey(id);
    auto link = std::make_shared<Link>();
    link->ID(id);
    link->LinkName = "Link " + std::to_string(number);
    return Append(id, link);
}

std::shared_ptr<Link> Links::Copy(const Link& CopyFrom)
{
    std::shared_ptr<Link> copy = Add("");
    copy->LinkType = CopyFrom.LinkType;
    copy->NoDownstreamLinks = CopyFrom.NoDownstreamLinks;
    copy->LinkName = CopyName(CopyFrom.LinkName);
    return copy;
}

}  // namespace rainmere
