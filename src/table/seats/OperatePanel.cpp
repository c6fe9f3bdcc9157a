/*
 * Handles the local player's betting controls, from the moment a row slides in to the request that
 * goes to the room. ShowOperBtn() stores the player, the button set and the call amount, and a
 * later tap in onChipIn() acts on those stored values, so they must match the buttons on screen.
 * Choices made ahead take another path: the radio group calls back and the choice is written into
 * the player's hand state. Each of the two rows hides the other controls before it is revealed,
 * and both slide to the same home position.
 */
#include "table/seats/OperatePanel.h"

#include "protocol/NetSystem.h"
#include "support/Clock.h"
#include "table/rules/Amount.h"
#include "table/scene/GameRoom.h"
#include "table/seats/ChipinSlider.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/ManRadioButton.h"
#include "ui/widgets/Slides.h"
#include "ui/widgets/TapGrace.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kSlideDepth = 108;
constexpr float kSlideSeconds = 0.3f;

// FoldAllIn is not among these: its middle button gets no text, so its call amount stays 0.
bool offersCall(ButtonSet buttons)
{
    return buttons == ButtonSet::FoldCallRaise || buttons == ButtonSet::FoldCallAllIn || buttons == ButtonSet::FoldCall;
}

// Decides both the text of the right button and what a tap on it does, so the two cannot disagree.
bool offersAllIn(ButtonSet buttons)
{
    return buttons == ButtonSet::FoldAllIn || buttons == ButtonSet::FoldCallAllIn ||
           buttons == ButtonSet::FoldCheckAllIn;
}

// An empty text stands for a button that the set does not offer.
std::string raiseText(ButtonSet buttons)
{
    if (buttons == ButtonSet::FoldCall)
        return {};
    return LocalizedIt(offersAllIn(buttons) ? "str_user_allin" : "str_user_add");
}

} // namespace

bool COperatePanel::init()
{
    // Comes before buildPreActions(), which names its button images as BetbtnNew frames.
    CPackTextureMgr::instance()->LoadPackTexture("SubPack/BetbtnNew");
    const LayoutFile layout = roomLayout();
    Node* const corner = layout.node("RightButtomNode", this);
    m_holderHome = layout.position("OperateNode");

    // Both rows use the same button names, so scripts tell them apart by their holders.
    m_actionHolder = layout.node("OperateNode", corner);
    m_actionHolder->setName("Actions");
    m_actions = ActionRow(m_actionHolder, [this](ActionRow::Slot slot) { onChipIn(slot); });
    m_preActionHolder = layout.node("OperateNode", corner);
    m_preActionHolder->setName("PreActions");
    buildPreActions();

    // This button gets a third holder of its own, so hiding either row does not touch it. Only the
    // button itself is shown and hidden.
    m_changeTableButton =
        layout.button("BBtnChangeTable", onTap([this] { onChangeRoomCallBack(); }, {.sound = std::nullopt}),
                      layout.node("OperateNode", corner));
    layout.caption("BBtnChangeTableFont", "str_room_change_table", m_changeTableButton);

    // These come last because they use the holders and the button without a null check.
    hideChipinButton();
    hidePreOperateButton();
    hideChangeRoomBtn();
    return true;
}

