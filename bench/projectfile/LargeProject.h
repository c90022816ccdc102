// The large project both project-file benchmarks work on: 30 links with seasons (15 per
// scenario, each with season records) and their statistics, about 300,000 rows.
#pragma once

#include "tests/projectfile/fixture/ProjectFixture.h"

#include "platform/db/Database.h"
#include "platform/prompt/Prompter.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace rainmere::projectfile::bench {

inline void BuildLargeProject(Project& project)
{
    fixture::FixtureSize size;
    size.LinksPerScenario = 15;
    size.SubbasinsPre = 4;
    size.SubbasinsPost = 6;
    size.LinkSeasonRecordsEvery = 1;
    size.AnnualMaxima = 50;
    size.Peaks = 200;
    fixture::BuildFixtureProject(project, size);
}

// A benchmark asks nothing: any question stops it.
class SilentPrompter : public prompt::Prompter {
public:
    prompt::Answer Ask(const prompt::Message& m) override { throw std::runtime_error(m.title + ": " + m.text); }
};

// The rows of every table of the file.
inline std::int64_t RowsInFile(const std::filesystem::path& file)
{
    db::Database database = db::Database::Open(file, db::Mode::ReadOnly);
    std::int64_t rows = 0;
    for (const auto& name : database.TableNames())
        rows += database.RowCount(name);
    return rows;
}

}  // namespace rainmere::projectfile::bench
