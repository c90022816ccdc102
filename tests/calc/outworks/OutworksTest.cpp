#include "Outworks.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace rainmere::outworks;

namespace {

constexpr double G = 32.164;  // ft/s^2
constexpr double Pi = 3.14159265358979;

OutletRatingInput Pond(float floor = 100.0f, float top = 105.0f)
{
    OutletRatingInput in;
    in.pondFloorElevation = floor;
    in.topElevation = top;
    return in;
}

void AddDevice(OutletRatingInput& in, int32_t type, std::vector<float> p = {})
{
    const int32_t e = ++in.numberDevices;
    in.deviceType[e - 1] = type;
    for (std::size_t k = 0; k < p.size(); ++k)
        in.deviceParameter[k * MaxDevices + (e - 1)] = p[k];
}

// Checks the rating against a formula at every row whose head lies in (lo, hi].
void ExpectRows(const OutletRating& r, double crest, double lo, double hi, const std::function<double(double)>& q,
                double relTol = 1e-4)
{
    int checked = 0;
    for (int j = 0; j < r.rowCount; ++j) {
        const double h = r.stage[j] - crest;
        if (h > lo && h <= hi) {
            const double expected = q(h);
            EXPECT_NEAR(r.discharge[j], expected, relTol * expected + 1e-6) << "head " << h;
            ++checked;
        }
    }
    EXPECT_GT(checked, 3);
}

void ExpectStrictlyIncreasing(const OutletRating& r)
{
    for (int j = 1; j < r.rowCount; ++j)
        ASSERT_GT(r.discharge[j], r.discharge[j - 1]) << "row " << j + 1;
}

}  // namespace

TEST(OutletGrid, NoDevicesRunsFromTheFloorToHalfAFootAboveTheTop)
{
    const OutletRating r = DischargeRatingCurve(Pond(100.0f, 105.0f));
    EXPECT_EQ(r.status, RatingOk);
    // dh = trunc(105 + 3 - 100) / 100 = 0.08; rows 1-4 at 0, dh/4, dh/2, dh.
    EXPECT_FLOAT_EQ(r.stage[0], 100.0f);
    EXPECT_NEAR(r.stage[1], 100.02, 1e-5);
    EXPECT_NEAR(r.stage[2], 100.04, 1e-5);
    EXPECT_NEAR(r.stage[3], 100.08, 1e-5);
    EXPECT_NEAR(r.stage[4], 100.16, 1e-5);
    ASSERT_GT(r.rowCount, 60);
    EXPECT_GE(r.stage[r.rowCount - 1], 105.5f);
    EXPECT_LT(r.stage[r.rowCount - 2], 105.5f);
    EXPECT_NEAR(r.rowCount, 72, 1);  // 0.08 + 68 * 0.08 reaches 5.5
    EXPECT_EQ(r.discharge[0], 0.0f);
    for (int j = 1; j < r.rowCount; ++j)
        EXPECT_NEAR(r.discharge[j], (r.stage[j] - 100.0) * 0.00001, 1e-9);
    ExpectStrictlyIncreasing(r);
    for (int j = 0; j < MaxRatingRows; ++j) {
        EXPECT_EQ(r.filtration[j], 0.0f);
        EXPECT_EQ(r.underdrainCapacity[j], 999.0f);
    }
}