void COperatePanel::buildPreActions()
{
    constexpr std::array kColors{"red", "green", "yellow"};

    m_preActionGroup = CUIManRadioButtonGroup::create();
    // Without this a player could change his choice but not take it back. An unselected button
    // makes PreOperateCallBack() store PreAction::None.
    m_preActionGroup->setAllowedNoSelection(true);
    m_preActionGroup->enableCheckRadio();
    m_preActionGroup->addEventListener(
        [this](CUIManRadioButton* choice, int index, auto) { PreOperateCallBack(choice, index); });
    m_preActionHolder->addChild(m_preActionGroup);

    const LayoutFile layout = roomLayout();
    // Colour, node name, label and place in the group all follow the slot number.
    // PreOperateCallBack() looks up the choice by the group's index, so adding the buttons in
    // another order would store the wrong pre-action.
    for (int slot = 0; slot < ActionRow::kSlotCount; ++slot) {
        CUIManRadioButton* const choice =
            CUIManRadioButton::create(fmt::format("BetbtnNew/{}nor.png", kColors[slot]),
                                      fmt::format("BetbtnNew/{}hi.png", kColors[slot]), {}, {}, ImageSource::Frame);
        choice->setName(ActionRow::kNodeNames[slot]);
        choice->setPosition(layout.position(ActionRow::kNodeNames[slot]));
        m_preActionHolder->addChild(choice, 0, slot + 1);
        m_preActionGroup->addRadioButton(choice);
        m_preActionLabels[slot] = layout.label("BtnFoldText", choice);
    }
    setPreActionTexts(0);
}

void COperatePanel::reveal(Node* holder)
{
    // A row that is already up must not slide in again each time the table refreshes it.
    if (holder->isVisible())
        return;
    holder->setVisible(true);
    // Starts each slide from the stored home, so an offset left by an earlier slide cannot add up.
    holder->setPosition(m_holderHome);
    MoveSpriteOutLine(holder, 0, -kSlideDepth, 0, kSlideSeconds);
}

void COperatePanel::ShowOperBtn(ButtonSet buttons, CPlayer* player)
{
    // Has to run before the taps are filtered below, because it records when the choices left the
    // screen. It also runs for a set without buttons, while an action row that is already up stays
    // as it is.
    hidePreOperateButton();
    hideChangeRoomBtn();
    if (buttons == ButtonSet::None || buttons == ButtonSet::PreActionSent)
        return;

    playSound(Sound::YourTurn);
    m_player = player;
    m_buttonSet = buttons;
    // With FoldCallRaise and 200 to call this is 200; with FoldCheckAllIn it is 0, and the middle
    // button then serves as a check.
    m_callAmount = offersCall(buttons) ? player->GetGameData()->getNeedCall() : 0;
    initChipinButtonText(LocalizedIt("str_user_fold"),
                         buttons == ButtonSet::FoldAllIn ? std::string() : ActionRow::callText(m_callAmount),
                         raiseText(buttons));
    // The action buttons appear where the choices were, so a tap aimed at a choice could otherwise
    // fold or call.
    m_actions.ignoreTapsUntil(tapsFrom(m_preActionsLeft));
    reveal(m_actionHolder);
}

void COperatePanel::initChipinButtonText(const std::string& left, const std::string& middle, const std::string& right)
{
    m_actions.setText(ActionRow::kFold, left);
    m_actions.setText(ActionRow::kCall, middle);
    m_actions.setText(ActionRow::kRaise, right);
    // With FoldAllIn the middle is empty, and the right button moves into its place to leave no
    // gap. The position is set on every turn, since the turn before may have moved the button.
    const ActionRow::Slot rightPlace = middle.empty() ? ActionRow::kCall : ActionRow::kRaise;
    m_actions.button(ActionRow::kRaise)->setPosition(roomLayout().position(ActionRow::kNodeNames[rightPlace]));
}

void COperatePanel::hideChipinButton()
{
    m_actionHolder->setVisible(false);
}

// Uses m_player without a check, so the row may only be offered after ShowOperBtn() has stored
// one.
void COperatePanel::onChipIn(ActionRow::Slot slot)
{
    CGameRoom& room = *m_player->getRoom();
    if (slot == ActionRow::kFold)
        room.requestAction(PlayerAction::Fold);
    else if (slot == ActionRow::kCall)
        room.requestAction(callOrCheck(m_callAmount), m_callAmount);
    else
        onBtnAddClick();
}

