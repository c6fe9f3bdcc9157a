#include "app/PurchaseReport.h"

#include "app/Localized.h"
#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "desktop/DesktopJavaSide.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "tests/app/GameFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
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
    std::string sentReport(float seconds = 5) { return expectRequest(Command::PurchaseReport, seconds).ReadString(); }
    void answer() { server().send(Command::Recharge, {0, "", 0, kChips + 1000, kDiamonds}); }
    /// No report goes in that time.
    void expectNoReport(float seconds = 1)
    {
        advance(seconds);
        EXPECT_EQ(server().count(Command::PurchaseReport), 0);
    }
    /// The deadline passes: the player is told that the purchase is being confirmed, and the login in use asks for the
    /// account data again.
    void letGoAtTheDeadline()
    {
        advance(kAnswerDeadlineSeconds);
        EXPECT_EQ(textOf("TopTipMsg"), LocalizedIt("str_unanswered_purchase"));
        expectRequest(Command::GuestLogin);
    }
    /// The banner shows that notice, and shows it once: the same banner stays through what follows.
    static engine::Ref<engine::Node> noticeOf(std::int64_t chips)
    {
        EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", chips));
        return engine::Ref<engine::Node>(findNode("TopTipMsg"));
    }
    /// A report "A" for a purchase of that many chips goes, and is let go at the deadline.
    void reportLetGo(std::int64_t amount)
    {
        CNetSystem::instance()->RequirePostPayInfo("A", amount);
        EXPECT_EQ(sentReport(), "A");
        letGoAtTheDeadline();
    }
    /// The hall's answer to the login sent again, as it answers every login.
    void sendAccountData(std::int64_t chips = kChips)
    {
        server().send(Command::LoginResult, {0, ""});
        server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", chips, kDiamonds});
    }
    /// An order to be paid on a page (1) or elsewhere (3), which the hall has opened.
    void openOrder(int way)
    {
        ASSERT_TRUE(CNetSystem::instance()->RequireWebPayURL("{}"));
        expectRequest(Command::WebPay);
        server().send(Command::PayOrder, {0, "", "", "", way});
        advance(1);
    }
    /// A recharge result that brings the player's chips to that many.
    void sendRecharge(std::int64_t chips, Command command = Command::Recharge)
    {
        server().send(command, {0, "", 0, chips, kDiamonds});
        advance(0.5f);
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

    // The hall had credited it: the account data show its chips, and the player is told of the purchase with them, not
    // again at its answer.
    sendAccountData(kChips + 1000);
    EXPECT_EQ(sentReport(), "A");
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 1000);
    EXPECT_EQ(balancesShown(), BalancesShown::Told);
    const engine::Ref<engine::Node> notice = noticeOf(1000);
    answer();
    advance(0.5f);
    EXPECT_EQ(findNode("TopTipMsg"), notice.get());
    expectNoReport(kAnswerDeadlineSeconds + 1);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
}

// The hall had not had it: the account data show what it has without a word, and the answer of the report sent again
// brings the chips and the notice.
TEST_F(PurchaseReports, OneThatNeverLandedIsToldOfWithTheChipsOfItsAnswer)
{
    enterLobby();
    reportLetGo(1000);
    const engine::Ref<engine::Node> deadlineTip(findNode("TopTipMsg"));
    sendAccountData();
    EXPECT_EQ(sentReport(), "A");
    EXPECT_EQ(balancesShown(), BalancesShown::Told);
    EXPECT_EQ(findNode("TopTipMsg"), deadlineTip.get());
    answer();
    advance(0.5f);
    noticeOf(1000);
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

// A hall that never answers is asked again at each account data, each time after a longer pause, so that it is not
// asked every 20 s with a word to the player each time, nor left until a login on a link that holds; the reports after
// it go meanwhile, and never two at once.
TEST_F(PurchaseReports, OneLetGoAgainGoesAfterAPauseThatGrows)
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
    expectNoReport(18);
    EXPECT_EQ(sentReport(), "A");

    for (const float pause : {40.0f, 80.0f}) {
        letGoAtTheDeadline();
        sendAccountData();
        expectNoReport(pause - 2);
        EXPECT_EQ(sentReport(4), "A") << pause;
    }
    // A new link has nothing of the old one's to wait for.
    letGoAtTheDeadline();
    sendAccountData();
    server().dropConnections();
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    reachHall();
    acceptLogin();
    EXPECT_EQ(sentReport(), "A");
}

