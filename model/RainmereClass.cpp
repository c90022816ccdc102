#include "RainmereClass.h"

namespace rainmere {

RainmereClass::RainmereClass(std::shared_ptr<ModelContext> context)
    : context_(context ? std::move(context) : std::make_shared<ModelContext>()),
      subbasins_(std::make_unique<rainmere::Subbasins>(context_)), links_(std::make_unique<rainmere::Links>()),
      copys_(std::make_unique<rainmere::Copys>(context_)),
      structures_(std::make_unique<rainmere::Structures>(context_)),
      openChannels_(std::make_unique<rainmere::OpenChannels>(context_)),
      infiltTrenches_(std::make_unique<rainmere::InfiltTrenches>(context_)),
      userRatingTables_(std::make_unique<rainmere::UserRatingTables>(context_)),
      flowforks_(std::make_unique<rainmere::Flowforks>(context_)),
      compstrips_(std::make_unique<rainmere::CompstripS>(context_)),
      filterStrips_(std::make_unique<rainmere::FilterStrips>(context_)),
      bioretentions_(std::make_unique<rainmere::Bioretentions>(context_)),
      permapaves_(std::make_unique<rainmere::Permapaves>(context_)),
      seasonStats_(std::make_unique<rainmere::SeasonStats>()),
      bioretentionVADs_(std::make_unique<rainmere::BioretentionVADs>(context_))
{}

RainmereClass::~RainmereClass() = default;

rainmere::Subbasins& RainmereClass::Subbasins() const
{
    return *subbasins_;
}
rainmere::Links& RainmereClass::Links() const
{
    return *links_;
}
rainmere::Copys& RainmereClass::Copys() const
{
    return *copys_;
}
rainmere::Structures& RainmereClass::Structures() const
{
    return *structures_;
}
rainmere::OpenChannels& RainmereClass::OpenChannels() const
{
    return *openChannels_;
}
rainmere::InfiltTrenches& RainmereClass::InfiltTrenches() const
{
    return *infiltTrenches_;
}
rainmere::UserRatingTables& RainmereClass::UserRatingTables() const
{
    return *userRatingTables_;
}
rainmere::Flowforks& RainmereClass::Flowforks() const
{
    return *flowforks_;
}
rainmere::CompstripS& RainmereClass::CompstripS() const
{
    return *compstrips_;
}
rainmere::FilterStrips& RainmereClass::FilterStrips() const
{
    return *filterStrips_;
}
rainmere::Bioretentions& RainmereClass::Bioretentions() const
{
    return *bioretentions_;
}
rainmere::Permapaves& RainmereClass::Permapaves() const
{
    return *permapaves_;
}
rainmere::BioretentionVADs& RainmereClass::BioretentionVADs() const
{
    return *bioretentionVADs_;
}
rainmere::SeasonStats& RainmereClass::SeasonStats() const
{
    return *seasonStats_;
}

}  // namespace rainmere
