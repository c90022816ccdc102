// Perrunner: the PWATER engine against hand-computed steps, its water balance over long
// synthetic records, behaviour engineers expect, and one call through LIB/ as the driver binds it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../common/SurfaceRoot.h"
#include "../common/SyntheticClimate.h"
#include "Perrunner.h"
#include "PerrunnerFace.h"
#include "platform/libbind/LibraryBinder.h"

namespace {

using namespace rainmere::perrunner;
using rainmere::testing::ClimateStep;
using rainmere::testing::SyntheticClimate;

// Land types spanning the parameter ranges of the published guidance: a till forest, a till
// pasture with deep losses and base-flow ET, an outwash soil, a lawn with low LZETP and a wetland
// with LZETP at 1.
struct LandType {
    const char* Name;
    PerviousParameters Parameters;
    PerviousStorages Start;
};

PerviousParameters Parameters(float lzsn, float infilt, float lsur, float slsur, float kvary, float agwrc, float deepfr,
                              float infexp, float infild, float basetp, float agwetp, float cepsc, float uzsn,
                              float nsur, float intfw, float irc, float lzetp)
{
    PerviousParameters p;
    p.LZSN = lzsn;
    p.INFILT = infilt;
    p.LSUR = lsur;
    p.SLSUR = slsur;
    p.KVARY = kvary;
    p.AGWRC = agwrc;
    p.DEEPFR = deepfr;
    p.INFEXP = infexp;
    p.INFILD = infild;
    p.BASETP = basetp;
    p.AGWETP = agwetp;
    p.CEPSC = cepsc;
    p.UZSN = uzsn;
    p.NSUR = nsur;
    p.INTFW = intfw;
    p.IRC = irc;
    p.LZETP = lzetp;
    return p;
}

const std::vector<LandType>& LandTypes()
{
    static const std::vector<LandType> types = {
        {"till forest",
         Parameters(4.5f, 0.08f, 400, 0.1f, 0.5f, 0.996f, 0, 2, 2, 0, 0, 0.2f, 0.5f, 0.35f, 6, 0.5f, 0.7f),
         {0, 0, 0.5f, 0, 4.5f, 0.5f, 0}},
        {"till pasture",
         Parameters(4.5f, 0.06f, 400, 0.1f, 0.5f, 0.996f, 0.1f, 2, 2, 0.02f, 0.03f, 0.15f, 0.4f, 0.3f, 6, 0.5f, 0.4f),
         {0.05f, 0, 0.3f, 0.01f, 4.0f, 0.2f, 0.1f}},
        {"outwash",
         Parameters(5, 2.0f, 400, 0.05f, 0.3f, 0.996f, 0, 10, 2, 0, 0, 0.2f, 0.5f, 0.35f, 0, 0.7f, 0.7f),
         {0, 0, 0.5f, 0, 5, 1, 0}},
        {"lawn",
         Parameters(6, 0.15f, 300, 0.02f, 0, 0.95f, 0, 2, 1.5f, 0, 0, 0.05f, 0.3f, 0.2f, 2, 0.6f, 0.3f),
         {0, 0.01f, 0.2f, 0.02f, 7, 0.3f, 0}},
        {"wetland",
         Parameters(8, 0.03f, 200, 0.01f, 1.5f, 0.98f, 0.05f, 2, 2, 0.05f, 0.1f, 0.1f, 1.0f, 0.4f, 3, 0.7f, 1.0f),
         {0.1f, 0.05f, 1.5f, 0.1f, 9, 2, 0.5f}},
    };
    return types;
}

double StoredWater(const PerviousStorages& s)
{
    return double(s.CEPS) + s.SURS + s.UZS + s.IFWS + s.LZS + s.AGWS;
}

double Outflows(const PerviousFluxes& f)
{
    return f.TAET + f.SURO + f.IFWO + f.AGWO + f.IGWI;
}

// One step from a state with nothing in it but what the test sets.
PerviousFluxes Step(const PerviousParameters& p, double hours, double precipitation, double pet, PerviousStorages& s)
{
    PerviousCarry carry;
    PerviousFluxes f;
    EXPECT_TRUE(PwaterStep(p, MakeStepCoefficients(p, hours), precipitation, pet, s, carry, f));
    return f;
}

// ---- single processes, by hand --------------------------------------------------------------

TEST(PerrunnerProcess, InterceptionFillsSpillsAndEvaporatesFirstAfterBaseFlow)
{
    auto p = LandTypes()[0].Parameters;  // CEPSC 0.2
    PerviousStorages s{0.05f, 0, 0.5f, 0, 4.5f, 0, 0};
    // Fills: 0.1 inch fits into the 0.15 inch left.
    auto f = Step(p, 1.0, 0.1, 0.0, s);
    EXPECT_DOUBLE_EQ(f.CEPO, 0.0);
    EXPECT_NEAR(s.CEPS, 0.15f, 1e-7);
    // Spills: 0.3 inch more leaves CEPSC and sends 0.25 inch on to the surface.
    f = Step(p, 1.0, 0.3, 0.0, s);
    EXPECT_NEAR(f.CEPO, 0.25, 1e-7);
    EXPECT_FLOAT_EQ(s.CEPS, 0.2f);
    // Evaporates: without base flow, interception meets the demand before the upper zone.
    PerviousStorages dry{0.2f, 0, 0.5f, 0, 4.5f, 0, 0};
    f = Step(p, 1.0, 0.0, 0.05, dry);
    EXPECT_NEAR(f.CEPE, 0.05, 1e-7);
    EXPECT_DOUBLE_EQ(f.UZET, 0.0);
    EXPECT_NEAR(dry.CEPS, 0.15f, 1e-7);
}

TEST(PerrunnerProcess, InfiltrationCapacityFallsAsTheLowerZoneFills)
{
    // INFILT 0.8 in/hr over one hour, INFILD 2, INFEXP 2: IBAR = 0.8 / (LZS/LZSN)^2,
    // IMAX = 2 IBAR, IMIN = 0. A supply of 1 inch:
    //   LZS/LZSN = 1: IBAR 0.8, IMAX 1.6, infiltration = 1 - 1^2 / (2 * 1.6) = 0.6875;
    //   LZS/LZSN = 2: IBAR 0.2, IMAX 0.4 < 1, infiltration = IBAR = 0.2.
    auto p = Parameters(4, 0.8f, 400, 0.1f, 0, 0.99f, 0, 2, 2, 0, 0, 0, 1.0f, 0.3f, 1.0f, 0.5f, 0.5f);
    PerviousStorages half{0, 0, 0, 0, 4, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 1.0, 0.0, half).INFIL, 0.6875, 1e-7);
    PerviousStorages full{0, 0, 0, 0, 8, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 1.0, 0.0, full).INFIL, 0.2, 1e-7);
    // (INFILT is a single-precision parameter: 0.8f differs from 0.8 by 1.2e-8.)
    // The capacity is per step: a 15-minute step at LZS/LZSN = 2 takes a quarter of it.
    PerviousStorages quarter{0, 0, 0, 0, 8, 0, 0};
    EXPECT_NEAR(Step(p, 0.25, 1.0, 0.0, quarter).INFIL, 0.05, 1e-7);
}

