#include "minigames/slot/SlotPopu.h"

#include "app/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Widget.h"
#include "protocol/RequestLatch.h"
#include "protocol/Screens.h"
#include "support/SVar.h"
#include "tests/app/GameFixture.h"
#include "tests/protocol/Body.h"
#include "ui/widgets/Popups.h"

namespace {

class SlotPopu : public GameFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        m_slot = CSlotPopu::create();
        m_slot->setSpinCallback([this](int bet) { bets.push_back(bet); });
        openPopup(m_slot, popupZ::kNormal);
        step();
    }

    CSlotPopu& slot() { return *m_slot; }

    /// Lets a losing result arrive, and gives the sound of the reels that it starts.
    SoundHandle lose(int moneyLeft)
    {
        // Effects are numbered in the order in which they start.
        const SoundHandle previous = CPublicAudioMusic::instance()->PlayEffect(SlotSound::Click);
        icSVar result;
        result["UserMoney"] = moneyLeft;
        m_slot->playSlotSuccess(result);
        return previous + 1;
    }

    static bool isEnabled(std::string_view button)
    {
        return dynamic_cast<engine::Widget&>(*findNode(button)).isEnabled();
    }
    static std::string shownMoney() { return textOf("SlotTopUserMoneyFont"); }
    /// As when the hall link drops or connects: no answer can come over it to what went before.
    static void changeHallLink() { protocol::noteLinkChange(protocol::Link::Hall); }

    std::vector<int> bets;

private:
    CSlotPopu* m_slot = nullptr;
};

TEST_F(SlotPopu, TheSoundOfTheReelsEndsWithASecondSpinAndWithThePopup)
{
    const SoundHandle first = lose(1000);
    ASSERT_TRUE(engine::audio::isEffectPlaying(first));
    const SoundHandle second = lose(900);
    EXPECT_FALSE(engine::audio::isEffectPlaying(first));
    EXPECT_TRUE(engine::audio::isEffectPlaying(second));

    DismissItCallBack(&slot());
    EXPECT_FALSE(engine::audio::isEffectPlaying(second));
}

TEST_F(SlotPopu, AutomaticSpinsEndAtAHundredChips)
{
    slot().setUserMoney(300);
    tap("SlotAutoBtn");
    lose(200);
    advance(8);
    EXPECT_EQ(bets.size(), 2u);
    lose(100);
    advance(8);
    EXPECT_EQ(bets.size(), 2u);
    EXPECT_EQ(g_MyUserData->GetMoney(), 100);
}

// Switching automatic spins off frees the spin button before the server has answered.
TEST_F(SlotPopu, AnotherSpinWaitsForTheAnswerToTheLast)
{
    slot().setUserMoney(1000);
    tap("SlotAutoBtn");
    tap("SlotAutoBtn");
    advance(0.5f);
    tap("SlotSpinBtn");
    EXPECT_EQ(bets.size(), 1u);

    lose(900);
    advance(8);
    tap("SlotSpinBtn");
    EXPECT_EQ(bets.size(), 2u);
}

// Spin, then Auto, work again; Auto has been switched off, since its spins would go on unseen.
TEST_F(SlotPopu, ASpinWhoseAnswerCanNoLongerComeGivesTheBetBackAndFreesTheButtons)
{
    slot().setUserMoney(50'000);
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn", "SlotAutoBtn", "SlotSpinBtn"}) {
        SCOPED_TRACE(press);
        const std::size_t before = bets.size();
        tap(press);
        EXPECT_EQ(bets.size(), before + 1);
        EXPECT_EQ(shownMoney(), "49900");
        EXPECT_FALSE(isEnabled("SlotSpinBtn"));

        changeHallLink();
        EXPECT_EQ(shownMoney(), "50000");
        EXPECT_EQ(g_MyUserData->GetMoney(), 50'000);
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        EXPECT_TRUE(isEnabled("SlotAutoBtn"));
        advance(1);
    }
}

TEST_F(SlotPopu, TheSecondClickOfAPressThatWasLetGoOfLeavesTheMachineAsItWas)
{
    slot().setUserMoney(50'000);
    tap("SlotSpinBtn");
    changeHallLink();
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"}) {
        SCOPED_TRACE(press);
        tap(press);
        EXPECT_EQ(bets.size(), 1u);
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        EXPECT_TRUE(isEnabled("SlotAutoBtn"));
    }
    advance(1);
    tap("SlotSpinBtn");
    EXPECT_EQ(bets.size(), 2u);
}

// A press before the answer could send nothing, so it must not look as if it could.
TEST_F(SlotPopu, SwitchedOffBeforeTheirAnswerAutomaticSpinsFreeTheSpinButtonWithIt)
{
    slot().setUserMoney(1000);
    tap("SlotAutoBtn");
    tap("SlotAutoBtn");
    EXPECT_FALSE(isEnabled("SlotSpinBtn"));
    EXPECT_TRUE(isEnabled("SlotAutoBtn"));

    lose(900);
    EXPECT_TRUE(isEnabled("SlotSpinBtn"));
    advance(0.5f);
    tap("SlotSpinBtn");
    EXPECT_EQ(bets.size(), 2u);
}

TEST_F(SlotPopu, TheServersBalanceReplacesTheOneShownAndTheReelsRevealIt)
{
    slot().setUserMoney(50'000);
    tap("SlotSpinBtn");
    g_MyUserData->SetMoney(50'000);
    protocol::refreshBalances();
    EXPECT_EQ(shownMoney(), "50000");
    changeHallLink();
    EXPECT_EQ(shownMoney(), "50000") << "the server's figure has no bet to give back";

    advance(1);
    tap("SlotSpinBtn");
    lose(49'900);
    g_MyUserData->SetMoney(52'000);
    protocol::refreshBalances();
    EXPECT_EQ(shownMoney(), "49900") << "the reels are still running";
    advance(6);
    EXPECT_EQ(shownMoney(), "52000");
}

TEST_F(SlotPopu, APayTableThatComesAfterTheMachineOpenedShowsItsTopPrize)
{
    EXPECT_EQ(textOf("SlotTopFontTip"), "Winner: max.0");
    server().send(Body().h(1).i(1).i(1000).packet(4102));
    ASSERT_TRUE(stepUntil([] { return textOf("SlotTopFontTip") == "Winner: max.100000"; }));
}

// The hall ignores a spin until it has the login, so nothing would answer it.
TEST_F(SlotPopu, APressBeforeTheHallHasLoggedInAgainTakesNothing)
{
    slot().setUserMoney(50'000);
    server().dropConnections();
    ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"}) {
        SCOPED_TRACE(press);
        tap(press);
        EXPECT_TRUE(bets.empty());
        EXPECT_EQ(shownMoney(), "50000");
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        EXPECT_TRUE(isEnabled("SlotAutoBtn"));
        EXPECT_EQ(textOf("TopTipMsg"), "No connection. Please check your network.");
    }

    reachHall();
    acceptLogin();
    tap("SlotSpinBtn");
    EXPECT_EQ(bets.size(), 1u);
}

} // namespace
