#include "popups/room/RoomChangeTable.h"

#include "app/ZelcoMain.h"
#include "ui/Screen.h"

namespace act = engine::act;

namespace {

constexpr float kLongestWait = 10;
constexpr float kSpinTime = 2;
constexpr engine::Vec2 kSpinnerOffset{0, -88};

} // namespace

bool CRoomChangeTable::init()
{
    CZelcoMain* const game = CZelcoMain::instance();
    LayoutFile(game->GetRoomJsonValueMap()).sprite("RoomBG", this)->setTexture("UI/UISmall/RoomSceneImg/bg_fusszy.jpg");

    const LayoutFile spinner(game->GetLoginSceneJsonValue());
    engine::Sprite* const centre = spinner.sprite("LoadCenter", this);
    engine::Sprite* const ring = spinner.sprite("LoadOutSide", this);
    for (engine::Sprite* const part : {centre, ring})
        part->setPosition(g_display.center() + kSpinnerOffset);
    ring->runAction(act::forever(act::rotateBy(kSpinTime, 360)));

    scheduleOnce("DisappearFussed", kLongestWait, [this] { DismissItCallBack(this); });
    return true;
}
