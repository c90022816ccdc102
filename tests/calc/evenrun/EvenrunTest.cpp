#include "Evenrun.h"

#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace rainmere::evenrun;

namespace {

// Trapezoidal main channel 4 ft wide, 2:1 banks 2 ft high; overbanks 4:1 over
// 8 ft, then 3:1 over 3 ft: table top 5 ft above the bed at elevation 50.
ChannelInput Channel()
{
    ChannelInput c;
    c.sideslopeLMC = c.sideslopeRMC = 2.0f;
    c.widthLMC = c.widthRMC = 4.0f;
    c.sideslopeMLO = c.sideslopeMRO = 4.0f;
    c.widthMLO = c.widthMRO = 8.0f;
    c.sideslopeULO = c.sideslopeURO = 3.0f;
    c.widthULO = c.widthURO = 3.0f;
    c.baseWidthMC = 4.0f;
    c.elevationMC = 50.0f;
    c.reachLength = 100.0f;
    c.bedslopeMC = 0.01f;
    c.roughnessMC = 0.035f;
    c.roughnessLO = c.roughnessRO = 0.05f;
    c.depthWaterTableChannel = 10.0f;
    c.bioFoulChannel = 0;
    c.maintenanceChannel = 1;
    return c;
}

// Textbook Manning (exponent 2/3) for a trapezoid.
double TrapezoidQ(double b, double z, double y, double n, double s)
{
    const double a = (b + z * y) * y;
    const double p = b + 2 * y * std::sqrt(z * z + 1);
    return 1.486 / n * a * std::pow(a / p, 2.0 / 3.0) * std::sqrt(s);
}

// Depth at which the table carries q (linear between rows).
double NormalDepth(const ChannelTable& t, double q, double bed)
{
    for (int j = 1; j < TableRows; ++j) {
        if (t.discharge[j] >= q) {
            const double f = (q - t.discharge[j - 1]) / (t.discharge[j] - t.discharge[j - 1]);
            return t.stage[j - 1] + f * (t.stage[j] - t.stage[j - 1]) - bed;
        }
    }
    return -1;
}

}  // namespace

TEST(EvenrunSSD, TrapezoidalMainChannelByHand)
{
    const ChannelTable t = EvenrunSSD(Channel());
    ASSERT_EQ(t.status, ChannelOk);
    ASSERT_EQ(t.rowCount, 100);
    // Depth 1.0 (row 26): A = (4 + 2) 1 = 6, P = 4 + 2 sqrt 5, Q = 20.24 cfs.
    EXPECT_NEAR(t.stage[25], 51.0f, 1e-5);
    EXPECT_NEAR(t.discharge[25], 20.2399, 0.01);
    EXPECT_NEAR(t.storage[25], 600.0, 1e-3);
    // Normal depth of 30 cfs and of 60 cfs from the table, against the closed form.
    for (double y0 : {1.3, 1.77}) {
        const double q0 = TrapezoidQ(4, 2, y0, 0.035, 0.01);
        EXPECT_NEAR(NormalDepth(t, q0, 50.0), y0, 0.002) << y0;
    }
    EXPECT_EQ(t.stage[0], 50.0f);
    EXPECT_EQ(t.discharge[0], 0.0f);
    EXPECT_EQ(t.storage[0], 0.0f);
    EXPECT_NEAR(t.stage[99], 55.0f, 1e-5);
}

TEST(EvenrunSSD, SteepSidedChannelByHand)
{
    auto c = Channel();
    c.sideslopeLMC = c.sideslopeRMC = 0.2f;
    c.widthLMC = c.widthRMC = 0.6f;  // banks 3 ft high
    c.baseWidthMC = 10.0f;
    c.roughnessMC = 0.013f;
    c.bedslopeMC = 0.002f;
    const ChannelTable t = EvenrunSSD(c);
    ASSERT_EQ(t.status, ChannelOk);
    for (double y0 : {0.75, 2.2}) {
        const double q0 = TrapezoidQ(10, 0.2, y0, 0.013, 0.002);
        EXPECT_NEAR(NormalDepth(t, q0, 50.0), y0, 0.002) << y0;
    }
}

