#pragma once
// The export files of the scenario window are written beside their names as "<name>.part"
// and renamed onto them once every one is complete, so that a failure part-way leaves no
// partial file behind and an earlier file of the same name as it was.

#include <filesystem>
#include <string>
#include <vector>

namespace rainmere::graphs {

class PartialFiles {
public:
    explicit PartialFiles(std::vector<std::filesystem::path> targets);
    // Removes the partial files that were not committed.
    ~PartialFiles();
    PartialFiles(const PartialFiles&) = delete;
    PartialFiles& operator=(const PartialFiles&) = delete;

    // The file written in place of `target`.
    static std::filesystem::path PartialOf(const std::filesystem::path& target);

    // Renames every partial file onto its target. On a failure the partial files left are
    // removed and the message is returned ("The file <target> cannot be written."); empty
    // when every file is in place.
    std::string Commit();

private:
    void RemoveAll() const;

    std::vector<std::filesystem::path> targets_;
    bool committed_ = false;
};

}  // namespace rainmere::graphs
