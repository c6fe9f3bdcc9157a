#include "desktop/DesktopJavaSide.h"
#include "desktop/SandboxPayments.h"
#include "engine/core/Events.h"
#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"
#include "tests/engine/LoopbackServer.h"

#include <gmock/gmock.h>

namespace {

using DesktopGameTest = GameFixture;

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
