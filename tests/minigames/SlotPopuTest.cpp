#include "minigames/slot/SlotPopu.h"

#include "app/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Widget.h"
#include "protocol/NetSystem.h"
#include "protocol/Screens.h"
#include "tests/app/GameFixture.h"
#include "tests/protocol/Body.h"
#include "ui/widgets/Popups.h"

namespace {

class SlotPopu : public GameFixture {
protected:
    void SetUp() override
    {
        enterLobby();
        openSlot();
    }

    /// As the lobby opens it, with spins that go to the hall.
    CSlotPopu& openSlot()
    {
        m_slot = CSlotPopu::create();
        m_slot->setSpinCallback([](int bet) { return CNetSystem::instance()->RequireSlotSpin(bet); });
        openPopup(m_slot, popupZ::kNormal);
        step();
        return *m_slot;
    }
    CSlotPopu& slot() { return *m_slot; }

    /// How many spins the hall has been sent.
    int spins()
    {
        step();
        return server().count(Command::SlotSpin);
    }

    /// The hall answers with a result that wins that much, and gives the sound of the reels that it starts.
    SoundHandle answer(std::int64_t moneyLeft, int reward = 0)
    {
        // Effects are numbered in the order in which they start.
        const SoundHandle reels = CPublicAudioMusic::instance()->PlayEffect(SlotSound::Click) + 1;
        server().send(Body().i(reward > 0 ? 1 : 0).i(reward).l(moneyLeft).h(0).packet(4103));
        EXPECT_TRUE(stepUntil([&] { return engine::audio::isEffectPlaying(reels); }));
        return reels;
    }
    SoundHandle lose(std::int64_t moneyLeft) { return answer(moneyLeft); }

    /// No answer can come over the hall link to what went before; the hall takes no request until the next login.
    void cutHallLink()
    {
        server().dropConnections();
        ASSERT_TRUE(stepUntil([] { return controller().GetHallLoginStatus() != HallStatus::LoggedIn; }));
    }
    void logInAgain()
    {
        reachHall();
        acceptLogin();
    }
    /// As the hall sends them with a login, or when it changes a balance.
    void sendAccountData(std::int64_t chips)
    {
        server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", chips, kDiamonds});
        ASSERT_TRUE(stepUntil([&] { return controller().m_hasAccount && g_MyUserData->GetMoney() == chips; }));
    }

