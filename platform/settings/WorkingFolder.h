#pragma once

#include <filesystem>

namespace rainmere::settings {

// The per-user writable folder for work files (series files, link folders, optimiser
// files). The program folder with LIB/ may be read-only, so nothing is written there.
//
// Resolved once, at the first call: $XDG_DATA_HOME/Rainmere/Work, else
// ~/.local/share/Rainmere/Work; created if missing. Tests redirect it before use.
class WorkingFolder {
public:
    // The folder (created if missing); the same path for the life of the program.
    static const std::filesystem::path& Path();
    // Uses `folder` from now on (created if missing). For tests.
    static void Redirect(const std::filesystem::path& folder);
};

}  // namespace rainmere::settings
