#include "popups/room/RoomChangeTable.h"

#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"

namespace {

constexpr float kLongestWaitSeconds = 10;

} // namespace

bool CRoomChangeTable::init()
{
    setName(popupName::kTableCover);
    engine::Sprite* const background = roomLayout().sprite("RoomBG", this);
    background->setTexture("UI/UISmall/RoomSceneImg/bg_fusszy.jpg");
    // A whole screen's picture, which the table would otherwise carry until its next sweep.
    releaseTextureOnCleanup(background);
    addLoadingSpinner(this);
    scheduleOnce("DisappearFussed", kLongestWaitSeconds, [this] {
        // The player may leave a table that is silent this long; until it has told its seats, it still waits.
        CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
        if (room && g_RoomConfig.GetIsFirstEnterRoom())
            addLoadingSpinner(room);
        DismissItCallBack(this);
    });
    return true;
}
