// Which file a path names on disk now. The store keeps files open between calls; when the
// program deletes or replaces a work file meanwhile, the open descriptor would keep writing into
// (or reading from) the old, unlinked file. Comparing the identity taken at open with the path's
// identity now tells the holder to open the file again.
#pragma once

#include <cstdint>
#include <string>

namespace rainmere::serstore {

struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool Exists = false;

    // The identity of the file that `path` names now (Exists false when there is none).
    static FileIdentity Of(const std::string& path);

    bool SameFile(const FileIdentity& other) const
    {
        return Exists && other.Exists && Device == other.Device && Inode == other.Inode;
    }
};

}  // namespace rainmere::serstore
