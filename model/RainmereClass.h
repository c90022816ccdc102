#pragma once
// One scenario of the project (1 predeveloped, 2 post-developed): its name, run status,
// routing-order numbers and one keyed collection per element kind. Every collection is
// made empty with the scenario and the same one comes back on every call; none is ever
// made or replaced by an accessor, so that threads routing links side by side may ask
// for any of them at once. The scenario owns them and they go with it.

#include "FacilityCollection.h"
#include "Links.h"
#include "ModelContext.h"
#include "SeasonStats.h"
#include "Subbasins.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rainmere {

class RainmereClass {
public:
    // The context (land-segment counts, default soils) is shared with the project; a
    // scenario made on its own gets one of its own with the new-project values.
    explicit RainmereClass(std::shared_ptr<ModelContext> context = nullptr);
    RainmereClass(const RainmereClass&) = delete;
    RainmereClass& operator=(const RainmereClass&) = delete;
    ~RainmereClass();

    std::string ScenarioName;
    int16_t StreamOrderStart = 0;  // first routing order number
    int16_t MaxStreamOrderNo = 0;  // highest LinkOrder of the scenario's links

    // In interface order.
    rainmere::Subbasins& Subbasins() const;
    rainmere::Links& Links() const;
    rainmere::Copys& Copys() const;
    rainmere::Structures& Structures() const;
    rainmere::OpenChannels& OpenChannels() const;
    rainmere::InfiltTrenches& InfiltTrenches() const;
    rainmere::UserRatingTables& UserRatingTables() const;
    rainmere::Flowforks& Flowforks() const;
    rainmere::CompstripS& CompstripS() const;
    rainmere::FilterStrips& FilterStrips() const;
    rainmere::Bioretentions& Bioretentions() const;
    rainmere::Permapaves& Permapaves() const;
    rainmere::BioretentionVADs& BioretentionVADs() const;

    // Run status: 0 runoff must be computed again; 1 or 2 runoff current, network to be
    // routed; 3 routed and current. Stored without a check.
    int32_t SimUpdateStatus = 0;

    rainmere::SeasonStats& SeasonStats() const;

    ModelContext& Context() const { return *context_; }

private:
    std::shared_ptr<ModelContext> context_;
    const std::unique_ptr<rainmere::Subbasins> subbasins_;
    const std::unique_ptr<rainmere::Links> links_;
    const std::unique_ptr<rainmere::Copys> copys_;
    const std::unique_ptr<rainmere::Structures> structures_;
    const std::unique_ptr<rainmere::OpenChannels> openChannels_;
    const std::unique_ptr<rainmere::InfiltTrenches> infiltTrenches_;
    const std::unique_ptr<rainmere::UserRatingTables> userRatingTables_;
    const std::unique_ptr<rainmere::Flowforks> flowforks_;
    const std::unique_ptr<rainmere::CompstripS> compstrips_;
    const std::unique_ptr<rainmere::FilterStrips> filterStrips_;
    const std::unique_ptr<rainmere::Bioretentions> bioretentions_;
    const std::unique_ptr<rainmere::Permapaves> permapaves_;
    const std::unique_ptr<rainmere::SeasonStats> seasonStats_;
    const std::unique_ptr<rainmere::BioretentionVADs> bioretentionVADs_;
};

}  // namespace rainmere