void COperatePanel::onBtnAddClick()
{
    if (offersAllIn(m_buttonSet)) {
        const CGameData& hand = *m_player->GetGameData();
        // The request carries the whole bet, including what already lies on the table: 300 bet and
        // 1700 in the stack make 2000. The sum is formed in 64 bits because two large int amounts,
        // such as 1.5 billion each, would overflow before toAmount() sees them.
        const int everything = rules::toAmount(std::int64_t{hand.getChipinMoney()} + hand.getSeatMoney());
        // The sound depends on the result, so a request that is turned down stays silent.
        if (m_player->getRoom()->requestAction(PlayerAction::Raise, everything))
            playSound(Sound::AllIn);
        return;
    }
    // A normal raise sends nothing yet. The slider popup gets the player and takes over, and the
    // panel's own buttons are hidden.
    CChipinSlider* const popup = CChipinSlider::create();
    popup->setName(CChipinSlider::kName);
    popup->InitViewPlayer(m_player);
    openPopup(popup, popupZ::kNormal);
    // Its buttons stand where the panel's did, so the second click of a double click on "Raise" would raise.
    ignoreTapsAfterOpening(popup);
    hideChipinButton();
    hideChangeRoomBtn();
}

void COperatePanel::showPreOperateButton(bool keep, int toCall, CPlayer* player)
{
    m_player = player;
    hideChipinButton();
    hideChangeRoomBtn();
    // The player must be stored by now: clearing the selection reaches his hand state through
    // PreOperateCallBack(), which writes to m_player.
    if (!keep)
        resetPreOperateButton();
    // With `keep` and nothing to call, the old texts and shownPreCall() stay, for example at 200.
    // With `keep` and 400 to call, both change to 400 while the selection stays.
    if (!keep || toCall > 0)
        setPreActionTexts(toCall);
    reveal(m_preActionHolder);
}

void COperatePanel::setPreActionTexts(int toCall)
{
    // A negative amount counts as 0, so the choices then offer to check.
    m_shownPreCall = std::max(toCall, 0);
    const bool owes = m_shownPreCall > 0;
    m_preActionLabels[ActionRow::kFold]->setText(LocalizedIt(owes ? "str_user_fold" : "str_user_auto_check_or_fold"));
    m_preActionLabels[ActionRow::kCall]->setText(owes ? ActionRow::callText(toCall)
                                                      : LocalizedIt("str_user_auto_check"));
    m_preActionLabels[ActionRow::kRaise]->setText(LocalizedIt("str_user_auto_call_any"));
}

void COperatePanel::hidePreOperateButton()
{
    // Only a row that was really showing sets the time. Hiding it again later must not make the
    // choices seem to have left just now.
    if (m_preActionHolder->isVisible())
        m_preActionsLeft = support::Clock::ticks();
    m_preActionHolder->setVisible(false);
}

void COperatePanel::resetPreOperateButton()
{
    m_preActionGroup->ResetAll();
}

void COperatePanel::PreOperateCallBack(const CUIManRadioButton* choice, int index)
{
    constexpr std::array kChoices{PreAction::CheckOrFold, PreAction::CheckOrCallShown, PreAction::CallAny};

    // The group can report a change before a player has been stored. The index follows the slots,
    // so 1 means CheckOrCallShown.
    if (m_player)
        m_player->GetGameData()->setPreState(choice->isSelected() ? kChoices[index] : PreAction::None);
}

void COperatePanel::showChangeRoomBtn()
{
    m_isChangeTableOffered = true;
    showAskedChangeTable();
}

void COperatePanel::hideChangeRoomBtn()
{
    // The offer is withdrawn along with the button, so a later showAskedChangeTable() cannot bring
    // it back.
    m_isChangeTableOffered = false;
    m_changeTableButton->setVisible(false);
}

void COperatePanel::showAskedChangeTable()
{
    // Both conditions are read afresh at each call, so this has to be called again whenever a
    // request is sent or answered.
    m_changeTableButton->setVisible(m_isChangeTableOffered &&
                                    !CNetSystem::instance()->isAsked(protocol::Command::ChangeTable));
}

void COperatePanel::onChangeRoomCallBack()
{
    // Without a room scene the tap does nothing.
    if (CGameRoom* const room = CZelcoMain::instance()->GetRoomScene())
        room->requestChangeTable();
}
