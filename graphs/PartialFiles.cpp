#include "graphs/PartialFiles.h"

#include <system_error>

namespace rainmere::graphs {

namespace fs = std::filesystem;

PartialFiles::PartialFiles(std::vector<fs::path> targets) : targets_(std::move(targets)) {}

PartialFiles::~PartialFiles()
{
    if (!committed_)
        RemoveAll();
}

fs::path PartialFiles::PartialOf(const fs::path& target)
{
    fs::path p = target;
    p += ".part";
    return p;
}

std::string PartialFiles::Commit()
{
    committed_ = true;
    for (const fs::path& t : targets_) {
        std::error_code e;
        fs::rename(PartialOf(t), t, e);
        if (e) {
            RemoveAll();
            return "The file " + t.string() + " cannot be written.";
        }
    }
    return {};
}

void PartialFiles::RemoveAll() const
{
    for (const fs::path& t : targets_) {
        std::error_code ignored;
        fs::remove(PartialOf(t), ignored);
    }
}

}  // namespace rainmere::graphs