TEST(PerrunnerProcess, DivisionsOfTheSupplyByHand)
{
    EXPECT_DOUBLE_EQ(DivideUnderLine(0.2, 1.0, 0.1), 0.1);  // all under the line
    EXPECT_DOUBLE_EQ(DivideUnderLine(0.2, 1.0, 2.0), 0.6);  // mean capacity
    EXPECT_NEAR(DivideUnderLine(0.2, 1.0, 0.6), 0.6 - 0.16 / 1.6, 1e-15);
    // UZFRAC: 1 at an empty upper zone, 1 - (1/3)^2 / 2 at UZSN, 1/2 at twice UZSN, (1/4)^3 at 3x.
    EXPECT_DOUBLE_EQ(UpperZoneFraction(0.0), 1.0);
    EXPECT_NEAR(UpperZoneFraction(1.0), 1.0 - 0.5 / 9.0, 1e-15);
    EXPECT_NEAR(UpperZoneFraction(2.0), 0.5, 1e-15);
    EXPECT_NEAR(UpperZoneFraction(3.0), 1.0 / 64.0, 1e-15);
    // LZFRAC: 1 at an empty lower zone, 1/2 at LZSN, (1/3.5)^2.5 at twice LZSN.
    EXPECT_DOUBLE_EQ(LowerZoneFraction(0.0), 1.0);
    EXPECT_NEAR(LowerZoneFraction(0.5), 1.0 - 0.5 * std::pow(1.0 / 2.75, 1.75), 1e-15);
    EXPECT_NEAR(LowerZoneFraction(1.0), 0.5, 1e-15);
    EXPECT_NEAR(LowerZoneFraction(2.0), std::pow(1.0 / 3.5, 2.5), 1e-15);
}

TEST(PerrunnerProcess, UpperZoneInflowFromTheTabulatedIntegral)
{
    // The integral I(r) of 1/UZFRAC is tabulated at r = 0, 1.25, 1.5, 1.75, 2, 2.1, 2.2, 2.25,
    // 2.5, 4 as 0, 1.29, 1.58, 1.92, 2.36, 2.81, 3.41, 3.80, 7.10, 3478. By hand, UZSN 0.5:
    struct Case {
        double Uzs, Pdro, Uzi;
    };
    const Case cases[] = {
        // empty zone: I = 0 + 0.6, r = 1.25 * 0.6 / 1.29 = 0.581395; UZI = 0.5 r.
        {0.0, 0.3, 0.5 * 1.25 * 0.6 / 1.29},
        // in the 2.0-2.5 band: r = 2.05, I = 2.36 + 0.5 (2.81 - 2.36) = 2.585, + 1 = 3.585, between
        // 3.41 and 3.80: r = 2.2 + 0.05 (0.175 / 0.39) = 2.2224359.
        {1.025, 0.5, 0.5 * (2.2 + 0.05 * 0.175 / 0.39 - 2.05)},
        // across two points: r = 1.9, I = 1.92 + 0.6 * 0.44 = 2.184, + 2 = 4.184, between 3.80 and
        // 7.10: r = 2.25 + 0.25 (0.384 / 3.30).
        {0.95, 1.0, 0.5 * (2.25 + 0.25 * 0.384 / 3.30 - 1.9)},
        // from 2.5 into the last segment: I = 7.10 + 4.4 = 11.5, r = 2.5 + 1.5 * 4.4 / 3470.9.
        {1.25, 2.2, 0.5 * 1.5 * 4.4 / 3470.9},
        // beyond 4 the last segment is extended: r = 5 + 2 / (3470.9 / 1.5).
        {2.5, 1.0, 0.5 * 2.0 * 1.5 / 3470.9},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(UpperZoneInflow(c.Pdro, c.Uzs, 0.5), c.Uzi, 1e-12) << "uzs " << c.Uzs << " pdro " << c.Pdro;
    }
    EXPECT_DOUBLE_EQ(UpperZoneInflow(0.0, 0.3, 0.5), 0.0);
    // Up to UZS/UZSN = 2 the table is the integral of 1/UZFRAC to its two digits: there the inflow
    // matches a fine integration of d(UZS) = UZFRAC d(supply) within a few percent. (Above 2 the
    // table rises faster than the fraction's own integral: the zone takes less.)
    for (double uzs : {0.0, 0.3, 0.6}) {
        const double pdro = 0.2, uzsn = 0.5;
        double u = uzs;
        for (int i = 0; i < 20000; ++i) {
            u += UpperZoneFraction(u / uzsn) * pdro / 20000;
        }
        EXPECT_NEAR(UpperZoneInflow(pdro, uzs, uzsn), u - uzs, 0.03 * (u - uzs)) << uzs;
    }
}

TEST(PerrunnerProcess, InterflowRecedesByIrcPerDay)
{
    auto p = LandTypes()[0].Parameters;  // IRC 0.5
    PerviousStorages s{0, 0, 0, 0.4f, 4.5f, 0, 0};
    PerviousCarry carry;
    double outflow = 0;
    const auto step = MakeStepCoefficients(p, 1.0);
    for (int h = 0; h < 24; ++h) {
        PerviousFluxes f;
        ASSERT_TRUE(PwaterStep(p, step, 0, 0, s, carry, f));
        outflow += f.IFWO;
    }
    EXPECT_NEAR(s.IFWS, 0.2, 2e-7);  // 0.4 * IRC
    EXPECT_NEAR(outflow, 0.2, 2e-7);
    // One step of an hour from 0.4 inch: 0.4 (1 - 0.5^(1/24)).
    PerviousStorages one{0, 0, 0, 0.4f, 4.5f, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 0, 0, one).IFWO, 0.4 * (1 - std::pow(0.5, 1.0 / 24)), 1e-8);
}

TEST(PerrunnerProcess, GroundwaterRecedesByAgwrcOverADryMonth)
{
    auto p = LandTypes()[0].Parameters;
    p.KVARY = 0;
    p.AGWRC = 0.98f;
    for (double hours : {1.0, 24.0}) {
        PerviousStorages s{0, 0, 0, 0, 4.5f, 2.0f, 0};
        PerviousCarry carry;
        const auto step = MakeStepCoefficients(p, hours);
        double outflow = 0;
        for (int i = 0; i < static_cast<int>(30 * 24 / hours); ++i) {
            PerviousFluxes f;
            ASSERT_TRUE(PwaterStep(p, step, 0, 0, s, carry, f));
            outflow += f.AGWO;
        }
        const double expected = 2.0 * std::pow(double(p.AGWRC), 30.0);
        EXPECT_NEAR(s.AGWS, expected, 2e-6) << hours;
        EXPECT_NEAR(outflow, 2.0 - expected, 2e-6) << hours;
    }
    // KVARY steepens the recession while the slope index is up: AGWO = KGW (1 + KVARY GWVS) AGWS.
    p.KVARY = 1.0f;
    PerviousStorages s{0, 0, 0, 0, 4.5f, 2.0f, 0.5f};
    const double kgw = 1 - std::pow(0.98, 1.0 / 24);
    // The first step starts a day: the index falls by 3 % before it is used.
    EXPECT_NEAR(Step(p, 1.0, 0, 0, s).AGWO, kgw * (1 + 0.5 * 0.97) * 2.0, 1e-8);
}

