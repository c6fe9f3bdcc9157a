/*
 * Runs the desktop game inside the test process and checks how it starts, how it reports a start
 * that failed, and how it answers the back key and payments. The game tests set options(), call
 * startGame(), which gives the problem as text or an empty string, and then let frames pass with
 * step() before they look at nodes or results. Options and environment variables have to be set
 * before startGame(). The StartProblem tests need no game: they call the functions that choose the
 * wording and the way of telling.
 */
#include "desktop/DesktopJavaSide.h"
#include "desktop/SandboxPayments.h"
#include "desktop/StartProblem.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Events.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using DesktopGameTest = GameFixture;
using testing::HasSubstr;

/// The threads that Mesa's software rasteriser has started in this process; none for another renderer.
int softwareRasteriserThreads()
{
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // A thread that ends between the listing and this read leaves the name empty and is not
        // counted.
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe-") ? 1 : 0;
    }
    return count;
}

TEST_F(DesktopGameTest, TheWindowGetsFewSoftwareRasteriserThreadsUnlessTheUserChoseHowMany)
{
    // SDL's offscreen driver needs no display, so the game can run here without being headless.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    options().headless = false;
    const struct {
        const char* choice;
        // A null choice stands for a user who has not set the variable, and then the game's own
        // number is expected.
        int threads;
    } cases[] = {{nullptr, DesktopGame::kSoftwareThreads}, {"3", 3}};
    for (const auto& [choice, threads] : cases) {
        choice ? setenv(DesktopGame::kSoftwareThreadsVariable, choice, true)
               : unsetenv(DesktopGame::kSoftwareThreadsVariable);
        startGame();
        // The rasteriser names each thread from inside it, so a busy machine may not have run them all yet.
        int started = softwareRasteriserThreads();
        // Waits for up to 200 times 10 ms, about two seconds. A count of zero ends the wait at
        // once, since it is taken to mean another renderer.
        for (int waited = 0; started > 0 && started < threads && waited < 200; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            started = softwareRasteriserThreads();
        }
        // Read while the game still runs, to see that the user's setting, or its absence, is left
        // for child processes. The text is copied because a later setenv may invalidate what
        // getenv gave.
        const char* const variable = std::getenv(DesktopGame::kSoftwareThreadsVariable);
        const std::string left = variable ? variable : "unset";
        // Has to come before the skip below, which returns from the test.
        stopGame();
        if (started == 0)
            GTEST_SKIP() << "the renderer is not Mesa's software rasteriser";
        EXPECT_EQ(started, threads) << (choice ? choice : "no choice");
        EXPECT_EQ(left, choice ? choice : "unset") << "for the programs that it starts";
    }
    unsetenv(DesktopGame::kSoftwareThreadsVariable);
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(DesktopGameTest, OnAProfileThatCannotBeWrittenTheGameOnlySaysSoAndEndsAsAFailure)
{
    // /dev/null is not a folder, so nothing can be created beneath it, not even by the superuser.
    options().profile = "/dev/null/profile";
    EXPECT_THAT(startGame(), HasSubstr("/dev/null/profile"));
    step(10);
    EXPECT_THAT(textOf("SubDialog"), HasSubstr("this folder:\n/dev/null/profile/\n"));
    EXPECT_FALSE(findNode("SureBtn")->isVisible());
    // A tap beside the dialog must not dismiss it.
    tap("BgScene");
    step(10);
    ASSERT_NE(findNode("SubDialog"), nullptr) << "only quitting ends it";
    EXPECT_EQ(findNode("LoadText"), nullptr);
    // Returning from the background is another way in which the game might start connecting, so it
    // is tried before the connections are counted.
    game().loop().enterBackground();
    game().loop().enterForeground();
    step(10);
    EXPECT_EQ(server().connections(), 0) << "nor does the game go on behind it";

    tap("CancleBtn");
    EXPECT_TRUE(engine::Director::instance().isQuitRequested());
    EXPECT_EQ(game().exitCode(), EXIT_FAILURE);

    // The same process then starts with a usable profile, which shows that neither the problem nor
    // the failing exit code carries over.
    stopGame();
    options().profile = profile();
    EXPECT_EQ(startGame(), "");
    step();
    EXPECT_NE(findNode("LoadText"), nullptr);
    EXPECT_EQ(game().exitCode(), EXIT_SUCCESS);
}

TEST(StartProblem, AMessageBoxTellsAnUnwritableProfileInThePlayersLanguageAndAnythingElseInTheLine)
{
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The translated texts come from the resources next to the test program. The search path is
    // cleared again at the end so that it does not reach later tests.
    engine::files::addSearchPath((programs / "res_texas/Assert").string());
    const StartProblem unwritable{"cannot write to the profile folder /p", "/p/"};
    const std::string english = "The game cannot save your account and settings in this folder:\n/p/\n";
    // French stands for a language without a text of its own, which falls back to English.
    const struct {
        Language language;
        const char* title;
        std::string textStart;
    } cases[] = {{Language::English, "Cannot save the game", english},
                 {Language::Thai, "บันทึกเกมไม่ได้", "เกมบันทึก"},
                 {Language::TraditionalChinese, "無法儲存遊戲", "遊戲無法"},
                 {Language::French, "Cannot save the game", english}};
    for (const auto& [language, title, textStart] : cases) {
        const SystemMessageText message = systemMessageOf(unwritable, language);
        EXPECT_EQ(message.title, title);
        EXPECT_THAT(message.text, testing::StartsWith(textStart));
        // The folder /p/ has two slashes. An English message names it once, which gives 2; the
        // others name it in their own language and again in the English that follows, which gives
        // 4.
        EXPECT_EQ(std::ranges::count(message.text, '/'), textStart == english ? 2 : 4) << "in English once, and last";
        EXPECT_THAT(message.text, testing::EndsWith("then start the game again."));
    }

    // A problem without a folder has no translation: even in Thai the box shows the plain line
    // under the game's name.
    const SystemMessageText other = systemMessageOf({"the resources are missing"}, Language::Thai);
    EXPECT_EQ(other.title, "Velmora");
    EXPECT_EQ(other.text, "the resources are missing");
    engine::files::clearSearchPaths();
}

TEST(StartProblem, OnlyARunWithADisplayShowsAMessageBoxAndOnlyAnOpenWindowTheGamesDialog)
{
    // For the unwritable profile, a true first flag leads to the game's dialog whatever the second
    // one is. With the first flag false, the second alone decides for both problems: false gives
    // the message box, true only the line.
    const StartProblem unwritable{"cannot write", "/p/"}, missing{"the resources are missing"};
    EXPECT_EQ(howToTell(unwritable, true, false), Telling::GameDialog);
    EXPECT_EQ(howToTell(unwritable, true, true), Telling::GameDialog);
    EXPECT_EQ(howToTell(unwritable, false, false), Telling::SystemMessage);
    EXPECT_EQ(howToTell(missing, false, false), Telling::SystemMessage);
    EXPECT_EQ(howToTell(unwritable, false, true), Telling::LineOnly);
    EXPECT_EQ(howToTell(missing, false, true), Telling::LineOnly);
}

TEST_F(DesktopGameTest, TheBackKeyAlternatesUntilItsStatusIsReset)
{
    // Static, so that the callback can reach it without capturing anything.
    static std::vector<int> codes;
    startGame();
    icSysPublic::instance()->m_exitGameCallBack = [](int code) { codes.push_back(code); };

    for (int press = 0; press < 3; ++press)
        engine::events::dispatch(engine::events::kBackKey);
    // Without the reset the fourth press would report 0, as the second did; with it the
    // alternation begins again at 1.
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
    // An & separates fields in a query string, so this card number tries whether such a payment is
    // still confirmed at the same path.
    icSysPublic::instance()->payByCashcard({.payCode = "order 2", .cardNumber = "12&34"});
    step();
    EXPECT_EQ(web.hits("/pay/confirm"), 2);
}

} // namespace
