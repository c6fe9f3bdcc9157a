/*
 * Runs the updater against a local server and compares the events, the installed files and the
 * number of requests. A test offers a version, which puts a manifest and its files on the server,
 * then runs the program and reads the last event. Each run makes a new updater on the same storage
 * folder, so what one run passes to the next goes through the disk. Between runs the tests change
 * the offer, spoil a file or interrupt the work.
 */
#include "engine/updater/AssetUpdater.h"

#include "engine/files/Files.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>
#include <json/json.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace engine {
namespace {

using enum UpdateEvent;
using Contents = std::map<std::string, std::string>;

// Size and digest are computed from the given bytes, so a test can spoil a download by serving
// other bytes under the same name afterwards.
std::string manifestOf(int version, const Contents& contents)
{
    Json::Value root;
    root["version"] = version;
    root["url"] = "/update/";
    for (const auto& [name, bytes] : contents) {
        root["files"][name]["size"] = static_cast<int>(bytes.size());
        root["files"][name]["sha256"] = Fingerprint::of(bytes).sha256;
    }
    return root.toStyledString();
}

class AssetUpdaterTest : public EngineFixture {
protected:
    AssetUpdaterTest()
    {
        AssetUpdater::setServer(server.url());
        // The program itself counts as version 1 and already holds same.txt, which an offer with
        // the same contents need not send.
        writeFile("bundled.manifest", manifestOf(1, {{"same.txt", "bundled"}}));
    }

    void offer(int version, const Contents& contents)
    {
        server.serve("/update/project.manifest", manifestOf(version, contents));
        for (const auto& [name, bytes] : contents)
            server.serve("/update/" + name, bytes);
    }

    // Clears the events first, so that outcome sees those of this run alone. Replacing the updater
    // stands for a new start of the program.
    void startProgram()
    {
        events.clear();
        updater = AssetUpdater::create("bundled.manifest", storage);
        updater->setListener([this](UpdateEvent event) { events.push_back(event); });
        updater->update();
    }

    // Steps frames until no background work is left, then takes the last event. Without any event
    // the index wraps round to a huge number and at() throws, which fails the test instead of
    // reading past the end.
    UpdateEvent outcome()
    {
        while (!background::isIdle())
            step();
        return events.at(events.size() - 1);
    }

    UpdateEvent runProgram()
    {
        startProgram();
        return outcome();
    }

    /// The files that the game would find.
    Contents installed() const
    {
        Contents contents;
        for (const std::string& name : files::list(storage)) {
            // The manifest and names that begin with a dot are left out, so that tests compare
            // assets alone.
            if (!name.starts_with('.') && name != "project.manifest")
                contents[name] = files::read(storage + name).value();
        }
        return contents;
    }