TEST(PerrunnerProcess, OverlandFlowSolvedForTheEndOfStepDetention)
{
    using rainmere::overlandflow::SurfaceOutflow;
    using rainmere::testing::SurfaceOutflowRoot;
    // NSUR 0.3, LSUR 400, SLSUR 0.1: SRC = 1020 sqrt(0.1) / 120, DEC = 0.00982 (120/sqrt 0.1)^0.6.
    const auto c = rainmere::overlandflow::SurfaceRouting(0.3, 400, 0.1);
    const double src = 1020 * std::sqrt(0.1) / 120;
    const double dec = 0.00982 * std::pow(120 / std::sqrt(0.1), 0.6);
    EXPECT_NEAR(c.SRC, src, 1e-12);
    EXPECT_NEAR(c.DEC, dec, 1e-12);
    // Rising: 0.2 inch on a dry plane in 15 minutes. SSUPR = 0.8 in/hr, SURSE = DEC 0.8^0.6 =
    // 0.30, and the end detention is below it: SURO = 0.25 SRC (SURSNW (1 + 0.6 (SURSNW/SURSE)^3))
    // ^1.667 with SURSNW = 0.2 - SURO, which holds at SURO = 0.037610 (solved independently).
    const double rising = SurfaceOutflow(0.2, 0.0, 0.25, c);
    EXPECT_NEAR(rising, 0.0376102, 1e-7);
    EXPECT_NEAR(rising, SurfaceOutflowRoot(0.2, 0.0, 0.25, dec, src), 1e-4 * rising);
    // Not the mean-detention formula: that gives 0.25 SRC (0.1 (1 + 0.6 (0.1/SURSE)^3))^1.67.
    const double surse = dec * std::pow(0.8, 0.6);
    EXPECT_GT(std::fabs(rising - 0.25 * src * std::pow(0.1 * (1 + 0.6 * std::pow(0.1 / surse, 3)), 1.67)), 0.01);
    // Receding (no new supply): FACT 1.6 on the end detention, SURO = 0.25 SRC (1.6 (0.05 -
    // SURO))^1.667 = 0.0075816.
    const double receding = SurfaceOutflow(0.05, 0.05, 0.25, c);
    EXPECT_NEAR(receding, 0.0075816, 1e-7);
    EXPECT_NEAR(receding, SurfaceOutflowRoot(0.05, 0.05, 0.25, dec, src), 1e-4 * receding);
    // A very long step drains the plane to a thin film but never more than it holds; too little
    // to route (at most 0.0002 inch) goes at once.
    const double drained = SurfaceOutflow(0.05, 0.05, 1000.0, c);
    EXPECT_LT(drained, 0.05);
    EXPECT_NEAR(drained, SurfaceOutflowRoot(0.05, 0.05, 1000.0, dec, src), 1e-4 * drained);
    EXPECT_DOUBLE_EQ(SurfaceOutflow(0.0002, 0.0, 0.25, c), 0.0002);
    // A flat plane holds its water.
    EXPECT_DOUBLE_EQ(SurfaceOutflow(0.3, 0.0, 0.25, rainmere::overlandflow::SurfaceRouting(0.3, 400, 0)), 0.0);
}

TEST(PerrunnerProcess, OneStormThroughTheOverlandFlowSolve)
{
    // A storm of 15-minute supplies on a 400 ft plane (NSUR 0.1, SLSUR 0.01) and its recession,
    // the detention carried from step to step: each step's outflow is the root of its own
    // balance, and the plane returns all the water it received.
    const double dec = 0.00982 * std::pow(40 / 0.1, 0.6), src = 1020 * 0.1 / 40;
    const auto c = rainmere::overlandflow::SurfaceRouting(0.1, 400, 0.01);
    const double supplies[] = {0.02, 0.1, 0.25, 0.15, 0.05, 0, 0, 0};
    // The first two outflows by hand: 0.02 inch on the dry plane gives 0.000883; 0.1 more on the
    // 0.0191 left leaves 0.016222.
    const double firstTwo[] = {0.00088277, 0.0162218};
    double surs = 0, received = 0, shed = 0;
    for (int i = 0; i < 8; ++i) {
        const double psur = surs + supplies[i];
        double detention = surs;
        const double suro = rainmere::overlandflow::RouteSurface(psur, detention, 0.25, 0.1, 400, 0.01);
        EXPECT_NEAR(suro, rainmere::testing::SurfaceOutflowRoot(psur, surs, 0.25, dec, src), 1e-4 * suro) << i;
        EXPECT_DOUBLE_EQ(rainmere::overlandflow::SurfaceOutflow(psur, surs, 0.25, c), suro) << i;
        if (i < 2) {
            EXPECT_NEAR(suro, firstTwo[i], 1e-7) << i;
        }
        EXPECT_NEAR(detention, psur - suro, 1e-15);
        received += supplies[i];
        shed += suro;
        surs = detention;
    }
    EXPECT_NEAR(shed + surs, received, 1e-12);
    EXPECT_GT(shed, 0.8 * received);
}

TEST(PerrunnerProcess, LowerZoneEtByHand)
{
    // LZETP 0.7, LZS = LZSN: RPARM = 0.25 / 0.3 * 1 * 1/24 per hour-step. A demand below RPARM
    // gives REMPET (1 - REMPET / (2 RPARM)); above it, RPARM / 2.
    auto p = LandTypes()[0].Parameters;
    const double rparm = 0.25 / (1 - 0.7) / 24;
    PerviousStorages a{0, 0, 0, 0, 4.5f, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 0, 0.02, a).LZET, 0.02 * (1 - 0.02 / (2 * rparm)), 1e-7);
    PerviousStorages b{0, 0, 0, 0, 4.5f, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 0, 0.05, b).LZET, rparm / 2, 1e-7);
    // LZETP below 0.5 scales it by 2 LZETP.
    p.LZETP = 0.25f;
    const double rparm2 = 0.25 / 0.75 / 24;
    PerviousStorages c{0, 0, 0, 0, 4.5f, 0, 0};
    EXPECT_NEAR(Step(p, 1.0, 0, 0.005, c).LZET, 0.5 * 0.005 * (1 - 0.005 / (2 * rparm2)), 1e-7);
}

TEST(PerrunnerProcess, EvapotranspirationInHspfOrder)
{
    // Base flow first (BASETP of PET, at most AGWO), interception, upper zone (UZS/UZSN/2 of the
    // rest below twice UZSN), active groundwater (AGWETP of the rest), then the lower zone.
    auto p = LandTypes()[1].Parameters;  // BASETP 0.02, AGWETP 0.03, UZSN 0.4, LZETP 0.4
    PerviousStorages s{0.01f, 0, 0.2f, 0, 4.0f, 1.0f, 0};
    const double pet = 0.1;
    auto f = Step(p, 24.0, 0, pet, s);
    EXPECT_NEAR(f.BASET, 0.02 * pet, 1e-8);
    double rest = pet - f.BASET;
    EXPECT_NEAR(f.CEPE, 0.01, 1e-8);
    rest -= 0.01;
    EXPECT_NEAR(f.UZET, 0.5 * (0.2 / 0.4) * rest, 1e-8);
    rest -= f.UZET;
    EXPECT_NEAR(f.AGWET, 0.03 * rest, 1e-8);
    rest -= f.AGWET;
    EXPECT_GT(f.LZET, 0);
    EXPECT_LE(f.LZET, rest);
    EXPECT_NEAR(f.TAET, f.BASET + f.CEPE + f.UZET + f.AGWET + f.LZET, 1e-15);
}

