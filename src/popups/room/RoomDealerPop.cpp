#include "popups/room/RoomDealerPop.h"

#include "app/ZelcoMain.h"
#include "popups/room/PropCooldown.h"
#include "support/Clock.h"
#include "table/scene/GameRoom.h"
#include "table/scene/Interactions.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"

using namespace engine;

bool CRoomDealerPop::init()
{
    setName("CRoomDealerPop");
    usePack("SubPack/dealer");
    InitView();
    return true;
}

void CRoomDealerPop::close()
{
    DismissItCallBack(this);
}

void CRoomDealerPop::InitView()
{
    const LayoutFile layout = roomLayout();
    Node* const panel = layout.node("DearProp", layout.node("TableNode", this));
    closeOnTouchOutside(layout.sprite("DearPropBG", panel));

    Node* const row = layout.node("PropItem", panel);
    for (int prop = 1; prop <= interaction::kPropCount; ++prop) {
        const auto throwIt = onTap([this, prop] { ProItemCallBack(prop); }, press::kDarkenSlightly);
        layout.button("PropItemDealer" + std::to_string(prop), throwIt, row)->setTag(prop);
    }

    if (const std::int64_t seconds = propCooldownLeft(CZelcoMain::instance()->m_lastDealerPropTime)) {
        // A button without a callback still swallows the touches.
        Button* const cover = layout.button("DearPropBGCD", {}, panel);
        runPropCooldown("DealerPopTimer", seconds, cover, layout.label("DearCDText", cover));
    }
}

void CRoomDealerPop::ProItemCallBack(int propId)
{
    CZelcoMain* const controller = CZelcoMain::instance();
    if (CGameRoom* const room = controller->GetRoomScene())
        room->MyPlayHeGuanInteractive(propId, interaction::kDealer);
    controller->m_lastDealerPropTime = support::Clock::seconds();
    close();
}
