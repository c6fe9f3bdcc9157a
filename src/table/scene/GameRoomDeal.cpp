/*
 * Animates the deal of the hole cards and the step to the own open hand. Two passes go round the
 * table from the dealer, and a growing delay sets the order of the flights. Other seats get small
 * backs, the own seat gets big ones, and the landing of the second big card opens the own card
 * view. A separate timer ends the deal, so stopping it early means cancelling that timer as well
 * as hiding the backs.
 */
#include "table/scene/GameRoomParts.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr std::string_view kDealTimer = "SendCardOver";
constexpr float kCardInterval = 0.08f;
constexpr float kFlightSeconds = 0.25f;
constexpr Size kBigBackSize{76, 105};
constexpr float kBigBackStartScale = 1 / 2.1f;
constexpr Vec2 kOwnCardsBeside{148, 58};
constexpr float kBigBackTilt[] = {-18, 16};

/// Where the own card view lies. A table of even size has no bottom seat; there the cards lie on the inner side of the
/// player's head.
Vec2 ownCardsPosition(int place, int setting)
{
    // An offset from the bottom seat, so the bottom place itself gives zero.
    const Vec2 seat = g_RoomConfig.m_seatPos[place] - g_RoomConfig.m_seatPos[kBottomPlace];
    if (setting != TableLook::kHandRight && setting != TableLook::kHandLeft)
        return seat;
    // At the bottom the setting picks the side, so kHandRight gives {148, 58} and kHandLeft {-148,
    // 58}. Elsewhere the place number decides, whichever of the two is set.
    const bool onTheRight = place == kBottomPlace ? setting == TableLook::kHandRight : place > kBottomPlace;
    return seat + Vec2{onTheRight ? kOwnCardsBeside.x : -kOwnCardsBeside.x, kOwnCardsBeside.y};
}

/// Sends a card from the dealer to its place, where it lands with a quick flip.
ActionRef flight(Sprite* card, Vec2 origin, Vec2 home, float scale, bool audible)
{
    card->stopAllActions();
    card->setPosition(origin);
    // Visible but fully transparent at the origin, the card stays unseen until its delay is over.
    // The starting scale and rotation are left to the caller.
    card->setOpacity(0);
    card->setVisible(true);
    return act::sequence(act::call([audible] {
                             if (audible)
                                 playSound(Sound::DealCard);
                         }),
                         act::together(act::moveTo(kFlightSeconds, home), act::scaleTo(kFlightSeconds, scale),
                                       act::fadeIn(kFlightSeconds / 2)),
                         act::call([card] { card->setScaleY(0); }), act::scaleTo(0.15f, scale));
}

} // namespace

void CGameRoom::InitBackCard()
{
    const LayoutFile layout = roomLayout();
    const CZelcoMain& controller = *CZelcoMain::instance();
    Node* const holder = layout.node("BackCardNode", boardLayer);
    dealOrigin = layout.position("sbgc00");

    for (const int pass : {0, 1}) {
        for (const int place : room::kPlaces) {
            Sprite* const small = layout.sprite(fmt::format("sb2gc{}{}", place, pass), holder);
            small->setFrame(controller.GetSmallCardBG());
            small->setVisible(false);
            // The home position is kept because a flight moves the sprite.
            smallBacks[place][pass] = {small, small->getPosition()};
        }

        Sprite* const big = Sprite::create();
        big->setFrame(controller.GetCardBG());
        big->setContentSize(kBigBackSize);
        big->setVisible(false);
        holder->addChild(big);
        bigBacks[pass] = {big, layout.position(fmt::format("PCBG{}", pass + 1))};
    }
}

void CGameRoom::SendBGCard(int dealerSeat)
{
    flow.isDealing = true;
    float delay = 0;
    for (const int pass : {0, 1}) {
        // A seated player hears his own cards, and a watcher the first of each round.
        bool audible = !myPlayer;
        for (const int place : rules::onceRoundAfter(GetPhyID(dealerSeat))) {
            const CPlayer* const player = GetPlayerPhy(place);
            if (!player || player->GetTexasStatus() != SeatStatus::Playing)
                continue;
            delay += kCardInterval;
            if (player == myPlayer)
                dealOwnCard(pass, delay);
            else
                dealSmallCard(place, pass, delay, std::exchange(audible, false));
        }
    }
    // Fires as the last card lands: three playing seats make six cards, the last leaves after 6 *
    // 0.08 = 0.48 seconds, and the deal ends at 0.73.
    scheduleOnce(kDealTimer, delay + kFlightSeconds, [this](float) { SendCardOver(); });
}

