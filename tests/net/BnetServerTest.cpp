/*
 * Checks the engine that hosts the network loop: its ticks, its log, its shutdown by signal and
 * its file limit. The cases that end the process run in death tests, so the engine is started
 * inside the child and the exit code carries the result.
 */
#include "net/BnetServer.h"

#include "net/NetLog.h"
#include "net/ServerState.h"
#include "tests/net/NetFixture.h"

#include <sys/resource.h>

#include <csignal>

using testing::ExitedWithCode;

namespace {

using Engine = NetFixture<>;

/// Starts the engine under a limit that it cannot raise, and ends the process with the maximum of clients.
void startWithFileLimit(icBnetServer& engine, rlim_t count)
{
    const rlimit limit{count, count};
    setrlimit(RLIMIT_NOFILE, &limit);
    constexpr uid_t kNobody = 65534;
    // Root could raise the hard limit again, so the child gives up root before the engine starts.
    if (geteuid() == 0 && setuid(kNobody) != 0)
        std::abort();
    engine.InitServer();
    // An exit code keeps eight bits, so this works for client counts below 256.
    std::_Exit(serverState().config.maxClients);
}

} // namespace

TEST_F(Engine, TicksTenTimesASecondAndNotAfterItsHostIsGone)
{
    {
        // If the tick of this engine outlived it, the count below would be too high: 50 frames of
        // 20 milliseconds make one second, and so ten ticks.
        icBnetServer earlier;
        ASSERT_TRUE(earlier.InitServer());
    }
    ASSERT_TRUE(engine.InitServer());
    EXPECT_EQ(aeGetSetSize(serverState().loop.get()), 1152);
    int events = 0;
    for (int frame = 0; frame < 50; ++frame) {
        clock.advance(std::chrono::milliseconds(20));
        events += engine.RunServerWhileBlocked(1);
    }
    EXPECT_EQ(events, 10);
    EXPECT_EQ(engine.GetUnixTime(), support::Clock::seconds());
}

TEST_F(Engine, LogsWhatPassesTheLevel)
{
    testing::internal::CaptureStdout();
    netLog(kNetDebug, "hidden");
    netLog(kNetNotice, "port %d", 7);
    engine.SetLogLevel("WARNING");
    netLog(kNetNotice, "hidden");
    netLog(kNetAlways, "always");
    netLog(kNetWarning | kNetRaw, "raw");
    // The level is kept outside the engine, so it is put back for the tests that follow.
    engine.SetLogLevel("notice");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("\\[[0-9]+\\] 0[12] Jun [0-9:]{8}\\.000 \\* port 7\n[^\n]* # always\nraw"));
}

TEST_F(Engine, AShutdownSignalEndsTheProcessEvenWhenNobodyPumps)
{
    const auto signalled = [this](int signal, bool pumps) {
        engine.InitServer();
        std::raise(signal);
        // Without pumping, the process has to end by itself during the sleep; if it outlives it,
        // the death test fails.
        pumps ? pass(200) : std::this_thread::sleep_for(std::chrono::seconds(30));
    };
    EXPECT_EXIT(signalled(SIGTERM, true), ExitedWithCode(0), "");
    EXPECT_EXIT(signalled(SIGINT, true), ExitedWithCode(1), "");
    EXPECT_EXIT(signalled(SIGINT, false), ExitedWithCode(1), "");
}

TEST_F(Engine, ALowFileLimitLowersTheClientsOrEndsTheProcess)
{
    // 100 - 68 leaves 32 files that are not for clients, so a limit of 32 has room for no client
    // and ends the process.
    EXPECT_EXIT(startWithFileLimit(engine, 100), ExitedWithCode(68), "");
    EXPECT_EXIT(startWithFileLimit(engine, 32), ExitedWithCode(1), "");
    EXPECT_EXIT(startWithFileLimit(engine, 20), ExitedWithCode(1), "");
}
