/*
 * Checks the bridge between the game and the Java side, with the fixture itself playing Java.
 * Outward calls land in the fixture's call method, which logs them and answers from a map; inward
 * reports are made by calling the natives directly. The bridge and the payment manager are shared
 * instances, so the fixture restores them after each test.
 */
#include "support/platform/SysPublic.h"

#include "engine/core/Scheduler.h"
#include "support/Clock.h"
#include "support/platform/JavaSide.h"
#include "support/platform/Natives.h"
#include "support/platform/PaymentMgr.h"
#include "support/platform/SysPublicImpl.h"

#include <gmock/gmock.h>

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Records each call as its name and its text arguments, and knows only the methods that it has an answer for.
class Bridge : public testing::Test, public JavaSide {
protected:
    Bridge() { install(this); }
    ~Bridge() override
    {
        // Java is detached first. A test may have removed the platform implementation, so a new
        // one is put in place for the next test.
        install(nullptr);
        bridge.setSysImpl(createSysPublicImpl(&bridge));
        bridge.settings() = {};
        PaymentMgr::Release();
    }

    std::optional<JavaValue> call(const JavaMethod& method, const JavaArguments& arguments) override
    {
        // The reference stays valid because nothing else is added to the list before the line is
        // complete.
        std::string& line = calls.emplace_back(method.name);
        for (const JavaValue& argument : arguments)
            line += '|' + std::get<std::string>(argument);
        // No value means that Java lacks the method, which sends the bridge to its fallback.
        return answers.contains(method.name) ? std::optional(answers[method.name]) : std::nullopt;
    }

    icSysPublic& bridge = *icSysPublic::instance();
    std::map<std::string, JavaValue> answers;
    std::vector<std::string> calls;
};

} // namespace

TEST_F(Bridge, FallsBackWithoutAMethodAndWithoutAPlatform)
{
    EXPECT_EQ(bridge.getBatteryInfo(), 80);
    EXPECT_EQ(bridge.GetDeviceName(), "Andoridccc");
    EXPECT_EQ(bridge.getCountryCode(), "");

    // Without an implementation other defaults apply, such as a battery of 100 instead of 80, and
    // Exit must simply return.
    bridge.setSysImpl(nullptr);
    bridge.Exit();
    EXPECT_EQ(bridge.getBatteryInfo(), 100);
    EXPECT_EQ(bridge.GetDeviceName(), "游客");
    EXPECT_EQ(bridge.GetUUID(), "14:C9:0B:80:9B:AE");
}

TEST_F(Bridge, AnUnusableDeviceIdGivesTheFallbackSetting)
{
    bridge.settings() = {.deviceIdSuffix = "-v", .fallbackDeviceId = "fallback"};
    // An id of 498 characters is the longest accepted, not counting the suffix. One more
    // character, or none at all, gives the fallback, which gets no suffix.
    const std::string longest(498, 'x');
    for (const auto& [id, expected] : {std::pair<std::string, std::string>{longest, longest + "-v"},
                                       {longest + 'x', "fallback"},
                                       {"", "fallback"}}) {
        answers["getUDID"] = id;
        EXPECT_EQ(bridge.GetUUID(), expected);
    }
}

TEST_F(Bridge, CountsDownToLocalMidnight)
{
    // In this POSIX notation the sign is reversed: -2 means two hours ahead of UTC. The change
    // takes effect through tzset.
    setenv("TZ", "EAST-2", 1);
    tzset();
    support::VirtualClock clock(support::VirtualClock::kDefaultStart + 10h - 1s);
    EXPECT_EQ(bridge.GetTomorrowTime(), "00:00:01");
    clock.advance(1s);
    // At midnight itself a whole day is left, not zero. After 1:02:03 more, 24:00:00 less that
    // time gives 22:57:57.
    EXPECT_EQ(bridge.GetTomorrowLeftTime(), 86400);
    clock.advance(1h + 2min + 3s);
    EXPECT_EQ(bridge.GetTomorrowTime(), "22:57:57");
}

TEST_F(Bridge, APictureAndALogoutFromAnotherThreadWaitForTheMainOne)
{
    // Being static, it can be used by the lambdas without a capture.
    static std::string heard;
    bridge.m_exitGameCallBack = [](int code) { heard += " exit " + std::to_string(code); };
    // The later openPhoto replaces this callback, so a picture is reported only to the latest
    // request.
    bridge.openCamera([](const std::string&) { heard += "replaced"; });
    bridge.openPhoto([](const std::string& path) { heard += path; });
    std::thread([] {
        natives::onImageSaved("head.jpg");
        natives::onLogoutGame(3);
    }).join();
    EXPECT_EQ(heard, "");
    // Both reports have been waiting since the thread ended; advancing by no time delivers them in
    // the order they were made.
    engine::Scheduler::instance().advance(0);
    EXPECT_EQ(heard, "head.jpg exit 3");
}

// A purchase made stays open until the game has kept its report; only a failure closes one here.
TEST_F(Bridge, ItemInformationStartsPurchasesAndAFailureClosesOne)
{
    bridge.settings().purchasePayload = "payload";
    bridge.ReqItemInfo({"a", "b"});
    natives::onReceiveItemInfo(
        R"json([{"productId": "a", "title": "Many Chips (App)", "price": "1"}, {"productId": "b"}])json");
    natives::onPurchased(R"({"productId": "a"})", "signature");
    natives::onRestore("{}", "");
    natives::onFailed("b", "cancelled");
    // The information that arrives starts one purchase per product, each with the payload from the
    // settings.
    EXPECT_THAT(calls, ElementsAre("ReqItemInfo|a b ", "PayStart|a|payload", "PayStart|b|payload", "PayEnd|b"));
    EXPECT_EQ(PaymentMgr::GetInstance()->GetItemInfo("a")->title, "Many Chips");
    EXPECT_EQ(PaymentMgr::GetInstance()->GetItemInfo(nullptr), nullptr);
}

TEST_F(Bridge, IgnoresStoreTextsOfTheWrongShape)
{
    // The last text is nested 5000 deep and must be refused without exhausting the stack.
    for (const std::string& text :
         {std::string(), std::string("{broken"), std::string("[1, []]"), std::string(5000, '[')}) {
        natives::onReceiveItemInfo(text);
        natives::onPurchased(text, "");
    }
    // A valid product outside an array is ignored too.
    natives::onReceiveItemInfo(R"({"productId": "a"})");
    EXPECT_THAT(calls, ElementsAre());
}
