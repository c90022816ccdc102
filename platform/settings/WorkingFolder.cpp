#include "platform/settings/WorkingFolder.h"

#include "platform/settings/SettingsStore.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace rainmere::settings {

namespace {

std::mutex& Lock()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& Chosen()
{
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path DefaultFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "Rainmere" / "Work";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share" / "Rainmere" / "Work";
    throw SettingsError("Cannot find the user's working folder: neither XDG_DATA_HOME nor HOME is set");
}

void Make(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw SettingsError("Cannot create the working folder " + folder.string() +
                            (error ? ": " + error.message() : ""));
}

// Closes a descriptor when it goes out of scope (-1: none).
struct Descriptor {
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

constexpr std::string_view ProgramFolderPrefix = "Process-";
constexpr const char* ProgramLockName = "Process.lock";
constexpr const char* StartLockName = ".lock";

// `file` opened (made if missing) and locked for this process alone: waiting for the lock,
// or giving up at once when another holds it. The descriptor, -1 when not locked. The lock
// lasts while the descriptor is open; programs the program starts do not inherit it.
int OpenLocked(const std::filesystem::path& file, bool wait)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    while (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0)
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    return fd;
}

// Removes the program folders in `root` whose lock no running program holds: their
// programs have ended (a program makes its folder and locks it while it holds the start
// lock, so an unlocked folder is never one being made). Failures leave a folder for a later start.
void RemoveEndedPrograms(const std::filesystem::path& root)
{
    std::vector<std::filesystem::path> folders;
    std::error_code e;
    for (std::filesystem::directory_iterator it(root, e), end; !e && it != end; it.increment(e)) {
        std::error_code kind;
        if (it->path().filename().string().starts_with(ProgramFolderPrefix) &&
            std::filesystem::is_directory(it->symlink_status(kind)))
            folders.push_back(it->path());
    }
    for (const std::filesystem::path& folder : folders) {
        const Descriptor lock{OpenLocked(folder / ProgramLockName, false)};
        std::error_code removed;
        if (lock.fd >= 0)
            std::filesystem::remove_all(folder, removed);
    }
}

// This program's folder in the per-user folder `root`, made and locked for the life of the
// program; the folders of programs that have ended removed first.
std::filesystem::path ClaimProgramFolder(const std::filesystem::path& root)
{
    Make(root);
    const Descriptor start{OpenLocked(root / StartLockName, true)};
    if (start.fd < 0)
        throw SettingsError("Cannot lock the working folder " + root.string());
    RemoveEndedPrograms(root);
    const std::string name = std::string(ProgramFolderPrefix) + std::to_string(::getpid());
    for (int n = 1; n <= 100; ++n) {
        // A folder of this name still there is held by a running program (of the same number
        // in another process namespace sharing this home) or could not be removed.
        const std::filesystem::path folder = root / (n == 1 ? name : name + "-" + std::to_string(n));
        std::error_code e;
        if (std::filesystem::exists(std::filesystem::symlink_status(folder, e)))
            continue;
        Make(folder);
        // Held until the program ends: the descriptor is never closed.
        if (OpenLocked(folder / ProgramLockName, false) < 0)
            break;
        return folder;
    }
    throw SettingsError("Cannot make a working folder of this program's own in " + root.string());
}

}  // namespace

const std::filesystem::path& WorkingFolder::Path()
{
    std::lock_guard lock(Lock());
    std::optional<std::filesystem::path>& chosen = Chosen();
    if (!chosen)
        chosen = ClaimProgramFolder(DefaultFolder());
    return *chosen;
}

void WorkingFolder::Redirect(const std::filesystem::path& folder)
{
    std::lock_guard lock(Lock());
    Make(folder);
    Chosen() = std::filesystem::absolute(folder);
}

}  // namespace rainmere::settings
