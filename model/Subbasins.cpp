#include "Subbasins.h"

#include "ElementName.h"

#include <vector>

namespace rainmere {

Subbasins::Subbasins(std::shared_ptr<const ModelContext> context)
    : context_(context ? std::move(context) : std::make_shared<const ModelContext>())
{}

std::shared_ptr<Subbasin> Subbasins::Add(const std::string& SubID)
{
    std::string id = SubID;
    int32_t number = 1;
    if (id.empty()) {
        const std::vector<std::string> keys = Keys();
        number = SmallestFreeIdNumber(keys);
        id = "Sub" + std::to_string(number);
    }
    if (Contains(id))
        throw DuplicateKey(id);
    auto subbasin = std::make_shared<Subbasin>(context_);
    subbasin->ID(id);
    subbasin->SubbasinName = "Subbasin " + std::to_string(number);
    return Append(id, subbasin);
}

std::shared_ptr<Subbasin> Subbasins::Copy(const Subbasin& CopyFrom)
{
    std::vector<float> perv(MaxPerlnds), imp(MaxImplnds), impComponents(MaxImplnds);
    std::vector<PerlndComponentRow> pervComponents(MaxPerlnds);
    CopyFrom.GetArea(perv, imp);
    CopyFrom.GetPerlndComponents(pervComponents);
    CopyFrom.GetImplndComponents(impComponents);

    std::shared_ptr<Subbasin> copy = Add("");
    copy->SetArea(perv, imp);
    copy->SetPerlndComponents(pervComponents);
    copy->SetImplndComponents(impComponents);
    copy->SubbasinName = CopyName(CopyFrom.SubbasinName);
    return copy;
}

}  // namespace rainmere
