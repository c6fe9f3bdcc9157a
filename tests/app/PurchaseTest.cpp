#include "app/PurchaseReport.h"

#include "app/Localized.h"
#include "app/UserData.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"

#include <gmock/gmock.h>

#include <thread>

using testing::AllOf;
using testing::HasSubstr;

namespace {

const PurchaseContext kContext{"http://pay", 2, 3, 1, "chips_1", 1, 77};

TEST(PurchaseReport, CarriesWhatEachStoreSaid)
{
    EXPECT_EQ(purchaseReport(kContext, StoreKind::Android, 9, R"({"orderId":"A-1","purchaseState":0,"sku":[1]})"),
              R"({"buyitemtype":"","countryid":3,"developerpayload":"","gametype":2,"itemtype":1,"orderid":"A-1",)"
              R"("originaljson":"","packagename":"","paytype":1,"pid":"chips_1","plattype":2,"purchasetime":"",)"
              R"("serveraddress":"http://pay","signature":"","sku":"","status":"0","token":"","uid":77})"
              "\n");
    EXPECT_THAT(purchaseReport(kContext, StoreKind::Receipt, 9, R"({"receipt-data":"R"})").value(),
                AllOf(HasSubstr(R"("receipt-data":"R")"), HasSubstr(R"("status":9,)")));

    EXPECT_FALSE(purchaseReport(kContext, StoreKind::Android, 0, "not json"));
    EXPECT_FALSE(purchaseReport(kContext, StoreKind{3}, 0, "{}"));
}

using PurchaseTest = GameFixture;

TEST_F(PurchaseTest, AResultFromThePlatformsThreadReachesTheServer)
{
    enterLobby();
    controller().m_purchase = {2, "diamonds_5", 2};
    std::thread([] {
        std::string text = R"({"orderId":"A-1"})";
        icSysPublic::instance()->SendPaySuccess(2, 1, 0, text);
    }).join();

    EXPECT_THAT(expectRequest(Command::PurchaseReport).ReadString(),
                AllOf(HasSubstr(R"("orderid":"A-1")"), HasSubstr(R"("pid":"diamonds_5")"), HasSubstr("\"uid\":10000")));
}

// The store has taken the money: a report waits for the hall's answer, one at a time, and goes again until it comes.
class PurchaseReports : public GameFixture {
protected:
    static void report(const std::string& text) { CNetSystem::instance()->RequirePostPayInfo(text); }
    std::string sentReport() { return expectRequest(Command::PurchaseReport).ReadString(); }
    void answer() { server().send(Command::Recharge, {0, "", 0, kChips + 1000, kDiamonds}); }
    /// No report goes in that time.
    void expectNoReport(float seconds = 1)
    {
        advance(seconds);
        EXPECT_EQ(server().count(Command::PurchaseReport), 0);
    }
    /// The deadline passes: the player is told, and the login in use asks for the account data again.
    void letGoAtTheDeadline()
    {
        advance(kAnswerDeadlineSeconds);
        EXPECT_THAT(textOf("TopTipMsg"), HasSubstr(LocalizedIt("str_network_error")));
        expectRequest(Command::GuestLogin);
    }
    /// The hall's answer to the login sent again, as it answers every login.
    void sendAccountData(std::int64_t chips = kChips)
    {
        server().send(Command::LoginResult, {0, ""});
        server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", chips, kDiamonds});
    }
};

TEST_F(PurchaseReports, OneMadeBeforeTheRunsFirstAccountDataGoesAtTheFirstLogin)
{
    startGame();
    report("early");
    enterLobby();
    EXPECT_EQ(sentReport(), "early");
}

TEST_F(PurchaseReports, OneLeftUnansweredGoesAgainWithTheAccountDataThatFollow)
{
    enterLobby();
    report("A");
    EXPECT_EQ(sentReport(), "A");
    letGoAtTheDeadline();
    expectNoReport();

    // The hall had credited it, and its answer tells the purchase whose chips came with the account data.
    sendAccountData(kChips + 1000);
    EXPECT_EQ(sentReport(), "A");
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 1000);
    answer();
    advance(0.5f);
    EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 1000));
    expectNoReport(kAnswerDeadlineSeconds + 1);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
}

// One ordered link brings a let-go report's answer, if at all, before the account data that the deadline asked for.
TEST_F(PurchaseReports, TheLateAnswerOfOneLetGoSettlesIt)
{
    enterLobby();
    report("A");
    EXPECT_EQ(sentReport(), "A");
    letGoAtTheDeadline();
    report("B");
    expectNoReport();

    answer();
    sendAccountData();
    EXPECT_EQ(sentReport(), "B");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);
}

TEST_F(PurchaseReports, SeveralWaitEachForItsOwnAnswer)
{
    enterLobby();
    report("A");
    report("B");
    report("C");
    EXPECT_EQ(sentReport(), "A");
    expectNoReport();
    answer();
    EXPECT_EQ(sentReport(), "B");
    answer();
    EXPECT_EQ(sentReport(), "C");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);
}

TEST_F(PurchaseReports, OneOutWhenTheLinkDropsGoesAgainAtTheNextLogin)
{
    enterLobby();
    report("A");
    EXPECT_EQ(sentReport(), "A");
    server().dropConnections();
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    reachHall();
    expectNoReport();
    acceptLogin();
    EXPECT_EQ(sentReport(), "A");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);
}

// A hall that never answers is not asked every 20 s, with a word to the player each time, but once a login; the
// reports after it go meanwhile.
TEST_F(PurchaseReports, OneLetGoTwiceOnALinkWaitsForTheNextLogin)
{
    enterLobby();
    report("A");
    report("B");
    EXPECT_EQ(sentReport(), "A");
    letGoAtTheDeadline();
    sendAccountData();
    EXPECT_EQ(sentReport(), "A");
    letGoAtTheDeadline();
    sendAccountData();
    EXPECT_EQ(sentReport(), "B");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);

    server().dropConnections();
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    reachHall();
    acceptLogin();
    EXPECT_EQ(sentReport(), "A");
}

} // namespace