TEST(PerrunnerProcess, UpperZoneMeetsTheWholeRemainingDemandAboveTwiceUzsn)
{
    // Above UZS/UZSN = 2 the upper zone gives the whole demand left after interception (at most
    // what it holds); the lower zone then sees only what is still left. The lower zone is set to
    // the same ratio so that no percolation moves water out of the upper zone first.
    auto p = LandTypes()[0].Parameters;                  // UZSN 0.5, LZSN 4.5, no base-flow or groundwater ET
    PerviousStorages s{0.01f, 0, 1.2f, 0, 10.8f, 0, 0};  // UZS/UZSN = LZS/LZSN = 2.4
    auto f = Step(p, 24.0, 0, 0.1, s);
    EXPECT_NEAR(f.CEPE, 0.01, 1e-8);
    EXPECT_NEAR(f.UZET, 0.1 - 0.01, 1e-7);
    EXPECT_DOUBLE_EQ(f.LZET, 0.0);
    EXPECT_NEAR(s.UZS, 1.2 - 0.09, 1e-7);
    // A demand larger than the whole upper zone empties it and passes the rest on.
    PerviousStorages big{0, 0, 1.2f, 0, 10.8f, 0, 0};
    f = Step(p, 24.0, 0, 1.5, big);
    EXPECT_NEAR(f.UZET, 1.2, 1e-7);
    EXPECT_NEAR(big.UZS, 0.0, 1e-7);
    EXPECT_GT(f.LZET, 0.0);
}

TEST(PerrunnerProcess, SupplyDividedIntoInfiltrationInterflowAndSurfaceByHand)
{
    // INFILT 0.8 in/hr over one hour at LZS/LZSN = 1 with INFEXP 2, INFILD 2: IBAR 0.8, IMIN 0,
    // IMAX 1.6. A supply of 3 inch is above IMAX, so infiltration is the mean, 0.8.
    // The interflow line is the infiltration line times RATIO = INTFW 2^(LZS/LZSN) = 2: 0 to 3.2.
    // Over it: 3^2 / (2 * 3.2) = 1.40625 inch is potential surface detention; the potential direct
    // runoff 3 - 0.8 = 2.2 less that leaves 0.79375 for interflow. An upper zone at 2.5 times
    // UZSN (integral 7.10) takes 2.2/UZSN = 4.4 up the last segment of its table: its ratio rises
    // by 1.5 * 4.4 / 3470.9, and it keeps that times UZSN of the direct runoff (scaling the other
    // two by one less its share).
    auto p = Parameters(4, 0.8f, 400, 0.1f, 0, 0.99f, 0, 2, 2, 0, 0, 0, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f);
    const double uzi = 0.5 * 1.5 * 4.4 / 3470.9;
    const double keep = uzi / 2.2;
    PerviousStorages s{0, 0, 1.25f, 0, 4, 0, 0};
    const auto f = Step(p, 1.0, 3.0, 0.0, s);
    EXPECT_NEAR(f.INFIL, 0.8, 1e-7);
    EXPECT_NEAR(f.UZI, uzi, 1e-9);
    EXPECT_NEAR(f.IFWI, 0.79375 * (1 - keep), 1e-7);
    const double psur = 1.40625 * (1 - keep);
    EXPECT_NEAR(f.SURO + s.SURS, psur, 1e-6);
    EXPECT_GT(f.SURO, 0.0);
    // With INTFW 0 the factor RATIO (at most 1) is taken as 1.0001: the interflow line runs to
    // 1.6 * 1.0001, the supply is above it, so only 2.2 - (3 - 0.8 * 1.0001) = 0.00008 inch of
    // the direct runoff becomes interflow.
    p.INTFW = 0;
    PerviousStorages t{0, 0, 1.25f, 0, 4, 0, 0};
    const auto g = Step(p, 1.0, 3.0, 0.0, t);
    EXPECT_NEAR(g.IFWI, 0.00008 * (1 - keep), 1e-9);
}

TEST(PerrunnerProcess, PercolationTakesTheUpperZoneRatioFromBeforeItsInflow)
{
    // INFILT 0.8 in/hr over one hour, LZS/LZSN = 0.5, INFEXP 2, INFILD 2: IBAR = 0.8 / 0.25 = 3.2,
    // IMAX 6.4, IMIN 0. One inch of rain: infiltration 1 - 1 / 12.8 = 0.921875, direct runoff
    // 0.078125. The upper zone at UZS/UZSN = 1 (integral 1.032) takes it up to the integral
    // 1.032 + 0.15625: ratio 1.25 * 1.18825 / 1.29, inflow 0.0757025 of the 0.078125.
    // Percolation then uses the ratio 1 from before that inflow:
    //   PERC = 0.1 * 0.8 * 0.5 * (1 - 0.5)^3 = 0.005
    // (the ratio after the inflow, 1.1514, would give 0.0111).
    auto p = Parameters(4, 0.8f, 400, 0.1f, 0, 0.99f, 0, 2, 2, 0, 0, 0, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f);
    PerviousStorages s{0, 0, 0.5f, 0, 2, 0, 0};
    const auto f = Step(p, 1.0, 1.0, 0.0, s);
    EXPECT_NEAR(f.INFIL, 0.921875, 1e-7);
    const double uzi = 0.5 * (1.25 * (1.032 + 0.078125 / 0.5) / 1.29 - 1.0);
    EXPECT_NEAR(f.UZI, uzi, 1e-8);  // INFILT is 0.8f, 1.2e-8 off 0.8
    EXPECT_NEAR(f.PERC, 0.005, 1e-9);
    EXPECT_NEAR(s.UZS, 0.5 + uzi - 0.005, 1e-7);
    // At the threshold: upper and lower zone at the same ratio before the inflow percolate
    // nothing, however much the inflow then fills the upper zone.
    PerviousStorages even{0, 0, 0.25f, 0, 2, 0, 0};
    const auto g = Step(p, 1.0, 1.0, 0.0, even);
    EXPECT_GT(g.UZI, 0.07);
    EXPECT_DOUBLE_EQ(g.PERC, 0.0);
}

TEST(PerrunnerProcess, LowerZoneShareFollowsItsRatioInStepsOfTwoHundredths)
{
    // The share LZFRAC(LZS/LZSN) of infiltration plus percolation is computed on the first step,
    // kept while the ratio stays within 0.02 of where it was computed, and recomputed beyond.
    auto p = Parameters(4, 0.8f, 400, 0.1f, 0, 0.99f, 0, 2, 2, 0, 0, 0, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f);
    auto share = [](double r) {  // LZFRAC below LZSN, by its formula
        const double index = 2.5 - 1.5 * r;
        return 1.0 - r * std::pow(1.0 / (1.0 + index), index);
    };
    PerviousCarry carry;
    const auto step = MakeStepCoefficients(p, 1.0);
    auto kept = [&](float lzs) {
        PerviousStorages s{0, 0, 0, 0, lzs, 0, 0};
        PerviousFluxes f;
        EXPECT_TRUE(PwaterStep(p, step, 0.1, 0.0, s, carry, f));
        EXPECT_GT(f.INFIL, 0.0);
        return f.LZI / (f.INFIL + f.PERC);
    };
    EXPECT_NEAR(kept(2.0f), share(0.5), 1e-7);              // first step: computed at 0.5
    EXPECT_NEAR(kept(2.06f), share(0.5), 1e-7);             // 0.515: kept
    EXPECT_NEAR(kept(1.94f), share(0.5), 1e-7);             // 0.485: kept
    EXPECT_NEAR(kept(2.1f), share(0.525), 1e-7);            // 0.525: recomputed
    EXPECT_NEAR(kept(2.06f), share(0.525), 1e-7);           // 0.515 is within 0.02 of 0.525
    EXPECT_GT(std::fabs(share(0.525) - share(0.5)), 1e-3);  // the rule is visible in the numbers
}

