#include "platform/libbind/LibraryBinder.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace rainmere::libbind {

namespace {

struct Cache {
    std::mutex mutex;
    std::map<std::string, void*, std::less<>> libraries;           // name -> handle
    std::map<std::pair<std::string, std::string>, void*> symbols;  // (library, export) -> address
};

Cache& TheCache()
{
    static Cache cache;  // handles stay open for the life of the program
    return cache;
}

bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > 128)
        return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return true;
}

}  // namespace

const std::filesystem::path& ProgramFolder()
{
    static const std::filesystem::path folder = [] {
        std::error_code error;
        std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            throw BindError("Cannot find the program folder: /proc/self/exe is not readable (" + error.message() + ")");
        return exe.parent_path();
    }();
    return folder;
}

std::filesystem::path LibraryFolder()
{
    return ProgramFolder() / "LIB";
}

std::filesystem::path LibraryPath(std::string_view libraryName)
{
    return LibraryFolder() / (std::string(libraryName) + ".so");
}

void* BindSymbol(std::string_view libraryName, std::string_view exportName)
{
    // A library name becomes a file name: only plain names, so that no name can reach
    // outside LIB/.
    if (!IsPlainName(libraryName))
        throw BindError("Invalid library name \"" + std::string(libraryName) + "\" (export \"" +
                        std::string(exportName) + "\")");
    if (!IsPlainName(exportName))
        throw BindError("Invalid export name \"" + std::string(exportName) + "\" of library \"" +
                        std::string(libraryName) + "\"");

    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    auto key = std::make_pair(std::string(libraryName), std::string(exportName));
    if (auto it = cache.symbols.find(key); it != cache.symbols.end())
        return it->second;

    void* handle = nullptr;
    if (auto it = cache.libraries.find(libraryName); it != cache.libraries.end()) {
        handle = it->second;
    } else {
        const std::filesystem::path path = LibraryPath(libraryName);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            throw BindError("Library \"" + std::string(libraryName) + "\" not found: " + path.string() + " (export \"" +
                            std::string(exportName) + "\")");
        // An absolute path: dlopen then uses neither the current folder nor a search path.
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            throw BindError("Library \"" + std::string(libraryName) + "\" cannot be loaded from " + path.string() +
                            " (export \"" + std::string(exportName) + "\"): " + (why ? why : "unknown error"));
        }
        cache.libraries.emplace(std::string(libraryName), handle);
    }

    dlerror();
    void* address = dlsym(handle, key.second.c_str());
    if (!address)
        throw BindError("Export \"" + std::string(exportName) + "\" not found in library \"" +
                        std::string(libraryName) + "\" (" + LibraryPath(libraryName).string() + ")");
    cache.symbols.emplace(std::move(key), address);
    return address;
}

}  // namespace rainmere::libbind
