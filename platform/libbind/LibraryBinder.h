#pragma once

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rainmere::libbind {

// A library file or an export that cannot be bound. The message names both.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of the running executable (from /proc/self/exe), resolved once.
const std::filesystem::path& ProgramFolder();

// The folder the run-time libraries are bound from: ProgramFolder() / "LIB".
std::filesystem::path LibraryFolder();

// The file of a library: LibraryFolder() / (name + ".so").
std::filesystem::path LibraryPath(std::string_view libraryName);

// Binds the export `exportName` of library `libraryName` (the file LIB/<libraryName>.so
// beside the executable, loaded by absolute path, never from the current folder or a
// search path). Library handles and addresses are cached for the life of the program.
// Throws BindError naming library (with its path) and export when either is missing.
void* BindSymbol(std::string_view libraryName, std::string_view exportName);

// Typed form: auto* route = Bind<void(int*, float*, int*)>("Storwalk", "RTPULS");
template <typename Function>
Function* Bind(std::string_view libraryName, std::string_view exportName)
{
    return reinterpret_cast<Function*>(BindSymbol(libraryName, exportName));
}

// A cached, lazily bound export: binds at the first call, as the program does.
//   static BoundFunction<void(int*)> rtpuls{"Storwalk", "RTPULS"};
//   rtpuls(&status);
template <typename Function>
class BoundFunction;

template <typename R, typename... Args>
class BoundFunction<R(Args...)> {
public:
    BoundFunction(std::string libraryName, std::string exportName)
        : library_(std::move(libraryName)), export_(std::move(exportName))
    {}
    R operator()(Args... args) { return Get()(args...); }
    // The bound address (binding it now if not yet); throws BindError. Safe to call from
    // several threads at once: threads that bind together get the same address from the
    // binder's cache.
    R (*Get())(Args...)
    {
        R (*function)(Args...) = function_.load(std::memory_order_acquire);
        if (!function) {
            function = Bind<R(Args...)>(library_, export_);
            function_.store(function, std::memory_order_release);
        }
        return function;
    }

private:
    std::string library_;
    std::string export_;
    std::atomic<R (*)(Args...)> function_{nullptr};
};

}  // namespace rainmere::libbind
