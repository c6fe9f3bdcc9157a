/*
 * Checks how the files of one asset folder are listed, using a small tree in the test's own
 * folder.
 */
#include "ui/widgets/AssetFolders.h"

#include "engine/files/Files.h"
#include "tests/ui/UiFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using AssetFolders = UiFixture;

TEST_F(AssetFolders, ListOneFolderAndPickItsPictures)
{
    for (const char* name : {"RoomSceneImg/a.png", "Cards/x.PNG", "Cards/notes.txt", "Cards/deep/y.png"})
        writeFile(std::string("UI/") + name, "content");
    engine::files::setResourceRoot(folder().string());
    engine::files::addSearchPath("UI", engine::files::SearchOrder::First);

    // The list is sorted and does not descend into Cards/deep.
    EXPECT_THAT(dfsFolder("assets/UI/Cards"), ElementsAre("assets/UI/Cards/notes.txt", "assets/UI/Cards/x.PNG"));
    // Only pictures remain, and the extension matches in either case.
    EXPECT_THAT(GetAllFiles("Cards"), ElementsAre("UI/Cards/x.PNG"));
    // Backslashes turn into slashes, and a path without a folder gives no value.
    EXPECT_EQ(get_file_path("UI\\Cards\\x.PNG"), "UI/Cards/");
    EXPECT_EQ(get_file_path("x.PNG"), std::nullopt);
}

} // namespace
