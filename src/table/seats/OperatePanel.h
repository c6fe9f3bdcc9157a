#pragma once

#include "engine/scene/Node.h"
#include "support/Clock.h"
#include "table/seats/ActionRow.h"

#include <optional>

class CPlayer;
class CUIManRadioButton;
class CUIManRadioButtonGroup;

/// The local player's controls at the bottom right: the action buttons of his turn, the choices that he can make ahead
/// of it, and the button by which a watcher leaves a full table. At most one of the three shows at a time. It sends his
/// action, and writes a choice made ahead into his hand state.
class COperatePanel : public engine::Node {
public:
    static COperatePanel* create() { return engine::make<COperatePanel>(); }

    bool init() override;

    /// A set without buttons only hides the other controls.
    void ShowOperBtn(ButtonSet buttons, CPlayer* player);
    void hideChipinButton();

    /// With `keep` the selection stays, and so do the texts when there is nothing to call.
    void showPreOperateButton(bool keep, int toCall, CPlayer* player);
    void hidePreOperateButton();
    /// Clears the selection, and with it the player's pre-action.
    void resetPreOperateButton();
    /// The amount that the middle choice offers to call; 0 when it offers to check.
    int shownPreCall() const { return m_shownPreCall; }

    /// Offers a watcher to change table. Players who come and go offer it again before the new table comes, and while
    /// his last change is on its way it stays away.
    void showChangeRoomBtn();
    void hideChangeRoomBtn();
    /// Shows the button while it is offered and no change is on its way.
    void showAskedChangeTable();

    /// The table's notes of the last announced call and the round's highest bet. The controls do not depend on them.
    void SetCurChipIn(int amount) { m_announcedCall = amount; }
    void SetMaxRoundChips(int amount) { m_highestBet = amount; }

private:
    void buildPreActions();
    void initChipinButtonText(const std::string& left, const std::string& middle, const std::string& right);
    void setPreActionTexts(int toCall);
    /// Slides a row in, unless it shows already.
    void reveal(engine::Node* holder);
    void onChipIn(ActionRow::Slot slot);
    void onBtnAddClick();
    void PreOperateCallBack(const CUIManRadioButton* choice, int index);
    void onChangeRoomCallBack();

    /// A sibling under the table scene, which keeps its seats for as long as it lives.
    CPlayer* m_player = nullptr;
    ButtonSet m_buttonSet = ButtonSet::None;
    int m_callAmount = 0;
    int m_shownPreCall = 0;
    int m_announcedCall = 0;
    int m_highestBet = 0;

    engine::Vec2 m_holderHome;
    engine::Node* m_actionHolder = nullptr;
    ActionRow m_actions;
    engine::Node* m_preActionHolder = nullptr;
    CUIManRadioButtonGroup* m_preActionGroup = nullptr;
    std::array<engine::Label*, ActionRow::kSlotCount> m_preActionLabels{};
    engine::Button* m_changeTableButton = nullptr;
    bool m_isChangeTableOffered = false;
    /// When the choices last left the places that the turn's buttons take over.
    std::optional<support::Clock::Duration> m_preActionsLeft;
};
