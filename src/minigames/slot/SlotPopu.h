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
/// has gone; when the server's answer comes, the reels run to its result, and the win is shown, and the player's record
/// credited, as they stop. The spin and its answer belong to the session: a machine opened again while the spin is out
/// shows it waiting, and one opened after an answer that no machine has shown stands on its result and tells its win.
/// Until the machine knows the player's money, before the login's account data or after a spin whose answer can no
/// longer come, it shows the money waiting and takes no spin.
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
    /// The reels stand on the session's last result, and a win that no machine has shown is told.
    void standOnLastAnswer();
    void onReelsStopped();
    /// The record takes the chips of the result that the reels have run to.
    Outcome settle();
    void tellWin(int reward);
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
