#include "editors/CompstripEditor.h"
#include "editors/PermapaveEditor.h"

#include <gtest/gtest.h>

#include <limits>

namespace rainmere::editors {
namespace {

TEST(CompstripRules, Messages)
{
    struct Case {
        int box;
        float value;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {1, 0.0f, "Depth Must be Greater Than 0."},
        {6, 0.0f, "Value Must be Greater Than 0."},
        {9, -1.0f, "Value Must be Greater Than 0."},
        {2, 0.0f, nullptr},
        {2, 100.0f, nullptr},
        {2, -0.5f, "Porosity must be Greater Than or Equal to Zero and \r\nLess Than or Equal to 100"},
        {2, 100.5f, "Porosity must be Greater Than or Equal to Zero and \r\nLess Than or Equal to 100"},
        {7, 0.2f, nullptr},
        {7, 1000.0f, nullptr},
        {7, 0.1f, "Compstrip Slope Must be between 0.2 and 1000"},
        {7, 1500.0f, "Compstrip Slope Must be between 0.2 and 1000"},
        // The spreader width and the gravel conductivity have no rule, negatives included.
        {8, 0.0f, nullptr},
        {8, -2.0f, nullptr},
        {10, -2.0f, nullptr},
        {10, -1e6f, nullptr},
    };
    for (const auto& c : cases) {
        auto message = CompstripRule(c.box, c.value);
        if (c.message)
            EXPECT_EQ(message, c.message) << c.box << " " << c.value;
        else
            EXPECT_EQ(message, std::nullopt) << c.box << " " << c.value;
    }
    EXPECT_STREQ(CompstripFormat(4), "0.");
    EXPECT_STREQ(CompstripFormat(9), "0.0");
    EXPECT_STREQ(CompstripFormat(10), "0.00");
}

TEST(CompstripWorkingCopy, BoxOrderUnitsAndUnchangedRecord)
{
    Compstrip record;
    record.LinkName = "Strip A";
    auto w = LoadCompstrip(record, 1);
    // Defaults in box order: gravel conductivity (box 10) travels as the 8th argument.
    EXPECT_FLOAT_EQ(w.boxes[3], 2.0f);
    EXPECT_FLOAT_EQ(w.boxes[8], 2.0f);
    EXPECT_FLOAT_EQ(w.boxes[9], 30.0f);
    EXPECT_FLOAT_EQ(w.boxes[10], 4.0f);
    EXPECT_EQ(w.name, "Strip A" + std::string(53, ' '));
    EXPECT_EQ(FirstBrokenCompstripRule(w), std::nullopt);
    SaveCompstrip(w, record, 1);
    float v[10];
    int16_t ppt = 0;
    record.GetDeviceParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], ppt);
    const float defaults[10] = {1.0f, 10.0f, 1.0f, 100.0f, 30.0f, 0.1f, 4.0f, 2.0f, 2.0f, 30.0f};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(v[i], defaults[i]) << i;
    EXPECT_EQ(ppt, 1);
    EXPECT_EQ(record.LinkName.size(), 60u);

    w.boxes[1] = 0.0f;  // refused when left, still in the working copy
    auto broken = FirstBrokenCompstripRule(w);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->first, 1);
}

TEST(PermapaveRules, MessagesAndCellCount)
{
    EXPECT_EQ(PermapaveRule(1, 0.0f), "Pavement Length Must be Greater than 0");
    EXPECT_EQ(PermapaveRule(3, 0.0f), std::nullopt);
    EXPECT_EQ(PermapaveRule(10, -1.0f), "Trench Slope must not be Negative");
    EXPECT_EQ(PermapaveRule(11, -1.0f), "Native Soil Infiltration Rate Must not be Negative");
    EXPECT_EQ(PermapaveRule(9, 0.0f), "Gravel Porosity Must be Greater Than 0");
    // 0.4 cells would be stored as none.
    EXPECT_EQ(PermapaveRule(5, 0.4f), "Number of Cells must be greater than 0");
    EXPECT_EQ(PermapaveRule(5, 0.5f), "Number of Cells must be greater than 0");
    EXPECT_EQ(PermapaveRule(5, 0.6f), std::nullopt);
    // The largest count the record's 32-bit field keeps, and one beyond it.
    EXPECT_EQ(PermapaveRule(5, 2147483520.0f), std::nullopt);
    EXPECT_EQ(PermapaveRule(5, 2147483648.0f), "Number of Cells must be less than 2147483648");
    EXPECT_EQ(PermapaveRule(5, std::numeric_limits<float>::max()), "Number of Cells must be less than 2147483648");
    EXPECT_STREQ(PermapaveFormat(5), "0");
    EXPECT_STREQ(PermapaveFormat(11), "0.000");
}

TEST(PermapaveWorkingCopy, CheckDamsCellsAndName)
{
    Permapave record;
    Permapave before = record;
    auto w = LoadPermapave(record);
    EXPECT_TRUE(w.checkDams);
    EXPECT_FLOAT_EQ(w.boxes[5], 2.0f);
    SavePermapave(w, record);
    auto same = LoadPermapave(record);
    EXPECT_EQ(same.boxes, LoadPermapave(before).boxes);

    w.boxes[5] = 4.0f;
    SwitchCheckDams(w, false);
    EXPECT_FLOAT_EQ(w.boxes[5], 4.0f);  // kept while the box shows 1
    SwitchCheckDams(w, true);
    EXPECT_FLOAT_EQ(w.boxes[5], 2.0f);  // the loaded number again

    for (auto [typed, stored] : {std::pair{2.5f, 2}, std::pair{3.5f, 4}}) {
        w.boxes[5] = typed;
        w.name = "  Lot C  ";
        SwitchCheckDams(w, false);
        SavePermapave(w, record);
        auto back = LoadPermapave(record);
        EXPECT_FLOAT_EQ(back.boxes[5], static_cast<float>(stored));
        EXPECT_FALSE(back.checkDams);
        EXPECT_EQ(record.LinkName, "Lot C");
    }
}

}  // namespace
}  // namespace rainmere::editors
