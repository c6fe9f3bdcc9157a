/*
 * Shows a notice in a banner that moves to its place in the layout, waits, and then takes the
 * whole tip off its parent. init() finds the nodes that Play() needs; showTip() goes through
 * CZelcoMain instead.
 */
#include "ui/widgets/TopTip.h"

#include "app/Localized.h"
#include "app/ZelcoMain.h"
#include "engine/actions/Actions.h"
#include "ui/layout/NamedLookups.h"

using namespace engine;

bool CTopTip::init()
{
    CZelcoMain::instance()->LoadLoginSceneJsonPos();
    m_banner = AddNodeLoginScene("TipNode", this);
    if (m_banner) {
        AddSpriteLoginScene("TipBG", m_banner);
        m_label = AddLabelLoginScene("TipString", m_banner);
    }
    return true;
}

void CTopTip::Play(const std::string& text, float seconds)
{
    constexpr Vec2 kDrop{0, 100};
    constexpr float kDropSeconds = 0.2f;

    // The label is only looked up inside a banner, so this check covers both pointers.
    if (!m_label)
        return;
    m_label->setText(text);
    const Vec2 place = m_banner->getPosition();
    // Starts 100 above its place.
    m_banner->setPosition(place + kDrop);
    m_banner->runAction(act::sequence(act::moveTo(kDropSeconds, place), act::delay(seconds),
                                      act::call([this] { removeFromParent(); })));
}

void showTip(std::string_view key, float seconds)
{
    CZelcoMain::instance()->AddTopTipMsg(LocalizedIt(key), seconds);
}
