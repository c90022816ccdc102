#include "FileIdentity.h"

#include <sys/stat.h>

namespace rainmere::serstore {

FileIdentity FileIdentity::Of(const std::string& path)
{
    FileIdentity id;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        id.Device = static_cast<std::uint64_t>(info.st_dev);
        id.Inode = static_cast<std::uint64_t>(info.st_ino);
        id.Exists = true;
    }
    return id;
}

}  // namespace rainmere::serstore
