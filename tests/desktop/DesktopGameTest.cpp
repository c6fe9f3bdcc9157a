#include "desktop/DesktopJavaSide.h"
#include "desktop/SandboxPayments.h"
#include "engine/core/Events.h"
#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

using DesktopGameTest = GameFixture;

/// The threads that Mesa's software rasteriser has started in this process; none for another renderer.
int softwareRasteriserThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    return count;
}

TEST_F(DesktopGameTest, TheWindowGetsFewSoftwareRasteriserThreadsUnlessTheUserChoseHowMany)
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    options().headless = false;
    const struct {
        const char* choice;
        int threads;
    } cases[] = {{nullptr, DesktopGame::kSoftwareThreads}, {"3", 3}};
    for (const auto& [choice, threads] : cases) {
        choice ? setenv(DesktopGame::kSoftwareThreadsVariable, choice, true)
               : unsetenv(DesktopGame::kSoftwareThreadsVariable);
        startGame();
        const int started = softwareRasteriserThreads();
        const char* const variable = std::getenv(DesktopGame::kSoftwareThreadsVariable);
        const std::string left = variable ? variable : "unset";
        stopGame();
        if (started == 0)
            GTEST_SKIP() << "the renderer is not Mesa's software rasteriser";
        EXPECT_EQ(started, threads) << (choice ? choice : "no choice");
        EXPECT_EQ(left, choice ? choice : "unset") << "for the programs that it starts";
    }
    unsetenv(DesktopGame::kSoftwareThreadsVariable);
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DesktopGameTest, AProfileThatCannotBeWrittenEndsTheStartWithOneLine)
{
    options().profile = "/dev/null/profile";
    std::string error;
    EXPECT_EQ(DesktopGame::start(options(), error), nullptr);
    EXPECT_THAT(error, testing::HasSubstr("/dev/null/profile"));
}

TEST_F(DesktopGameTest, TheBackKeyAlternatesUntilItsStatusIsReset)
{
    static std::vector<int> codes;
    startGame();
    icSysPublic::instance()->m_exitGameCallBack = [](int code) { codes.push_back(code); };

    for (int press = 0; press < 3; ++press)
        engine::events::dispatch(engine::events::kBackKey);
    icSysPublic::instance()->ResetKeyStatus();
    engine::events::dispatch(engine::events::kBackKey);
    step();
    EXPECT_EQ(std::exchange(codes, {}), (std::vector{1, 0, 1, 1}));
}

TEST_F(DesktopGameTest, SandboxPaymentsAreConfirmedToTheWebServer)
{
    LoopbackServer web;
    web.serve("/pay/confirm", "ok");
    startGame();
    game().javaSide().setPaymentProvider(sandboxPayments(web.url()));

    icSysPublic::instance()->paySMSV2({.payCode = "order 1"});
    icSysPublic::instance()->payByCashcard({.payCode = "order 2", .cardNumber = "12&34"});
    step();
    EXPECT_EQ(web.hits("/pay/confirm"), 2);
}

} // namespace
