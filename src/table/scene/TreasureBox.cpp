/*
 * Shows a chest that is either ready or counting down, and opens the board on which it is claimed.
 * showStatus() stores the server's status, and showReady() turns it into an animation and, while
 * the box is not ready, a one-second timer. Each tick edits that stored status, so a board opened
 * in mid-countdown gets the current time. The board is looked up under the root at each use and
 * may be absent.
 */
#include "table/scene/TreasureBox.h"

#include "app/ZelcoMain.h"
#include "engine/skeleton/Skeleton.h"
#include "popups/PopupNames.h"
#include "popups/room/RoomTask.h"
#include "protocol/NetSystem.h"
#include "ui/Screen.h"
#include "ui/widgets/AddMoney.h"
#include "ui/widgets/TapGrace.h"
#include "ui/widgets/TimeUtil.h"

using namespace engine;

namespace {

bool isClaimOut()
{
    return CNetSystem::instance()->isAsked(protocol::Command::OpenTreasureBox);
}

constexpr const char* kTimer = "BaoXiangTimerRoom";
constexpr const char* kReadyAnimation = "1";
constexpr const char* kWaitingAnimation = "2";
constexpr Vec2 kChestOffset{52, 28};

CRoomTask* openBoard()
{
    return dynamic_cast<CRoomTask*>(GetChildFromRoot(popupName::kTreasureBoard));
}

} // namespace

bool TreasureBox::init()
{
    const LayoutFile layout(CZelcoMain::instance()->GetRoomJsonValueMap());
    Button* const button = layout.button("BaoXiangBtn", onTap([this] { OnBaoXiangTouch(); }, press::kPlain), this);
    m_chest = Skeleton::create("Anim/skeleton/baoxiang.json", "Anim/skeleton/baoxiang.atlas");
    if (!button || !m_chest)
        return false;

    m_chest->setContentSize(button->getContentSize());
    m_chest->setAnchorPoint(kAnchorCenter);
    m_chest->setPosition(button->getContentSize().center() + kChestOffset);
    button->addChild(m_chest);
    // The chest is drawn in place of the button's own picture; the button stays to take the taps.
    button->setOpacity(0);
    m_countdown = layout.label("BaoXiangLeftTime", button);
    return true;
}

void TreasureBox::showStatus(const icSVar& status)
{
    m_status = status;
    if (status["IsGetAllBaoXiang"].ToInt() == 1)
        return putAway();
    setVisible(true);
    m_countdown->setText(getTimeString(status["LeftTime"].ToInt()));
    showReady(status["IsCanGet"].ToInt() == 1);
}

void TreasureBox::showReady(bool ready)
{
    m_chest->play(ready ? kReadyAnimation : kWaitingAnimation, true);
    m_countdown->setVisible(!ready);
    // The old timer goes first, so a new status in mid-countdown leaves one timer running, and a
    // ready box has none.
    unschedule(kTimer);
    if (!ready)
        schedule(kTimer, 1, [this] { BaoXiangTimeLeft(); });
    updateBoard();
}

void TreasureBox::updateBoard()
{
    if (CRoomTask* const board = openBoard())
        board->UpdateBaoXiangTask(m_status, isClaimOut());
}

// One tick. With 2 seconds left, the first tick shows 1, the second shows 0, and the third makes
// the box ready.
void TreasureBox::BaoXiangTimeLeft()
{
    const int seconds = m_status["LeftTime"].ToInt();
    if (seconds < 1) {
        // Written into the stored status before the redraw, because updateBoard() hands that
        // status to the board.
        m_status["IsCanGet"] = 1;
        return showReady(true);
    }
    m_status["LeftTime"] = seconds - 1;
    m_countdown->setText(getTimeString(seconds - 1));
    if (CRoomTask* const board = openBoard())
        board->UpdateTime(m_countdown->getText());
}

void TreasureBox::putAway()
{
    setVisible(false);
    unschedule(kTimer);
    if (CRoomTask* const board = openBoard())
        board->HideTaskAnim();
}

void TreasureBox::OnBaoXiangTouch()
{
    CRoomTask* const board = CRoomTask::create();
    // The reference keeps the box alive for as long as the board holds this callback.
    board->setClaim([box = Ref<TreasureBox>(this)] { box->claim(); });
    board->UpdateBaoXiangTask(m_status, isClaimOut());
    openPopup(board, popupZ::kLow);
    ignoreTapsAfterOpening(board);
}

void TreasureBox::claim()
{
    // A request that was not made leaves the board as it is.
    if (CNetSystem::instance()->RequireBaoXiangReward())
        updateBoard();
}

void TreasureBox::showReward(int chips)
{
    CZelcoMain::instance()->AddTopTipMsg(localizedFormat("str_room_baoxiang_reward_tip", CRoomTask::rewardText(chips)));
    showCoinShower();
    playSound(Sound::CollectCoin);
    showGain(chips, GetGlobalScene(), popupZ::kGain);
    if (CRoomTask* const board = openBoard())
        board->HideTaskAnim();
}
