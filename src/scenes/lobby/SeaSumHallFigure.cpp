/*
 * Puts a hostess or a host in the lobby and handles touches on her. UpdateKaiGuan can run again
 * whenever the feature switches change: it drops the old figure, builds the one that now applies,
 * and shows or hides the two switched corner buttons. The touch handlers use m_hostess unchecked,
 * which holds because their touch areas are children of the figure built together with it.
 */
#include "scenes/lobby/SeaSumHall.h"

#include "app/ZelcoMain.h"
#include "scenes/lobby/HallPokerGirlAnim.h"
#include "scenes/lobby/LobbyRules.h"
#include "ui/Screen.h"
#include "ui/widgets/IrregularButton.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr int kFigureZ = 2;
constexpr int kHostessZ = 3;
enum ZOrderOnFigure { kBodyZ = 1, kChestZ = 2, kBubbleZ = 4 };

constexpr float kHostTabletLift = 88;

} // namespace

void CSea_SumHall::UpdateKaiGuan()
{
    // The member is cleared as well, because addHost doesn't set it and would leave it pointing at
    // a removed node. m_figure needs no clearing, since both branches assign it.
    removeChild(std::exchange(m_hostess, nullptr));
    removeChild(m_figure);

    const CZelcoMain& controller = *CZelcoMain::instance();
    if (controller.isFeatureOn(Feature::Hostess))
        addHostess(hostessFor(controller.m_countryCode, g_display.aspectBelow1_4));
    else
        addHost();
    m_figure->setZOrder(kFigureZ);

    m_siblingGameButton->setVisible(controller.isFeatureOn(Feature::SiblingGame));
    m_slotButton->setVisible(controller.isFeatureOn(slotMachineSwitch(controller.m_countryCode)));
}

void CSea_SumHall::addHost()
{
    m_figure = m_layout.sprite("HallMan", this);
    // With a ratio of 1.1 the lift is 88 * 1.1 = 96.8, so a y of 100 becomes 196 once cut to a
    // whole number.
    if (g_display.aspectBelow1_4)
        m_figure->setPositionY(std::trunc(m_figure->getPosition().y + kHostTabletLift * g_display.ratioY));
}

void CSea_SumHall::addHostess(const HostessLook& look)
{
    m_hostessAnimated = look.animated;
    m_figure = m_layout.sprite(look.figure, this);
    m_figure->setPositionY(m_figure->getPosition().y + look.lift);

    if (IrregularButton* const body = IrregularButton::create(look.bodyPicture, look.bodyPicture)) {
        body->setName("HallGirl");
        body->setAnchorPoint({0, 0});
        // Invisible, since the picture serves only as the touch shape over the figure.
        body->setOpacity(0);
        onTap(
            body, [this] { OnBodyTouch(); }, press::kSilent);
        m_figure->addChild(body, kBodyZ);
    }
    m_layout.button(look.chestArea, onTap([this] { OnChestTouch(); }, press::kSilent), m_figure)->setZOrder(kChestZ);

    ImageView* const bubble = m_layout.image(look.bubble, m_figure);
    bubble->setVisible(false);
    bubble->setZOrder(kBubbleZ);

    m_hostess = CHallPokerGirlAnim::create(bubble, m_figure);
    addChild(m_hostess, kHostessZ);
    if (look.animated)
        m_hostess->timerOutTwoEyes();
}

void CSea_SumHall::OnBodyTouch()
{
    if (m_hostessAnimated)
        m_hostess->initMountAnim();
    m_hostess->showGirlChat(CHallPokerGirlAnim::Touched::Body);
}

void CSea_SumHall::OnChestTouch()
{
    if (m_hostessAnimated) {
        m_hostess->initOneEyeAnim();
        m_hostess->initRedFacAnim();
        m_hostess->initMountAnim();
    }
    m_hostess->showGirlChat(CHallPokerGirlAnim::Touched::Chest);
}
