#include "Serstore.h"

#include <limits>

#include "RecordLayout.h"

namespace rainmere::serstore {

std::shared_ptr<SeriesStore::Unit> SeriesStore::UnitFor(int unit)
{
    std::lock_guard lock(unitsMutex_);
    for (auto& u : units_) {
        if (u->Number == unit) {
            return u;
        }
    }
    units_.push_back(std::make_shared<Unit>());
    units_.back()->Number = unit;
    return units_.back();
}

StoreStatus SeriesStore::Ready(Unit& u, const std::string& seriesPath, const std::string& stepIndexPath,
                               std::int32_t blockLength, std::int32_t seriesCount)
{
    const bool seriesCurrent = u.Series.IsOpen() && u.SeriesPath == seriesPath &&
                               u.Series.SeriesCount() == seriesCount && u.Series.BlockLength() == blockLength &&
                               u.SeriesId.SameFile(FileIdentity::Of(seriesPath));
    if (!seriesCurrent) {
        u.SeriesPath = seriesPath;
        if (!u.Series.Open(seriesPath, statcal::FileMode::ReadWrite, seriesCount, blockLength)) {
            u.SeriesPath.clear();
            return StoreSeriesOpen;
        }
        u.SeriesId = FileIdentity::Of(seriesPath);
        u.Record.assign(u.Series.RecordValues(), 0.0f);
    }
    const bool indexCurrent = u.StepIndex.IsOpen() && u.StepIndexPath == stepIndexPath &&
                              u.StepIndex.BlockLength() == blockLength &&
                              u.StepIndexId.SameFile(FileIdentity::Of(stepIndexPath));
    if (!indexCurrent) {
        u.StepIndexPath = stepIndexPath;
        if (!u.StepIndex.Open(stepIndexPath, statcal::FileMode::ReadWrite, blockLength)) {
            u.StepIndexPath.clear();
            return StoreStepIndexOpen;
        }
        u.StepIndexId = FileIdentity::Of(stepIndexPath);
    }
    return StoreOk;
}

StoreStatus SeriesStore::WriteBlock(int unit, const std::string& seriesPath, const std::string& stepIndexPath,
                                    std::int32_t blockLength, std::int32_t& recordCounter, std::int32_t seriesCount,
                                    std::span<const float> values, const StepData& steps)
{
    const auto n = static_cast<std::size_t>(blockLength);
    if (blockLength <= 0 || seriesCount <= 0 || recordCounter < 0 ||
        recordCounter == std::numeric_limits<std::int32_t>::max() ||
        values.size() < n * static_cast<std::size_t>(seriesCount) || steps.Minutes.size() < n ||
        steps.Precipitation.size() < n || steps.Evaporation.size() < n || seriesPath.empty() || stepIndexPath.empty()) {
        return StoreBadArguments;
    }
    const std::shared_ptr<Unit> held = UnitFor(unit);
    Unit& u = *held;
    std::lock_guard busy(u.Busy);
    if (const auto status = Ready(u, seriesPath, stepIndexPath, blockLength, seriesCount); status != StoreOk) {
        return status;
    }
    const std::int32_t record = recordCounter + 1;
    ToFileLayout(values.data(), u.Record.data(), static_cast<std::size_t>(seriesCount), n);
    if (!u.Series.WriteRecord(record, u.Record)) {
        return StoreSeriesWrite;
    }
    if (!u.StepIndex.WriteRecord(record, steps.Minutes, steps.Precipitation, steps.Evaporation)) {
        return StoreStepIndexWrite;
    }
    recordCounter = record;
    return StoreOk;
}

StoreStatus SeriesStore::Close(int unit)
{
    std::shared_ptr<Unit> closed;
    {
        std::lock_guard lock(unitsMutex_);
        for (auto it = units_.begin(); it != units_.end(); ++it) {
            if ((*it)->Number == unit) {
                closed = *it;
                units_.erase(it);
                break;
            }
        }
    }
    if (!closed) {
        return StoreUnitNotOpen;
    }
    std::lock_guard busy(closed->Busy);
    return closed->Series.IsOpen() || closed->StepIndex.IsOpen() ? StoreOk : StoreUnitNotOpen;
}

void SeriesStore::CloseAll()
{
    std::lock_guard lock(unitsMutex_);
    units_.clear();
}

}  // namespace rainmere::serstore
