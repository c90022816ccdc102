#include "Flowfork.h"

#include "LinkFileIO.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rainmere::flowfork {

bool SplitTable::Valid() const
{
    const std::size_t rows = inflow.size();
    if (rows < 1 || rows > static_cast<std::size_t>(MaxRows) || outflow1.size() != rows || outflow2.size() != rows)
        return false;
    for (std::size_t i = 0; i < rows; ++i) {
        if (!std::isfinite(inflow[i]) || !std::isfinite(outflow1[i]) || !std::isfinite(outflow2[i]) ||
            outflow1[i] < 0.0f || outflow2[i] < 0.0f)
            return false;
        if (i > 0 && inflow[i] < inflow[i - 1])
            return false;
    }
    return true;
}

Splitter::Splitter(const SplitTable& table) : rows_(static_cast<int>(table.inflow.size()))
{
    for (int i = 0; i < rows_; ++i) {
        inflow_[i] = table.inflow[i];
        outflow1_[i] = table.outflow1[i];
        outflow2_[i] = table.outflow2[i];
    }
}

// Along interval i (rows i and i + 1), extended beyond either end; an interval of no
// width gives its upper row.
double Splitter::Interpolate(const double* column, int i, double q) const
{
    const double width = inflow_[i + 1] - inflow_[i];
    if (width <= 0.0)
        return column[i + 1];
    return std::max(0.0, column[i] + (column[i + 1] - column[i]) * (q - inflow_[i]) / width);
}

void Splitter::Split(float inflow, float& q1, float& q2)
{
    if (inflow <= 0.0f) {
        q1 = inflow;
        q2 = 0.0f;
        return;
    }
    const double q = inflow;
    double o1 = outflow1_[0], o2 = outflow2_[0];
    if (rows_ > 1) {
        int i = std::clamp(cursor_, 0, rows_ - 2);
        while (i < rows_ - 2 && inflow_[i + 1] <= q)
            ++i;
        while (i > 0 && inflow_[i] > q)
            --i;
        cursor_ = i;
        o1 = Interpolate(outflow1_.data(), i, q);
        o2 = Interpolate(outflow2_.data(), i, q);
    }
    const double total = o1 + o2;
    if (!(total > 0.0)) {
        q1 = inflow;
        q2 = 0.0f;
        return;
    }
    // Outlet 2 takes the rest, so the two shares add up to the inflow (to the rounding of
    // one single-precision subtraction); neither is negative.
    q1 = std::min(inflow, static_cast<float>(q * (o1 / total)));
    q2 = inflow - q1;
}

using linkfileio::OpenExisting;
using linkfileio::SameFile;

SplitResult RouteSplitter(const SplitRun& run, const SplitTable& table)
{
    SplitResult result;
    if (!table.Valid()) {
        result.status = FlowforkBadTable;
        return result;
    }
    if (run.firstStep < 1 || run.stepCount < 0 || run.blockLength < 1 || run.linkFile.empty() ||
        run.outlet1File.empty() || run.outlet2File.empty()) {
        result.status = FlowforkBadArguments;
        return result;
    }
    statcal::SeriesFile link, outlet1, outlet2;
    if (!OpenExisting(link, run.linkFile, run.blockLength)) {
        result.status = FlowforkLinkOpen;
        return result;
    }
    if (SameFile(run.linkFile, run.outlet1File) || SameFile(run.linkFile, run.outlet2File)) {
        result.status = FlowforkSameFile;
        return result;
    }
    const bool oneOutletFile = SameFile(run.outlet1File, run.outlet2File);
    if (!OpenExisting(outlet1, run.outlet1File, run.blockLength) ||
        (!oneOutletFile && !OpenExisting(outlet2, run.outlet2File, run.blockLength))) {
        result.status = FlowforkOutletOpen;
        return result;
    }
    if (run.stepCount == 0)
        return result;

    Splitter splitter(table);
    std::vector<float> own(link.RecordValues()), down1(outlet1.RecordValues());
    std::vector<float> down2(oneOutletFile ? 0 : outlet2.RecordValues());
    float* second = oneOutletFile ? down1.data() : down2.data();
    const auto n = static_cast<std::size_t>(run.blockLength);
    const std::int64_t lastStep = std::int64_t{run.firstStep} + run.stepCount - 1;
    const std::int64_t firstRecord = statcal::RecordOfStep(run.firstStep, run.blockLength);
    const std::int64_t lastRecord = statcal::RecordOfStep(lastStep, run.blockLength);
    double sum1 = 0.0, sum2 = 0.0;
    for (std::int64_t k = firstRecord; k <= lastRecord; ++k) {
        if (!link.ReadRecord(k, own) || !outlet1.ReadRecord(k, down1) ||
            (!oneOutletFile && !outlet2.ReadRecord(k, down2))) {
            result.status = FlowforkRead;
            return result;
        }
        const auto [from, to] = linkfileio::StepsInRecord(k, run.firstStep, lastStep, run.blockLength);
        for (std::size_t i = from; i < to; ++i) {
            const float q = own[i];
            float q1, q2;
            splitter.Split(q, q1, q2);
            own[n + i] = q1;
            own[2 * n + i] = q2;
            own[3 * n + i] = q;
            down1[i] += q1;
            second[i] += q2;
            sum1 += q1;
            sum2 += q2;
        }
        if (!link.WriteRecord(k, own) || !outlet1.WriteRecord(k, down1) ||
            (!oneOutletFile && !outlet2.WriteRecord(k, down2))) {
            result.status = FlowforkWrite;
            return result;
        }
    }
    const double toAcreFeet = run.stepHours * 3600.0 / 43560.0;
    result.volume = {sum1 * toAcreFeet, sum2 * toAcreFeet};
    const double total = sum1 + sum2;
    if (total > 0.0)
        result.fraction = {sum1 / total, sum2 / total};
    return result;
}

}  // namespace rainmere::flowfork
