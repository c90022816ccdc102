// What the volume libraries (Soakvol, CompstripVolume) share of their exported faces:
// every argument must be given (Perrunner and Gridload check theirs the same way), and
// the link file that their first arguments name is opened for reading before its volumes
// are totalled.
#pragma once

#include "SeriesFile.h"

#include <cstdint>

namespace rainmere::volumeface {

// Whether no argument is a null pointer.
template <class... Arguments>
bool AllGiven(const Arguments*... arguments)
{
    return ((arguments != nullptr) && ...);
}

// A face's status codes of its three failures.
struct FailureStatuses {
    std::int32_t badArguments = 0;
    std::int32_t openFailed = 0;
    std::int32_t readFailed = 0;
};

// Opens the link file of the name field (its series count and block length at least 1)
// and puts into *status what `total(file)` returns; a count below 1, a file that cannot be
// opened and anything thrown on the way get their failure status.
template <class Total>
void TotalFromLinkFile(const char* fileName, std::int32_t seriesCount, std::int32_t blockLength,
                       const FailureStatuses& failures, std::int32_t* status, Total&& total)
{
    try {
        if (seriesCount < 1 || blockLength < 1) {
            *status = failures.badArguments;
            return;
        }
        statcal::SeriesFile file;
        if (!file.Open(statcal::FilePathFromField(fileName), statcal::FileMode::Read, seriesCount, blockLength)) {
            *status = failures.openFailed;
            return;
        }
        *status = total(file);
    } catch (...) {
        *status = failures.readFailed;
    }
}

}  // namespace rainmere::volumeface
