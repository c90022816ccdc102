#include "shell/ProgramVersion.h"

namespace rainmere::shell {

float ComputeProgramVersion(int major, int minor, int revision)
{
    const double v =
        static_cast<double>(major) + static_cast<double>(minor) / 10.0 + static_cast<double>(revision) / 100.0;
    return static_cast<float>(v);
}

std::string VersionDigits(int major, int minor, int revision)
{
    return std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
}

}  // namespace rainmere::shell