TEST(OutletGrid, CrestsAreRefinedWithFourRowsOrEightAtTheRiserCrest)
{
    const OutletRating plain = DischargeRatingCurve(Pond());
    const float crest = plain.stage[9];  // exactly a grid stage
    auto in = Pond();
    AddDevice(in, CircularOrifice, {crest, 0.5f, 0, 0});
    const OutletRating r = DischargeRatingCurve(in);
    int at = -1;
    for (int j = 0; j < r.rowCount; ++j)
        if (r.stage[j] == crest)
            at = j;
    ASSERT_GE(at, 0);
    EXPECT_NEAR(r.stage[at - 1] - r.stage[at - 2], (crest - r.stage[at - 4]) / 4, 1e-5);  // quarters below
    for (int q = 1; q <= 4; ++q)
        EXPECT_NEAR(r.stage[at + q] - r.stage[at + q - 1], 0.02, 1e-5) << q;
    EXPECT_NEAR(r.stage[at + 5] - r.stage[at + 4], 0.08, 1e-5);

    auto riser = Pond();
    riser.riserParameter = {crest, 1.0f, 0, 0, 0, 1.0f};
    AddDevice(riser, CircularRiser);
    const OutletRating rr = DischargeRatingCurve(riser);
    at = -1;
    for (int j = 0; j < rr.rowCount; ++j)
        if (rr.stage[j] == crest)
            at = j;
    ASSERT_GE(at, 0);
    for (int q = 1; q <= 8; ++q)
        EXPECT_NEAR(rr.stage[at + q] - rr.stage[at + q - 1], 0.02, 1e-5) << q;
    EXPECT_NEAR(rr.stage[at + 9] - rr.stage[at + 8], 0.08, 1e-5);

    // A crest first met beyond row 92 is not refined.
    auto late = Pond(100.0f, 160.0f);  // dh = 0.63: the grid runs out of rows below 160.5
    const OutletRating lateGrid = DischargeRatingCurve(late);
    ASSERT_EQ(lateGrid.rowCount, MaxRatingRows);
    AddDevice(late, CircularOrifice, {lateGrid.stage[94], 0.5f, 0, 0});
    const OutletRating lr = DischargeRatingCurve(late);
    for (int j = 0; j < MaxRatingRows; ++j)
        EXPECT_EQ(lr.stage[j], lateGrid.stage[j]);
}

TEST(OutletDevices, CircularOrificesFollowTheOrificeEquation)
{
    const double area = 0.7854 * 0.25;
    for (float elbow : {0.0f, 1.0f}) {
        const double cd = elbow == 0.0f ? 0.61 : 0.5795;
        auto in = Pond();
        AddDevice(in, CircularOrifice, {101.0f, 0.5f, 0.0f, elbow});
        const OutletRating r = DischargeRatingCurve(in);
        ExpectRows(r, 101.0, 0.0, 10.0, [&](double h) { return cd * area * std::sqrt(2 * G * h); });
        ExpectStrictlyIncreasing(r);
    }
    // Vertical, fully submerged: head to the centre of the opening.
    auto in = Pond();
    AddDevice(in, CircularOrifice, {101.0f, 0.5f, 1.0f, 0.0f});
    const OutletRating r = DischargeRatingCurve(in);
    ExpectRows(r, 101.0, 0.5, 10.0, [&](double h) { return 0.61 * area * std::sqrt(2 * G * (h - 0.25)); });
    // Partly full: the wetted-area fit of the segment.
    ExpectRows(
        r, 101.0, 0.0, 0.5,
        [&](double h) {
            const double x = h / 0.5;
            const double a = 0.25 * (-0.003 + 0.3402 * x + 1.3527 * x * x - 0.9013 * x * x * x);
            return 0.61 * std::max(a, 0.00025) * std::sqrt(2 * G * h) / std::sqrt(2.0);
        },
        1e-3);

    // A tailwater orifice with its switch off is the horizontal orifice at 0.61.
    auto tw = Pond();
    AddDevice(tw, CircularOrificeTailwater, {101.0f, 0.5f, 0.0f});
    const OutletRating t = DischargeRatingCurve(tw);
    auto plain = Pond();
    AddDevice(plain, CircularOrifice, {101.0f, 0.5f, 0.0f, 0.0f});
    const OutletRating p = DischargeRatingCurve(plain);
    ASSERT_EQ(t.rowCount, p.rowCount);
    for (int j = 0; j < t.rowCount; ++j)
        EXPECT_EQ(t.discharge[j], p.discharge[j]);
}

TEST(OutletDevices, OrificeAgainstAHighTailwaterPassesTheHeadDifference)
{
    auto in = Pond();
    AddDevice(in, CircularOrificeTailwater, {101.0f, 0.5f, 1.0f});
    in.numberTailwater = 2;
    in.dischargeTailwater[0] = 0.0f;
    in.dischargeTailwater[1] = 1000.0f;
    in.stageTailwater[0] = 102.0f;
    in.stageTailwater[1] = 102.0f;
    const OutletRating r = DischargeRatingCurve(in);
    const double area = 0.7854 * 0.25;
    // Submerged orifice: Q = Cd A sqrt(2g (pool - tailwater)).
    ExpectRows(
        r, 102.0, 0.5, 10.0, [&](double h) { return 0.61 * area * std::sqrt(2 * G * h); }, 0.02);
    ExpectStrictlyIncreasing(r);
}

