#pragma once
// The collections of facility records, one per link type, each keyed by the ID of the
// link the record belongs to. Add makes a record with the defaults of its kind, named
// after its kind and the ID; Copy fills a new record from another one (also of the
// other scenario) and names it "Copy of " followed by the source's name.

#include "BioRetention.h"
#include "BioRetentionVAD.h"
#include "Compstrip.h"
#include "Copy.h"
#include "ElementName.h"
#include "FilterStrip.h"
#include "Flowfork.h"
#include "InfiltTrench.h"
#include "KeyedCollection.h"
#include "ModelContext.h"
#include "OpenChannel.h"
#include "Permapave.h"
#include "Structure.h"
#include "UserRatingTable.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace rainmere {

template <class T>
class FacilityCollection : public KeyedCollection<T> {
public:
    // The context supplies the default soil library of new layered bioretention records.
    explicit FacilityCollection(std::shared_ptr<const ModelContext> context = nullptr)
        : context_(context ? std::move(context) : std::make_shared<const ModelContext>())
    {}

    // A new record under LnkID; DuplicateKey (collection unchanged) when LnkID is taken.
    std::shared_ptr<T> Add(const std::string& LnkID) { return this->Append(LnkID, Make(LnkID)); }

    // Add with LinkID, filled from CopyFrom's parameter groups. The record joins the
    // collection only once it is complete.
    std::shared_ptr<T> Copy(const T& CopyFrom, const std::string& LinkID)
    {
        if (this->Contains(LinkID))
            throw DuplicateKey(LinkID);
        std::shared_ptr<T> record = Make(LinkID);
        record->CopyParametersFrom(CopyFrom);
        record->LinkName = CopyName(CopyFrom.LinkName);
        return this->Append(LinkID, record);
    }

private:
    std::shared_ptr<T> Make(const std::string& id) const
    {
        std::shared_ptr<T> record;
        if constexpr (std::is_same_v<T, BioRetentionVAD>) {
            record = std::make_shared<T>(context_->DefaultSoils);
        } else {
            record = std::make_shared<T>();
        }
        record->ID(id);
        record->LinkName = std::string(T::NamePrefix) + record->ID();
        return record;
    }

    std::shared_ptr<const ModelContext> context_;
};

using Copys = FacilityCollection<rainmere::Copy>;
using Structures = FacilityCollection<Structure>;
using OpenChannels = FacilityCollection<OpenChannel>;
using InfiltTrenches = FacilityCollection<InfiltTrench>;
using UserRatingTables = FacilityCollection<UserRatingTable>;
using Flowforks = FacilityCollection<Flowfork>;
using CompstripS = FacilityCollection<Compstrip>;
using FilterStrips = FacilityCollection<FilterStrip>;
using Bioretentions = FacilityCollection<BioRetention>;
using Permapaves = FacilityCollection<Permapave>;
using BioretentionVADs = FacilityCollection<BioRetentionVAD>;

}  // namespace rainmere