// The store has closed the purchase: a report outlives the game until the hall has answered it, each at the login of
// its own account.
class KeptPurchaseReports : public PurchaseReports {
protected:
    /// The game ends as if killed: what it had not written is lost, as are the tasks that waited for the next frame.
    void restartAs(int userId)
    {
        stopGame();
        reachHall();
        controller().LoginGameByType(LoginType::Visitor);
        acceptLogin(Command::GuestLogin, userId);
    }
    /// A folder in the file's place cannot be replaced by a file.
    void blockTheFile()
    {
        std::filesystem::remove(profile() / "PurchaseReports.json");
        std::filesystem::create_directories(profile() / "PurchaseReports.json");
    }
    /// The names in the profile of what was moved aside.
    std::vector<std::string> keptAside() const
    {
        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(profile())) {
            if (entry.path().filename().string().starts_with("PurchaseReports.json.damaged"))
                aside.push_back(entry.path().filename().string());
        }
        return aside;
    }
    /// The store takes the money for a purchase, which it hands over to the game from the next frame on.
    void buyInTheStore() { game().javaSide().finishStorePurchase("chips_1"); }
    static constexpr const char* kStoreProduct = R"("sku":"chips_1")";
};

TEST_F(KeptPurchaseReports, OneUnansweredWhenTheGameQuitsGoesAtTheNextStart)
{
    enterLobby();
    report("A");
    EXPECT_EQ(sentReport(), "A");
    restartAs(kUserId);
    EXPECT_EQ(sentReport(), "A");
    answer();
    expectNoReport();
    restartAs(kUserId);
    expectNoReport();
}

// A purchase told of with the account data is not told of again when its report, sent again, is answered in the next
// run.
TEST_F(KeptPurchaseReports, ANoticeToldIsNotToldAgainAfterAStart)
{
    enterLobby();
    reportLetGo(1000);
    sendAccountData(kChips + 1000);
    EXPECT_EQ(sentReport(), "A");
    noticeOf(1000);
    restartAs(kUserId);
    EXPECT_EQ(sentReport(), "A");
    advance(3);
    // The login has shown the balances, which the answer only repeats.
    server().send(Command::Recharge, {0, "", 0, kChips, kDiamonds});
    advance(0.5f);
    EXPECT_FALSE(findNode("TopTipMsg"));
    expectNoReport();
}

TEST_F(KeptPurchaseReports, EachGoesOnlyAtTheLoginOfItsAccount)
{
    constexpr int kOtherUserId = 20000;
    enterLobby();
    report("mine");
    EXPECT_EQ(sentReport(), "mine");
    restartAs(kOtherUserId);
    expectNoReport();
    report("other's");
    EXPECT_EQ(sentReport(), "other's");

    restartAs(kUserId);
    EXPECT_EQ(sentReport(), "mine");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);
    restartAs(kOtherUserId);
    EXPECT_EQ(sentReport(), "other's");
}

// A file that does not read as reports costs the start nothing else. It is moved aside, for the money in it, and the
// reports that it still holds go.
TEST_F(KeptPurchaseReports, ADamagedFileIsKeptAside)
{
    const struct {
        const char* text;
        std::vector<std::string> reports;
    } cases[] = {
        {"[{\"account\":10000,\"report\":\"A\",\"sen", {}},
        {R"([{"account":10000,"report":"A","sent":1,"amount":0},{"account":"x"}])", {"A"}},
        {"\x7f\x45\x4c\x46\x00\x01", {}},
    };
    for (const auto& [text, reports] : cases) {
        std::filesystem::remove_all(profile());
        std::filesystem::create_directories(profile());
        writeFile("PurchaseReports.json", text);
        enterLobby();
        for (const std::string& kept : reports) {
            EXPECT_EQ(sentReport(), kept) << text;
            answer();
        }
        expectNoReport();

        const std::vector<std::string> aside = keptAside();
        ASSERT_EQ(aside.size(), 1u) << text;
        EXPECT_EQ(readFile(aside.front()), text);
        report("B");
        EXPECT_EQ(sentReport(), "B");
        EXPECT_THAT(readFile("PurchaseReports.json"), HasSubstr("\"report\":\"B\""));
        stopGame();
    }
}