    LoopbackServer server;
    // Needs its slash at the end, since installed() puts file names directly behind it.
    const std::string storage = (folder() / "update/").string();
    Ref<AssetUpdater> updater;
    std::vector<UpdateEvent> events;
};

TEST(FingerprintTest, IsTheStandardDigest)
{
    // A literal from outside is needed here: manifestOf uses the same function, so the other tests
    // would agree even with a wrong digest.
    EXPECT_EQ(Fingerprint::of("abc").sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AssetUpdaterTest, FetchesOnlyWhatChangedAndDropsWhatIsNoLongerListed)
{
    // Two of the three files differ from the bundled ones, hence two updates in the events. The
    // space and the # must be escaped in the request, as a # would otherwise begin a fragment.
    offer(2, {{"same.txt", "bundled"}, {"dir/a b#.txt", "kept"}, {"old.txt", "old"}});
    runProgram();
    EXPECT_THAT(events, ElementsAre(NewVersionFound, AssetUpdated, Progress, AssetUpdated, Progress, Finished));
    EXPECT_EQ(runProgram(), AlreadyUpToDate);

    offer(3, {{"same.txt", "changed"}, {"dir/a b#.txt", "kept"}, {"empty", ""}});
    EXPECT_EQ(runProgram(), Finished);
    EXPECT_EQ(installed(), (Contents{{"same.txt", "changed"}, {"dir/a b#.txt", "kept"}, {"empty", ""}}));
    // One request over both versions shows that an unchanged file is kept. The other count is also
    // 1, because version 2 matched the bundled copy and only version 3 had to be fetched.
    EXPECT_EQ(server.hits("/update/dir/a b#.txt"), 1);
    EXPECT_EQ(server.hits("/update/same.txt"), 1);
}

TEST_F(AssetUpdaterTest, ABadDigestChangesNothingUntilARetrySucceeds)
{
    const Contents before{{"a", "a2"}, {"b", "b2"}};
    offer(2, before);
    runProgram();

    const Contents after{{"a", "a3"}, {"b", "b3"}};
    offer(3, after);
    // Has the same length as "a3", so the size fits and only the digest gives it away.
    server.serve("/update/a", "xx");
    EXPECT_EQ(runProgram(), Failed);
    EXPECT_THAT(events, Contains(AssetFailed));
    EXPECT_EQ(installed(), before);

    server.serve("/update/a", "a3");
    updater->retryFailedAssets();
    EXPECT_EQ(outcome(), Finished);
    EXPECT_EQ(installed(), after);
    // One request for version 2 and one for version 3: the retry fetches only what failed,
    // although the good file was not installed either.
    EXPECT_EQ(server.hits("/update/b"), 2);
}

TEST_F(AssetUpdaterTest, AnInterruptedUpdateLeavesTheOldFilesAndResumes)
{
    offer(2, {{"a", "a2"}});
    runProgram();
    offer(3, {{"a", "a3"}, {"b", "b3"}});
    startProgram();
    step();
    // Lets the work under way end without another frame, then stops, as a program closed in the
    // middle of an update. The old files must still be whole.
    background::waitUntilIdle();
    background::stop();
    EXPECT_EQ(installed(), (Contents{{"a", "a2"}}));

    EXPECT_EQ(runProgram(), Finished);
    EXPECT_EQ(installed(), (Contents{{"a", "a3"}, {"b", "b3"}}));
    EXPECT_EQ(server.hits("/update/b"), 1);
}

TEST_F(AssetUpdaterTest, DownloadsDoNotShadowANewerProgram)
{
    offer(2, {{"a", "a2"}});
    runProgram();
    // The program is now at 5 and the storage at 2, so the stored files would hide newer bundled
    // ones and have to go.
    writeFile("bundled.manifest", manifestOf(5, {}));
    EXPECT_EQ(runProgram(), AlreadyUpToDate);
    EXPECT_THAT(installed(), IsEmpty());
}

TEST_F(AssetUpdaterTest, RefusesBadManifests)
{
    EXPECT_EQ(runProgram(), ManifestDownloadFailed);
    // The deep nesting would exhaust the stack of a parser without a limit. The last two manifests
    // have correct digests and are refused for names that lead out of the storage folder.
    for (const std::string& text : std::vector<std::string>{
             "<html>", "[]", "{}", std::string(100'000, '['), R"({"version": 2, "files": [1]})",
             R"({"version": 2, "files": {"a": {"size": 1, "sha256": "short"}}})", manifestOf(2, {{"../evil", "x"}}),
             manifestOf(2, {{(folder() / "evil").string(), "x"}})}) {
        server.serve("/update/project.manifest", text);
        EXPECT_EQ(runProgram(), ManifestMalformed) << text.substr(0, 80);
    }
    EXPECT_THAT(files::list(folder().string()), ElementsAre("bundled.manifest"));

    writeFile("bundled.manifest", "");
    EXPECT_EQ(runProgram(), NoLocalManifest);
    EXPECT_FALSE(updater->hasLocalManifest());
}

TEST_F(AssetUpdaterTest, FinishesAfterItsOwnerHasLetGo)
{
    offer(2, {{"a", "a2"}});
    startProgram();
    // The update must keep itself alive until it ends. The listener uses only the fixture, which
    // outlives it.
    updater = nullptr;
    EXPECT_EQ(outcome(), Finished);
}

} // namespace
} // namespace engine
