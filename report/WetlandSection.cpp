// The wetland hydrologic loading summary.

#include "report/NumberFormat.h"
#include "report/ReportSections.h"
#include "report/ReportText.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace rainmere::report {

namespace {

constexpr std::array<const char*, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr float DayLimit = 0.2f;
constexpr float MonthLimit = 0.15f;

// "MMM-dd" of day i (0-based) of a water year without 29 February: 0 is Oct-01.
std::string DayLabel(int i)
{
    static constexpr std::array<int, 12> lengths{31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};  // from October
    int month = 0;
    while (i >= lengths[month]) {
        i -= lengths[month];
        ++month;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s-%02d", MonthNames[(month + 9) % 12], i + 1);
    return buf;
}

bool Breaks(float difference, float limit)
{
    return std::fabs(difference) > limit;
}

}  // namespace

void WLHydroSummary(const Project& project, ReportWriter& w)
{
    const WetlandResults& r = project.WetlandResults;
    int16_t days = 0, months = 0;
    for (int i = 0; i < WetlandDays; ++i)
        days = static_cast<int16_t>(days + (Breaks(r.DailyDiff[i], DayLimit) ? 1 : 0));
    for (int m = 0; m < WetlandMonths; ++m)
        months = static_cast<int16_t>(months + (Breaks(r.MonthlyDiff[m], MonthLimit) ? 1 : 0));

    w.RT("");
    WriteBold(w, " ***********Wetland Hydrologic Loading Analysis Results ************* ");
    w.RT("");
    w.RT("Predeveloped Wetland Location: " + r.WH_DescrPre);
    w.RT("Postdeveloped Wetland Location: " + r.WH_DescrPost);
    w.RT("");
    w.ChangeColor(days >= 1 ? ColorRed : ColorBlack);
    w.RT("Days out of Compliance: " + IntText(days));
    w.ChangeColor(months >= 1 ? ColorRed : ColorBlack);
    w.RT("Months out of Compliance: " + IntText(months));
    w.ChangeColor(ColorBlack);
    w.RT("");

    const std::string heading =
        "Month" + Tabs(2) + "Predeveloped" + Tabs(2) + "Postdeveloped" + Tabs(2) + "Percent Difference ";
    const std::string hyphens = Rule('-', 112);
    auto row = [&](const std::string& label, float pre, float post, float diff, float limit) {
        w.ChangeColor(Breaks(diff, limit) ? ColorRed : ColorBlack);
        w.RT(" " + label + Tabs(2) + FormatNumber(pre, "0.000E+00") + Tabs(2) + FormatNumber(post, "0.000E+00") +
             Tabs(2) + FormatNumber(diff, "0.00%"));
    };

    w.RT("***********Mean Daily Wetland Inflow (cfs) *************");
    w.RT(" Must be within 20% for each Day");
    w.RT(heading);
    w.RT(hyphens);
    for (int i = 0; i < WetlandDays; ++i)
        row(DayLabel(i), r.DailyQPre[i], r.DailyQPost[i], r.DailyDiff[i], DayLimit);
    w.ChangeColor(ColorBlack);
    w.RT("");

    w.RT("***********Mean Monthly Wetland Inflow (cfs) *************");
    w.RT(" Must be within 15% for each Month");
    w.RT(heading);
    w.RT(hyphens);
    // Water-year order; the monthly results are kept by calendar month.
    for (int month : {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        row(MonthNames[month - 1], r.MonthlyQPre[month - 1], r.MonthlyQPost[month - 1], r.MonthlyDiff[month - 1],
            MonthLimit);
    w.ChangeColor(ColorBlack);
    w.RT("");
}

}  // namespace rainmere::report