TEST(EvenrunSSD, FullSectionAtTheTopOfTheTableByHand)
{
    const ChannelTable t = EvenrunSSD(Channel());
    // y = 5: main 4*5 + 4*(5-1) * 2 = 52 sq ft, P = 4 + 2 * 2 sqrt 5; each middle
    // segment full (A = 0.5 * 8 * (1 + 3) = 16, P = 2 sqrt 17), each upper one a
    // triangle of depth 1 (A = 1.5, P = sqrt 10).
    const double k = 1.486 * std::sqrt(0.01);
    auto q = [&](double a, double p, double n) { return k / n * a * std::pow(a / p, 0.667); };
    const double expected =
        q(52, 4 + 4 * std::sqrt(5.0), 0.035) + 2 * q(16, 2 * std::sqrt(17.0), 0.05) + 2 * q(1.5, std::sqrt(10.0), 0.05);
    EXPECT_NEAR(t.discharge[99], expected, 1e-4 * expected);
    EXPECT_NEAR(t.storage[99], 8700.0, 0.01);
}

TEST(EvenrunSSD, RowsBetweenBankTops)
{
    struct Case {
        float widthL, widthR;  // with 2:1 banks: heights widths / 2
        int firstAbove;        // 0-based index of the first row above the higher bank top
        double betweenDepth;   // depth of row 52 (index 51)
    } cases[] = {
        {4.0f, 4.0f, 51, -1},     // equal: 49 rows from 2 ft to the top
        {2.0f, 3.0f, 76, 1.02},   // 1.0 and 1.5 ft: 25 rows of 0.02 ft
        {2.0f, 2.02f, 52, 1.01},  // 1.00 and 1.01 ft: one row at 1.01
        {2.0f, 2.008f, 51, -1},   // 1.000 and 1.004 ft: no row between
    };
    for (const auto& cs : cases) {
        auto c = Channel();
        c.widthLMC = cs.widthL;
        c.widthRMC = cs.widthR;
        const ChannelTable t = EvenrunSSD(c);
        ASSERT_EQ(t.status, ChannelOk);
        const double hl = cs.widthL / 2.0, hr = cs.widthR / 2.0;
        EXPECT_NEAR(t.stage[50] - 50.0, std::min(hl, hr), 1e-5);
        if (cs.betweenDepth > 0) {
            EXPECT_NEAR(t.stage[51] - 50.0, cs.betweenDepth, 1e-5);
        }
        const double from = t.stage[cs.firstAbove - 1];
        const double step = (t.stage[99] - from) / (100 - cs.firstAbove);
        for (int j = cs.firstAbove; j < 100; ++j)
            EXPECT_NEAR(t.stage[j] - t.stage[j - 1], step, 1e-4) << j;
        for (int j = 1; j < 100; ++j) {
            EXPECT_GT(t.stage[j], t.stage[j - 1]);
            EXPECT_GT(t.discharge[j], t.discharge[j - 1]) << j;
        }
    }
    // Between the banks (left top 1.0, right 1.5), row 52 at 1.02: main channel
    // grows along the right bank, the middle left segment holds a 0.02 ft triangle.
    auto c = Channel();
    c.widthLMC = 2.0f;
    c.widthRMC = 3.0f;
    const ChannelTable t = EvenrunSSD(c);
    const double e = 0.02;
    const double abf = (4 + 2) * 1.0, pbf = 4 + 2 * std::sqrt(5.0), tbf = 8;
    const double area = abf + tbf * e + 0.5 * 2 * e * e + 0.5 * 4 * e * e;
    EXPECT_NEAR(t.storage[51], area * 100, 1e-3);
    const double k = 1.486 * std::sqrt(0.01);
    const double am = abf + tbf * e + e * e, pm = pbf + e * std::sqrt(5.0);
    const double at = 0.5 * 4 * e * e, pt = std::sqrt(17.0) * e;
    EXPECT_NEAR(t.discharge[51], k / 0.035 * am * std::pow(am / pm, 0.667) + k / 0.05 * at * std::pow(at / pt, 0.667),
                1e-4);
}

