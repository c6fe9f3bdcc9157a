/*
 * Downloads one small file from a loopback web server that can be told to fail first, then checks
 * completion and the file on disk. The two tests sit on either side of the retry limit: four
 * failures still succeed, a fifth ends the update with no completion call.
 */
#include "scenes/login/AssetsUpdate.h"

#include "engine/files/Files.h"
#include "engine/updater/AssetUpdater.h"
#include "tests/app/GameFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <atomic>

namespace {

constexpr const char* kFile = "/update/res_texas/Assert/news.txt";
/// Lists the file with the content "abc".
constexpr const char* kManifest = R"({"version": 2, "files": {"res_texas/Assert/news.txt":
    {"size": 3, "sha256": "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"}}})";

class AssetsUpdateTest : public GameFixture {
protected:
    /// Runs an update whose one file fails to download that many times.
    void updateWithFailures(int failures)
    {
        m_failuresLeft = failures;
        m_web.serve("/update/project.manifest", kManifest);
        m_web.handle(kFile, [this](const LoopbackServer::Request&) {
            // The count is compared before it drops: with 4, requests one to four see 4, 3, 2, 1
            // and get 500, and the fifth sees 0 and gets 200.
            return LoopbackServer::Reply{.body = "abc", .status = m_failuresLeft-- > 0 ? 500 : 200};
        });
        startGame();
        engine::AssetUpdater::setServer(m_web.url());
        const engine::Ref<CAssetsUpdate> update = CAssetsUpdate::create("res_texas");
        update->setDelegate([this] { ++m_completions; });
        update->StartUpdate();
        advance(2);
    }

    // Declared before the server, so it is destroyed after it and outlasts the handler that counts
    // it down.
    std::atomic<int> m_failuresLeft = 0;
    LoopbackServer m_web;
    int m_completions = 0;
};

} // namespace

TEST_F(AssetsUpdateTest, TheFourthRetryMayStillSucceed)
{
    updateWithFailures(4);
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(engine::files::read("news.txt"), "abc");
}

TEST_F(AssetsUpdateTest, TheFifthFailureEndsItQuietly)
{
    updateWithFailures(5);
    EXPECT_EQ(m_web.hits(kFile), 5);
    EXPECT_EQ(m_completions, 0);
    EXPECT_FALSE(engine::files::exists("news.txt"));
}