TEST(PerrunnerProcess, LowerZoneEtOpportunityTakenOnceADay)
{
    // LZETP 0.7: RPARM = 0.25 / 0.3 * (LZS/LZSN) * h / 24, with LZS/LZSN of the first step of
    // the day. Hour steps: at LZS = LZSN, RPARM = 0.034722 per hour; a demand of 0.01 inch gives
    // 0.01 (1 - 0.01 / (2 RPARM)). Later that day the zone is half full, but the day's RPARM
    // holds; on the next day's first step it is taken at the half-full zone.
    auto p = LandTypes()[0].Parameters;  // LZSN 4.5, UZSN 0.5, LZETP 0.7
    const double full = 0.25 / 0.3 / 24, half = full / 2;
    auto et = [](double demand, double rparm) { return demand * (1 - demand / (2 * rparm)); };
    PerviousCarry carry;
    const auto step = MakeStepCoefficients(p, 1.0);
    PerviousFluxes f;
    PerviousStorages s{0, 0, 0, 0, 4.5f, 0, 0};
    ASSERT_TRUE(PwaterStep(p, step, 0, 0.01, s, carry, f));
    EXPECT_NEAR(f.LZET, et(0.01, full), 1e-8);
    for (int hour = 1; hour < 24; ++hour) {
        PerviousStorages later{0, 0, 0, 0, 2.25f, 0, 0};
        ASSERT_TRUE(PwaterStep(p, step, 0, 0.01, later, carry, f));
        EXPECT_NEAR(f.LZET, et(0.01, full), 1e-8) << hour;
    }
    PerviousStorages nextDay{0, 0, 0, 0, 2.25f, 0, 0};
    ASSERT_TRUE(PwaterStep(p, step, 0, 0.01, nextDay, carry, f));
    EXPECT_NEAR(f.LZET, et(0.01, half), 1e-8);
}

TEST(PerrunnerProcess, GroundwaterRulesByHand)
{
    // Groundwater ET lowers the slope index: a dry day's first step (GWVS falls by 3 %), 0.1 inch
    // of demand all on groundwater (AGWETP 0.5, nothing in the zones above): AGWET = 0.05 and
    // GWVS = 0.5 * 0.97 - 0.05.
    auto p = Parameters(4, 0.1f, 400, 0.1f, 1.0f, 0.98f, 0, 2, 2, 0, 0.5f, 0, 0.5f, 0.3f, 1.0f, 0.5f, 0.5f);
    p.LZETP = 0;
    PerviousStorages s{0, 0, 0, 0, 4, 2.0f, 0.5f};
    auto f = Step(p, 24.0, 0, 0.1, s);
    EXPECT_NEAR(f.AGWET, 0.05, 1e-8);
    EXPECT_NEAR(s.GWVS, 0.5 * 0.97 - 0.05, 1e-7);
    // Never below 0.
    PerviousStorages low{0, 0, 0, 0, 4, 2.0f, 0.01f};
    Step(p, 24.0, 0, 0.1, low);
    EXPECT_FLOAT_EQ(low.GWVS, 0.0f);

    // The outflow is at most the storage plus this step's inflow. A steep recession (AGWRC 0.5 a
    // day, KVARY 5 with GWVS above 1: KGW (1 + KVARY GWVS) above 3 over a day) and a wet lower
    // zone (LZS/LZSN 2) that passes most of an inch of infiltration on: the whole store and the
    // inflow leave in the step.
    auto q = Parameters(4, 2.0f, 400, 0.1f, 5.0f, 0.5f, 0, 2, 2, 0, 0, 0, 0.5f, 0.3f, 0, 0.5f, 0);
    PerviousStorages wet{0, 0, 1.0f, 0, 8, 0.3f, 1.0f};
    f = Step(q, 24.0, 1.0, 0, wet);
    ASSERT_GT(f.AGWI, 0.1);
    EXPECT_NEAR(f.AGWO, 0.3 + f.AGWI, 1e-7);
    EXPECT_NEAR(wet.AGWS, 0.0, 1e-7);
}

TEST(PerrunnerProcess, InterflowBelowTwoHundredThousandthsReturnsToTheUpperZone)
{
    // 0.00001 inch of interflow storage and no inflow: none leaves, it goes back to the upper
    // zone. 0.00003 inch recedes as usual.
    auto p = LandTypes()[0].Parameters;  // IRC 0.5
    PerviousStorages s{0, 0, 0.1f, 0.00001f, 4.5f, 0, 0};
    auto f = Step(p, 1.0, 0, 0, s);
    EXPECT_DOUBLE_EQ(f.IFWO, 0.0);
    EXPECT_FLOAT_EQ(s.IFWS, 0.0f);
    EXPECT_NEAR(s.UZS, 0.10001, 1e-8);
    PerviousStorages t{0, 0, 0.1f, 0.00003f, 4.5f, 0, 0};
    f = Step(p, 1.0, 0, 0, t);
    EXPECT_NEAR(f.IFWO, 0.00003 * (1 - std::pow(0.5, 1.0 / 24)), 1e-12);
    EXPECT_FLOAT_EQ(t.UZS, 0.1f);
}

// ---- water balance ------------------------------------------------------------------------

struct BalanceResult {
    double WorstStep = 0;      // largest per-step imbalance (inches)
    double WorstExcess = 0;    // largest per-step imbalance beyond the storages' rounding bound
    double RunError = 0;       // imbalance over the run (inches)
    double RoundingSigma = 0;  // standard deviation of the run error expected from rounding
    double Precipitation = 0;
    double Outflow = 0;
};

// Steps one land type through a record and checks the balance of every step against the
// single-precision storages the engine leaves (as the driver sees them).
BalanceResult RunBalance(const LandType& type, const std::vector<ClimateStep>& climate)
{
    BalanceResult r;
    PerviousStorages s = type.Start;
    PerviousCarry carry;
    const double start = StoredWater(s);
    double sumP = 0, sumOut = 0, variance = 0;
    int lastMinutes = -1;
    StepCoefficients step;
    for (const auto& c : climate) {
        if (c.Minutes != lastMinutes) {
            step = MakeStepCoefficients(type.Parameters, c.Minutes / 60.0f);
            lastMinutes = c.Minutes;
        }
        const double before = StoredWater(s);
        PerviousFluxes f;
        PwaterStep(type.Parameters, step, c.Precipitation, c.Pet, s, carry, f);
        const double after = StoredWater(s);
        const double imbalance = c.Precipitation - Outflows(f) - (after - before);
        r.WorstStep = std::max(r.WorstStep, std::fabs(imbalance));
        // The step is computed in double and its end storages rounded once to single precision:
        // each rounding is at most half a unit in the last place, at most 2^-24 of the storage.
        r.WorstExcess = std::max(r.WorstExcess, std::fabs(imbalance) - std::ldexp(after, -24));
        sumP += c.Precipitation;
        sumOut += Outflows(f);
        // Each storage is rounded to single precision at the end of the step: an error uniform
        // within half a unit in the last place, 2^-24 |S| at most, variance (2^-24 |S|)^2 / 3.
        const double halfUlps = std::ldexp(after, -24);
        variance += halfUlps * halfUlps / 3.0;
    }
    r.RunError = sumP - sumOut - (StoredWater(s) - start);
    r.RoundingSigma = std::sqrt(variance);
    r.Precipitation = sumP;
    r.Outflow = sumOut;
    return r;
}

