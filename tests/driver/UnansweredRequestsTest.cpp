// Every request that waits for its answer, taken in by the local server and never answered while the link holds: the
// real game, worked as a player works it, gives back the control and shows the server's figure within the deadline
// and a few seconds.

#include "protocol/Answers.h"
#include "protocol/NetSystem.h"
#include "tests/driver/StageFixture.h"
#include "tests/driver/Steps.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <map>

namespace {

using protocol::Command;

/// What the player does, and what he then sees, in script lines (docs/scenarios.md). `@common` stands for the
/// scenarios' shared pieces.
struct Case {
    Command request;
    /// From a fresh start to the control, ready to press it.
    const char* reach;
    /// Sends the request.
    const char* press;
    /// Holds once the screen shows what the server has.
    const char* figure;
    /// The control works again.
    const char* again = "";
    /// Holds once an answer held past the deadline has come, before the figure: what it must not have done.
    const char* late = "";
    /// In place of the figure and the control working again, when the late answer is the server's figure.
    const char* lateFigure = nullptr;
    /// Sends the request again once it is let go, so that the late answer comes while the same is out.
    const char* pressAgain = "";
};

// Each is the shortest road to its control, and its figure is what the server changed, or would have.
const Case kCases[] = {
    {Command::SendCode,
     "options --country CN\n server daily-reward off\n tap QvLoginBtn\n tap PhoneLogin/ForgetPassWord\n"
     "fill AccountField 13800138000",
     "tap GetCode", "expect-text GetCode 获取验证码", "tap GetCode\n expect-contains GetCode 重新发送",
     // The code was sent, and the form counts down to the next.
     "", "expect-contains GetCode 重新发送"},
    {Command::BindPhone,
     "options --country CN\n include @common/to-lobby.play\n tap UserHeaderBtn\n tap BindCountBtn\n"
     "include @common/sms-form.play\n fill PassWordField secret",
     "tap Ensure",
     "server expect phone 13800138000\n wait-gone RegisterScene\n tap UserHeaderBtn\n"
     "expect-text LoginTypeLabel \"Phone login\""},
    {Command::RegisterPhone,
     "options --country CN\n server daily-reward off\n tap QvLoginBtn\n tap PhoneLogin/Register\n"
     "include @common/sms-form.play\n fill PassWordField secret",
     "tap Ensure",
     "wait-for UserHeaderBtn\n server expect phone 13800138000\n tap UserHeaderBtn\n"
     "expect-text LoginTypeLabel \"Phone login\""},
    {Command::ResetPassword,
     "options --country CN\n server daily-reward off\n include @common/register-phone.play\n"
     "include @common/to-reset-form.play",
     "tap Ensure", "wait-for UserHeaderBtn\n server expect id $phone"},

    // The shop asks for the history as it opens, and the history asks again at once.
    {Command::PayRecords, "include @common/to-lobby.play", "tap StoreBtn",
     "tap BuyRecordBtn\n wait-for BuyRecordNoTip\n expect-absent LoadOutSide"},
    {Command::BindPayoutAccount,
     "include @common/to-lobby.play\n tap BtnHall\n tap DiamonTexas\n tap ChangeDiamondBtn\n tap BindAliPayBtn\n"
     "fill BindAliAccountEdit alex@example.org\n fill BindAliNameEdit \"Alex Doe\"",
     "tap BindSubAliPayBtn",
     "expect-text BindAliNameText \"Alex Doe\"\n tap GetMoneyAliPayBtn\n"
     "expect-text DuiHuanAliPayText alex@example.org",
     "", "expect-absent \"~Your payout account is linked\""},
    {Command::ExchangeDiamonds,
     "include @common/to-lobby.play\n tap BtnHall\n tap DiamonTexas\n tap ChangeDiamondBtn\n tap BindAliPayBtn\n"
     "fill BindAliAccountEdit alex@example.org\n fill BindAliNameEdit \"Alex Doe\"\n tap BindSubAliPayBtn\n"
     "expect-text BindAliNameText \"Alex Doe\"\n tap GetMoneyAliPayBtn\n fill DuiHuanInputDiamondEdit 5",
     "tap DuiHuanAliPayBtn", "server expect diamonds 495\n server expect-shown diamonds DuiHuanDiamondText",
     "tap DuiHuanAliPayBtn\n server expect diamonds 490\n server expect-shown diamonds DuiHuanDiamondText",
     // The late answer comes while the second exchange, which the server takes and never answers, is out: it tells
     // the diamonds, and nothing that the player would take for the second's answer.
     "expect-absent \"~Diamonds exchanged\"",
     "server expect diamonds 490\n server expect-shown diamonds DuiHuanDiamondText",
     "server ignore 1315\n tap DuiHuanAliPayBtn"},
    // A prepaid card is spent only by a payment that follows the order's answer.
    {Command::WebPay,
     "options --country TH --language th\n include @common/to-lobby.play\n tap StoreBtn\n tap ButtonSelect[4]\n"
     "tap TopUpInputBtn\n tap KeyboardBtn0\n tap KeyboardBtn7\n tap KeyboardBtn4",
     "tap KeyboardBtnEnter", "expect-text TopInputPlaceHold 074\n server expect-shown chips UserMoneyTextNew",
     "tap TopUpBuyBtnNew\n server expect chips 150000\n server expect-shown chips UserMoneyTextNew",
     "server expect chips 100000"},
    // The store has taken the money: the report goes again with the account data, and is credited once.
    {Command::PurchaseReport, "include @common/to-lobby.play\n tap StoreBtn\n expect-text UserMoneyTextNew 100000",
     "tap chips_2", "server expect chips 375000\n server expect-shown chips UserMoneyTextNew",
     "tap chips_1\n server expect chips 425000\n server expect-shown chips UserMoneyTextNew"},

    {Command::VersionReward, "include @common/to-lobby.play\n tap GiftBtn\n expect-contains MsgContent \"Update to\"",
     "tap GetBtn",
     "wait-for NoRewardNowTip\n expect-absent GetBtn 1\n tap 10 10\n wait-gone SubBG\n"
     "server expect-shown chips Chips"},
    // A visitor's first login offers the daily reward.
    {Command::LoginReward,
     "tap VisitorLoginBtn\n fill NickNameInput Alex\n tap VisitorBoard/SureBtn\n wait-for LoginRewardBoard/GetBtn",
     "tap LoginRewardBoard/GetBtn",
     "wait-gone LoginRewardBoard/GetBtn\n tap LoginRewardBoard/CloseBtn\n wait-gone LoginRewardBoard\n"
     "server expect-shown chips Chips"},
    {Command::WheelSpin, "include @common/to-lobby.play\n server wheel 3\n tap ZhuanPanBtn\n expect-text FreeLabel 1",
     "tap FreeBtn",
     "expect-text FreeLabel 0\n tap BtnClose\n wait-gone LuckTurnBoard\n server expect-shown chips Chips"},
    {Command::SlotSpin,
     "include @common/to-lobby.play\n tap SlotMerchineBtn\n server expect-shown chips SlotTopUserMoneyFont\n"
     "server slot 5 5 5",
     "tap SlotSpinBtn", "server expect-shown chips SlotTopUserMoneyFont",
     "tap SlotSpinBtn\n server expect-shown chips SlotTopUserMoneyFont"},

    // A way into a table ends in the game hall, and leads to a table from there.
    {Command::TableAddress,
     "server hands 0\n include @common/to-lobby.play\n tap BtnHall\n tap ChipsTexas\n"
     "wait-for NewRoomLevel1[3]/NewRoomPointer",
     "tap NewRoomLevel1[3]", "wait-for NewRoomLevel1[3]\n expect-absent GameRoom",
     "tap NewRoomLevel1[3]\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},
    {Command::QuickStartAddress, "server hands 0\n include @common/to-lobby.play", "tap BtnQuickStart",
     "wait-for QuickStartTopBtn\n expect-absent GameRoom",
     "tap QuickStartTopBtn\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},
    // So does each step of the table link's way in, from its login to the table's state.
    {Command::TableLogin, "server hands 0\n include @common/to-lobby.play", "tap BtnQuickStart",
     "wait-for QuickStartTopBtn\n expect-absent GameRoom",
     "tap QuickStartTopBtn\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},
    {Command::QuickStart, "server hands 0\n include @common/to-lobby.play", "tap BtnQuickStart",
     "wait-for QuickStartTopBtn\n expect-absent GameRoom",
     "tap QuickStartTopBtn\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},
    {Command::EnterStakeRoom,
     "server hands 0\n include @common/to-lobby.play\n tap BtnHall\n tap ChipsTexas\n"
     "wait-for NewRoomLevel1[3]/NewRoomPointer",
     "tap NewRoomLevel1[3]", "wait-for NewRoomLevel1[3]\n expect-absent GameRoom",
     "tap NewRoomLevel1[3]\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},
    {Command::EnterRoomByNumber, "server hands 0\n include @common/to-lobby.play", "tap RankingItemNode[1]/TableGPS",
     "wait-for QuickStartTopBtn\n expect-absent GameRoom",
     "tap BtnBack\n tap RankingItemNode[1]/TableGPS\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n"
     "server expect-stacks"},
    {Command::RequestTableInfo, "server hands 0\n include @common/to-lobby.play", "tap BtnQuickStart",
     "wait-for QuickStartTopBtn\n expect-absent GameRoom",
     "tap QuickStartTopBtn\n wait-for GameRoom\n wait-gone ChangeTableViewPopu\n server expect-stacks"},

    {Command::ChangeTable,
     "server table-size 2\n server bots 1:3000 2:3000\n include @common/to-table.play\n wait-for BBtnChangeTable",
     "tap BBtnChangeTable", "server expect seat 0\n server expect-stacks\n wait-for BBtnChangeTable"},
    {Command::SitDown,
     "server bots 3:5000 7:5000\n include @common/to-table.play\n tap Seat15\n wait-for BuyInPop/SureBtn",
     "tap BuyInPop/SureBtn", "server expect seat 5\n wait-for BuyInBtn\n server expect-stacks"},
    {Command::TipDealer, "server bots 1:5000 3:5000 7:5000\n include @common/to-seat.play", "tap DealerFeeBtn",
     "server expect stack 5950\n wait-for DealerFeeBtn\n wait 3\n server expect-stacks",
     "tap DealerFeeBtn\n server expect stack 5900\n wait 1\n server expect-stacks"},
    {Command::Act,
     "server bots 2:6000 7:6000\n include @common/to-seat.play\n server button 5\n server hands 1\n"
     "server wait-turn",
     "tap Actions/BtnFollow", "wait 3\n server expect-stacks"},
    {Command::ShowCards,
     "server bots 3:5000 7:5000\n include @common/to-seat.play\n server button 5\n"
     "server deal 5:Ah7c 3:KsKd 7:QsQd board:2c8d9h3sJc\n server hands 1\n server wait-turn\n tap BtnFold\n"
     "wait-for \"~Between hands\" 60",
     // The offer to show them is over by the deadline.
     "tap ShowCardBtnNew", "wait 3\n expect-absent ShowCardBtnNew\n server expect-stacks"},
    {Command::OpenTreasureBox,
     "server bots 3:5000 7:5000\n include @common/to-seat.play\n server policy fold\n server button 7\n"
     "server hands 1\n wait-for BaoXiangBtn\n include @common/end-of-hand.play\n server box-ready\n"
     "tap BaoXiangBtn\n wait-for BaoXiangGetRewardBtn",
     "tap BaoXiangGetRewardBtn",
     "wait-gone RoomTask\n server expect-stacks\n tap Seat15\n wait-for UserInfoSumCoin\n"
     "server expect-shown chips UserInfoSumCoin"},
};

/// A few seconds after the deadline: the question that the let-go asks, and its answer.
constexpr auto kRecoverySeconds = std::chrono::seconds(5);
/// How long an answer is held back: past the deadline, and within the pause after which a login sent again and left
/// unanswered connects again.
constexpr double kHeldSeconds = 28;

double secondsOf(support::Clock::Duration span)
{
    return std::chrono::duration<double>(span).count();
}

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return std::to_string(static_cast<unsigned>(info.param.request));
}

void PrintTo(const Case& test, std::ostream* out)
{
    *out << "command " << static_cast<unsigned>(test.request);
}

class UnansweredRequest : public testing::TestWithParam<Case>, protected driver::StageFixture {
protected:
    UnansweredRequest() : StageFixture("US") {}

    /// Carries out the lines, and tells which failed and why.
    testing::AssertionResult play(std::string lines)
    {
        for (std::size_t at = lines.find("@common"); at != std::string::npos; at = lines.find("@common"))
            lines.replace(at, 7, VELMORA_SCENARIO_FOLDER "/common");
        const std::filesystem::path script = m_folder / "case.play";
        std::filesystem::create_directories(m_folder);
        std::ofstream(script) << lines << '\n';
        try {
            for (const driver::Line& line : driver::loadScript(script))
                driver::runLine(*m_stage, line);
        } catch (const driver::Failure& failure) {
            return testing::AssertionFailure() << failure.what() << "\nin:\n" << lines;
        }
        return testing::AssertionSuccess();
    }

    int requests(Command command) const { return m_stage->requests(static_cast<unsigned>(command)); }

    /// How many of each request that a late answer could lead to the server has received: every one that waits, the
    /// logins, and the table login that a table's address leads to.
    std::map<Command, int> sent() const
    {
        std::map<Command, int> sent;
        for (const Command request :
             {Command::TableLogin, Command::GuestLogin, Command::PhoneLogin, Command::FacebookLogin})
            sent[request] = requests(request);
        for (const protocol::WaitingRequest& row : protocol::kWaitingRequests)
            sent[row.request] = requests(row.request);
        return sent;
    }
};

} // namespace

TEST(UnansweredRequests, EveryRequestThatWaitsHasItsCase)
{
    for (const protocol::WaitingRequest& row : protocol::kWaitingRequests) {
        EXPECT_EQ(std::ranges::count(kCases, row.request, &Case::request), 1)
            << "command " << static_cast<unsigned>(row.request);
    }
    for (const Case& test : kCases)
        EXPECT_TRUE(protocol::isAnswered(test.request)) << static_cast<unsigned>(test.request);
}

TEST_P(UnansweredRequest, GivesBackItsControlAndTheServersFigure)
{
    const Case& test = GetParam();
    const auto command = static_cast<unsigned>(test.request);
    ASSERT_TRUE(play(test.reach));
    const int before = requests(test.request);
    ASSERT_TRUE(play(fmt::format("server ignore {}\n{}", command, test.press)));
    const support::Clock::Duration pressedAt = support::Clock::ticks();
    ASSERT_TRUE(play(fmt::format("server expect requests:{} {}", command, before + 1)));
    EXPECT_TRUE(CNetSystem::instance()->isAsked(test.request)) << "the answer is awaited";

    ASSERT_TRUE(play(fmt::format("wait {}", std::chrono::duration<double>(protocol::kAnswerDeadline).count())));
    EXPECT_FALSE(CNetSystem::instance()->isAsked(test.request));
    EXPECT_TRUE(play(test.figure));
    EXPECT_LE(support::Clock::ticks() - pressedAt, protocol::kAnswerDeadline + kRecoverySeconds)
        << "the figure came late";
    EXPECT_TRUE(play(test.again));
}

// The answer comes after all, past the deadline, with what the let-go asked behind it on the same link: it opens, pays
// and sends nothing, and the screen shows the server's figure. At the table the let-go connects the link again, which
// drops what was held.
TEST_P(UnansweredRequest, AnAnswerHeldPastTheDeadlineOpensPaysAndSendsNothing)
{
    const Case& test = GetParam();
    const auto command = static_cast<unsigned>(test.request);
    ASSERT_TRUE(play(test.reach));
    ASSERT_TRUE(play(fmt::format("server hold {} {}\n{}", command, kHeldSeconds, test.press)));
    const double letGo = secondsOf(protocol::kAnswerDeadline) + 1;
    ASSERT_TRUE(play(fmt::format("wait {}", letGo)));
    EXPECT_FALSE(CNetSystem::instance()->isAsked(test.request));
    ASSERT_TRUE(play(test.pressAgain));
    const std::map<Command, int> sentBefore = sent();

    ASSERT_TRUE(play(fmt::format("wait {}", kHeldSeconds + 1 - letGo)));
    const std::map<Command, int> sentAfter = sent();
    for (const auto& [request, count] : sentBefore)
        EXPECT_EQ(sentAfter.at(request), count) << "command " << static_cast<unsigned>(request) << " went after";
    EXPECT_TRUE(play(fmt::format("expect-absent WebPayPopu\n{}", test.late)));
    if (test.lateFigure) {
        EXPECT_TRUE(play(test.lateFigure));
        return;
    }
    EXPECT_TRUE(play(test.figure));
    EXPECT_TRUE(play(test.again));
}

INSTANTIATE_TEST_SUITE_P(EachCommand, UnansweredRequest, testing::ValuesIn(kCases), nameOf);