TEST(EvenrunSSD, AHairlineLowerBankStillGetsItsTwentyFiveRowsBetweenTheBankTops)
{
    // Left bank 2e-5 ft wide at 1000:1 (top 2e-8 ft), right bank 2 ft high:
    // dy = 4e-10 ft, d / dy = 5e9 rows (beyond a 32-bit count), held at 25:
    // 25 rows of (2 - 2e-8) / 25 = 0.08 ft up to 2 ft, then 24 rows to the top at 5 ft.
    auto c = Channel();
    c.sideslopeLMC = 1000.0f;
    c.widthLMC = 2e-5f;
    const ChannelTable t = EvenrunSSD(c);
    ASSERT_EQ(t.status, ChannelOk);
    for (int j = 51; j <= 75; ++j)
        EXPECT_NEAR(t.stage[j] - 50.0, (j - 50) * 0.08, 1e-5) << j;
    for (int j = 76; j < 100; ++j)
        EXPECT_NEAR(t.stage[j] - 50.0, 2.0 + (j - 75) * 0.125, 1e-5) << j;
    // Row 52 (depth 0.08): the main channel grows along the right bank from a
    // bed 4 ft wide, A = (4 + 0.5 * 2 * 0.08) * 0.08; the middle left triangle adds
    // 0.5 * 4 * 0.08^2 (the bank below it holds nothing).
    EXPECT_NEAR(t.storage[51], ((4 + 0.08) * 0.08 + 2 * 0.0064) * 100, 1e-3);
}

TEST(EvenrunSSD, InfiltrationMethods)
{
    // Row 26 (depth 1): top width 8 ft, surface 800 sq ft.
    auto c = Channel();
    c.infiltOption = 1;
    c.infiltConst = 0.5f;
    EXPECT_NEAR(EvenrunSSD(c).infiltration[25], 2 * 0.5 * 800 / 86400.0, 1e-8);
    c.infiltConst = 0.0f;
    c.hydraulicConductivityChannel = 3.0f;
    const ChannelTable none = EvenrunSSD(c);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(none.infiltration[j], 0.0f);

    c = Channel();
    c.hydraulicConductivityChannel = 1.0f;  // 2 ft/day
    c.optHydGradUser = 1;
    c.userHydGrad = 0.5f;
    c.optHydGradUserMass = 1;
    c.bioFoulChannel = 1;
    c.maintenanceChannel = 1;  // factor 0.5
    EXPECT_NEAR(EvenrunSSD(c).infiltration[25], 2 * 0.5 * 800 / 86400.0 * 0.5, 1e-8);
    c.userHydGrad = 1.5f;  // used as 1
    EXPECT_NEAR(EvenrunSSD(c).infiltration[25], 2 * 1.0 * 800 / 86400.0 * 0.5, 1e-8);

    // Mounding: size factor 1 (0.73 * (800/43560)^-0.76 > 1), gradient
    // (1 + 10) / (138.62 * 2^0.1), aspect 0.02 * 100 / 8 + 0.98 = 1.23, factor 0.9.
    c = Channel();
    c.hydraulicConductivityChannel = 1.0f;
    const double gradient = 11.0 / (138.62 * std::pow(2.0, 0.1));
    EXPECT_NEAR(EvenrunSSD(c).infiltration[25], gradient * 0.9 * 2.0 * 1.23 * 800 / 86400.0, 1e-8);
    c.hydraulicConductivityChannel = 0.0f;
    const ChannelTable dry = EvenrunSSD(c);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(dry.infiltration[j], 0.0f);

    // A water table deeper than 100 ft is taken as 100 ft.
    c = Channel();
    c.hydraulicConductivityChannel = 1.0f;
    c.depthWaterTableChannel = 150.0f;
    const ChannelTable deep = EvenrunSSD(c);
    c.depthWaterTableChannel = 100.0f;
    const ChannelTable hundred = EvenrunSSD(c);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(deep.infiltration[j], hundred.infiltration[j]);
}