// Anything else in the file's place, which would refuse every report, is moved aside as a damaged file is.
TEST_F(KeptPurchaseReports, AFolderInTheFilesPlaceIsMovedAside)
{
    writeFile("PurchaseReports.json/note", "kept");
    enterLobby();
    report("A");
    EXPECT_EQ(sentReport(), "A");
    EXPECT_THAT(readFile("PurchaseReports.json"), HasSubstr("\"report\":\"A\""));
    const std::vector<std::string> aside = keptAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside.front() + "/note"), "kept");
    restartAs(kUserId);
    EXPECT_EQ(sentReport(), "A");
}

// The store keeps a purchase open until its report is in the file, and hands it over again at the next start: the game
// ending at any moment of a purchase loses nothing, and the purchase is reported until answered, and then no more.
TEST_F(KeptPurchaseReports, AStorePurchaseOutlivesAnEndAtAnyMoment)
{
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"before the game hears of it", [] {}},
        {"before the report reaches the file", [this] { game().javaSide().update(); }},
        {"once the report is in the file", [this] { step(); }},
        {"once the report is out", [this] { EXPECT_THAT(sentReport(), HasSubstr(kStoreProduct)); }},
    };
    for (const auto& [moment, reach] : moments) {
        std::filesystem::remove_all(profile());
        std::filesystem::create_directories(profile());
        enterLobby();
        buyInTheStore();
        reach();
        restartAs(kUserId);
        EXPECT_THAT(sentReport(), HasSubstr(kStoreProduct)) << moment;
        answer();
        expectNoReport();
        restartAs(kUserId);
        expectNoReport();
        stopGame();
    }
}

// While the file cannot keep a report, the store keeps the purchase open until the hall has answered the report.
TEST_F(KeptPurchaseReports, APurchaseWhoseReportTheFileCannotKeepStaysOpenUntilItsAnswer)
{
    enterLobby();
    blockTheFile();
    buyInTheStore();
    EXPECT_THAT(sentReport(), HasSubstr(kStoreProduct));
    restartAs(kUserId);
    EXPECT_THAT(sentReport(), HasSubstr(kStoreProduct));
    answer();
    expectNoReport();

    blockTheFile();
    buyInTheStore();
    EXPECT_THAT(sentReport(), HasSubstr(kStoreProduct));
    answer();
    expectNoReport();
    restartAs(kUserId);
    expectNoReport();
}

TEST_F(KeptPurchaseReports, AProfileThatRefusesTheFileKeepsThemForTheRun)
{
    enterLobby();
    std::filesystem::create_directory(profile() / "PurchaseReports.json.blocked");
    std::filesystem::remove(profile() / "PurchaseReports.json");
    // A folder in its place cannot be replaced by a file.
    std::filesystem::rename(profile() / "PurchaseReports.json.blocked", profile() / "PurchaseReports.json");
    testing::internal::CaptureStdout();
    report("A");
    report("B");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(sentReport(), "A");
    answer();
    EXPECT_EQ(sentReport(), "B");
    // As the settings do, it says once that they last only until the game ends.
    const std::string warning = "cannot write the waiting purchase reports";
    EXPECT_THAT(log, HasSubstr(warning));
    EXPECT_EQ(log.find(warning), log.rfind(warning));
}

// A store hands over again a purchase that it was not told is finished, as after an end between the report's writing
// and that word: the report that waits is the purchase's, and no other goes.
TEST_F(PurchaseReports, AStoreOrderHandedOverAgainIsReportedOnce)
{
    enterLobby();
    report(R"({"orderid":"A-1","pid":"chips_1"})");
    EXPECT_THAT(sentReport(), HasSubstr("chips_1"));
    report(R"({"orderid":"A-1","pid":""})");
    answer();
    expectNoReport(kAnswerDeadlineSeconds + 1);
    report(R"({"orderid":"A-2","pid":""})");
    EXPECT_THAT(sentReport(), HasSubstr("A-2"));
}

