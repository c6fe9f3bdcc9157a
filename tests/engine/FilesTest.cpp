/*
 * Writes real files below a temporary folder and checks how names are looked up, what a failed
 * write leaves, and what a reader sees during writes. The folder serves as the resource root, so a
 * relative name is resolved through the search paths below it, while the tests write by full path.
 * A last test, which needs no engine, covers which names stay inside a folder.
 */
#include "engine/files/Files.h"

#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

using testing::ElementsAre;

namespace engine {
namespace {

class FilesTest : public EngineFixture {
protected:
    FilesTest()
    {
        // The base fixture has put its folder among the search paths. With that entry gone, each
        // test adds the paths it needs.
        files::clearSearchPaths();
        files::setResourceRoot(root);
    }

    // Joining with an empty name leaves a slash at the end, so tests can append a name directly.
    const std::string root = (folder() / "").string();
};

TEST_F(FilesTest, TheFirstSearchPathWithTheFileWins)
{
    // Each copy holds the name of its own place, so the content that is read tells which copy was
    // found.
    for (const char* place : {"", "a/", "b/", "update/"})
        ASSERT_TRUE(files::write(root + place + "text.txt", place));
    EXPECT_EQ(files::read("text.txt"), "");

    files::addSearchPath("a");
    files::addSearchPath("b/");
    EXPECT_EQ(files::read("text.txt"), "a/");

    files::addSearchPath(root + "update", files::SearchOrder::First);
    EXPECT_EQ(files::fullPath("text.txt"), root + "update/text.txt");

    files::addSearchPath("b", files::SearchOrder::First);
    // "b" was in the list already and is moved to the front, not listed twice. It also goes ahead
    // of "update", which had been put first before it. Relative and full paths both end up full,
    // with one slash at the end.
    EXPECT_THAT(files::searchPaths(), ElementsAre(root + "b/", root + "update/", root + "a/"));
}

TEST_F(FilesTest, FoldersAndAbsentNamesAreNotFiles)
{
    files::createDirectory(root + "folder");
    for (const std::string& name : {std::string(), std::string("folder"), std::string("absent"), root + "absent"}) {
        EXPECT_FALSE(files::exists(name)) << name;
        EXPECT_EQ(files::read(name), std::nullopt) << name;
    }
}

TEST_F(FilesTest, AFailedWriteLeavesNothingBehind)
{
    files::write(root + "taken/inner.txt", "x");
    EXPECT_FALSE(files::write(root + "taken", "a folder is in the way"));
    EXPECT_FALSE(files::write(root + "taken/inner.txt/below", "a file is in the way"));
    // Neither refused write leaves a draft, and the file that was in the way is still there.
    EXPECT_THAT(files::list(root), ElementsAre("taken/inner.txt"));
}

TEST_F(FilesTest, AReaderOnAnotherThreadNeverSeesHalfAWrite)
{
    const std::string zeros(100'000, '\0');
    // The two contents differ in length and in every byte, so a mixed or cut read equals neither
    // of them.
    const std::string letters(200'000, 'x');
    files::write(root + "data", zeros);
    std::atomic<bool> done = false;
    std::thread reader([&] {
        while (!done) {
            const auto bytes = files::read("data");
            ASSERT_TRUE(bytes == zeros || bytes == letters);
        }
    });
    for (int round = 0; round < 100; ++round) {
        files::write(root + "data", round % 2 ? zeros : letters);
        // The search paths change while the reader looks up "data" by its relative name, so the
        // lookup is exercised across threads too.
        files::addSearchPath(std::to_string(round % 8));
    }
    done = true;
    // The reader uses this function's locals by reference, so it has to end before they do.
    reader.join();
}

TEST(FileNames, OnlyPlainRelativeNamesAreContained)
{
    // Dots within a longer name are harmless: "a..b" and "..c" are ordinary names, unlike a part
    // that is just "..".
    for (const char* name : {"a", "a/b.png", "a..b/..c", "with space"})
        EXPECT_TRUE(files::isContainedName(name)) << name;
    // "a/.." is refused although it would stay inside. The name is judged by its parts and not by
    // where it leads.
    for (const char* name : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "./a", "a//b", "a/", "..\\a"})
        EXPECT_FALSE(files::isContainedName(name)) << name;
    // The explicit length keeps the zero byte in the name. Without it the view would end after
    // "a", which is a good name.
    EXPECT_FALSE(files::isContainedName(std::string_view("a\0b", 3)));
}

} // namespace
} // namespace engine
