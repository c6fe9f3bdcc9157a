#include "minigames/slot/SlotPopu.h"

#include "app/UserData.h"
#include "engine/audio/Audio.h"
#include "support/SVar.h"
#include "tests/app/GameFixture.h"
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

} // namespace