TEST(OutletDevices, SharpCrestedWeirsAndTheirCommonLength)
{
    // Rectangular weir with end contractions (Francis): 3.33 (L - 0.2 h) h^1.5.
    auto in = Pond();
    in.riserParameter = {104.0f, 3.0f, 0, 0, 77.0f, 1.0f};
    AddDevice(in, RectangularWeir, {102.0f, 2.0f});
    AddDevice(in, CircularRiser);
    const OutletRating r = DischargeRatingCurve(in);
    ExpectRows(r, 102.0, 0.0, 2.0, [](double h) { return 3.33 * (2.0 - 0.2 * h) * std::pow(h, 1.5); });
    EXPECT_FLOAT_EQ(r.commonLength, 2.0f);  // the weir's length; 77 entered is not used
    // Above the riser crest the riser adds its weir flow over pi D - 2.
    const double lw = 3.1416 * 3.0 - 2.0;
    for (int j = 0; j < r.rowCount; ++j) {
        const double h = r.stage[j] - 104.0;
        const double hw = r.stage[j] - 102.0;
        if (h > 0.0 && h <= 1.0 && hw > (1.08 + 1.6 * 0.2 * hw / 2.0) * 2.0) {
            const double x = h / 1.5;
            const double cr = 3.3811 - 0.1163 * x + 0.8312 * x * x - 4.772 * x * x * x + 2.6597 * x * x * x * x;
            const double weir = 0.5795 * 2.0 * 2.0 * std::sqrt(2 * G * (hw - 1.0));
            EXPECT_NEAR(r.discharge[j], weir + cr * lw * std::pow(h, 1.5), 1e-3);
        }
    }

    // 90-degree V-notch: 2.5 tan(45) h^2.5 where the fitted coefficient is held at 2.5.
    auto v = Pond();
    v.riserParameter = {104.0f, 0, 0, 0, 0, 0};
    AddDevice(v, VNotchWeir, {101.0f, 90.0f});
    const OutletRating vr = DischargeRatingCurve(v);
    ExpectRows(vr, 101.0, 0.5, 3.3, [](double h) { return 2.5 * std::pow(h, 2.5); });
    // Small heads: Cw = 2.807 - 0.0748 ln 90 + (0.0779 ln 90 - 0.3875) ln h.
    ExpectRows(
        vr, 101.0, 0.1, 0.4,
        [](double h) {
            const double cw = 2.807 - 0.0748 * std::log(90.0) + (0.0779 * std::log(90.0) - 0.3875) * std::log(h);
            return cw * std::tan(45.0002 * Pi / 180.0) * std::pow(h, 2.5);
        },
        2e-4);
}

