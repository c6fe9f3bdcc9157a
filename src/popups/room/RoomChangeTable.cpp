#include "popups/room/RoomChangeTable.h"

#include "popups/PopupNames.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/LoadingSpinner.h"

namespace {

constexpr float kLongestWaitSeconds = 10;

} // namespace

bool CRoomChangeTable::init()
{
    setName(popupName::kTableCover);
    roomLayout().sprite("RoomBG", this)->setTexture("UI/UISmall/RoomSceneImg/bg_fusszy.jpg");
    addLoadingSpinner(this);
    scheduleOnce("DisappearFussed", kLongestWaitSeconds, [this] { DismissItCallBack(this); });
    return true;
}
