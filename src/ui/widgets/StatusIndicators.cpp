/*
 * Drives the battery and network gauges from nodes that init() takes out of the layout. A new
 * reading enters through setSignalStrength(), which adjusts the bars and leaves the warning to
 * flash_(). The blink runs on the gauge itself, so its nodes vanish and return together.
 */
#include "ui/widgets/StatusIndicators.h"

#include "app/GameEngine.h"
#include "engine/actions/Actions.h"
#include "ui/layout/LayoutFile.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr const char* kTableLayout = "RoomScene.json";

// Nodes that the layout lacks stay null, and this check lets CSignalIndicator do without them.
void setShown(Node* node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

void StatusIndicator::flash_(bool on)
{
    // A repeated reading must not restart the blink, so only a change of state gets past here.
    if (on == std::exchange(m_isFlashing, on))
        return;
    // The blink may be stopped in its hidden phase, which is why switching it off also shows the
    // gauge.
    stopAllActions();
    if (on)
        runAction(act::forever(act::sequence(act::show(), act::delay(0.8f), act::hide(), act::delay(0.6f))));
    else
        setVisible(true);
}

bool CBatteryIndicator::init()
{
    const LayoutFile layout(kTableLayout);
    Node* const battery = layout.node("BattleNode", this);
    layout.sprite("BattleSignalNo1", battery);
    m_pBatteryBar = layout.image("BattleSignalNo2", battery);
    return m_pBatteryBar != nullptr && battery != nullptr;
}

void CBatteryIndicator::setSignalStrength(int percent)
{
    constexpr Size kFullBar{26, 10};
    constexpr float kLeastWidth = 8;
    constexpr float kWarningWidth = 10;

    // At 42 percent, 10.92 is cut to 10 and blinks; at 43, 11.18 becomes 11 and does not. At 30
    // percent the bar would be 7 wide and is drawn 8 wide, but the warning goes by the 7.
    const float width = std::trunc(std::abs(static_cast<float>(percent)) / 100 * kFullBar.width);
    m_pBatteryBar->setContentSize({std::max(width, kLeastWidth), kFullBar.height});
    flash_(width <= kWarningWidth);
}

bool CSignalIndicator::init()
{
    m_wifi = loadGroup("WifiNode", "WifiSignalNo");
    m_mobile = loadGroup("SignalNode", "SignalNo");
    dealSignalShow();
    return true;
}

CSignalIndicator::Group CSignalIndicator::loadGroup(const std::string& name, const std::string& barName)
{
    const LayoutFile layout(kTableLayout);
    Group group{.node = layout.node(name, this)};
    for (int bar = 0; group.node && bar < kBars; ++bar)
        group.bars[bar] = layout.sprite(barName + std::to_string(bar + 1), group.node);
    return group;
}

void CSignalIndicator::setSignalStrength(int level)
{
    dealSignalShow();
    reSetMask(level);
    flash_(level == 0);
}

void CSignalIndicator::dealSignalShow()
{
    // Without a game engine the mobile bars show.
    const bool onWifi = g_pGameEngine && g_pGameEngine->GetNetStatusType() == NetStatus::Wifi;
    setShown(m_wifi.node, onWifi);
    setShown(m_mobile.node, !onWifi);
}

void CSignalIndicator::reSetMask(int level)
{
    constexpr int kLeastLit = 2;

    for (int bar = 0; bar < kBars; ++bar) {
        const bool lit = bar < std::max(level, kLeastLit);
        setShown(m_wifi.bars[bar], lit);
        setShown(m_mobile.bars[bar], lit);
    }
}
