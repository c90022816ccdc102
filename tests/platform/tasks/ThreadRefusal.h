#pragma once
// Runs `body` in a child process in which the system refuses new threads: its address space is
// limited to what it uses plus `marginBytes`, too little for the stacks of many threads. The
// body returns true when it saw what it expected; the result is the child's (false also when
// it died). Not for sanitizer builds, whose shadow memory such a limit breaks.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace rainmere::testing_tasks {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool ThreadRefusalAvailable = false;
#else
inline constexpr bool ThreadRefusalAvailable = true;
#endif

// Lifts the limit again (the soft limit back to the hard one).
inline void LiftAddressSpaceLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_AS, &limit);
    }
}

inline bool InChildRefusingThreads(const std::function<bool()>& body, long marginBytes = 96L << 20)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        long pages = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + marginBytes);
        const bool ok = pages > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0 && body();
        std::fflush(nullptr);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace rainmere::testing_tasks
