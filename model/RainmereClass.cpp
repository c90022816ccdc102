#include "RainmereClass.h"

namespace rainmere {

namespace {
template <class C>
C& Lazy(std::unique_ptr<C>& slot, const std::shared_ptr<ModelContext>& context)
{
    if (!slot)
        slot = std::make_unique<C>(context);
    return *slot;
}
template <class C>
C& Lazy(std::unique_ptr<C>& slot)
{
    if (!slot)
        slot = std::make_unique<C>();
    return *slot;
}
}  // namespace

RainmereClass::RainmereClass(std::shared_ptr<ModelContext> context)
    : context_(context ? std::move(context) : std::make_shared<ModelContext>())
{}

RainmereClass::~RainmereClass() = default;

rainmere::Subbasins& RainmereClass::Subbasins() const
{
    return Lazy(subbasins_, context_);
}
rainmere::Links& RainmereClass::Links() const
{
    return Lazy(links_);
}
rainmere::Copys& RainmereClass::Copys() const
{
    return Lazy(copys_, context_);
}
rainmere::Structures& RainmereClass::Structures() const
{
    return Lazy(structures_, context_);
}
rainmere::OpenChannels& RainmereClass::OpenChannels() const
{
    return Lazy(openChannels_, context_);
}
rainmere::InfiltTrenches& RainmereClass::InfiltTrenches() const
{
    return Lazy(infiltTrenches_, context_);
}
rainmere::UserRatingTables& RainmereClass::UserRatingTables() const
{
    return Lazy(userRatingTables_, context_);
}
rainmere::Flowforks& RainmereClass::Flowforks() const
{
    return Lazy(flowforks_, context_);
}
rainmere::CompstripS& RainmereClass::CompstripS() const
{
    return Lazy(compstrips_, context_);
}
rainmere::FilterStrips& RainmereClass::FilterStrips() const
{
    return Lazy(filterStrips_, context_);
}
rainmere::Bioretentions& RainmereClass::Bioretentions() const
{
    return Lazy(bioretentions_, context_);
}
rainmere::Permapaves& RainmereClass::Permapaves() const
{
    return Lazy(permapaves_, context_);
}
rainmere::BioretentionVADs& RainmereClass::BioretentionVADs() const
{
    return Lazy(bioretentionVADs_, context_);
}
rainmere::SeasonStats& RainmereClass::SeasonStats() const
{
    return Lazy(seasonStats_);
}

}  // namespace rainmere