TEST(OutletDevices, RectangularOrificeAndProportionalWeirByHand)
{
    // 1 ft x 0.5 ft opening at 101. Horizontal: Cd A sqrt(2 g h), Cd by the elbow.
    for (float elbow : {0.0f, 1.0f}) {
        auto in = Pond();
        AddDevice(in, RectangularOrifice, {101.0f, 1.0f, 0.5f, 0.0f, elbow});
        const double cd = elbow == 0.0f ? 0.61 : 0.5795;
        ExpectRows(DischargeRatingCurve(in), 101.0, 0.0, 10.0,
                   [&](double h) { return cd * 0.5 * std::sqrt(2 * G * h); });
    }
    // Vertical: a weir over the sill, 3.33 Le h^1.5 with Le = max(L - 0.2 h, 0.8 L), up to
    // ht = (1.08 + 1.6 (1 - Le/L)) H; then the orifice about its centre, 0.5795 A sqrt(2 g (h - H/2)).
    // Here ht = 0.54 + 0.16 h, so the weir holds up to h = 0.54 / 0.84 = 0.643.
    auto v = Pond();
    AddDevice(v, RectangularOrifice, {101.0f, 1.0f, 0.5f, 1.0f, 0.0f});
    const OutletRating vr = DischargeRatingCurve(v);
    ExpectRows(vr, 101.0, 0.0, 0.54, [](double h) { return 3.33 * (1.0 - 0.2 * h) * std::pow(h, 1.5); });
    ExpectRows(vr, 101.0, 0.8, 10.0, [](double h) { return 0.5795 * 0.5 * std::sqrt(2 * G * (h - 0.25)); });

    // Proportional (Sutro) weir, base 1 ft wide and 0.5 ft high at 101, riser crest 104 (Hn = 3):
    // 3.33 b h^1.5 over the base, Cd b sqrt(2 g a) (h - a/3) above it up to Hn.
    auto p = Pond();
    p.riserParameter = {104.0f, 2.0f, 0, 0, 0, 0.0f};
    AddDevice(p, ProportionalWeir, {101.0f, 1.0f, 0.5f});
    AddDevice(p, CircularRiser);
    const OutletRating pr = DischargeRatingCurve(p);
    ExpectRows(pr, 101.0, 0.0, 0.5, [](double h) { return 3.33 * std::pow(h, 1.5); });
    ExpectRows(pr, 101.0, 0.5, 3.0, [](double h) { return 0.6 * std::sqrt(2 * G * 0.5) * (h - 0.5 / 3.0); });
    // Above Hn, with R = (3 - 0.5)/0.5 = 5 > 4: effective area 1.0025 b Hn R^-0.4268 and head
    // offset Hn (0.4052 - 0.0217 ln R).
    const double ae = 1.0025 * 3.0 * std::pow(5.0, -0.4268);
    const double ye = 3.0 * (0.4052 - 0.0217 * std::log(5.0));
    ExpectRows(pr, 101.0, 3.0, 10.0, [&](double h) { return 0.6 * ae * std::sqrt(2 * G * (h - ye)); });
    // The weir takes 1 - 2 atan(R)/pi of its width at the riser crest.
    EXPECT_NEAR(pr.commonLength, 1.0 - 2.0 * std::atan(5.0) / 3.1416, 1e-6);
}

TEST(OutletDevices, VNotchAngleLimits)
{
    for (float angle : {150.0f, 3.0f}) {
        auto in = Pond();
        in.riserParameter[0] = 104.0f;
        AddDevice(in, VNotchWeir, {101.0f, angle});
        EXPECT_EQ(DischargeRatingCurve(in).status, RatingOk) << angle;
    }
    for (float angle : {150.01f, 0.0f, -5.0f}) {
        auto in = Pond();
        in.underdrain = {1.0f, 0, 2.0f, 100.0f, 0.25f};
        in.lengthPond = 10;
        in.widthPond = 10;
        AddDevice(in, CellFloorFiltration);
        AddDevice(in, VNotchWeir, {101.0f, angle});
        const OutletRating r = DischargeRatingCurve(in);
        EXPECT_EQ(r.status, RatingBadVNotch) << angle;
        EXPECT_FALSE(r.dischargeWritten);
        EXPECT_GT(r.rowCount, 0);
        EXPECT_GT(r.filtration[10], 0.0f);  // the entry before it was rated
    }
}

