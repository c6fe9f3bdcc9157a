/*
 * Lets the local player pick a raise and sends it, or a fold, call or check, to the room.
 * InitViewPlayer() must follow creation: it copies the turn's limits, on which the slider, the
 * steps and the quick buttons then work. The slider and the steps both end in setAmount(), which
 * keeps the amount, the raise button's text, the marks and the all-in look together. Until a
 * player is set, the action buttons only close the popup.
 */
#include "table/seats/ChipinSlider.h"

#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kFullPercent = 100;
constexpr int kMarkPitch = 18;
constexpr std::uint8_t kDisabledTitleOpacity = 80;
constexpr std::chrono::milliseconds kTickPause{80};

struct QuickButton {
    const char* node;
    const char* textKey;
    const char* textKeyAfterRaise;
};

/// The keys do not name the amounts that their texts do.
constexpr std::array<QuickButton, rules::kQuickRaiseCount> kQuickButtons{{
    {"BtnAllIn", nullptr, nullptr},
    {"Btn5Raise", "str_eight_bb", "str_one_pot"},
    {"Btn4Raise", "str_five_bb", "str_two_thirds_pot"},
    {"Btn3Raise", "str_three_bb", "str_one_thirds_pot"},
}};
constexpr std::size_t kAllInButton = 0;

} // namespace

bool CChipinSlider::init()
{
    usePack("SubPack/RoomRaiseSlider");
    m_lastTickTime = support::Clock::ticks();
    InitView();
    return CPopuLayer::init();
}

void CChipinSlider::InitView()
{
    const LayoutFile layout = roomLayout();
    Node* const holder = layout.node("OperateNode", layout.node("RightButtomNode", this));
    closeOnTouchOutside(layout.sprite("RaiseBG", holder));
    layout.sprite("BarBG", holder);

    const auto onSlide = [this](Slider*, SliderEvent event) {
        if (event == SliderEvent::PercentChanged)
            OnRaiseSlider();
    };
    m_slider = layout.slider("SliderRaise", onSlide, holder);
    // The slider itself is invisible and only takes the touches; the stack of marks shows its
    // value.
    m_slider->setOpacity(0);
    initSeekStack(holder);
    m_allInStart = layout.sprite("AllInStart", holder);
    m_allInIcon = layout.sprite("AllInIconTag", holder);

    m_actions = ActionRow(holder, [this](ActionRow::Slot slot) { onChipIn(slot); });
    layout.button("AddSpriteBtn", onTap([this] { onAddChip(); }, press::kDarken), holder);
    layout.button("SubSpriteBtn", onTap([this] { onMinChip(); }, press::kDarken), holder);
    for (std::size_t i = 0; i < kQuickButtons.size(); ++i)
        m_quickButtons[i] = layout.button(kQuickButtons[i].node,
                                          onTap([this, i] { onQuickChipIn(i); }, {.sound = std::nullopt}), holder);
}

// Places a mark every 18 units and tags it with its percentage of the height. The loop goes one
// pitch past the top so that some mark reaches 100: for a height of 100 the last marks rise 90 and
// 108, tagged 90 and, capped, 100.
void CChipinSlider::initSeekStack(Node* holder)
{
    const LayoutFile layout = roomLayout();
    const Vec2 bottom = layout.position("MinSeek");
    // At least 1, because the tags are divided by it.
    const int height = std::max(static_cast<int>(layout.position("MaxSeek").y - bottom.y), 1);
    for (int rise = 0; rise <= height + kMarkPitch; rise += kMarkPitch) {
        Sprite* const mark = layout.sprite("MinSeek", holder);
        mark->setPositionY(bottom.y + static_cast<float>(rise));
        mark->setTag(std::min(rise * kFullPercent / height, kFullPercent));
        m_marks.push_back(mark);
    }
}

void CChipinSlider::InitViewPlayer(CPlayer* player)
{
    m_player = player;
    if (!player)
        return;
    const CGameData& hand = *player->GetGameData();
    m_range = {.least = hand.getNeedRaise(), .most = hand.getMaxRaise(), .smallBlind = g_RoomConfig.GetBlindmin()};
    m_needCall = hand.getNeedCall();
    m_actions.setText(ActionRow::kFold, LocalizedIt("str_user_fold"));
    m_actions.setText(ActionRow::kCall, ActionRow::callText(m_needCall));
    initQuickView();
    // Opens at the smallest raise with the slider at the bottom.
    setAmount(m_range.least, 0);
}

