// Whether files::write brings its content to the disk before it gives the content the file's name, and whether a folder
// that is made reaches the disk in its parent. The program has its own fsync(), which notes what each call syncs and
// what the file holds at that moment, and can be told to fail.

#include "engine/files/Files.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// One call of fsync(): the path behind its descriptor, and what the watched file held just before
// the sync.
struct Sync {
    std::string path;
    std::string fileContent;
};

/// What the next calls of fsync() meet, and what they did.
struct Syncs {
    std::string watchedFile;
    std::vector<Sync> calls;
    // The index in `calls`, from zero, of the call that is to fail. While it is empty, each call
    // goes through to the real function.
    std::optional<std::size_t> failingCall;
    // The errno that the failing call reports.
    int failure = EIO;
};

// fsync() has a fixed signature and can't be handed a test's state, so that state is global. The
// fixture's constructor replaces it for each test.
Syncs s_syncs;

std::string pathOf(int descriptor)
{
    // Linux keeps a link for each open descriptor here, which leads to the path that the file has
    // at this moment. If the link can't be read, the path is empty.
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error).string();
}

} // namespace

extern "C" int fsync(int descriptor)
{
    using Fsync = int (*)(int);
    // A definition in the program is found before the one in the C library. RTLD_NEXT looks past
    // it, so this gets the library's function and not this one again.
    static const auto realFsync = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    // Noted before the call is failed or passed on, so a failing call is listed too and its index
    // is the size less one.
    s_syncs.calls.push_back({pathOf(descriptor), engine::files::read(s_syncs.watchedFile).value_or("")});
    if (s_syncs.failingCall == s_syncs.calls.size() - 1) {
        errno = s_syncs.failure;
        return -1;
    }
    return realFsync(descriptor);
}

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::StartsWith;

class FilesSyncTest : public ::testing::Test {
protected:
    FilesSyncTest()
    {
        std::string name = fs::temp_directory_path() / "velmora-sync-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("cannot make a temporary folder");
        // The links under /proc give resolved paths. If the temporary folder were reached through
        // a symbolic link, the paths compared below would differ without this.
        m_folder = fs::canonical(name);
        // Assigning a whole new value also clears the calls and any failure that an earlier test
        // left set.
        s_syncs = {.watchedFile = file()};
    }
    ~FilesSyncTest() override { fs::remove_all(m_folder); }

    const fs::path& folder() const { return m_folder; }
    std::string file() const { return m_folder / "settings.xml"; }

private:
    fs::path m_folder;
};

TEST_F(FilesSyncTest, TheDraftReachesTheDiskBeforeItTakesTheNameAndTheFolderAfter)
{
    ASSERT_TRUE(engine::files::write(file(), "old"));
    // The first write synced as well. Forgetting those calls makes index 0 the first sync of the
    // second write.
    s_syncs.calls.clear();
    ASSERT_TRUE(engine::files::write(file(), "new"));

    ASSERT_EQ(s_syncs.calls.size(), 2u);
    // The first sync is of a draft, named after the file with a dot and a suffix, while the file's
    // own name still holds "old". The second is of the folder, once the name has passed to "new".
    EXPECT_THAT(s_syncs.calls[0].path, StartsWith(file() + "."));
    EXPECT_EQ(s_syncs.calls[0].fileContent, "old");
    EXPECT_EQ(s_syncs.calls[1].path, folder().string());
    EXPECT_EQ(s_syncs.calls[1].fileContent, "new");
}

TEST_F(FilesSyncTest, AFailedSyncIsAFailedWriteThatLeavesNoDraft)
{
    const struct {
        std::size_t failingCall;
        std::string contentAfter;
    } cases[] = {{0, "old"}, {1, "new"}};
    for (const auto& [failingCall, contentAfter] : cases) {
        ASSERT_TRUE(engine::files::write(file(), "old"));
        s_syncs.calls.clear();
        s_syncs.failingCall = failingCall;
        EXPECT_FALSE(engine::files::write(file(), "new")) << failingCall;
        // Switched off again so that the write of "old" at the start of the next round succeeds.
        s_syncs.failingCall.reset();
        EXPECT_EQ(engine::files::read(file()), contentAfter) << failingCall;
        EXPECT_THAT(engine::files::list(folder()), ElementsAre("settings.xml")) << failingCall;
    }
}

TEST_F(FilesSyncTest, AFolderSyncThatTheFileSystemRefusesDoesNotFailTheWrite)
{
    const struct {
        std::size_t failingCall;
        int failure;
        bool written;
        // EINVAL and ENOTSUP are how a file system says that it can't sync a folder, so at call 1
        // they are tolerated. The same EINVAL at call 0 concerns the file's content and fails the
        // write.
        std::string contentAfter;
    } cases[] = {{1, EINVAL, true, "new"}, {1, ENOTSUP, true, "new"}, {0, EINVAL, false, "old"}};
    for (const auto& [failingCall, failure, written, contentAfter] : cases) {
        ASSERT_TRUE(engine::files::write(file(), "old"));
        s_syncs.calls.clear();
        s_syncs.failingCall = failingCall;
        s_syncs.failure = failure;
        EXPECT_EQ(engine::files::write(file(), "new"), written) << failingCall << ' ' << failure;
        s_syncs.failingCall.reset();
        EXPECT_EQ(engine::files::read(file()), contentAfter) << failingCall << ' ' << failure;
        EXPECT_THAT(engine::files::list(folder()), ElementsAre("settings.xml")) << failingCall << ' ' << failure;
    }
}

TEST_F(FilesSyncTest, EachFolderThatIsMadeReachesTheDiskInItsParent)
{
    const fs::path home = folder() / "home";
    engine::files::setWritablePath((home / ".local/share/velmora").string());
    // Four folders are missing: home, .local, share and velmora. Each is an entry in its parent,
    // so the parents are synced from the outside in, four calls in all.
    EXPECT_THAT(s_syncs.calls, ElementsAre(Field(&Sync::path, folder().string()), Field(&Sync::path, home.string()),
                                           Field(&Sync::path, (home / ".local").string()),
                                           Field(&Sync::path, (home / ".local/share").string())));

    s_syncs.calls.clear();
    EXPECT_TRUE(engine::files::createDirectory(engine::files::writablePath()));
    // Nothing had to be made this time, so there is no new entry to bring to the disk.
    EXPECT_THAT(s_syncs.calls, IsEmpty());

    const fs::path pictures = home / ".local/share/velmora/pictures";
    ASSERT_TRUE(engine::files::write((pictures / "head.png").string(), "picture"));
    // The new folder is secured in its parent first, then the draft, and last the folder that
    // holds the renamed file.
    EXPECT_THAT(s_syncs.calls, ElementsAre(Field(&Sync::path, (home / ".local/share/velmora").string()),
                                           Field(&Sync::path, StartsWith((pictures / "head.png.").string())),
                                           Field(&Sync::path, pictures.string())));

    const struct {
        int failure;
        bool made;
    } cases[] = {{EINVAL, true}, {EIO, false}};
    for (const auto& [failure, made] : cases) {
        // `calls` is not cleared in this loop, so the current size is the index of the very next
        // call, which is the sync of the parent.
        s_syncs.failingCall = s_syncs.calls.size();
        s_syncs.failure = failure;
        EXPECT_EQ(engine::files::createDirectory((home / std::to_string(failure)).string()), made) << failure;
    }
}

} // namespace
