#include "network/Elements.h"

#include "model/ElementName.h"
#include "model/ModelErrors.h"

#include <type_traits>
#include <vector>

namespace rainmere::network {

namespace {

template <class Collection>
std::vector<bool> TakenNumbers(const Collection& collection)
{
    const size_t n = static_cast<size_t>(collection.Count());
    std::vector<bool> taken(n + 2, false);
    for (const auto& element : collection) {
        const int32_t number = IdNumberOrNone(element.ID());
        if (number >= 1 && static_cast<size_t>(number) < taken.size())
            taken[static_cast<size_t>(number)] = true;
    }
    return taken;
}

template <class Collection, class Free>
std::string NextId(const Collection& collection, const char* prefix, Free&& alsoFree)
{
    const std::vector<bool> taken = TakenNumbers(collection);
    for (int32_t n = 1;; ++n) {
        const bool known = static_cast<size_t>(n) < taken.size() && taken[static_cast<size_t>(n)];
        const std::string id = prefix + std::to_string(n);
        if (!known && !collection.Contains(id) && alsoFree(id))
            return id;
    }
}

}  // namespace

void ClearDownstream(Link& link, const std::string& id)
{
    // A link whose outlet count lies outside 0..4 (a damaged file) is left alone.
    if (link.NoDownstreamLinks < 0 || link.NoDownstreamLinks > MaxDownstreamLinks)
        return;
    DownstreamArray entries{};
    link.GetDownstreamConnections(entries);
    for (int i = 0; i < link.NoDownstreamLinks; ++i) {
        if (entries[static_cast<size_t>(i)] == id)
            entries[static_cast<size_t>(i)].clear();
    }
    link.SetDownstreamConnections(entries);
}

std::string TrimBlanks(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int32_t IdNumberOrNone(const std::string& id)
{
    if (id.size() <= 3 || id.size() > 12)
        return -1;
    int64_t value = 0;
    for (size_t i = 3; i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9')
            return -1;
        value = value * 10 + (id[i] - '0');
    }
    return value > INT32_MAX ? -1 : static_cast<int32_t>(value);
}

bool HasFacility(const RainmereClass& s, int16_t t, const std::string& id)
{
    bool found = false;
    WithFacilities(s, t, [&](auto& records) { found = records.Contains(id); });
    return found;
}

std::string FacilityLinkName(const RainmereClass& s, int16_t t, const std::string& id)
{
    std::string name;
    if (!WithFacilities(s, t, [&](auto& records) { name = records.Item(id)->LinkName; }))
        throw KeyNotFound(id);
    return name;
}

void DeleteFacility(RainmereClass& s, int16_t t, const std::string& id)
{
    WithFacilities(s, t, [&](auto& records) {
        if (records.Contains(id))
            records.Delete(id);
    });
}

std::string NextSubbasinId(const RainmereClass& s, const std::set<std::string>& reserved)
{
    return NextId(s.Subbasins(), "Sub", [&](const std::string& id) { return !reserved.count(id); });
}

std::string NextLinkId(const RainmereClass& s, int16_t linkType, const std::set<std::string>& reserved)
{
    return NextId(s.Links(), "Lnk",
                  [&](const std::string& id) { return !reserved.count(id) && !HasFacility(s, linkType, id); });
}

std::shared_ptr<Subbasin> NewSubbasin(RainmereClass& s, const RunoffComponents& defaults)
{
    const std::string id = NextSubbasinId(s);
    std::shared_ptr<Subbasin> subbasin = s.Subbasins().Add(id);
    subbasin->SubbasinName = "Subbasin " + id.substr(3);
    subbasin->SetImplndComponents(defaults.Implnd);
    subbasin->SetPerlndComponents(defaults.Perlnd);
    return subbasin;
}

std::shared_ptr<Link> NewLink(RainmereClass& s, int16_t t)
{
    const std::string id = NextLinkId(s, t);
    std::shared_ptr<Link> link = s.Links().Add(id);
    try {
        WithFacilities(s, t, [&](auto& records) {
            auto record = records.Add(id);
            link->NoDownstreamLinks = record->NoDownstreamLinks;
            link->LinkName = record->LinkName;
        });
    } catch (...) {
        s.Links().Delete(id);
        throw;
    }
    link->LinkType = t;
    return link;
}

std::shared_ptr<Subbasin> AddSubbasinLike(RainmereClass& s, const std::string& id, const Subbasin& from,
                                          const std::string& name)
{
    std::vector<float> perv(MaxPerlnds), imp(MaxImplnds), impComponents(MaxImplnds);
    std::vector<PerlndComponentRow> pervComponents(MaxPerlnds);
    from.GetArea(perv, imp);
    from.GetPerlndComponents(pervComponents);
    from.GetImplndComponents(impComponents);
    std::shared_ptr<Subbasin> subbasin = s.Subbasins().Add(id);
    subbasin->SetArea(perv, imp);
    subbasin->SetPerlndComponents(pervComponents);
    subbasin->SetImplndComponents(impComponents);
    subbasin->SubbasinName = name;
    return subbasin;
}

std::shared_ptr<Link> AddLinkLike(RainmereClass& s, const std::string& id, const RainmereClass& source,
                                  const Link& from, const std::optional<std::string>& name)
{
    const int16_t t = from.LinkType;
    std::shared_ptr<Link> link = s.Links().Add(id);
    link->LinkType = t;
    link->NoDownstreamLinks = from.NoDownstreamLinks;
    link->LinkName = name ? *name : CopyName(from.LinkName);
    try {
        WithFacilities(s, t, [&](auto& records) {
            using Records = std::remove_reference_t<decltype(records)>;
            const Records* sourceRecords = nullptr;
            WithFacilities(source, t, [&](auto& other) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(other)>, std::remove_cvref_t<Records>>)
                    sourceRecords = &other;
            });
            auto record = sourceRecords && sourceRecords->Contains(from.ID())
                              ? records.Copy(*sourceRecords->Item(from.ID()), id)
                              : records.Add(id);
            if (name)
                record->LinkName = *name;
            link->LinkName = record->LinkName;
        });
    } catch (...) {
        s.Links().Delete(id);
        throw;
    }
    return link;
}

}  // namespace rainmere::network
