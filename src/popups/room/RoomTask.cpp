#include "popups/room/RoomTask.h"

#include "popups/PopupNames.h"
#include "support/SVar.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/TimeUtil.h"

using namespace engine;

namespace {

constexpr Vec2 kOffScreen{468, 0};

} // namespace

bool CRoomTask::init()
{
    setName(popupName::kTreasureBoard);
    usePack("SubPack/subView");
    const LayoutFile layout = roomLayout();
    Node* const board = layout.node("BaoXiangBoardNode", layout.node("RightButtomNode", this));
    Node* const background = layout.image("BaoXiangBoardBG", board);
    closeOnTouchOutside(background);

    layout.image("BaoXiangIndexArrow", background);
    m_getButton = layout.button("BaoXiangGetRewardBtn", "str_hall_message_MessageBtnGet",
                                onTap([this] { GetRewardCallBackFunc(); }, press::kSmallButton), background);
    m_getButton->setVisible(false);
    layout.sprite("ClockLogo", background);
    m_timeLabel = layout.label("ClockLeftTime", background);
    m_rewardLabel = layout.label("ClockRewardNums", background);
    return true;
}

std::string CRoomTask::rewardText(int chips)
{
    return std::to_string(chips) + " " + LocalizedIt("str_room_task_board_chips");
}

void CRoomTask::UpdateBaoXiangTask(const icSVar& status, bool isClaimed)
{
    const bool isReady = status["IsCanGet"].ToInt() != 0;
    const std::string reward = rewardText(status["RewardCount"].ToInt());
    // The button takes the reward's place, and the reward moves up to where the time was.
    m_getButton->setVisible(isReady && !isClaimed);
    m_rewardLabel->setVisible(!isReady);
    m_rewardLabel->setText(reward);
    UpdateTime(isReady ? reward : getTimeString(status["LeftTime"].ToInt()));
}

void CRoomTask::UpdateTime(const std::string& text)
{
    m_timeLabel->setText(text);
}

void CRoomTask::GetRewardCallBackFunc()
{
    if (m_claim)
        m_claim();
    m_getButton->setVisible(false);
}

void CRoomTask::HideTaskAnim()
{
    slideOut(kOffScreen, [this] { HideTask(); });
}

void CRoomTask::HideTask()
{
    DismissItCallBack(this);
}
