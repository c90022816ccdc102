#include "SeasonStats.h"

namespace rainmere {

SeasonStats::SeasonStats()
{
    // Twelve inactive seasons, each spanning the whole water year.
    using namespace std::chrono;
    startDate_.fill(year{1984} / October / 1);
    endDate_.fill(year{1984} / September / 30);
}

std::shared_ptr<SeasonStat> SeasonStats::Add(const std::string& LnkSubID)
{
    if (Contains(LnkSubID))
        throw DuplicateKey(LnkSubID);
    auto record = std::make_shared<SeasonStat>();
    record->ID(LnkSubID);
    record->LinkSubName = "New " + LnkSubID;
    return Append(LnkSubID, record);
}

void SeasonStats::SetSeasons(const SeasonActiveArray& Activein, const SeasonDateArray& StartDatein,
                             const SeasonDateArray& EndDatein)
{
    active_ = Activein;
    startDate_ = StartDatein;
    endDate_ = EndDatein;
}

void SeasonStats::GetSeasons(SeasonActiveArray& Activein, SeasonDateArray& StartDatein,
                             SeasonDateArray& EndDatein) const
{
    Activein = active_;
    StartDatein = startDate_;
    EndDatein = endDate_;
}

}  // namespace rainmere
