#pragma once
// The model side of the network edits: numbering new IDs, making subbasins and links
// with their facility records, copying them (also between scenarios) and reaching the
// facility record of a link by its link type.
//
// New IDs are "Sub" / "Lnk" followed by the smallest positive number that no ID of the
// collection carries; an ID that carries no number (a file may hold one) is passed over
// instead of stopping the numbering, and a link number is also skipped while a stray
// facility record of the new link's type sits under it. Every operation either
// completes or leaves the scenario as it was.

#include "model/Link.h"
#include "model/ProjectSettings.h"
#include "model/RainmereClass.h"
#include "model/Subbasin.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace rainmere::network {

inline constexpr int16_t LinkTypeCount = 11;  // link types 0..10
inline bool IsFacilityType(int16_t t)
{
    return t >= 0 && t < LinkTypeCount;
}

// Calls f with the facility collection of link type t and returns true; false for a
// type outside 0..10.
template <class F>
bool WithFacilities(const RainmereClass& s, int16_t t, F&& f)
{
    switch (t) {
    case LinkTypeCopy:
        f(s.Copys());
        return true;
    case LinkTypeStructure:
        f(s.Structures());
        return true;
    case LinkTypeOpenChannel:
        f(s.OpenChannels());
        return true;
    case LinkTypeInfiltTrench:
        f(s.InfiltTrenches());
        return true;
    case LinkTypeUserRatingTable:
        f(s.UserRatingTables());
        return true;
    case LinkTypeFlowfork:
        f(s.Flowforks());
        return true;
    case LinkTypeCompstrip:
        f(s.CompstripS());
        return true;
    case LinkTypeFilterStrip:
        f(s.FilterStrips());
        return true;
    case LinkTypeBioRetention:
        f(s.Bioretentions());
        return true;
    case LinkTypePermapave:
        f(s.Permapaves());
        return true;
    case LinkTypeBioRetentionVAD:
        f(s.BioretentionVADs());
        return true;
    default:
        return false;
    }
}

// Whether a facility record of type t is stored under id.
bool HasFacility(const RainmereClass& s, int16_t t, const std::string& id);
// The LinkName of the facility record of type t under id; KeyNotFound when none.
std::string FacilityLinkName(const RainmereClass& s, int16_t t, const std::string& id);
// Removes the facility record of type t under id when there is one.
void DeleteFacility(RainmereClass& s, int16_t t, const std::string& id);

// The next free ID, also passing over the IDs in `reserved`.
std::string NextSubbasinId(const RainmereClass& s, const std::set<std::string>& reserved = {});
// Free in Links and, for a type 0..10, in that type's facility collection.
std::string NextLinkId(const RainmereClass& s, int16_t linkType, const std::set<std::string>& reserved = {});

// A new subbasin ("Subbasin " + its number) with the region's default runoff
// components and no areas.
std::shared_ptr<Subbasin> NewSubbasin(RainmereClass& s, const RunoffComponents& defaults);
// A new link of type t with its facility record: the link takes the record's name and
// outlet count and the type.
std::shared_ptr<Link> NewLink(RainmereClass& s, int16_t t);

// A subbasin under `id` with the areas and runoff components of `from` (any scenario)
// and the name given; nothing else.
std::shared_ptr<Subbasin> AddSubbasinLike(RainmereClass& s, const std::string& id, const Subbasin& from,
                                          const std::string& name);
// A link under `id` with the type and outlet count of `from` and, for a type 0..10, a
// facility record under `id` filled from the record of `from` in `source`; both named
// `name` (without one, "Copy of " + the source record's name). Without a source record
// the link gets a fresh record of its type.
std::shared_ptr<Link> AddLinkLike(RainmereClass& s, const std::string& id, const RainmereClass& source,
                                  const Link& from, const std::optional<std::string>& name = std::nullopt);

// Blanks every outlet entry 1..NoDownstreamLinks of `link` that names `id`.
void ClearDownstream(Link& link, const std::string& id);

// The text without leading and trailing blanks.
std::string TrimBlanks(const std::string& s);

// The number an ID carries after its three-letter prefix, or -1 when it carries none.
int32_t IdNumberOrNone(const std::string& id);

}  // namespace rainmere::network
