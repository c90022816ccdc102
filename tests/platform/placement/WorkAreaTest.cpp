// Fitting a window's frame into a work area, worked out by hand on a 1280 x 800 screen
// whose panel takes the top 32 rows (work area 0,32 1280 x 768).
#include "platform/placement/WorkArea.h"

#include <gtest/gtest.h>

using rainmere::placement::FitIntoWorkArea;
using rainmere::placement::InsideWorkArea;
using rainmere::placement::ScreenBox;
using rainmere::placement::WorkAreaOf;

namespace {

constexpr ScreenBox Work{0, 32, 1280, 768};

struct FitCase {
    const char* name;
    ScreenBox frame;
    ScreenBox fitted;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, FrameEndsWhollyInsideAndMovesNoFurtherThanNeeded)
{
    const FitCase& c = GetParam();
    const ScreenBox got = FitIntoWorkArea(c.frame, Work);
    EXPECT_EQ(got.left, c.fitted.left);
    EXPECT_EQ(got.top, c.fitted.top);
    EXPECT_EQ(got.width, c.fitted.width);
    EXPECT_EQ(got.height, c.fitted.height);
    EXPECT_TRUE(InsideWorkArea(got, Work));
}

INSTANTIATE_TEST_SUITE_P(Cases, FitTest,
                         ::testing::Values(
                             // Already inside: unchanged.
                             FitCase{"Inside", {66, 98, 656, 509}, {66, 98, 656, 509}},
                             // At the screen's corner, title bar under the panel: down to the work area's top.
                             FitCase{"UnderThePanel", {0, 0, 656, 509}, {0, 32, 656, 509}},
                             // Title bar above the screen: the same.
                             FitCase{"AboveTheScreen", {-20, -30, 400, 300}, {0, 32, 400, 300}},
                             // Past the right and bottom edges: 1000 + 400 = 1400 > 1280, 700 + 300 > 800.
                             FitCase{"PastRightAndBottom", {1000, 700, 400, 300}, {880, 500, 400, 300}},
                             // Taller than the work area (853 x 836, the old main window): 768 high, at the top.
                             FitCase{"TallerThanTheArea", {66, 66, 853, 836}, {66, 32, 853, 768}},
                             // Wider and taller: the whole work area.
                             FitCase{"LargerThanTheArea", {-5, 10, 1500, 900}, {0, 32, 1280, 768}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkArea, InsideNeedsEveryEdgeInside)
{
    EXPECT_TRUE(InsideWorkArea({0, 32, 1280, 768}, Work));     // exactly the area
    EXPECT_FALSE(InsideWorkArea({0, 31, 100, 100}, Work));     // one row under the panel
    EXPECT_FALSE(InsideWorkArea({1181, 40, 100, 100}, Work));  // one column past the right edge
    EXPECT_FALSE(InsideWorkArea({0, 701, 100, 100}, Work));    // one row past the bottom
}

TEST(WorkArea, TheScreenOfAWindowIsTheOneHoldingItsCorner)
{
    // Two screens side by side, the second 1920 wide to the right of the first.
    const ScreenBox areas[] = {{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};
    EXPECT_EQ(WorkAreaOf({100, 100, 400, 300}, areas, 2), 0);
    EXPECT_EQ(WorkAreaOf({1300, 100, 400, 300}, areas, 2), 1);
    // Corner above both screens: the screen that shares most of it (1200..1600 lies
    // 80 columns on the first, 320 on the second).
    EXPECT_EQ(WorkAreaOf({1200, -50, 400, 300}, areas, 2), 1);
    // Off every screen: the first.
    EXPECT_EQ(WorkAreaOf({-3000, -3000, 10, 10}, areas, 2), 0);
    EXPECT_EQ(WorkAreaOf({0, 0, 10, 10}, areas, 0), -1);
}

}  // namespace
