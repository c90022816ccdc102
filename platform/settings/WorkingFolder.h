#pragma once

#include <filesystem>

namespace rainmere::settings {

// The writable folder for this running program's work files (series files, link folders,
// optimiser files). The program folder with LIB/ may be read-only, so nothing is written there.
//
// Resolved once, at the first call: a folder of this program's own, "Process-<pid>", inside
// the per-user work folder $XDG_DATA_HOME/Rainmere/Work (else ~/.local/share/Rainmere/Work),
// so that two copies of the program at once never share a work file. The program holds a
// lock on the file "Process.lock" inside it for its life; each first call (under a lock on
// the file ".lock" of the per-user folder, so that two starts take turns) removes the
// folders whose lock no running program holds, those of programs that have ended. Work-file
// names inside the folder are the same as ever. Tests redirect it before use.
class WorkingFolder {
public:
    // The folder (created if missing); the same path for the life of the program.
    static const std::filesystem::path& Path();
    // Uses `folder` itself from now on (created if missing; no folder of its own below it). For tests.
    static void Redirect(const std::filesystem::path& folder);
};

}  // namespace rainmere::settings
