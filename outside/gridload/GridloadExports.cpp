// The exported face of Gridload (all by reference):
//   Gridload(option, latitude, longitude, value, code)
// The grid is read from Gridload.grd beside this library (not from the current folder).
#include "Gridload.h"
#include "GridloadFace.h"
#include "VolumeFace.h"

#include <dlfcn.h>

#include <exception>
#include <filesystem>
#include <type_traits>

namespace {

std::filesystem::path OwnFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void
Gridload(const std::int32_t* option, const float* lat, const float* longitude, float* value, std::int32_t* code)
{
    using namespace rainmere::gridload;
    if (code == nullptr)
        return;
    if (!rainmere::volumeface::AllGiven(option, lat, longitude, value)) {
        *code = GridInvalidOption;
        return;
    }
    try {
        if (*option != OptionMeanAnnual && *option != Option25yr24hr) {
            *code = GridInvalidOption;
            return;
        }
        // Read at every call: the library keeps nothing between calls.
        const PrecipGrid grid = ReadGridFile(OwnFolder() / GridFileName);
        const Lookup l = LookupPrecip(grid, *option, *lat, *longitude);
        if (l.code == GridOk)
            *value = l.value;
        *code = l.code;
    } catch (const std::exception&) {
        *code = GridFileError;
    }
}

static_assert(std::is_same_v<decltype(Gridload), rainmere::gridload::GridloadFunction>);
