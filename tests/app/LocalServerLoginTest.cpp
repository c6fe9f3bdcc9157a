/*
 * Plays a visitor login against a real server in this process, takes the server away and checks
 * that the game comes back to the same account by itself. The server has no loop of its own here:
 * it moves only when playUntil steps it before each check of the condition.
 */
#include "app/UserData.h"
#include "server/LocalServer.h"
#include "tests/app/GameFixture.h"

namespace {

/// The game against the real local server.
class LocalServerLoginTest : public GameFixture {
protected:
    LocalServerLoginTest()
    {
        startServer(0);
        // Port 0 lets the system choose, so the number is known only once the server is up.
        options().server->port = m_local->port();
    }

    void startServer(std::uint16_t port)
    {
        m_local.emplace(server::Options{.port = port, .dataFolder = profile() / "server", .seed = 1});
    }

    bool playUntil(const std::function<bool()>& condition, float seconds = 5)
    {
        return stepUntil(
            [&] {
                m_local->step(support::Clock::ticks());
                return condition();
            },
            seconds);
    }

    static bool isLoggedIn() { return controller().GetHallLoginStatus() == HallStatus::LoggedIn; }

    std::optional<server::LocalServer> m_local;
};

TEST_F(LocalServerLoginTest, AVisitorGetsHisAccountBackAfterTheServerWasAway)
{
    startGame();
    controller().LoginGameByType(LoginType::Visitor);
    ASSERT_TRUE(playUntil([] { return isLoggedIn() && !controller().m_roomLists.empty(); }));
    controller().EnterSumHallScene();
    const int userId = g_MyUserData->GetID();
    EXPECT_GT(g_MyUserData->GetMoney(), 0);

    m_local.reset();
    advance(5);
    EXPECT_FALSE(isLoggedIn());
    // Cleared so that the ID compared below can come only from the second login.
    g_MyUserData->Clear();

    startServer(options().server->port);
    ASSERT_TRUE(playUntil(isLoggedIn, 13));
    EXPECT_EQ(g_MyUserData->GetID(), userId);
}

} // namespace
