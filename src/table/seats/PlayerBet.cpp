#include "table/seats/Player.h"

#include "table/cards/SeqAnimationManager.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Counter.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kBetFlightSeconds = 0.2f;
constexpr float kLabelFadeSeconds = 0.2f;

/// The row of pots reaches the bets of the two top places when it has more pots than these.
constexpr int kPotsClearOfFirstPlace = 4;
constexpr int kPotsClearOfLastPlace = 3;

/// Lays a dark pill under an amount, from the chips on its anchored side to just beyond its other end.
void addBackdrop(Label* amount)
{
    constexpr float kUnderChips = 28;
    constexpr float kMargin = 12;

    const Size text = amount->getContentSize();
    const bool chipsOnLeft = amount->getAnchorPoint().x == 0;
    Node* const pill = roomLayout().image("ChipInBG", amount);
    pill->setContentSize({kUnderChips + text.width + kMargin, pill->getContentSize().height});
    pill->setPosition(chipsOnLeft ? -kUnderChips : -kMargin, text.height / 2);
    pill->setZOrder(-1);
    amount->setCascadeOpacity(true);
}

} // namespace

bool CPlayer::betUsesPotSpace() const
{
    const int place = GetPhyID();
    const int pots = getRoom()->GetPoolCount();
    return (place == 1 && pots <= kPotsClearOfFirstPlace) || (place == kPlaceCount && pots <= kPotsClearOfLastPlace);
}

Vec2 CPlayer::GetChipsPos() const
{
    return (betUsesPotSpace() ? g_RoomConfig.m_chipPosFix : g_RoomConfig.m_chipPos)[GetPhyID()];
}

void CPlayer::UpdateChipInChipsPos()
{
    m_counter->setPosition(GetChipsPos());
}

void CPlayer::UserHavedChipIn(int amount)
{
    UpdateChipInChipsPos();
    m_counter->setVisible(true);
    m_counter->setAmount(amount);
    m_lastChipIn = amount;
    updateChipin();
}

void CPlayer::UserChipInBlind(int amount)
{
    m_gameData.setChipinMoney(amount);
    UserHavedChipIn(amount);
}

void CPlayer::showChipinAction(PlayerAction action, int amount)
{
    updateState();
    if (action == PlayerAction::Fold || action == PlayerAction::Check)
        return;
    m_lastChipIn = amount;
    // The table empties the queue before its seats go.
    g_pAnimationMgr->addAnim(m_counter, GetHeaderPos(), GetChipsPos(), kBetFlightSeconds, amount, [this, amount] {
        // The sweep of the round before may have run in between, and forgotten the amount.
        m_lastChipIn = amount;
        updateChipin();
    });
}

void CPlayer::updateChipin()
{
    DeleteChipInLabel();
    if (m_lastChipIn == 0)
        return;
    const std::string node = fmt::format("ChipIn{}Label{}", GetPhyID(), betUsesPotSpace() ? "_fix" : "");
    m_chipInLabel = roomLayout().label(node, m_chipPosNode);
    UpdateChipInLabel(wtoformatNumber_label_short(m_lastChipIn));
}

void CPlayer::UpdateChipInLabel(const std::string& text)
{
    m_chipInLabel->setText(text);
    addBackdrop(m_chipInLabel);
}

void CPlayer::DeleteChipInLabel()
{
    m_chipPosNode->removeChild(std::exchange(m_chipInLabel, nullptr));
}

void CPlayer::clearChipinLabel()
{
    if (!m_chipInLabel)
        return;
    m_chipInLabel->runAction(act::fadeOut(kLabelFadeSeconds));
    m_lastChipIn = 0;
}

void CPlayer::clearChipinView()
{
    DeleteChipInLabel();
    m_lastChipIn = 0;
    m_counter->releaseDrawMap();
    m_counter->setVisible(false);
}