void CChipinSlider::initQuickView()
{
    const CGameRoom& room = *m_player->getRoom();
    const bool afterRaise = room.getLastRaise() > 0;
    // The amounts share their indexes with kQuickButtons, and both the amounts and the titles
    // depend on whether someone has raised already.
    m_quickAmounts = m_range.quickRaises(afterRaise, room.getTableMoney());
    m_quickButtons[kAllInButton]->setTitle("All In");
    for (std::size_t i = kAllInButton + 1; i < kQuickButtons.size(); ++i) {
        m_quickButtons[i]->setTitle(
            LocalizedIt(afterRaise ? kQuickButtons[i].textKeyAfterRaise : kQuickButtons[i].textKey));
        // An amount of 0 means that this quick raise is not on offer. The all-in button is left
        // out of this loop and keeps its state.
        m_quickButtons[i]->setEnabled(m_quickAmounts[i] > 0);
        m_quickButtons[i]->getTitleLabel()->setOpacity(m_quickButtons[i]->isEnabled() ? kOpaque
                                                                                      : kDisabledTitleOpacity);
    }
}

void CChipinSlider::OnRaiseSlider()
{
    const int percent = m_slider->getPercent();
    const int amount = m_range.amountAt(percent);
    // m_amount is still the previous amount here, so the check has to come before setAmount(). The
    // difference is taken in 64 bits so that it cannot overflow.
    if (std::abs(std::int64_t{amount} - m_amount) >= m_range.bigBlind())
        playTick(percent);
    setAmount(amount, percent);
}

void CChipinSlider::OnchangeChipBlind(int delta)
{
    // The sum is made in 64 bits, so clamp() sees its true value even near the limits of int.
    const int amount = m_range.clamp(std::int64_t{m_amount} + delta);
    setAmount(amount, m_range.percentOf(amount));
}

// Takes the percentage along with the amount instead of deriving one from the other: a step of one
// small blind can be too little to move a whole percent, yet the amount must still change.
void CChipinSlider::setAmount(int amount, int percent)
{
    m_amount = amount;
    m_actions.setText(ActionRow::kRaise, std::to_string(amount));
    m_slider->setPercent(percent);
    UpdateSlider(percent);
    showAllinAnim(percent == kFullPercent);
}

void CChipinSlider::UpdateSlider(int percent)
{
    for (Sprite* const mark : m_marks)
        mark->setVisible(percent >= mark->getTag());
}

void CChipinSlider::showAllinAnim(bool allIn)
{
    // The sound plays only on the change to all-in, not again while the slider stays at the top.
    if (allIn && !m_looksAllIn)
        playSound(Sound::AllInSlider);
    m_looksAllIn = allIn;
    m_allInStart->setVisible(allIn);
    m_allInIcon->setVisible(allIn);
}

void CChipinSlider::playTick(int percent)
{
    const auto now = support::Clock::ticks();
    // The exchange comes first, so the percentage is remembered even when the pause keeps the tick
    // silent. A change 40 ms after the last tick makes no sound; one after 100 ms does.
    if (std::exchange(m_lastTickPercent, percent) == percent || now - m_lastTickTime <= kTickPause)
        return;
    m_lastTickTime = now;
    playSound(Sound::SliderTick);
}

void CChipinSlider::onChipIn(ActionRow::Slot slot)
{
    if (!m_player)
        return DismissItCallBack(this);
    CGameRoom& room = *m_player->getRoom();
    if (slot == ActionRow::kFold)
        room.requestAction(PlayerAction::Fold);
    else if (slot == ActionRow::kCall)
        room.requestAction(callOrCheck(m_needCall), m_needCall);
    else
        raise(m_amount, m_looksAllIn);
    DismissItCallBack(this);
}

void CChipinSlider::onQuickChipIn(std::size_t index)
{
    // Without a player there is no room to ask, and raise() does not check for one.
    if (!m_player)
        return DismissItCallBack(this);
    raise(m_quickAmounts[index], index == kAllInButton);
    DismissItCallBack(this);
}

void CChipinSlider::raise(int amount, bool allIn)
{
    // The request stands first in the condition, so it is made for every raise; the sound also
    // needs it to succeed and the raise to be an all-in.
    if (m_player->getRoom()->requestAction(PlayerAction::Raise, amount) && allIn)
        playSound(Sound::AllIn);
}

// The action handlers call DismissItCallBack() directly instead of this method, so the panel's
// buttons come back only when the popup is closed without an action.
void CChipinSlider::close()
{
    if (m_player)
        m_player->getRoom()->showChipinButton();
    DismissItCallBack(this);
}