    static bool isEnabled(std::string_view button)
    {
        return dynamic_cast<engine::Widget&>(*findNode(button)).isEnabled();
    }
    static std::string shownMoney() { return textOf("SlotTopUserMoneyFont"); }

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
    EXPECT_EQ(spins(), 2);
    lose(100);
    advance(8);
    EXPECT_EQ(spins(), 2);
    EXPECT_EQ(g_MyUserData->GetMoney(), 100);
}

// A press while the reels turn would start another spin, and the result of this one would never be seen.
TEST_F(SlotPopu, SpinTakesNoPressUntilTheReelsHaveStoppedOnTheResult)
{
    slot().setUserMoney(1000);
    tap("SlotAutoBtn");
    tap("SlotAutoBtn");
    EXPECT_FALSE(isEnabled("SlotSpinBtn"));
    EXPECT_FALSE(isEnabled("SlotAutoBtn")) << "Auto comes back at rest, since it starts with a spin of its own";
    advance(0.5f);
    tap("SlotSpinBtn");
    EXPECT_EQ(spins(), 1);

    answer(1400, 500);
    for (const float moment : {0.f, 3.f, 2.f}) {
        SCOPED_TRACE(moment);
        advance(moment);
        EXPECT_FALSE(isEnabled("SlotSpinBtn"));
        tap("SlotSpinBtn");
        EXPECT_EQ(spins(), 1);
        EXPECT_EQ(shownMoney(), "900");
    }
    advance(1);
    EXPECT_EQ(shownMoney(), "1400");
    EXPECT_TRUE(isEnabled("SlotSpinBtn"));
    EXPECT_TRUE(isEnabled("SlotAutoBtn"));
    tap("SlotSpinBtn");
    EXPECT_EQ(spins(), 2);
}

// The spin is the session's, not the popup's: a machine opened again while it is out waits for it. The player's record,
// and with it every other screen, has the win when the reels have stopped on it.
TEST_F(SlotPopu, AMachineOpenedAgainWhileItsSpinIsOutShowsItWaitingAndItsResult)
{
    tap("SlotSpinBtn");
    DismissItCallBack(&slot());
    step();
    openSlot();
    EXPECT_EQ(shownMoney(), "49900");
    EXPECT_FALSE(isEnabled("SlotSpinBtn"));
    EXPECT_FALSE(isEnabled("SlotAutoBtn"));
    advance(0.5f);
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"})
        tap(press);
    EXPECT_EQ(spins(), 1);

    answer(50'400, 500);
    for (const float moment : {0.f, 5.f}) {
        advance(moment);
        EXPECT_EQ(g_MyUserData->GetMoney(), 49'900) << "the reels are still running";
        EXPECT_EQ(shownMoney(), "49900");
    }
    advance(1);
    EXPECT_EQ(shownMoney(), "50400");
    EXPECT_EQ(g_MyUserData->GetMoney(), 50'400);
    EXPECT_EQ(textOf("MoneyChange"), "+500");
    EXPECT_TRUE(isEnabled("SlotSpinBtn"));
}

// A result that no machine has shown to its end, since none was open when it came or the one that was closed while its
// reels turned, is the player's at once, and the next machine tells its win, once.
TEST_F(SlotPopu, AResultThatNoMachineHasShownIsToldByTheNextOne)
{
    for (const bool isOpenWhenItComes : {false, true}) {
        SCOPED_TRACE(isOpenWhenItComes);
        tap("SlotSpinBtn");
        ASSERT_EQ(spins(), isOpenWhenItComes ? 2 : 1);
        if (!isOpenWhenItComes)
            DismissItCallBack(&slot());
        server().send(Body().i(1).i(1000).l(51'000).h(0).packet(4103));
        advance(1);
        if (isOpenWhenItComes) {
            EXPECT_EQ(g_MyUserData->GetMoney(), 49'900);
            DismissItCallBack(&slot());
        }
        step();
        EXPECT_EQ(g_MyUserData->GetMoney(), 51'000);

        openSlot();
        EXPECT_EQ(shownMoney(), "51000");
        EXPECT_EQ(textOf("MoneyChange"), "+1K");
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        advance(3);
        DismissItCallBack(&slot());
        step();
        openSlot();
        EXPECT_EQ(findNode("MoneyChange"), nullptr) << "told once";
        slot().setUserMoney(50'000);
    }
}

// Whether the server took a spin whose answer was lost is told only by its balances, which the next login brings: until
// then the machine shows the money waiting rather than a guess, and takes no spin. Auto has been switched off, since
// its spins would go on unseen once the link is back.
TEST_F(SlotPopu, ASpinWhoseAnswerCanNoLongerComeLeavesTheMoneyToTheServer)
{
    slot().setUserMoney(50'000);
    int sent = 0;
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"}) {
        SCOPED_TRACE(press);
        tap(press);
        EXPECT_EQ(spins(), ++sent);
        EXPECT_EQ(shownMoney(), "49900");

        cutHallLink();
        EXPECT_EQ(shownMoney(), "");
        EXPECT_NE(slot().findDescendant("LoadOutSide"), nullptr);
        EXPECT_FALSE(isEnabled("SlotSpinBtn"));
        EXPECT_FALSE(isEnabled("SlotAutoBtn"));
        logInAgain();
        EXPECT_EQ(shownMoney(), std::to_string(kChips));
        EXPECT_EQ(slot().findDescendant("LoadOutSide"), nullptr);
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        EXPECT_TRUE(isEnabled("SlotAutoBtn"));
        advance(1);
        EXPECT_EQ(spins(), sent);
    }
}

// Automatic spins stop when their spin is let go at the deadline, and its answer, should it come after all, runs the
// reels to its result and sends nothing more.
TEST_F(SlotPopu, AnAutomaticSpinLetGoAtTheDeadlineIsFollowedByNoneWhenItsAnswerComesLate)
{
    tap("SlotAutoBtn");
    ASSERT_EQ(spins(), 1);
    advance(kAnswerDeadlineSeconds + 1);
    EXPECT_FALSE(isEnabled("SlotAutoBtn")) << "the money waits for the server's figure";

    lose(49'900);
    advance(10);
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(shownMoney(), "49900");
    EXPECT_TRUE(isEnabled("SlotSpinBtn"));
}

// Balances that come while the spin is out may be from before the server took it: once it is let go, only those that
// follow tell the money.
TEST_F(SlotPopu, BalancesThatCameWhileALostSpinWasOutDoNotTellItsMoney)
{
    tap("SlotSpinBtn");
    ASSERT_EQ(spins(), 1);
    sendAccountData(kChips);
    advance(kAnswerDeadlineSeconds + 1);
    ASSERT_FALSE(CNetSystem::instance()->isAsked(Command::SlotSpin));
    EXPECT_EQ(shownMoney(), "");
    EXPECT_FALSE(isEnabled("SlotSpinBtn"));

    sendAccountData(kChips - 100);
    EXPECT_EQ(shownMoney(), std::to_string(kChips - 100));
    EXPECT_TRUE(isEnabled("SlotSpinBtn"));
}

// Balances that come while the reels turn are later than the result's, and the reels reveal them as they stop.
TEST_F(SlotPopu, TheServersBalancesReplaceTheResultsAndTheReelsRevealThem)
{
    tap("SlotSpinBtn");
    lose(49'900);
    sendAccountData(52'000);
    EXPECT_EQ(shownMoney(), "49900") << "the reels are still running";
    advance(6);
    EXPECT_EQ(shownMoney(), "52000");
    EXPECT_EQ(g_MyUserData->GetMoney(), 52'000);
}

// A spin answered after its deadline comes right before the account data that its let-go asked for, which already
// include the win. The lobby has the win only when the reels have stopped on it.
TEST_F(SlotPopu, TheAccountDataAfterALateSpinHoldItsWinUntilTheReelsStop)
{
    tap("SlotSpinBtn");
    ASSERT_EQ(spins(), 1);
    advance(kAnswerDeadlineSeconds);
    expectRequest(Command::GuestLogin);

    answer(kChips + 900, 1000);
    server().send(Command::LoginResult, {0, ""});
    server().send(Command::AccountData, {1, kUserId, 0, "Tester", "token", 0, "", kChips + 900, kDiamonds});
    step(3);
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips - 100) << "the reels are still running";
    EXPECT_EQ(textOf("Chips"), "49,900");
    advance(6);
    EXPECT_EQ(shownMoney(), std::to_string(kChips + 900));
    EXPECT_EQ(g_MyUserData->GetMoney(), kChips + 900);
}

// Another way in may be another account, whose money the machine does not know until his account data.
TEST_F(SlotPopu, AMachineTakesNoSpinUntilTheLoginsAccountData)
{
    controller().m_hasAccount = false;
    protocol::tellScreens(protocol::News::Account);
    EXPECT_EQ(shownMoney(), "");
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"}) {
        EXPECT_FALSE(isEnabled(press));
        tap(press);
    }
    EXPECT_EQ(spins(), 0);
    sendAccountData(kChips);
    EXPECT_EQ(shownMoney(), std::to_string(kChips));
    tap("SlotSpinBtn");
    EXPECT_EQ(spins(), 1);
}

// Until then neither the machine nor its pay table names a prize that the server has not announced.
TEST_F(SlotPopu, APayTableThatComesAfterTheMachineOpenedShowsItsTopPrize)
{
    slot().setHelpContent2("Three sevens win %s");
    EXPECT_EQ(textOf("SlotTopFontTip"), "");
    tap("SlotHelp");
    EXPECT_EQ(textOf("SlotHelpTipText2"), "");

    server().send(Body().h(2).i(1).i(1000).i(2).i(90).packet(4102));
    ASSERT_TRUE(stepUntil([] { return textOf("SlotTopFontTip") == "Winner: max.100000"; }));
    EXPECT_EQ(textOf("SlotHelpTipText2"), "Three sevens win 100K");
    EXPECT_EQ(textOf("SlotItemBig2"), "100 * 90");
}

// The hall ignores a spin until it has the login, so nothing would answer it. A refused press leaves the machine as it
// was: Auto has not been switched on, or Spin would be off.
TEST_F(SlotPopu, APressBeforeTheHallHasLoggedInAgainTakesNothing)
{
    slot().setUserMoney(50'000);
    cutHallLink();
    for (const char* press : {"SlotSpinBtn", "SlotAutoBtn"}) {
        SCOPED_TRACE(press);
        tap(press);
        EXPECT_EQ(spins(), 0);
        EXPECT_EQ(shownMoney(), "50000");
        EXPECT_TRUE(isEnabled("SlotSpinBtn"));
        EXPECT_TRUE(isEnabled("SlotAutoBtn"));
        EXPECT_EQ(textOf("TopTipMsg"), "No connection. Please check your network.");
    }

    logInAgain();
    tap("SlotSpinBtn");
    EXPECT_EQ(spins(), 1);
}

} // namespace
