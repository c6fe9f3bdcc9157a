#pragma once

#include "app/AudioMusic.h"
#include "minigames/slot/SlotMachine.h"
#include "minigames/slot/SlotRules.h"
#include "protocol/News.h"
#include "ui/widgets/PopuLayer.h"

#include <optional>

class CSlotScrollView;
class icSVar;

namespace engine {
class Button;
class Label;
} // namespace engine

/// The slot machine. It hands the bet to its owner's spin callback, and takes it off the balance shown once the spin
/// has gone; when the server's result arrives, the reels run, and the win is shown and credited as they stop. The spin
/// belongs to the session: a machine opened again while it is out shows it waiting, and its result. A spin whose answer
/// can no longer come gives the bet back to the balance shown and frees the buttons; the next login's balances then
/// tell.
class CSlotPopu : public CPopuLayer {
public:
    static CSlotPopu* create() { return createPopup<CSlotPopu>(); }

    bool init() override;
    void cleanup() override;

    /// Until it has a top prize, the top-prize line shows nothing.
    void setRewardMap(const slot::PayTable& payTable);
    /// The format of the top-prize line. It may take the prize and then the bet.
    void SetTouJiangFormat(const std::string& format);
    /// It sends the spin, and tells whether it went.
    void setSpinCallback(const std::function<bool(int bet)>& callback) { m_onSpin = callback; }
    /// Hears of every bet and win once the player's record has it.
    void setSpinMoneyChangeCallback(const std::function<void(int amount)>& callback) { m_onMoneyChange = callback; }
    /// Also sets the money in the player's record.
    void setUserMoney(std::int64_t money);

    void setHelpTitle(const std::string& text) { m_helpTitle = text; }
    void setHelpContent1(const std::string& text) { m_helpContent1 = text; }
    void setHelpContent2(const std::string& format) { m_helpContent2 = format; }

    /// Takes "IsShot", "RewardMoney", "UserMoney" and the reels' "Value1" to "Value3".
    void playSlotSuccess(const icSVar& result);

private:
    struct Outcome {
        bool isWin;
        int reward;
        std::int64_t money;
    };

    void buildView();
    /// Draws the bet, the top prize, the money and what each button takes, from the machine's state.
    void show();
    void onNews(protocol::News news);
    void showHelp();

    void stepBet(int change);

    void spin();
    void spinAgain();
    /// Sends a spin with the bet, and tells whether it went.
    bool placeBet();
    void toggleAutoSpin();
    void onSpinLost();
    /// The server's balances have come into the player's record. While the reels run, they reveal them as they stop.
    void takeServerMoney();
    void onReelsStopped();
    Outcome settle();
    void showMoneyChange(int amount);

    slot::PayTable m_payTable;
    std::string m_topPrizeFormat = "Winner: max.%d";
    std::string m_helpTitle;
    std::string m_helpContent1;
    std::string m_helpContent2;
    std::function<bool(int)> m_onSpin;
    std::function<void(int)> m_onMoneyChange;
    protocol::NewsListener m_news;
    slot::Machine m_machine;
    /// What this machine's unanswered spin has taken off the balance shown, until the server's figure replaces it.
    int m_unansweredBet = 0;

    int m_bet = slot::kBetStep;
    /// What the running reels will reveal.
    std::optional<Outcome> m_outcome;
    SoundHandle m_loopSound = 0;

    engine::Node* m_slotNode = nullptr;
    CSlotScrollView* m_reels = nullptr;
    engine::Label* m_topPrizeLabel = nullptr;
    engine::Label* m_moneyLabel = nullptr;
    engine::Label* m_betLabel = nullptr;
    engine::Button* m_minusButton = nullptr;
    engine::Button* m_plusButton = nullptr;
    engine::Button* m_autoButton = nullptr;
    engine::Button* m_spinButton = nullptr;
};
