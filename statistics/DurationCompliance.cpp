#include "statistics/DurationCompliance.h"

#include "statistics/StatsLibraries.h"

#include "platform/prompt/Prompter.h"

#include <cmath>
#include <optional>

namespace rainmere::statistics {

namespace {

// What the comparison reads of one point of compliance.
struct ComparedElement {
    int16_t series = 2;
    QuantileArray quantiles{};  // with the largest flow in place of a missing one
    float flowMax = 0.0f;
    float step = 0.0f;
    DurationArray levels{}, probabilities{};    // set 1
    DurationArray levels2{}, probabilities2{};  // set 2
};

ComparedElement ReadElement(Project& project, int16_t scenarioNo, const std::string& id)
{
    ComparedElement e;
    const FlowStatistics* stats = nullptr;
    std::shared_ptr<Subbasin> subbasin;
    std::shared_ptr<Link> link;
    if (id.compare(0, 3, "Sub") == 0) {
        subbasin = project.ProjectScenarios(scenarioNo).Subbasins().Item(id);
        stats = subbasin.get();
        e.series = 2;
    } else {
        link = project.ProjectScenarios(scenarioNo).Links().Item(id);
        stats = link.get();
        e.series = link->POCStatus == 1 ? 1 : 2;
    }
    stats->GetDurStats(e.series, e.step, e.levels, e.probabilities);
    stats->GetDurStats2(e.series, e.step, e.levels2, e.probabilities2);
    stats->GetFloodPeakValues(e.series, e.quantiles, e.flowMax);
    for (float& q : e.quantiles)
        q = UsableQuantile(q, e.flowMax);
    return e;
}

// Quantile at a 1-based position; nothing outside 1 to 10.
std::optional<float> QuantileAt(const QuantileArray& q, int position)
{
    if (position < 1 || position > QuantileCount)
        return std::nullopt;
    return q[static_cast<std::size_t>(position - 1)];
}

std::optional<float> StandardFlow(const QuantileArray& q, const FlowStandard& line)
{
    const auto value = QuantileAt(q, line.QuantileIndex);
    if (!value)
        return std::nullopt;
    return *value * line.Fraction;
}

// The first quantile after position `after` and before position `before` that reaches
// the second threshold; else halfway between the second and the third threshold.
float IntermediateFlow(const QuantileArray& q, int after, int before, float second, float third)
{
    for (int p = std::max(after + 1, 1); p < before && p <= QuantileCount; ++p)
        if (q[static_cast<std::size_t>(p - 1)] >= second)
            return q[static_cast<std::size_t>(p - 1)];
    return second + (third - second) / 2.0f;
}

// The flow at which -log10 of the curve's exceedance probability rises through target
// (levels 0 to 200, searched from 0; x(0) is 0); nothing when it never does.
std::optional<float> CrossingFlow(const ComparedElement& e, float target)
{
    const auto x = [&](int i) { return i == 0 ? 0.0f : -std::log10(e.probabilities[static_cast<std::size_t>(i)]); };
    for (int i = 0; i < DurationLevels - 1; ++i) {
        const float x0 = x(i), x1 = x(i + 1);
        if (x0 < target && target <= x1) {
            const float l0 = e.levels[static_cast<std::size_t>(i)], l1 = e.levels[static_cast<std::size_t>(i) + 1];
            return l0 + (target - x0) / (x1 - x0) * (l1 - l0);
        }
    }
    return std::nullopt;
}

struct Thresholds {
    float first = 0.0f, second = 0.0f, intermediate = 0.0f, third = 0.0f;
};

std::optional<Thresholds> PreThresholds(const ProjectSettings& s, const ComparedElement& pre, int16_t selector)
{
    Thresholds t;
    if (selector == 0) {
        const auto first = StandardFlow(pre.quantiles, s.FlowStandards[0]);
        const auto second = StandardFlow(pre.quantiles, s.FlowStandards[1]);
        const auto third = StandardFlow(pre.quantiles, s.FlowStandards[2]);
        if (!first || !second || !third)
            return std::nullopt;
        t = {*first, *second, 0.0f, *third};
        t.intermediate = IntermediateFlow(pre.quantiles, s.FlowStandards[1].QuantileIndex,
                                          s.FlowStandards[2].QuantileIndex, t.second, t.third);
        return t;
    }
    t.third = pre.quantiles[5];
    if (s.VurirazLIDDefault != 0) {
        const auto first = StandardFlow(pre.quantiles, s.LIDStandards[0]);
        const auto second = StandardFlow(pre.quantiles, s.LIDStandards[1]);
        if (!first || !second)
            return std::nullopt;
        t.first = *first;
        t.second = *second;
        t.intermediate = IntermediateFlow(pre.quantiles, s.LIDStandards[1].QuantileIndex, 6, t.second, t.third);
        return t;
    }
    const auto first = CrossingFlow(pre, 1.0f);
    const auto second = CrossingFlow(pre, 2.0f);
    if (!first || !second)
        return std::nullopt;
    t.first = *first;
    t.second = *second;
    t.intermediate = t.second + (t.third - t.second) / 2.0f;
    return t;
}

std::optional<Thresholds> PostThresholds(const ProjectSettings& s, const ComparedElement& post, int16_t selector)
{
    const auto& lines = s.FlowStandards;
    Thresholds t;
    if (selector == 0) {
        const auto first = StandardFlow(post.quantiles, lines[0]);
        const auto second = StandardFlow(post.quantiles, lines[1]);
        const auto third = StandardFlow(post.quantiles, lines[2]);
        if (!first || !second || !third)
            return std::nullopt;
        t = {*first, *second, 0.0f, *third};
        return t;
    }
    const auto first = StandardFlow(post.quantiles, s.LIDStandards[0]);
    const auto second = StandardFlow(post.quantiles, s.LIDStandards[1]);
    if (!first || !second)
        return std::nullopt;
    t = {*first, *second, 0.0f, post.quantiles[5]};
    return t;
}

void MarkNotCompared(ComplianceResults& r, int16_t selector)
{
    if (selector == 0) {
        r.ExcursionStats = {NotCompared, NotCompared, NotCompared, 100.0f};
    } else {
        r.LIDExcursionStats = {NotCompared, NotCompared};
    }
}

bool IsNotCompared(float v)
{
    return v == NotCompared;
}

}  // namespace

void DurationCompliance(StatsContext& context, const std::string& preId, const std::string& postId, int16_t selector,
                        int16_t& flag)
{
    Project& project = context.project;
    ComplianceResults& r = project.ComplianceResults;
    const ProjectSettings& s = project.Settings;
    flag = 0;
    r.DCSubLinkIDPre = preId;
    r.DCSubLinkIDPost = postId;

    ComparedElement pre = ReadElement(project, 1, preId);
    const auto preT = PreThresholds(s, pre, selector);
    r.DCLinkSubIOPre = pre.series;
    ComparedElement post = ReadElement(project, 2, postId);
    const auto postT = PostThresholds(s, post, selector);
    r.DCLinkSubIOPost = post.series;
    if (!preT || !postT) {
        // No threshold to compare at (the curve never reaches the LID probabilities, or a
        // standard names no quantile): nothing is compared, and nothing passes.
        MarkNotCompared(r, selector);
        return;
    }

    Thresholds t = *preT;
    float qtopPost = postT->third;
    float preMax = pre.flowMax, postMax = post.flowMax;
    float lambdaLow = 0.0f, lambdaSub = 0.0f, lambdaTop = 0.0f;
    std::array<float, 2> greatest{}, smallest{}, atLow{};
    float sharePositive = 0.0f, meanExcursion = 0.0f, meanToSub = 0.0f;
    float excursionLow = 0.0f, lowerRange = 0.0f, upperRange = 0.0f, upperShare = 0.0f;
    int16_t outcome = 0;
    int32_t status = 0;
    context.display.SetStatusBarText("Comparing Pre- and Post- Duration Curves");
    std::string failure;
    try {
        CompareDurationCurvesExport()(pre.levels.data(), pre.probabilities.data(), post.levels.data(),
                                      post.probabilities.data(), post.levels2.data(), post.probabilities2.data(),
                                      &t.first, &t.second, &t.intermediate, &t.third, &qtopPost, &preMax, &postMax,
                                      &lambdaLow, &lambdaSub, &lambdaTop, greatest.data(), smallest.data(),
                                      &sharePositive, &meanExcursion, &meanToSub, atLow.data(), &excursionLow,
                                      &lowerRange, &upperRange, &upperShare, &outcome, &status);
    } catch (const libbind::BindError& e) {
        status = 121;
        failure = e.what();
    }
    context.display.SetStatusBarText("");
    if (status >= 121) {
        context.prompter.Show(failure.empty() ? "Error in Pre- Post- Development Duration Curve Comparison Routine"
                                              : failure,
                              "Duration Curve Comparison Routine", prompt::Icon::Critical);
        flag = 1;
        return;
    }

    if (selector == 0) {
        auto& x = r.ExcursionStats;
        if (outcome == 0 || outcome == 101)
            x = {excursionLow, lowerRange, upperRange, upperShare};
        if (outcome == 0) {
            r.Q2halfPre = t.first;
            r.Q2Pre = t.second;
            r.Q50Pre = t.third;
            r.Q2halfpreFRQ = std::pow(10.0f, lambdaLow);
            r.Q50preFRQ = std::pow(10.0f, lambdaTop);
        } else if (outcome == 101) {
            if (postT->first < t.first)
                x[0] = 0.0f;
            if (postT->second < t.second)
                x[1] = 0.0f;
            if (postT->third < t.third)
                x[2] = x[3] = 0.0f;
        } else {
            x = {0.0f, 0.0f, 0.0f, 0.0f};
        }
    } else {
        auto& x = r.LIDExcursionStats;
        if (outcome == 0 || outcome == 101)
            x = {excursionLow, lowerRange};
        if (outcome == 0) {
            r.LIDLevel1Q = t.first;
            r.LIDLevel2Q = t.second;
            r.LIDLevel1FRQ = std::pow(10.0f, lambdaLow);
            r.LIDLevel2FRQ = std::pow(10.0f, lambdaTop);
            if (s.VurirazLIDDefault == 0) {
                r.LIDLevel1FRQ = 0.1f;
                r.LIDLevel2FRQ = 0.01f;
            }
        } else if (outcome == 101) {
            if (postT->first < t.first)
                x[0] = 0.0f;
            if (postT->second < t.second)
                x[1] = 0.0f;
        } else {
            x = {0.0f, 0.0f};
        }
    }
}

Verdict FlowDurationVerdict(const ComplianceResults& r)
{
    const auto& x = r.ExcursionStats;
    if (r.DCSubLinkIDPre.empty() || r.DCSubLinkIDPost.empty() ||
        (IsNotCompared(x[0]) && IsNotCompared(x[1]) && IsNotCompared(x[2])))
        return Verdict::NotComputed;
    return x[0] <= 0.0f && x[1] <= 0.0f && x[2] <= 10.0f && x[3] <= 50.0f ? Verdict::Pass : Verdict::Fail;
}

Verdict LIDVerdict(const ComplianceResults& r)
{
    const auto& x = r.LIDExcursionStats;
    if (r.DCSubLinkIDPre.empty() || r.DCSubLinkIDPost.empty() || (IsNotCompared(x[0]) && IsNotCompared(x[1])))
        return Verdict::NotComputed;
    return x[0] <= 0.0f && x[1] <= 0.0f ? Verdict::Pass : Verdict::Fail;
}

void ClearComplianceResults(ComplianceResults& r)
{
    r = ComplianceResults{};
    MarkNotCompared(r, 0);
    MarkNotCompared(r, -1);
}

}  // namespace rainmere::statistics
