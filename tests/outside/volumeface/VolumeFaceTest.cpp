// The exported faces of Soakvol and CompstripVolume, bound by name as their callers bind
// them: the totals of a small link file, and the statuses of what they refuse (outputs
// then untouched).
#include "outside/compstripvolume/CompstripVolume.h"
#include "outside/compstripvolume/CompstripVolumeFace.h"
#include "outside/soakvol/Soakvol.h"
#include "outside/soakvol/SoakvolFace.h"

#include "SeriesFile.h"
#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace rainmere {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t Block = 4, Series = 7, Steps = 6;
// Acre-ft of 1 cfs over an hour's step: 3,600 cu ft / 43,560.
constexpr double AcreFeetPerCfsHour = 3600.0 / 43560.0;

// A link file of six hourly steps in two records of four: each series constant, with the
// values of `flows` (series 1 to 7); written in the test's own folder, which it works in.
class VolumeFaceTest : public ::testing::Test {
protected:
    VolumeFaceTest()
    {
        fs::current_path(::testing::TempDir());
        statcal::SeriesFile file;
        EXPECT_TRUE(file.Open("link.da", statcal::FileMode::Create, Series, Block));
        const std::array<float, Series> flows{1.0f, 1.5f, 0.25f, 2.0f, 0.2f, 0.5f, 0.0f};
        std::vector<float> record(static_cast<std::size_t>(Series * Block));
        for (std::int32_t s = 1; s <= Series; ++s)
            for (std::int32_t p = 1; p <= Block; ++p)
                record[statcal::RecordIndex(s, p, Block)] = flows[static_cast<std::size_t>(s - 1)];
        EXPECT_TRUE(file.WriteRecord(1, record));
        EXPECT_TRUE(file.WriteRecord(2, record));
    }
    ~VolumeFaceTest() override { fs::current_path(before_); }

    const fs::path before_ = fs::current_path();
    std::array<char, statcal::FileNameFieldLength> name = statcal::FileNameField("link.da");
    std::int32_t first = 1, count = Steps, seriesCount = Series, minutes = 60, blockLength = Block;
    std::vector<float> buffer = std::vector<float>(static_cast<std::size_t>(Series * Block));
    std::array<float, 8> out = Untouched();
    std::int32_t status = -1;

    static std::array<float, 8> Untouched()
    {
        std::array<float, 8> a;
        a.fill(-99.0f);
        return a;
    }

    void Soakvol(float* work)
    {
        static auto* face = libbind::Bind<soakvol::SoakvolFunction>("Soakvol", "Soakvol");
        const std::int32_t in = 1, ppt = 4, infilt = 6, filtered = 5, out1 = 2, out2 = 3;
        out = Untouched();
        face(name.data(), &first, &count, &seriesCount, &in, &ppt, &infilt, &filtered, &out1, &out2, &minutes, &out[0],
             &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], work, &blockLength, &status);
    }
    void CompstripVolume(float* work)
    {
        static auto* face =
            libbind::Bind<compstripvolume::CompstripVolumeFunction>("CompstripVolume", "CompstripVolume");
        const std::int32_t ppt = 4, outflow = 2, infilt = 6;
        const float maxFiltered = 1.0f;
        out = Untouched();
        face(name.data(), &first, &count, &seriesCount, &ppt, &outflow, &infilt, &minutes, &maxFiltered, &out[0],
             &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], work, &blockLength, &status);
    }
};

TEST_F(VolumeFaceTest, BothFacesTotalTheStepsOfTheirWindow)
{
    const double f = Steps * AcreFeetPerCfsHour;
    Soakvol(buffer.data());
    ASSERT_EQ(status, soakvol::SoakvolOk);
    EXPECT_NEAR(out[0], 1.0 * f, 1e-6);          // inflow
    EXPECT_NEAR(out[1], 2.0 * f, 1e-6);          // inflow with precipitation
    EXPECT_NEAR(out[2], 0.5 * f, 1e-6);          // infiltrated
    EXPECT_NEAR(out[3], 0.2 * f, 1e-6);          // filtered
    EXPECT_NEAR(out[4], (1.5 - 0.2) * f, 1e-6);  // first outflow less the filtered share
    EXPECT_NEAR(out[5], 0.25 * f, 1e-6);
    EXPECT_NEAR(out[6], 0.25, 1e-6);
    EXPECT_NEAR(out[7], 0.1, 1e-6);

    // The strip passes 1.0 of the 1.5 cfs outflow; the rest overflows.
    CompstripVolume(buffer.data());
    ASSERT_EQ(status, compstripvolume::CompstripVolumeOk);
    EXPECT_NEAR(out[0], 0.5 * f, 1e-6);
    EXPECT_NEAR(out[1], 1.0 * f, 1e-6);
    EXPECT_NEAR(out[2], 0.5 * f, 1e-6);
    EXPECT_NEAR(out[3], 2.0 * f, 1e-6);
    EXPECT_NEAR(out[4], 0.25, 1e-6);
    EXPECT_NEAR(out[5], 0.5, 1e-6);
    EXPECT_NEAR(out[6], 0.25, 1e-6);
    EXPECT_EQ(out[7], -99.0f);
}

TEST_F(VolumeFaceTest, WhatTheFacesRefuseLeavesTheOutputsAlone)
{
    struct Case {
        const char* what;
        std::int32_t seriesCount, blockLength, steps;
        bool work;
        const char* file;
        std::int32_t soakvol, compstrip;
    };
    const Case cases[] = {
        {"no work buffer", Series, Block, Steps, false, "link.da", soakvol::SoakvolBadArguments,
         compstripvolume::CompstripVolumeBadArguments},
        {"no series", 0, Block, Steps, true, "link.da", soakvol::SoakvolBadArguments,
         compstripvolume::CompstripVolumeBadArguments},
        {"no block length", Series, 0, Steps, true, "link.da", soakvol::SoakvolBadArguments,
         compstripvolume::CompstripVolumeBadArguments},
        {"no such file", Series, Block, Steps, true, "missing.da", soakvol::SoakvolOpenFailed,
         compstripvolume::CompstripVolumeOpenFailed},
        {"a window beyond the file", Series, Block, 3 * Block, true, "link.da", soakvol::SoakvolReadFailed,
         compstripvolume::CompstripVolumeReadFailed},
    };
    for (const Case& c : cases) {
        seriesCount = c.seriesCount;
        blockLength = c.blockLength;
        name = statcal::FileNameField(c.file);
        count = c.steps;
        float* work = c.work ? buffer.data() : nullptr;
        Soakvol(work);
        EXPECT_EQ(status, c.soakvol) << c.what;
        EXPECT_EQ(out, Untouched()) << c.what;
        CompstripVolume(work);
        EXPECT_EQ(status, c.compstrip) << c.what;
        EXPECT_EQ(out, Untouched()) << c.what;
    }
}

}  // namespace
}  // namespace rainmere
