#include "editors/TableChecks.h"

#include <algorithm>
#include <initializer_list>

namespace rainmere::editors {

namespace {
std::size_t I(int32_t row)
{
    return static_cast<std::size_t>(row - 1);
}
// Rows that the columns hold, at most n.
int32_t Rows(int32_t n, std::size_t size)
{
    return std::min<int32_t>(n, static_cast<int32_t>(size));
}
// A column of a table check: it must rise from row to row, or only not fall.
struct ColumnRule {
    std::span<const float> column;
    bool rising;
};

// Every row from 2 is tested against the row before, column by column in the order
// given; the code (the rule's position, from 1) of the last failing test wins.
int16_t LastFailing(int32_t n, std::initializer_list<ColumnRule> rules)
{
    for (const ColumnRule& rule : rules)
        n = Rows(n, rule.column.size());
    int16_t code = 0;
    for (int32_t i = 2; i <= n; ++i) {
        int16_t k = 1;
        for (const ColumnRule& rule : rules) {
            const float now = rule.column[I(i)], before = rule.column[I(i - 1)];
            if (rule.rising ? !(now > before) : now < before)
                code = k;
            ++k;
        }
    }
    return code;
}

// The message of a check's code: the code-th text (from 1), any other code `otherwise`.
const char* CodeText(int16_t code, std::initializer_list<const char*> texts, const char* otherwise)
{
    return code >= 1 && static_cast<std::size_t>(code) <= texts.size() ? texts.begin()[code - 1] : otherwise;
}

// The texts the elevation-volume and the rating table checks share.
constexpr const char* PondStageRising = "Pond Stage Must be Increasing";
constexpr const char* PondVolumeRising = "Pond Volume Must be Increasing";
constexpr const char* TooFewVolumeRows = "Minimum of 3 Elevation-Volume Values Required";

}  // namespace

int16_t ValidateBWTable(int32_t n, std::span<const float> stage, std::span<const float> q)
{
    return LastFailing(n, {{stage, true}, {q, true}});
}

const char* BWTableMessage(int16_t code)
{
    return CodeText(code, {"Tailwater Stage Must be Increasing", "Tailwater Discharge Must be Increasing"},
                    "Rating Table must Contain 4 Rows Minimum");
}

int16_t ValidateVolumeTable(int32_t n, std::span<const float> stage, std::span<const float> volume,
                            std::span<const float> area)
{
    return LastFailing(n, {{stage, true}, {volume, true}, {area, true}});
}

const char* VolumeTableMessage(int16_t code)
{
    return CodeText(code, {PondStageRising, PondVolumeRising, "Pond Surface Area Must be Increasing"},
                    TooFewVolumeRows);
}

int16_t ValidateRatingTable(int32_t n, std::span<const float> stage, std::span<const float> area,
                            std::span<const float> volume, std::span<const float> q, std::span<const float> infiltQ)
{
    return LastFailing(n, {{stage, true}, {volume, true}, {area, false}, {q, false}, {infiltQ, false}});
}

const char* RatingTableMessage(int16_t code)
{
    return CodeText(code,
                    {PondStageRising, PondVolumeRising, "Pond Surface Area Must not be Decreasing",
                     "Pond Discharge Must not be Decreasing", "Pond Infiltration Discharge Must not be Decreasing"},
                    TooFewVolumeRows);
}

int16_t ValidateSplitterTable(int32_t n, std::span<float> inflow, std::span<float> outflow1, std::span<float> outflow2)
{
    n = Rows(Rows(Rows(n, inflow.size()), outflow1.size()), outflow2.size());
    if (n <= 1)
        return 0;
    for (int32_t i = 2; i <= n; ++i) {
        if (!(inflow[I(i)] > inflow[I(i - 1)]))
            return 1;
        if (outflow1[I(i)] < outflow1[I(i - 1)])
            return 2;
        if (outflow2[I(i)] < outflow2[I(i - 1)])
            return 3;
        if (outflow1[I(i)] > inflow[I(i)])
            return 4;
    }
    int16_t code = 0;
    for (int32_t j = 2; j <= n; ++j) {
        if (inflow[I(j)] != outflow1[I(j)] + outflow2[I(j)]) {
            outflow2[I(j)] = inflow[I(j)] - outflow1[I(j)];
            code = SplitterAdjusted;
        }
    }
    // A flat run of a non-zero outflow is raised row by row, that column alone; the
    // splitter routing shares each step's inflow in the proportion of the two outflows,
    // so the volume routed stays the inflow.
    constexpr float step = 0.0001f;
    auto raise = [&](std::span<float> column, int32_t from) {
        for (int32_t k = from; k <= n; ++k)
            column[I(k)] += step;
    };
    for (int32_t j = 2; j <= n; ++j) {
        if (outflow1[I(j)] == outflow1[I(j - 1)] && outflow1[I(j)] != 0.0f)
            raise(outflow1, j);
        if (outflow2[I(j)] == outflow2[I(j - 1)] && outflow2[I(j)] != 0.0f)
            raise(outflow2, j);
    }
    return code;
}

const char* SplitterMessage(int16_t code)
{
    if (code == SplitterAdjusted)
        return "Outflow 2 from Splitter Table Adjusted to that Inflow=Outflow 1 +Outflow 2";
    return CodeText(code,
                    {"Splitter Inflow Column Must be Increasing", "Splitter Outflow 1 Must not be Decreasing",
                     "Splitter Outflow 2 Must not be Decreasing", "Outflow1 is Greater Than Inflow"},
                    "");
}

}  // namespace rainmere::editors
