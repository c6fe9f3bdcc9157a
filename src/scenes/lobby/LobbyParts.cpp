/*
 * Holds the small on-screen pieces shared by the lobby and its halls: animated buttons, balance
 * counters and the values behind them. A counter is created by addCounter, filled by showAmount
 * and then placed by alignCounter, which needs its size.
 */
#include "scenes/lobby/LobbyParts.h"

#include "app/ZelcoMain.h"
#include "engine/skeleton/Skeleton.h"
#include "scenes/lobby/LobbyRules.h"
#include "ui/widgets/AmountFormat.h"
#include "ui/widgets/CoinNode.h"

#include <cmath>

using namespace engine;

namespace lobby {

void AddBtnEffect(Widget* button, const std::string& skeleton, std::string_view animation)
{
    const std::string path = "Anim/skeleton/" + skeleton;
    Skeleton* const effect = Skeleton::create(path + ".json", path + ".atlas");
    // Leaving before the opacity is touched keeps the button's own picture visible when the
    // skeleton can't be loaded.
    if (!effect)
        return;
    const Size size = button->getContentSize();
    effect->setContentSize(size);
    effect->setAnchorPoint({0.5f, 0.5f});
    effect->setPosition(size.center());
    effect->play(animation, true);
    button->addChild(effect);
    button->setOpacity(0);
}

CCoinNode* addCounter(std::string_view name, Node* parent)
{
    CCoinNode* const counter = CCoinNode::create();
    counter->setName(name);
    counter->setPinMap(g_money_num_pin);
    counter->setScale(0.9f);
    parent->addChild(counter);
    return counter;
}

void showAmount(CCoinNode* counter, std::int64_t amount)
{
    counter->setNumberPinMap(wtoformatNumber_image(amount), 1);
    counter->setVisible(balancesTold());
}

int onlineCountTold()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    // An empty map means that no count has arrived, which is different from counts that add up to
    // 0.
    return controller.m_onlineCounts.empty() ? kUnknownCount : controller.GetSumOnLineCount();
}

void alignCounter(CCoinNode* counter, Vec2 start)
{
    // With y = 100 and a height of 37 this gives 100 + 2 - 18.5 = 83.5, cut to a whole 83.
    counter->setPosition(start.x, std::trunc(start.y + 2 - counter->GetSize().height / 2));
}

bool isDiamondExchangeOn()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    return controller.isFeatureOn(diamondExchangeSwitch(controller.m_countryCode));
}

} // namespace lobby
