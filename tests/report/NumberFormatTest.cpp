#include "report/NumberFormat.h"

#include "platform/db/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rainmere;
using namespace rainmere::report;

namespace {

struct Case {
    double value;
    const char* pattern;
    const char* expected;
};

// Each row's expectation is worked out by hand from the pattern rules (and, where the
// report quotes one, the report's own example).
constexpr Case Cases[] = {
    // Fixed decimals, leading zero, padding by literal blanks.
    {12.3456, "    0.000", "    12.346"},
    {100.0, "   ##0.00", "   100.00"},
    {0.5, "0.000", "0.500"},
    {0.75, "   .00", "   .75"},
    {1.75, "   .00", "   1.75"},
    {0.0, "##0.000", "0.000"},
    {0.0004, "#.##", "."},
    {7.0, "00", "07"},
    {1949.0, "0000", "1949"},
    {5.0, "0000", "0005"},
    // A trailing point: the nearest whole number followed by the point.
    {12.7, "   ###0.", "   13."},
    {12.6, " #0.", " 13."},
    {0.4, " #0.", " 0."},
    {400.0, "  0000.", "  0400."},
    {400.0, "   000.", "   400."},
    {65340.6, " #0.", " 65341."},
    // Thousands.
    {1234567.891, "#,##0.00", "1,234,567.89"},
    {999.5, "#,##0", "1,000"},
    {12.0, "#,##0", "12"},
    // Scientific.
    {0.0123, "0.000E+00", "1.230E-02"},
    {0.045, "0.000E+00", "4.500E-02"},
    {0.0, "0.000E+00", "0.000E+00"},
    {123456.0, "0.000E+00", "1.235E+05"},
    {9.9996, "0.000E+00", "1.000E+01"},
    {0.5, "0.0000E+00", "5.0000E-01"},
    {1e-120, "0.000E+00", "1.000E-120"},
    {2.5e7, "0.0E-00", "2.5E07"},
    {-0.0123, "0.000E+00", "-1.230E-02"},
    // Percent.
    {0.1234, "##0.0%", "12.3%"},
    {-0.03, "##0.0%", "-3.0%"},
    {-0.025, "##0.0%", "-2.5%"},
    {0.2534, "0.00%", "25.34%"},
    {-0.1, "0.00%", "-10.00%"},
    {0.0, "0.00%", "0.00%"},
    // Halfway goes away from zero (0.125 and 2.5 are exact in binary).
    {0.125, "0.00", "0.13"},
    {-0.125, "0.00", "-0.13"},
    {2.5, "0", "3"},
    {0.0625, "0.000", "0.063"},
    // Just below a tie stays below (1.005 is 1.00499999999999989... in binary).
    {1.005, "0.00", "1.00"},
    // Negative values: the sign right before the digits; zero after rounding unsigned.
    {-3.0, "    0.000", "    -3.000"},
    {-0.0004, "0.000", "0.000"},
    {-1.5, "(0.0", "(-1.5"},
    // Other literal characters stay where they stand.
    {15.0, "(0.0", "(15.0"},
    {3.0, "0.000      ", "3.000      "},
    {2.0, "\t0.0\t", "\t2.0\t"},
    {1.0, "cfs", "cfs"},
};

}  // namespace

TEST(NumberFormat, PatternTable)
{
    for (const Case& c : Cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with \"" << c.pattern << "\"";
}

TEST(NumberFormat, SinglePrecisionValuesPrintTheirNearestDecimals)
{
    // 12.345f is 12.34500026...: above the midpoint.
    EXPECT_EQ(FormatNumber(12.345f, "0.00"), "12.35");
    // 0.1f is 0.100000001...
    EXPECT_EQ(FormatNumber(0.1f, "##0.000"), "0.100");
    EXPECT_EQ(FormatNumber(1.0f / 3.0f, "0.0000"), "0.3333");
}

TEST(NumberFormat, NotANumberAndInfinityAreNamed)
{
    EXPECT_EQ(FormatNumber(std::nan(""), " 0.00"), " NaN");
    EXPECT_EQ(FormatNumber(1.0 / 0.0, "0.000E+00"), "Infinity");
    EXPECT_EQ(FormatNumber(-1.0 / 0.0, "0.0%"), "-Infinity%");
}

TEST(NumberFormat, Dates)
{
    EXPECT_EQ(FormatDate(db::OleDateFromCivil(1948, 10, 1)), "10/01/1948");
    EXPECT_EQ(FormatDateTime(db::OleDateFromCivil(2024, 3, 5, 13, 7)), "03/05/2024 1:07 PM");
    EXPECT_EQ(FormatDateTime(db::OleDateFromCivil(2024, 3, 5, 0, 0)), "03/05/2024 12:00 AM");
    EXPECT_EQ(FormatDateTime(db::OleDateFromCivil(2024, 3, 5, 12, 30)), "03/05/2024 12:30 PM");
    EXPECT_EQ(FormatDateTime(db::OleDateFromCivil(2024, 12, 31, 11, 59)), "12/31/2024 11:59 AM");
}