TEST(OutletDevices, RisersOpenAndClosed)
{
    auto in = Pond();
    in.riserParameter = {103.0f, 2.0f, 0, 0, 0, 1.0f};
    AddDevice(in, CircularRiser);
    const OutletRating r = DischargeRatingCurve(in);
    // Weir over the rim up to a head of D/2, then orifice of half the riser area.
    ExpectRows(r, 103.0, 0.0, 1.0, [](double h) {
        const double x = h / 1.0;
        const double cr = 3.3811 - 0.1163 * x + 0.8312 * x * x - 4.772 * x * x * x + 2.6597 * x * x * x * x;
        return cr * 3.1416 * 2.0 * std::pow(h, 1.5);
    });
    ExpectRows(r, 103.0, 1.0, 5.0, [](double h) { return 0.5 * 0.7854 * 4.0 * std::sqrt(2 * G * h); });

    auto rect = Pond();
    rect.riserParameter = {103.0f, 0, 3.0f, 2.0f, 0, 1.0f};
    AddDevice(rect, RectangularRiser);
    const OutletRating rr = DischargeRatingCurve(rect);
    ExpectRows(rr, 103.0, 0.0, 1.0, [](double h) {
        const double cr = 3.3811 - 0.1163 * h + 0.8312 * h * h - 4.772 * h * h * h + 2.6597 * h * h * h * h;
        return cr * 0.9 * 10.0 * std::pow(h, 1.5);
    });
    ExpectRows(rr, 103.0, 1.0, 5.0, [](double h) { return 0.5 * 3.0 * 2.0 * std::sqrt(2 * G * h); });

    auto closed = Pond();
    closed.riserParameter = {103.0f, 2.0f, 0, 0, 0, 0.0f};
    AddDevice(closed, RectangularWeir, {102.0f, 1.5f});
    AddDevice(closed, CircularRiser);
    AddDevice(closed, RectangularWeir, {102.5f, 9.0f});  // after the riser: not in its common length
    const OutletRating c = DischargeRatingCurve(closed);
    EXPECT_FLOAT_EQ(c.commonLength, 1.5f);
    auto twoWeirs = Pond();
    twoWeirs.riserParameter = closed.riserParameter;
    AddDevice(twoWeirs, RectangularWeir, {102.0f, 1.5f});
    AddDevice(twoWeirs, RectangularWeir, {102.5f, 9.0f});
    twoWeirs.sandFilterParameter = {103.0f, 100.0f, 1.0f, 0.0f};  // no flow, same crest refinement
    AddDevice(twoWeirs, SandFilter);
    const OutletRating w = DischargeRatingCurve(twoWeirs);
    ASSERT_EQ(c.rowCount, w.rowCount);
    for (int j = 0; j < c.rowCount; ++j)
        EXPECT_EQ(c.discharge[j], w.discharge[j]);  // a closed riser passes nothing
}

TEST(OutletDevices, SandFilterCellFloorAndUnderdrain)
{
    auto in = Pond();
    in.sandFilterParameter = {100.5f, 400.0f, 1.5f, 3.0f};
    AddDevice(in, SandFilter);
    const OutletRating r = DischargeRatingCurve(in);
    const double k = 3.0 / 12.0 / 3600.0;
    for (int j = 0; j < r.rowCount; ++j) {
        const double h = r.stage[j] - 100.5;
        EXPECT_NEAR(r.filtration[j], h > 0 ? k * 400.0 * (h + 1.5) / 1.5 : 0.0, 1e-7);
    }
    ExpectStrictlyIncreasing(r);

    auto cell = Pond();
    cell.lengthPond = 20.0f;
    cell.widthPond = 10.0f;
    cell.sideSlopes = {0, 1.0f, 2.0f, 3.0f, 0.5f};
    cell.underdrain = {1.0f, 1.5f, 1.2f, 98.0f, 0.5f};
    AddDevice(cell, CellFloorFiltration);
    const OutletRating c = DischargeRatingCurve(cell);
    const double kc = 1.2 / 12.0 / 3600.0;
    for (int j = 0; j < c.rowCount; ++j) {
        const double h = c.stage[j] - 100.0;
        EXPECT_NEAR(c.filtration[j], h > 0 ? kc * (20 + 3 * h) * (10 + 3.5 * h) : 0.0, 1e-7);
        EXPECT_NEAR(c.underdrainCapacity[j], 0.61 * 0.7854 * 0.25 * std::sqrt(2 * G * (c.stage[j] - 98.0)), 1e-4);
    }
    EXPECT_EQ(c.underdrainCapacity[c.rowCount], 999.0f);

    cell.underdrain[0] = 0.0f;
    const OutletRating off = DischargeRatingCurve(cell);
    for (int j = 0; j < off.rowCount; ++j) {
        EXPECT_EQ(off.filtration[j], 0.0f);
        EXPECT_EQ(off.underdrainCapacity[j], 999.0f);
    }
}