TEST(EvenrunSSD, RefusalsComeInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(ChannelInput&)> change;
        int32_t status;
    } cases[] = {
        {"water table 0 with constant rate",
         [](ChannelInput& c) {
             c.depthWaterTableChannel = 0;
             c.infiltOption = 1;
         },
         283},
        {"water table before fouling",
         [](ChannelInput& c) {
             c.depthWaterTableChannel = -1;
             c.bioFoulChannel = 2;
         },
         283},
        {"fouling switch 2", [](ChannelInput& c) { c.bioFoulChannel = 2; }, 285},
        {"maintenance -1 before slope",
         [](ChannelInput& c) {
             c.maintenanceChannel = -1;
             c.sideslopeMRO = 0.1f;
         },
         285},
        {"slope 0.1", [](ChannelInput& c) { c.sideslopeULO = 0.1f; }, 281},
        {"slope 1000.5 before width",
         [](ChannelInput& c) {
             c.sideslopeRMC = 1000.5f;
             c.widthURO = 0;
         },
         281},
        {"width 0", [](ChannelInput& c) { c.widthMLO = 0; }, 282},
        {"width negative", [](ChannelInput& c) { c.widthRMC = -2; }, 282},
        {"slopes 0.2 and 1000 accepted",
         [](ChannelInput& c) {
             c.sideslopeLMC = 0.2f;
             c.sideslopeURO = 1000;
         },
         0},
        {"bed width 0 accepted", [](ChannelInput& c) { c.baseWidthMC = 0; }, 0},
    };
    for (const auto& cs : cases) {
        auto c = Channel();
        cs.change(c);
        const ChannelTable t = EvenrunSSD(c);
        EXPECT_EQ(t.status, cs.status) << cs.what;
        if (cs.status != 0) {
            EXPECT_EQ(t.rowCount, 0) << cs.what;
        }
    }
}

TEST(EvenrunFace, BoundFromLibCapsTheCallersWaterTableAndGradient)
{
    using Face = void(const float*, const float*, const float*, const float*, const float*, const float*, const float*,
                      const float*, const float*, const float*, const float*, const float*, const float*, const float*,
                      const float*, const float*, const float*, const float*, const float*, const float*, float*,
                      const int16_t*, const int16_t*, int32_t*, float*, float*, float*, float*, const int16_t*,
                      const float*, const int16_t*, float*, const int16_t*, int32_t*);
    auto* ssd = rainmere::libbind::Bind<Face>("Evenrun", "EvenrunSSD");
    // The gradient is capped first, then the depth once it has passed its own check; a
    // later refusal leaves both caps in place and the table untouched.
    struct Case {
        const char* what;
        float waterTable, gradient;
        float sideslope;  // of the lower left bank
        int32_t status;
        float waterTableAfter, gradientAfter;
    } cases[] = {
        {"both capped", 150.0f, 1.5f, 2.0f, 0, 100.0f, 1.0f},
        {"within the caps", 100.0f, 1.0f, 2.0f, 0, 100.0f, 1.0f},
        {"depth 0 refused after the gradient cap", 0.0f, 1.5f, 2.0f, 283, 0.0f, 1.0f},
        {"slope refused after both caps", 150.0f, 1.5f, 0.1f, 281, 100.0f, 1.0f},
    };
    for (const Case& cs : cases) {
        auto c = Channel();
        c.hydraulicConductivityChannel = 1.0f;
        c.sideslopeLMC = cs.sideslope;
        float waterTable = cs.waterTable, gradient = cs.gradient;
        int16_t gradUser = 1, mass = 0;
        int32_t rows = -1, status = -1;
        float stage[100], storage[100], q[100], infil[100];
        ssd(&c.sideslopeULO, &c.widthULO, &c.sideslopeMLO, &c.widthMLO, &c.roughnessLO, &c.sideslopeLMC, &c.widthLMC,
            &c.baseWidthMC, &c.elevationMC, &c.reachLength, &c.bedslopeMC, &c.roughnessMC, &c.sideslopeRMC, &c.widthRMC,
            &c.sideslopeMRO, &c.widthMRO, &c.sideslopeURO, &c.widthURO, &c.roughnessRO, &c.hydraulicConductivityChannel,
            &waterTable, &c.bioFoulChannel, &c.maintenanceChannel, &rows, stage, storage, q, infil, &c.infiltOption,
            &c.infiltConst, &gradUser, &gradient, &mass, &status);
        EXPECT_EQ(status, cs.status) << cs.what;
        EXPECT_EQ(waterTable, cs.waterTableAfter) << cs.what;
        EXPECT_EQ(gradient, cs.gradientAfter) << cs.what;
        if (cs.status != 0) {
            EXPECT_EQ(rows, -1) << cs.what;
            continue;
        }
        EXPECT_EQ(rows, 100) << cs.what;
        EXPECT_NEAR(q[25], 20.2399, 0.01) << cs.what;
        // Kf = 2 ft/day times the capped gradient 1 over the 8 ft x 100 ft surface of row 26.
        EXPECT_NEAR(infil[25], 2 * 1.0 * 800 / 86400.0, 1e-8) << cs.what;
    }
}
