#pragma once

#include "support/Clock.h"
#include "table/rules/BettingRules.h"
#include "table/seats/ActionRow.h"
#include "ui/widgets/PopuLayer.h"

namespace engine {
class Slider;
}

class CPlayer;

/// The popup in which the local player chooses how much to raise: by a slider drawn as a growing stack of marks, in
/// steps, or with a quick button. It brings its own action buttons in the places of the panel's. Any action closes it;
/// a touch outside closes it too, and gives the panel's buttons back.
class CChipinSlider : public CPopuLayer {
public:
    /// Its name under the root scene, by which the table removes it.
    static constexpr const char* kName = "ChipinSlider";

    static CChipinSlider* create() { return createPopup<CChipinSlider>(); }

    bool init() override;
    /// Takes the limits of the player's turn.
    void InitViewPlayer(CPlayer* player);
    void close() override;

private:
    void InitView();
    void initSeekStack(engine::Node* holder);
    void initQuickView();
    void OnRaiseSlider();
    void onAddChip() { OnchangeChipBlind(m_range.smallBlind); }
    void onMinChip() { OnchangeChipBlind(-m_range.smallBlind); }
    void OnchangeChipBlind(int delta);
    void setAmount(int amount, int percent);
    void UpdateSlider(int percent);
    void showAllinAnim(bool allIn);
    void playTick(int percent);
    void onChipIn(ActionRow::Slot slot);
    void onQuickChipIn(std::size_t index);
    void raise(int amount, bool allIn);

    /// Lives as long as the table scene, and so does this popup at most.
    CPlayer* m_player = nullptr;
    rules::RaiseRange m_range;
    int m_needCall = 0;
    int m_amount = 0;
    bool m_looksAllIn = false;
    rules::QuickRaises m_quickAmounts{};
    support::Clock::Duration m_lastTickTime{};
    int m_lastTickPercent = 0;

    ActionRow m_actions;
    engine::Slider* m_slider = nullptr;
    /// Bottom first. Each has the percentage at which it lights up as its tag.
    std::vector<engine::Sprite*> m_marks;
    std::array<engine::Button*, rules::kQuickRaiseCount> m_quickButtons{};
    engine::Sprite* m_allInIcon = nullptr;
    engine::Sprite* m_allInStart = nullptr;
};
