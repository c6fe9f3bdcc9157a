// Whether a new profile folder whose name cannot be brought to the disk is taken as one that cannot be written. The
// program has its own fsync(), which fails for one folder when it is told to.

#include "tests/app/GameFixture.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// The folder whose sync fails, or an empty path.
fs::path s_failingFolder;

} // namespace

extern "C" int fsync(int descriptor)
{
    using Fsync = int (*)(int);
    static const auto realFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    std::error_code error;
    if (!s_failingFolder.empty() &&
        fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error) == s_failingFolder) {
        errno = EIO;
        return -1;
    }
    return realFsync(descriptor);
}

namespace {

using ProfileFolderTest = GameFixture;
using testing::HasSubstr;

TEST_F(ProfileFolderTest, ANewProfileFolderWhoseNameDoesNotReachTheDiskIsOneThatCannotBeWritten)
{
    // Making the profile folder gives its parent a new name, which must reach the disk.
    const fs::path parent = fs::canonical(profile()) / "home";
    const std::string folder = (parent / "profile").string();
    const struct {
        fs::path failingFolder;
        bool isKept;
    } cases[] = {{parent, false}, {{}, true}};
    for (const auto& [failingFolder, isKept] : cases) {
        SCOPED_TRACE(failingFolder);
        fs::remove_all(parent);
        s_failingFolder = failingFolder;
        options().profile = folder;
        const std::string problem = startGame();
        s_failingFolder.clear();
        if (isKept) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(game().exitCode(), EXIT_SUCCESS);
        } else {
            EXPECT_THAT(problem, HasSubstr("cannot write to the profile folder " + folder));
            EXPECT_EQ(game().exitCode(), EXIT_FAILURE);
        }
        stopGame();
    }
}

} // namespace
