#pragma once

#include "app/AudioMusic.h"
#include "minigames/slot/SlotRules.h"
#include "protocol/RequestLatch.h"
#include "ui/widgets/PopuLayer.h"

#include <optional>

class CSlotScrollView;
class icSVar;

namespace engine {
class Button;
class Label;
} // namespace engine

/// The slot machine. It takes the bet off the balance at once and hands it to its owner's spin callback; when the
/// server's result arrives, the reels run, and the win is shown and credited as they stop. A spin whose answer can no
/// longer come gives the bet back to the balance shown and frees the buttons; the next login's balances then tell.
class CSlotPopu : public CPopuLayer {
public:
    static CSlotPopu* create() { return createPopup<CSlotPopu>(); }

    bool init() override;
    void cleanup() override;

    /// Also redraws the top-prize line, for a machine opened before the server's pay table had come.
    void setRewardMap(const slot::PayTable& payTable);
    /// The format of the top-prize line. It may take the prize and then the bet.
    void SetTouJiangFormat(const std::string& format);
    void setSpinCallback(const std::function<void(int bet)>& callback) { m_onSpin = callback; }
    /// Hears of every bet and win once the player's record has it.
    void setSpinMoneyChangeCallback(const std::function<void(int amount)>& callback) { m_onMoneyChange = callback; }
    /// Also sets the money in the player's record.
    void setUserMoney(std::int64_t money);

    void setHelpTitle(const std::string& text) { m_helpTitle = text; }
    void setHelpContent1(const std::string& text) { m_helpContent1 = text; }
    void setHelpContent2(const std::string& format) { m_helpContent2 = format; }

    /// Takes "IsShot", "RewardMoney", "UserMoney" and the reels' "Value1" to "Value3".
    void playSlotSuccess(const icSVar& result);
    /// The server's balances have come into the player's record. While the reels run, they reveal them as they stop.
    void UpdateMoney();

private:
    struct Outcome {
        bool isWin;
        int reward;
        std::int64_t money;
    };

    void buildView();
    void showHelp();

    void stepBet(int change);
    void showBet();

    bool checkMoney();
    void spin();
    void placeBet();
    void toggleAutoSpin();
    void showAutoSpinning();
    void onSpinLost();
    /// Back to rest, with automatic spins off.
    void freeButtons();
    void onReelsStopped();
    Outcome settle();
    void showMoneyChange(int amount);

    slot::PayTable m_payTable;
    std::string m_topPrizeFormat = "Winner: max.%d";
    std::string m_helpTitle;
    std::string m_helpContent1;
    std::string m_helpContent2;
    std::function<void(int)> m_onSpin;
    std::function<void(int)> m_onMoneyChange;
    /// One spin at a time: switching automatic spins off frees the spin button before the last has been answered.
    protocol::RequestLatch m_spinRequest{protocol::Link::Hall, [this] { onSpinLost(); }};
    /// What the unanswered spin has taken off the balance shown, until the server's figure replaces it.
    int m_unansweredBet = 0;
    /// Automatic spins were switched off while their spin was unanswered: the spin button comes back with the result,
    /// since a press before it could send nothing.
    bool m_freesSpinOnResult = false;

    int m_bet = slot::kBetStep;
    bool m_isAutoSpinning = false;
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