class PerrunnerBalance : public ::testing::TestWithParam<int> {};

TEST_P(PerrunnerBalance, ClosesAtEveryStepAndOverTwentyYears)
{
    const int minutes = GetParam();
    SyntheticClimate climate(20261227u + static_cast<unsigned>(minutes));
    const auto record = minutes > 0 ? climate.Fixed(20, minutes) : climate.Compressed(20);
    double sumP = 0;
    for (const auto& c : record)
        sumP += c.Precipitation;
    ASSERT_GT(sumP / 20, 25.0);  // a wet enough climate to exercise every process
    for (const auto& type : LandTypes()) {
        const auto r = RunBalance(type, record);
        EXPECT_LT(r.WorstStep, 1e-6) << type.Name;
        EXPECT_LT(r.WorstExcess, 1e-12) << type.Name;
        // Over the run the storages' roundings add up like a random walk: six standard
        // deviations of it, and never more than 1e-4 inch a year.
        EXPECT_LT(std::fabs(r.RunError), 6 * r.RoundingSigma + 1e-9) << type.Name;
        EXPECT_LT(std::fabs(r.RunError), 20 * 1e-4) << type.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(StepLengths, PerrunnerBalance, ::testing::Values(15, 60, 0), [](const auto& info) {
    return info.param == 0 ? std::string("Compressed") : "Fixed" + std::to_string(info.param) + "min";
});

// ---- engineering behaviour ------------------------------------------------------------------

TEST(PerrunnerBehaviour, HigherInfiltGivesLessSurfaceRunoffAndMoreGroundwater)
{
    SyntheticClimate climate(7);
    const auto record = climate.Fixed(5, 60);
    auto run = [&](float infilt, double& surface, double& ground) {
        auto type = LandTypes()[0];
        type.Parameters.INFILT = infilt;
        PerviousStorages s = type.Start;
        PerviousCarry carry;
        const auto step = MakeStepCoefficients(type.Parameters, 1.0);
        surface = ground = 0;
        for (const auto& c : record) {
            PerviousFluxes f;
            PwaterStep(type.Parameters, step, c.Precipitation, c.Pet, s, carry, f);
            surface += f.SURO;
            ground += f.AGWO + f.GWI;
        }
    };
    double previousSurface = 1e30, previousGround = -1;
    for (float infilt : {0.02f, 0.08f, 0.3f, 1.0f}) {
        double surface, ground;
        run(infilt, surface, ground);
        EXPECT_LT(surface, previousSurface) << infilt;
        EXPECT_GT(ground, previousGround) << infilt;
        previousSurface = surface;
        previousGround = ground;
    }
}

TEST(PerrunnerBehaviour, DryRecessionAsOneLongStepOrManyShortOnes)
{
    // Without supply and demand the interflow and groundwater recessions are solved exactly over
    // any step, so a week as one step and as 672 steps of 15 minutes differ only by the storages'
    // single-precision rounding (672 roundings of about 6e-8 relative: below 1e-5 relative).
    auto p = LandTypes()[0].Parameters;
    p.KVARY = 0;  // the slope index falls day by day, which a single long step cannot follow
    const PerviousStorages start{0, 0, 0.2f, 0.3f, 4.5f, 1.5f, 0};  // UZ below LZ: no percolation
    auto run = [&](int minutes, int steps, double& ifwo, double& agwo) {
        PerviousStorages s = start;
        PerviousCarry carry;
        const auto step = MakeStepCoefficients(p, minutes / 60.0);
        ifwo = agwo = 0;
        for (int i = 0; i < steps; ++i) {
            PerviousFluxes f;
            PwaterStep(p, step, 0, 0, s, carry, f);
            ifwo += f.IFWO;
            agwo += f.AGWO;
        }
        return s;
    };
    double ifwoLong, agwoLong, ifwoShort, agwoShort;
    const auto longEnd = run(7 * 1440, 1, ifwoLong, agwoLong);
    const auto shortEnd = run(15, 7 * 96, ifwoShort, agwoShort);
    EXPECT_NEAR(ifwoLong, ifwoShort, 1e-5 * 0.3);
    EXPECT_NEAR(agwoLong, agwoShort, 1e-5 * 1.5);
    EXPECT_NEAR(longEnd.AGWS, 1.5 * std::pow(0.996, 7.0), 1e-6);
    EXPECT_NEAR(shortEnd.AGWS, 1.5 * std::pow(0.996, 7.0), 1e-5 * 1.5);
    EXPECT_FLOAT_EQ(longEnd.LZS, shortEnd.LZS);
}

TEST(PerrunnerBehaviour, DryWeekOfEvapotranspirationAsOneLongStepOrManyShortOnes)
{
    // With demand, the lower zone's ET opportunity RPARM scales with the step length and with
    // LZS/LZSN. One long step sees the ratio at the start of the week; short steps see it fall as
    // the zone dries. So the long step takes more, by at most the relative fall of LZS over the
    // week (ET is at most proportional to the ratio), and never less.
    auto p = LandTypes()[0].Parameters;  // LZETP 0.7, no ET from groundwater or base flow
    const PerviousStorages start{0, 0, 0, 0, 4.5f, 0, 0};
    const double dailyPet = 0.2;
    auto run = [&](int minutes, int steps, double& et) {
        PerviousStorages s = start;
        PerviousCarry carry;
        const auto step = MakeStepCoefficients(p, minutes / 60.0);
        et = 0;
        for (int i = 0; i < steps; ++i) {
            PerviousFluxes f;
            PwaterStep(p, step, 0, dailyPet * minutes / 1440.0, s, carry, f);
            et += f.TAET;
        }
        return s;
    };
    double etLong, etShort;
    run(7 * 1440, 1, etLong);
    const auto shortEnd = run(15, 7 * 96, etShort);
    const double fall = (start.LZS - shortEnd.LZS) / start.LZS;
    EXPECT_GT(fall, 0.01);  // the week dries the zone noticeably
    EXPECT_GE(etLong, etShort);
    EXPECT_LE(etLong - etShort, etShort * fall / (1 - fall));
}

TEST(PerrunnerBehaviour, StepCoefficientsCachedOrRecomputedGiveTheSameNumbers)
{
    // A fixed-step record and the same record passed as compressed steps of equal length (where the
    // engine cannot know the step is unchanged and may recompute) give identical results; and a
    // record whose step length changes gives, at each step, what a fresh engine gives.
    SyntheticClimate climate(11);
    auto record = climate.Fixed(1, 15);
    const auto& type = LandTypes()[1];
    PerviousStorages cached = type.Start, recomputed = type.Start;
    PerviousCarry cachedCarry, recomputedCarry;
    const auto step = MakeStepCoefficients(type.Parameters, 0.25);
    for (const auto& c : record) {
        PerviousFluxes a, b;
        PwaterStep(type.Parameters, step, c.Precipitation, c.Pet, cached, cachedCarry, a);
        recomputedCarry.CoefficientHours = UndefinedCarry;  // as after a step of another length
        PwaterStep(type.Parameters, step, c.Precipitation, c.Pet, recomputed, recomputedCarry, b);
        ASSERT_EQ(a.SURO, b.SURO);
        ASSERT_EQ(a.IFWO, b.IFWO);
        ASSERT_EQ(a.AGWO, b.AGWO);
        ASSERT_EQ(a.GWI, b.GWI);
    }
    EXPECT_EQ(cached.LZS, recomputed.LZS);
    EXPECT_EQ(cached.IFWS, recomputed.IFWS);

    // Alternating 15 and 60 minutes: the interflow coefficients follow the step length.
    PerviousStorages s{0, 0, 0, 0.5f, 4.5f, 1, 0};
    PerviousCarry carry;
    for (int i = 0; i < 8; ++i) {
        const double hours = i % 2 ? 1.0 : 0.25;
        PerviousStorages fresh = s;
        PerviousCarry freshCarry;
        freshCarry.DayMinutes = carry.DayMinutes;
        PerviousFluxes a, b;
        PwaterStep(type.Parameters, MakeStepCoefficients(type.Parameters, hours), 0, 0, s, carry, a);
        PwaterStep(type.Parameters, MakeStepCoefficients(type.Parameters, hours), 0, 0, fresh, freshCarry, b);
        EXPECT_EQ(a.IFWO, b.IFWO) << i;
        EXPECT_EQ(s.IFWS, fresh.IFWS) << i;
    }
}

TEST(PerrunnerBehaviour, RefusesParametersItCannotStep)
{
    auto p = LandTypes()[0].Parameters;
    p.LZSN = 0;
    PerviousStorages s = LandTypes()[0].Start;
    const auto before = s;
    PerviousCarry carry;
    PerviousFluxes f;
    EXPECT_FALSE(PwaterStep(p, MakeStepCoefficients(p, 1.0), 0.5, 0.1, s, carry, f));
    EXPECT_EQ(s.LZS, before.LZS);
    EXPECT_EQ(s.UZS, before.UZS);
}

// ---- the face, bound from LIB/ ------------------------------------------------------------

TEST(PerrunnerFace, StepsTheActiveTypesAsTheCoreDoes)
{
    auto* pwater = rainmere::libbind::Bind<PWATERVTSFunction>("Perrunner", "PWATERVTS");
    constexpr int N = 100;
    std::vector<float> lzShare(N, 0), lzEt(N, 0), cHours(N, -1.0E30f), lzRatio(N, -1.0E30f);
    std::vector<std::int32_t> day(N, 1440);
    // Work areas as an earlier run may have left them: the preset carries make the engine ignore them.
    std::vector<float> w1(N, -7), w2(N, -7), w3(N, -7), w4(N, -7), w5(N, -7);
    std::vector<float> par[18];
    for (auto& v : par)
        v.assign(N, 0);
    std::vector<float> st[7];
    for (auto& v : st)
        v.assign(N, 0);
    std::vector<float> suro(N, -1), ifwo(N, -1), agwo(N, -1), rech(N, -1);
    const float hours = 0.25f;
    // Types 3 and 7 active, taking the first two test land types; type 5 holds data but is idle.
    const int types[] = {3, 7, 5};
    for (int i = 0; i < 3; ++i) {
        const auto& t = LandTypes()[i];
        const int j = types[i] - 1;
        const auto& p = t.Parameters;
        const float values[18] = {
            p.LZSN,   p.INFILT * hours, p.LSUR,   p.SLSUR,
            p.KVARY,  p.AGWRC,          p.DEEPFR, float(1 - std::pow(double(p.AGWRC), hours / 24.0)),
            p.INFEXP, p.INFILD,         p.BASETP, p.AGWETP,
            p.CEPSC,  p.UZSN,           p.NSUR,   p.INTFW,
            p.IRC,    p.LZETP};
        for (int k = 0; k < 18; ++k)
            par[k][j] = values[k];
        const float s[7] = {t.Start.CEPS, t.Start.SURS, t.Start.UZS, t.Start.IFWS,
                            t.Start.LZS,  t.Start.AGWS, t.Start.GWVS};
        for (int k = 0; k < 7; ++k)
            st[k][j] = s[k];
    }
    const std::int16_t count = 2;
    const std::int16_t active[2] = {3, 7};
    std::int16_t result = 9, work = 0;
    float outA[3] = {}, outB[3] = {}, outC[3] = {};
    const std::int32_t one = 1;
    const float precipitation = 0.6f, pet = 0.01f;
    // One call of the face over these arrays: step count, count of active types, their numbers.
    auto callFace = [&](const std::int32_t& steps, const std::int16_t& activeCount, const std::int16_t* activeList) {
        pwater(&steps, &precipitation, &pet, lzShare.data(), lzEt.data(), cHours.data(), lzRatio.data(), day.data(),
               &hours, w1.data(), w2.data(), w3.data(), w4.data(), w5.data(), par[0].data(), par[1].data(),
               par[2].data(), par[3].data(), par[4].data(), par[5].data(), par[6].data(), par[7].data(), par[8].data(),
               par[9].data(), par[10].data(), par[11].data(), par[12].data(), par[13].data(), par[14].data(),
               par[15].data(), par[16].data(), par[17].data(), st[0].data(), st[1].data(), st[2].data(), st[3].data(),
               st[4].data(), st[5].data(), st[6].data(), &activeCount, activeList, &result, &work, outA, outB, outC,
               suro.data(), ifwo.data(), agwo.data(), rech.data());
    };
    callFace(one, count, active);
    EXPECT_EQ(result, 0);
    for (int i = 0; i < 2; ++i) {
        const auto& t = LandTypes()[i];
        const int j = types[i] - 1;
        PerviousStorages s = t.Start;
        PerviousCarry carry;
        PerviousFluxes f;
        StepCoefficients step{hours, par[1][j], par[7][j]};
        ASSERT_TRUE(PwaterStep(t.Parameters, step, precipitation, pet, s, carry, f));
        EXPECT_EQ(suro[j], float(f.SURO)) << t.Name;
        EXPECT_EQ(ifwo[j], float(f.IFWO)) << t.Name;
        EXPECT_EQ(agwo[j], float(f.AGWO)) << t.Name;
        EXPECT_EQ(rech[j], float(f.GWI)) << t.Name;
        EXPECT_EQ(w4[j], float(f.TAET)) << t.Name;
        EXPECT_EQ(w5[j], float(f.IGWI)) << t.Name;
        EXPECT_EQ(w1[j], carry.IfwK1) << t.Name;
        EXPECT_EQ(lzShare[j], carry.LzFraction) << t.Name;
        EXPECT_EQ(lzEt[j], carry.LzEtRate) << t.Name;
        EXPECT_EQ(st[4][j], s.LZS) << t.Name;
        EXPECT_EQ(st[2][j], s.UZS) << t.Name;
        EXPECT_EQ(cHours[j], hours) << t.Name;
        EXPECT_EQ(day[j], 15) << t.Name;
    }
    EXPECT_GT(suro[2] + ifwo[2] + rech[2], 0.0f);  // the storm reached the till types
    // The idle type is untouched.
    EXPECT_EQ(suro[4], -1);
    EXPECT_EQ(st[4][4], LandTypes()[2].Start.LZS);
    EXPECT_EQ(day[4], 1440);

    // A refused call (two steps asked for) and a type number out of range are reported in
    // argument 42 and change nothing.
    const auto lzsBefore = st[4][2];
    const std::int32_t two = 2;
    callFace(two, count, active);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(st[4][2], lzsBefore);
    const std::int16_t outOfRange[1] = {101};
    const std::int16_t single = 1;
    callFace(one, single, outOfRange);
    EXPECT_EQ(result, 1);
}

// The face steps its types in two parts, all types' processes 1 to 6 before their
// evapotranspiration; over a long wet record every storage, carry and output must still be
// what the core step gives type by type, in list order: a type listed twice is stepped twice,
// one listed out of range or with parameters it cannot step is reported and left alone.
TEST(PerrunnerFace, ARecordThroughTheFaceIsTheCoreStepTypeByTypeBitForBit)
{
    auto* pwater = rainmere::libbind::Bind<PWATERVTSFunction>("Perrunner", "PWATERVTS");
    constexpr int N = 100;
    // The five test types at scattered numbers, and a sixth that cannot be stepped (UZSN 0).
    const int numbers[] = {9, 2, 40, 77, 100, 13};
    struct Case {
        const char* Name;
        std::vector<std::int16_t> List;
    };
    const Case cases[] = {
        {"in order", {2, 9, 13, 40, 77, 100}},
        {"reversed, one twice in a row", {100, 77, 77, 40, 13, 9, 2}},
        {"one twice apart, one out of range", {40, 9, 0, 2, 40, 100, 101, 77}},
        {"one type per call", {77}},
    };
    SyntheticClimate climate(4242);
    auto record = climate.Fixed(3, 15);
    for (auto& c : record)
        c.Precipitation *= 3.0f;  // wet enough that surface, interflow and percolation all run
    for (const Case& k : cases) {
        std::vector<float> lzShare(N, 0), lzEt(N, 0), cHours(N, -1.0E30f), lzRatio(N, -1.0E30f);
        std::vector<std::int32_t> day(N, 1440);
        std::vector<float> w[5], par[18], st[7], out[4];
        for (auto& v : w)
            v.assign(N, -7);
        for (auto& v : par)
            v.assign(N, 0);
        for (auto& v : st)
            v.assign(N, 0);
        for (auto& v : out)
            v.assign(N, -1);
        // The core's own state of every type number in use.
        std::vector<PerviousParameters> p(N);
        std::vector<PerviousStorages> s(N);
        std::vector<PerviousCarry> carry(N);
        std::vector<StepCoefficients> step(N);
        const float hours = 0.25f;
        for (int i = 0; i < 6; ++i) {
            const int j = numbers[i] - 1;
            const auto& t = LandTypes()[static_cast<std::size_t>(i % 5)];
            p[j] = t.Parameters;
            if (i == 5)
                p[j].UZSN = 0;
            s[j] = t.Start;
            step[j] = StepCoefficients{hours, static_cast<float>(p[j].INFILT * hours),
                                       static_cast<float>(1 - std::pow(double(p[j].AGWRC), hours / 24.0))};
            const float values[18] = {p[j].LZSN,   static_cast<float>(step[j].InfiltStep),
                                      p[j].LSUR,   p[j].SLSUR,
                                      p[j].KVARY,  p[j].AGWRC,
                                      p[j].DEEPFR, static_cast<float>(step[j].KGW),
                                      p[j].INFEXP, p[j].INFILD,
                                      p[j].BASETP, p[j].AGWETP,
                                      p[j].CEPSC,  p[j].UZSN,
                                      p[j].NSUR,   p[j].INTFW,
                                      p[j].IRC,    p[j].LZETP};
            for (int v = 0; v < 18; ++v)
                par[v][j] = values[v];
            const float start[7] = {s[j].CEPS, s[j].SURS, s[j].UZS, s[j].IFWS, s[j].LZS, s[j].AGWS, s[j].GWVS};
            for (int v = 0; v < 7; ++v)
                st[v][j] = start[v];
        }
        const bool oneByOne = k.List.size() == 1;
        const std::vector<std::int16_t> list = oneByOne ? std::vector<std::int16_t>{2, 9, 13, 40, 77, 100} : k.List;
        const std::int32_t one = 1;
        std::int16_t result = 0, work = 0;
        float outA[3] = {}, outB[3] = {}, outC[3] = {};
        std::vector<float> coreOut[4];
        for (auto& v : coreOut)
            v.assign(N, -1);
        int mismatches = 0;
        double runoff = 0;
        for (std::size_t n = 0; n < record.size() && mismatches == 0; ++n) {
            const auto& c = record[n];
            auto call = [&](std::int16_t count, const std::int16_t* active) {
                pwater(&one, &c.Precipitation, &c.Pet, lzShare.data(), lzEt.data(), cHours.data(), lzRatio.data(),
                       day.data(), &hours, w[0].data(), w[1].data(), w[2].data(), w[3].data(), w[4].data(),
                       par[0].data(), par[1].data(), par[2].data(), par[3].data(), par[4].data(), par[5].data(),
                       par[6].data(), par[7].data(), par[8].data(), par[9].data(), par[10].data(), par[11].data(),
                       par[12].data(), par[13].data(), par[14].data(), par[15].data(), par[16].data(), par[17].data(),
                       st[0].data(), st[1].data(), st[2].data(), st[3].data(), st[4].data(), st[5].data(), st[6].data(),
                       &count, active, &result, &work, outA, outB, outC, out[0].data(), out[1].data(), out[2].data(),
                       out[3].data());
            };
            result = 9;
            if (oneByOne) {
                for (const std::int16_t& type : list)
                    call(1, &type);
            } else {
                call(static_cast<std::int16_t>(list.size()), list.data());
            }
            bool refused = false;
            for (const std::int16_t type : list) {
                if (type < 1 || type > N) {
                    refused = true;
                    continue;
                }
                const int j = type - 1;
                PerviousFluxes f;
                if (!PwaterStep(p[j], step[j], c.Precipitation, c.Pet, s[j], carry[j], f)) {
                    refused = true;
                    coreOut[0][j] = coreOut[1][j] = coreOut[2][j] = coreOut[3][j] = 0;
                    continue;
                }
                coreOut[0][j] = static_cast<float>(f.SURO);
                runoff += f.SURO + f.IFWO;
                coreOut[1][j] = static_cast<float>(f.IFWO);
                coreOut[2][j] = static_cast<float>(f.AGWO);
                coreOut[3][j] = static_cast<float>(f.GWI);
            }
            if (!oneByOne)
                mismatches += result != (refused ? 1 : 0);
            for (int i = 0; i < 6; ++i) {
                const int j = numbers[i] - 1;
                const float core[] = {s[j].CEPS,         s[j].SURS,      s[j].UZS,      s[j].IFWS,
                                      s[j].LZS,          s[j].AGWS,      s[j].GWVS,     carry[j].LzFraction,
                                      carry[j].LzEtRate, coreOut[0][j],  coreOut[1][j], coreOut[2][j],
                                      coreOut[3][j],     carry[j].IfwK1, carry[j].IfwK2};
                const float face[] = {st[0][j],
                                      st[1][j],
                                      st[2][j],
                                      st[3][j],
                                      st[4][j],
                                      st[5][j],
                                      st[6][j],
                                      lzShare[j],
                                      lzEt[j],
                                      out[0][j],
                                      out[1][j],
                                      out[2][j],
                                      out[3][j],
                                      i == 5 ? core[13] : w[0][j],
                                      i == 5 ? core[14] : w[1][j]};
                mismatches += std::memcmp(core, face, sizeof core) != 0;
                mismatches += day[j] != carry[j].DayMinutes;
            }
            EXPECT_EQ(mismatches, 0) << k.Name << ", step " << n;
        }
        EXPECT_GT(runoff, 10.0) << k.Name;  // the record ran the wet processes, not only the dry ones
    }
}

}  // namespace