// From the store's result the balances may or may not hold the purchase: they wait for its answer, or for the account
// data after its let-go, which tell what the hall has.
// Until the run's first account data they are unknown, and nothing tells of a purchase that may not be the account's.
TEST_F(PurchaseReports, TheBalancesWaitForTheReport)
{
    startGame();
    report("early");
    EXPECT_EQ(balancesShown(), BalancesShown::Unknown);
    enterLobby();
    EXPECT_EQ(sentReport(), "early");
    EXPECT_EQ(balancesShown(), BalancesShown::ConfirmingPurchase);
    answer();
    ASSERT_TRUE(stepUntil([] { return balancesTold(); }));

    report("A");
    EXPECT_EQ(balancesShown(), BalancesShown::ConfirmingPurchase);
    EXPECT_EQ(sentReport(), "A");
    letGoAtTheDeadline();
    EXPECT_EQ(balancesShown(), BalancesShown::ConfirmingPurchase);
    sendAccountData();
    EXPECT_EQ(sentReport(), "A");
    EXPECT_TRUE(balancesTold());
}

// The account data between may show more than the purchase, as a web order credited meanwhile.
TEST_F(PurchaseReports, TheNoticeOfOneThatWentAgainTellsItsOwnChips)
{
    enterLobby();
    reportLetGo(1000);
    sendAccountData(kChips + 1500);
    EXPECT_EQ(sentReport(), "A");
    server().send(Command::Recharge, {0, "", 0, kChips + 1500, kDiamonds});
    advance(0.5f);
    EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 1000));
}

// A hall may credit an order paid on the web with the number that answers a report. While one is open, a result that
// comes with a report out may be either, and the report goes again: the hall answers it with the balances.
TEST_F(PurchaseReports, AnOrdersCreditLosesNoReport)
{
    enterLobby();
    openOrder(3);
    report("A");
    EXPECT_EQ(sentReport(), "A");
    sendRecharge(kChips + 700);
    EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 700));
    expectRequest(Command::GuestLogin);
    expectNoReport();
    sendAccountData(kChips + 700);
    EXPECT_EQ(sentReport(), "A");
    sendRecharge(kChips + 1700);
    EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 1000));
    expectNoReport(kAnswerDeadlineSeconds + 1);
}

// Each open order may bring one credit: when one of two has had its own, the other's may still come as a report's
// answer, and the report is not taken for answered. Nor does the page that a credit takes away end a second order.
TEST_F(PurchaseReports, EveryOpenOrderIsCountedUntilItsCredit)
{
    for (const Command firstCredit : {Command::Recharge, Command::RechargePush}) {
        enterLobby();
        openOrder(1);
        openOrder(3);
        sendRecharge(kChips + 700, firstCredit);
        EXPECT_FALSE(findNode(popupName::kWebPay));
        report("A");
        EXPECT_EQ(sentReport(), "A");
        sendRecharge(kChips + 1400);
        expectRequest(Command::GuestLogin);
        sendAccountData(kChips + 1400);
        EXPECT_EQ(sentReport(), "A") << static_cast<int>(firstCredit);
        sendRecharge(kChips + 2400);
        EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 1000));
        expectNoReport(kAnswerDeadlineSeconds + 1);
        stopGame();
    }
}

// An order whose page the player closed is not paid: the next report's answer settles it, and it goes once.
TEST_F(PurchaseReports, AnOrderWhosePageWasClosedTakesNoCredit)
{
    enterLobby();
    openOrder(1);
    tap(findNode(popupName::kWebPay)->findDescendant("CloseBtn"));
    ASSERT_TRUE(stepUntil([] { return !findNode(popupName::kWebPay); }));
    report("A");
    EXPECT_EQ(sentReport(), "A");
    answer();
    advance(0.5f);
    EXPECT_EQ(textOf("TopTipMsg"), localizedFormat("str_recharge_success_tip", 1000));
    expectNoReport(kAnswerDeadlineSeconds + 1);
    EXPECT_EQ(server().count(Command::GuestLogin), 0);
}

} // namespace