TEST(OutletDevices, TrapezoidalBroadCrestedWeirTable)
{
    // Rectangular section (Z = 0): depth y at critical flow, head H = 1.5 y,
    // Q = 5.1771936 B y^1.5 = 5.1771936 (2/3)^1.5 B H^1.5.
    auto in = Pond();
    AddDevice(in, TrapezoidalBroadCrestWeir, {102.0f, 4.0f, 0.0f});
    const OutletRating r = DischargeRatingCurve(in);
    ExpectRows(
        r, 102.0, 0.6, 3.5, [](double h) { return 5.1771936 * std::pow(2.0 / 3.0, 1.5) * 4.0 * std::pow(h, 1.5); },
        0.01);
    ExpectStrictlyIncreasing(r);
}

TEST(OutletRatingMinimum, DischargeStaysStrictlyIncreasingInSinglePrecisionAboveSixteenCfs)
{
    // A long rectangular weir 1.45 ft below the riser crest drops from weir to
    // orifice flow at about 130 cfs; the row after the drop is raised just above
    // the one before, where + 0.0000005 is lost in single precision.
    auto in = Pond();
    in.riserParameter[0] = 102.45f;
    AddDevice(in, RectangularWeir, {101.0f, 20.0f});
    const OutletRating r = DischargeRatingCurve(in);
    ExpectStrictlyIncreasing(r);
    bool raised = false;
    for (int j = 1; j < r.rowCount; ++j)
        raised = raised || (r.discharge[j] > 16.0f && r.discharge[j] - r.discharge[j - 1] < 1e-4f);
    EXPECT_TRUE(raised);
}

TEST(OutletRatingLimits, CountsBeyondCapacityAreHeldAndReported)
{
    auto in = Pond();
    for (int e = 0; e < 8; ++e)
        AddDevice(in, CircularOrifice, {101.0f + e * 0.1f, 0.1f, 0, 0});
    in.numberDevices = 9;
    OutletRating r = DischargeRatingCurve(in);
    EXPECT_EQ(r.status, RatingCountLimited);
    ExpectStrictlyIncreasing(r);
    in.numberDevices = -3;
    r = DischargeRatingCurve(in);
    EXPECT_EQ(r.status, RatingCountLimited);
    in.numberDevices = 0;
    in.numberTailwater = 51;
    EXPECT_EQ(DischargeRatingCurve(in).status, RatingCountLimited);
    // A zero-span pond and unknown codes still give a bounded table.
    auto flat = Pond(100.0f, 97.4f);
    AddDevice(flat, 42);
    AddDevice(flat, TrapezoidalBroadCrestWeir, {99.0f, 0.0f, 0.0f});
    r = DischargeRatingCurve(flat);
    EXPECT_LE(r.rowCount, MaxRatingRows);
    ExpectStrictlyIncreasing(r);
}

TEST(OutworksFace, BoundFromLibLeavesTheRiserParametersAsTheyWere)
{
    using Face = void(const int32_t*, const float*, const float*, const int32_t*, const float*, const float*,
                      const float*, const float*, const float*, float*, const float*, const int32_t*, const float*,
                      const float*, int32_t*, float*, float*, float*, float*, int32_t*);
    auto* rating = rainmere::libbind::Bind<Face>("Outworks", "DischargeRatingCurve");
    int32_t devices = 2, types[8] = {CircularOrifice, CircularRiser}, tailwater = 0, rows = -1, status = -1;
    float floor = 100, top = 105, sand[4] = {}, length = 0, width = 0, slopes[5] = {}, params[40] = {};
    float riser[6] = {104.0f, 2.0f, 0, 0, 1.25f, 1.0f}, under[5] = {}, twStage[50] = {}, twQ[50] = {};
    params[0] = 101.0f;  // orifice control elevation
    params[8] = 0.5f;    // diameter
    float stage[100], q[100], filt[100], cap[100];
    rating(&devices, &floor, &top, types, sand, &length, &width, slopes, params, riser, under, &tailwater, twStage, twQ,
           &rows, stage, q, filt, cap, &status);
    EXPECT_EQ(status, 0);
    ASSERT_GT(rows, 10);
    EXPECT_FLOAT_EQ(riser[4], 1.25f);
    for (int j = 1; j < rows; ++j)
        EXPECT_GT(q[j], q[j - 1]);
    EXPECT_EQ(cap[99], 999.0f);
}
