/*
 * Keeps the pots of the table and the widgets that show them. OnCMDResetPool only stores the new
 * pots, and nothing changes on screen until onChipsMoveAnimStop reports that the bets have
 * arrived. divideChipsPool then either shows the pots at once or first plays the stacking of new
 * side pots, and both ways end in recoverPools. A plate's visibility doubles as the record of
 * whether its pot has been shown, so clearPoolUI also makes every pot count as new.
 */
#include "table/scene/GameRoomParts.h"

#include "table/cards/ChipsDivideAnim.h"
#include "table/seats/Counter.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kPotChipsZ = 200;
/// How long the total stays after the last pot has been paid.
constexpr float kTotalLingerSeconds = 2;

} // namespace

void CGameRoom::initPool()
{
    const LayoutFile layout = roomLayout();
    poolNode = layout.node("PoolNode", upperLayer);
    poolNode->setZOrder(room::kEffectZ);
    totalLabel = layout.label("PoolBaseLabel", poolNode);

    for (int id = 0; id < kPotWidgetCount; ++id) {
        PotWidgets& pot = potWidgets[id];
        pot.plate = layout.sprite(fmt::format("pool{}", id), poolNode);
        pot.label = layout.label(fmt::format("pool{}label", id), poolNode);
        // The home position is kept because the payout is handed this same chip stack, and
        // recoverPools puts it back here.
        pot.chipPos = layout.position(fmt::format("pool{}chip", id));
        pot.chips = CCounter::create(0, 0, false);
        pot.chips->setPosition(pot.chipPos);
        poolNode->addChild(pot.chips, kPotChipsZ);
    }
    clearPoolUI();
}

void CGameRoom::AddPoolNode(Node* node)
{
    poolNode->addChild(node, room::kEffectZ);
}

void CGameRoom::PotWidgets::setVisible(bool visible) const
{
    plate->setVisible(visible);
    label->setVisible(visible);
    chips->setVisible(visible);
}

/// Null for a pot that the table has no room for.
const CGameRoom::PotWidgets* CGameRoom::potWidgetsOf(int potId) const
{
    return potId >= 0 && potId < kPotWidgetCount ? &potWidgets[potId] : nullptr;
}

int CGameRoom::getPoolById(int id) const
{
    const auto pot = std::ranges::find(pools, id, &poolPot_t::id);
    // An unknown id counts as an empty pot.
    return pot == pools.end() ? 0 : pot->money;
}

std::int64_t CGameRoom::getPoolMoney() const
{
    // The sum is 64 bits wide, as several pots that each fit an int may together exceed it.
    std::int64_t sum = 0;
    for (const poolPot_t& pot : pools)
        sum += pot.money;
    return sum;
}

std::int64_t CGameRoom::getAllChipinMoney() const
{
    std::int64_t sum = 0;
    for (CPlayer* player : players | std::views::values)
        sum += player->GetGameData()->getChipinMoney();
    return sum;
}

void CGameRoom::showTotalPool(std::int64_t total)
{
    // A hide left waiting by showTotalPoolAnim would otherwise make the new total vanish a moment
    // later.
    totalLabel->stopAllActions();
    totalPool = std::max<std::int64_t>(total, 0);
    totalLabel->setVisible(totalPool > 0);
    totalLabel->setText(fmt::format("{}: {}", LocalizedIt("str_pot"), wtoformatNumber_label_short(totalPool)));
}

void CGameRoom::showTotalPoolAnim(std::int64_t total)
{
    if (total > 0)
        return showTotalPool(total);
    // The stored total drops to zero at once, while the label keeps its last text until the delay
    // is over.
    totalPool = 0;
    totalLabel->stopAllActions();
    totalLabel->runAction(act::sequence(act::delay(kTotalLingerSeconds), act::hide()));
}

void CGameRoom::clearPoolUI()
{
    showTotalPool(0);
    for (const PotWidgets& pot : potWidgets)
        pot.setVisible(false);
}

void CGameRoom::OnCMDResetPool(const std::vector<poolPot_t>& pots)
{
    pools = pots;
}

void CGameRoom::recoverPools()
{
    for (const poolPot_t& pot : pools) {
        const PotWidgets* const widgets = potWidgetsOf(pot.id);
        // Pots without widgets or money get no stack of their own, and a widget already on screen
        // is left as it is.
        if (!widgets || pot.money <= 0)
            continue;
        widgets->chips->setAmount(pot.money);
        widgets->chips->setPosition(widgets->chipPos);
        widgets->label->setText(wtoformatNumber_label_short(pot.money));
        widgets->setVisible(true);
    }
    // The total is refreshed even when no single pot could be shown.
    showTotalPool(getTableMoney());
}

/// The bets have reached the middle of the table.
void CGameRoom::onChipsMoveAnimStop()
{
    for (CPlayer* player : players | std::views::values)
        player->clearChipinView();
    divideChipsPool();
}

/// New side pots are stacked up chip by chip before they are shown.
void CGameRoom::divideChipsPool()
{
    std::vector<posTable_t> columns;
    for (const poolPot_t& pot : pools) {
        const PotWidgets* const widgets = potWidgetsOf(pot.id);
        // Only pots not yet on screen get a column. If pot 0 is visible and pot 1 is new, just pot
        // 1 is stacked up.
        if (widgets && !widgets->plate->isVisible())
            columns.push_back({static_cast<int>(widgets->chipPos.x), static_cast<int>(widgets->chipPos.y), pot.money});
    }
    // A single pot needs no dividing, and with no new columns only the amounts change.
    if (pools.size() < 2 || columns.empty())
        return recoverPools();

    // The room owns the animation, and a new one replaces and destroys the one before it.
    divideAnim = std::make_unique<CChipsDivideAnim>();
    divideAnim->setDelegate([this] { recoverPools(); });
    divideAnim->play(columns);
}
