/*
 * Plays the props, chat faces and dealer tips that pass between the seats and the dealer. What the
 * local player sends is shown at once by the My... methods, so OnCMDHeGuanFace drops his own when
 * the server reports it back. Tips take the other way: OnDealerFeeCall only asks, and
 * onPropByMoney changes the stack and plays the animation when the answer comes. The tip button
 * follows the open request, hidden while one is unanswered.
 */
#include "table/scene/GameRoomParts.h"

#include "popups/room/ChatRules.h"
#include "popups/room/RoomDealerPop.h"
#include "protocol/NetSystem.h"
#include "support/SVar.h"
#include "table/cards/DealerFeeAnim.h"
#include "table/scene/Interactions.h"
#include "ui/widgets/TapGrace.h"

using namespace engine;

namespace {

/// Where props hit the dealer, where her tips land, and where her kiss sets out.
constexpr Vec2 kDealerPoint{0, 274};
constexpr Vec2 kTipPoint{0, 208};
constexpr Vec2 kKissPoint{0, 298};

constexpr int kTipZ = 3000;

void addEffect(Node* layer, Sprite* effect, int itemId)
{
    // Creating an effect may yield null, and then nothing is shown.
    if (!effect)
        return;
    effect->setName("Interaction" + std::to_string(itemId));
    layer->addChild(effect, room::kEffectZ);
}

} // namespace

Vec2 CGameRoom::seatPoint(int seat) const
{
    // The server's seat number is turned into the place on screen first, as positions are stored
    // by place. An index outside the table throws.
    return CRoomConfig::m_seatPos.at(GetPhyID(seat));
}

void CGameRoom::PlayHeGuanInteractive(int fromSeat, int itemId, unsigned char toSeat)
{
    // A target seat without a place on screen falls back to the dealer's point.
    const bool isAtSeat = toSeat != interaction::kDealer && GetPhyID(toSeat) != 0;
    const Vec2 target = isAtSeat ? seatPoint(toSeat) : kDealerPoint;
    addEffect(upperLayer, interaction::createAimed(itemId, seatPoint(fromSeat), target), itemId);
}

void CGameRoom::MyChatFaceInteractive(int fromSeat, int itemId)
{
    addEffect(upperLayer, interaction::createChatExpression(itemId, seatPoint(fromSeat)), itemId);
}

bool CGameRoom::sendInteraction(int itemId, unsigned char toSeat)
{
    if (myPlayer)
        CNetSystem::instance()->RequestHeguanInteractive(itemId, toSeat);
    else
        showTip("str_playInfoPop_useInter_error_1");
    // The result tells whether the player is seated, not whether the request went out. Callers
    // rely on it before they use myPlayer.
    return myPlayer != nullptr;
}

void CGameRoom::MyPlayHeGuanInteractive(int itemId, unsigned char toSeat)
{
    if (sendInteraction(itemId, toSeat))
        PlayHeGuanInteractive(myPlayer->GetServerSeatID(), itemId, toSeat);
}

void CGameRoom::MyChatInteractive(int itemId, unsigned char toSeat)
{
    if (sendInteraction(itemId, toSeat))
        MyChatFaceInteractive(myPlayer->GetServerSeatID(), itemId);
}

void CGameRoom::OnCMDHeGuanFace(int fromSeat, int itemId, unsigned char toSeat)
{
    // The player's own was shown when he sent it.
    if (IsMySelf(fromSeat))
        return;
    // The id alone selects the kind: ids from kIdsPerPage up are chat faces, which stay at the
    // sender's seat and ignore toSeat.
    if (itemId >= chat::kIdsPerPage)
        MyChatFaceInteractive(fromSeat, itemId);
    else
        PlayHeGuanInteractive(fromSeat, itemId, toSeat);
}

void CGameRoom::OnHeGuanInteractiveChip()
{
    CRoomDealerPop* const props = CRoomDealerPop::create();
    openPopup(props, popupZ::kLow);
    ignoreTapsAfterOpening(props);
}

/// A tip is one small blind.
void CGameRoom::OnDealerFeeCall()
{
    if (!myPlayer)
        return showTip("str_dealer_hint_wrongstate");
    // The stack must exceed the tip, so with a small blind of 50 a stack of 50 is refused and 51
    // passes.
    if (myPlayer->GetGameData()->getSeatMoney() <= tableInfo.smallBlind)
        return showTip("str_room_refree_lackMoney");
    // The button is updated only if the request was accepted, and it then hides because the tip is
    // still open.
    if (CNetSystem::instance()->RequestPropByMoney(tableInfo.smallBlind))
        showTipButton();
}

/// The tip's answer is quick enough to bring its button back under the second click of a double click, which the
/// request refuses by itself.
void CGameRoom::showTipButton()
{
    dealerFeeBtn->setVisible(!CNetSystem::instance()->isAsked(protocol::Command::TipDealer));
}

void CGameRoom::onPropByMoney(const icSVar& tip)
{
    // The table hears every seat's tip, and only the player's own answers his.
    showTipButton();
    const int seat = tip["SeatID"].ToInt();
    CPlayer* const tipper = GetPlayerLogic(seat);
    if (!tipper)
        return;
    // The message carries the stack left after the tip, so it is set as it stands and nothing is
    // subtracted here.
    const int stack = tip["UserMoney"].ToInt();
    moveMoneyWithStack(*tipper, stack);
    onCMDUpdateUserMoney(seat, stack);

    icSVar ways;
    const auto put = [&ways](const char* keyX, const char* keyY, Vec2 point) {
        ways[keyX] = point.x;
        ways[keyY] = point.y;
    };
    // The chip flies from the seat to the tip point, and the kiss comes back to the same seat from
    // a point higher up.
    put("ChipPosStartX", "ChipPosStartY", seatPoint(seat));
    put("ChipPosEndX", "ChipPosEndY", kTipPoint);
    put("KissStartX", "KissStartY", kKissPoint);
    put("KissEndX", "KissPosEndY", seatPoint(seat));
    ways["ChipChouMa"] = tip["Chips"].ToInt();

    CDealerFeeAnim* const animation = CDealerFeeAnim::create();
    animation->setName("DealerTip");
    animation->Play(ways);
    upperLayer->addChild(animation, kTipZ);
}