void CGameRoom::placeMyView()
{
    myView->setPosition(ownCardsPosition(myPlayer->GetPhyID(), CZelcoMain::instance()->m_tailorMyView));
}

void CGameRoom::dealOwnCard(int pass, float delay)
{
    // The view must be placed first, because the landing point takes its x from it.
    placeMyView();
    const auto& [card, home] = bigBacks[pass];
    const Vec2 landing = home + Vec2{myView->getPosition().x, 0};
    const ActionRef travel = flight(card, dealOrigin, landing, 1, true);
    // flight has stopped the actions of an earlier deal, so these start values hold. The rotation
    // must return to 0, since rotateBy would add the new tilt to the old one.
    card->setScale(kBigBackStartScale);
    card->setRotation(0);
    card->runAction(act::sequence(act::delay(delay),
                                  act::together(travel, act::rotateBy(kFlightSeconds, kBigBackTilt[pass])),
                                  act::call([this, pass] {
                                      // The first card has landed by then, so both backs give way
                                      // together.
                                      if (pass == 1)
                                          TurnOverHandCardAnim();
                                  })));
}

void CGameRoom::dealSmallCard(int place, int pass, float delay, bool audible)
{
    const auto& [card, home] = smallBacks[place][pass];
    const float scale = g_RoomConfig.m_seatScale[place];
    const ActionRef travel = flight(card, dealOrigin, home, scale, audible);
    card->setScale(scale);
    card->runAction(act::sequence(act::delay(delay), travel));
}

void CGameRoom::SendCardOver()
{
    flow.isDealing = false;
    ShowNextUserTimer();
}

/// Takes all face-down cards off the table, those in flight too.
void CGameRoom::stopDeal()
{
    // The timer of a stopped deal must not fire into the next one. isDealing is not touched here,
    // and clearGameElements resets it with the rest of flow.
    unschedule(kDealTimer);
    HideUserSendCard();
    for (const int place : room::kPlaces)
        clearHandCardIndex(place);
}

/// Lets the own card view take over from the backs and the seat's name plate. False when there are no cards to show.
bool CGameRoom::prepareOwnCards()
{
    // Card values below 1 count as not dealt. On false nothing on screen has changed.
    if (!myPlayer || room::isHandOver() || GetBackCard(1) < 1 || GetBackCard(2) < 1)
        return false;
    HideUserSendCard();
    placeMyView();
    myView->UpdateSeatMoney(myPlayer->GetGameData()->getSeatMoney());
    myView->SetUserName(myPlayer->GetUserData()->getNickName());
    myPlayer->HideUserPannel();
    return true;
}

void CGameRoom::TurnOverHandCardAnim()
{
    if (!prepareOwnCards())
        return;
    myView->TurnOverCard(GetBackCard(1), GetBackCard(2));
    playSound(Sound::FlipCard);
}

// Takes the same path as TurnOverHandCardAnim, without the turn and its sound.
void CGameRoom::ShowUserBackCard()
{
    if (!prepareOwnCards())
        return;
    myView->showHandCard(GetBackCard(1), GetBackCard(2));
    myView->ShowMyView();
}

void CGameRoom::HideUserSendCard()
{
    for (const CardBack& back : bigBacks) {
        // Stopping the actions also drops a pending call that would turn the own cards over.
        back.sprite->stopAllActions();
        back.sprite->setVisible(false);
    }
}

void CGameRoom::clearHandCardIndex(int place)
{
    if (rules::isPlace(place))
        for (const CardBack& back : smallBacks[place])
            back.sprite->setVisible(false);
}

void CGameRoom::showHandCardIndex(int place)
{
    // A deal that waits for the seats brings the cards itself.
    if (!rules::isPlace(place) || isDelayDealCardAnim)
        return;
    for (const auto& [card, home] : smallBacks[place]) {
        // A flight may have left the card on its way and half faded, so position, scale and
        // opacity are all set back.
        card->stopAllActions();
        card->setPosition(home);
        card->setScale(g_RoomConfig.m_seatScale[place]);
        card->setOpacity(255);
        card->setVisible(true);
    }
}
