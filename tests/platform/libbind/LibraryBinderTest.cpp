#include "platform/libbind/LibraryBinder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace rainmere::libbind;

namespace {

using ProbeAdd = void(const int*, const int*, int*, int*);

std::string MessageOf(const char* library, const char* exportName)
{
    try {
        BindSymbol(library, exportName);
    } catch (const BindError& e) {
        return e.what();
    }
    return "(bound)";
}

}  // namespace

TEST(LibraryBinder, ProgramFolderIsTheExecutablesFolder)
{
    EXPECT_TRUE(ProgramFolder().is_absolute());
    EXPECT_TRUE(std::filesystem::exists(ProgramFolder() / "LibraryBinderTest"));
    EXPECT_EQ(LibraryPath("BindProbe"), ProgramFolder() / "LIB" / "BindProbe.so");
}

TEST(LibraryBinder, BindsAnExportByNameAndCallsIt)
{
    ProbeAdd* add = Bind<ProbeAdd>("BindProbe", "PROBEADD");
    int a = 2, b = 40, sum = 0, status = -1;
    add(&a, &b, &sum, &status);
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(status, 0);
    // Cached: the same address again, and through the lazily bound wrapper.
    EXPECT_EQ(reinterpret_cast<void*>(add), BindSymbol("BindProbe", "PROBEADD"));
    BoundFunction<ProbeAdd> lazy{"BindProbe", "PROBEADD"};
    a = 5;
    lazy(&a, &b, &sum, &status);
    EXPECT_EQ(sum, 45);
}

TEST(LibraryBinder, BindsFromTheProgramFolderNotTheCurrentFolder)
{
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_NO_THROW(BindSymbol("BindProbe", "PROBEADD"));
    // A library the program has not bound yet also comes from LIB/ beside the executable.
    EXPECT_NE(MessageOf("NoSuchLibrary", "X").find((ProgramFolder() / "LIB").string()), std::string::npos);
    std::filesystem::current_path(before);
}

TEST(LibraryBinder, FailuresNameLibraryAndExport)
{
    struct Case {
        const char* library;
        const char* exportName;
        const char* says;
    };
    const Case cases[] = {
        {"NoSuchLibrary", "RTPULS", "Library \"NoSuchLibrary\" not found"},
        {"BindProbe", "NOSUCHEXPORT", "Export \"NOSUCHEXPORT\" not found in library \"BindProbe\""},
        {"BindProbe", "ProbeHidden", "Export \"ProbeHidden\" not found in library \"BindProbe\""},
        {"../BindProbe", "PROBEADD", "Invalid library name \"../BindProbe\""},
        {"LIB/BindProbe", "PROBEADD", "Invalid library name"},
    };
    for (const Case& c : cases) {
        const std::string message = MessageOf(c.library, c.exportName);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find(c.exportName), std::string::npos) << message;
    }
}
