#include "popups/room/RoomPlayerInfo.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/hall/ProfileRules.h"
#include "popups/room/PropCooldown.h"
#include "support/Clock.h"
#include "support/SVar.h"
#include "table/scene/GameRoom.h"
#include "table/scene/Interactions.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/layout/FrameTables.h"
#include "ui/widgets/UserHeader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr Vec2 kOffScreen{548, 0};
constexpr float kEntranceSeconds = 0.3f;
constexpr int kHeadZ = 8;
constexpr int kNarrowScreenShift = 60;
constexpr std::uint8_t kCoverOpacity = 68;

/// What the own card offers in place of the props. Expression 10 n has icon n.
constexpr int kOwnExpressions[interaction::kPropCount] = {10, 50, 90, 170, 220, 250};

std::string captioned(const char* captionKey, const std::string& value)
{
    return LocalizedIt(captionKey) + ": " + value;
}

} // namespace

bool CRoomPlayerInfo::init()
{
    setName(kName);
    m_content = roomLayout().node("UserInfoNode", roomLayout().node("RightButtomNode", this));
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Balances)
            UpdateMoney();
    });
    return true;
}

void CRoomPlayerInfo::ShowPlayerInfo(const icSVar& info, const CUserData* user)
{
    m_content->removeAllChildren();
    m_targetSeat = info["SeatID"].ToInt();
    m_userId = info["GameID"].ToInt();

    closeOnTouchOutside(roomLayout().sprite("UserInfoBG", m_content));
    Sprite* const frame = roomLayout().sprite("UserInfoHeader", m_content);
    if (Node* const head = CreateUserHeader(user, frame->getContentSize().center(), frame->getContentSize(), frame))
        head->setZOrder(kHeadZ);

    addFigures(info);
    addButtons(m_userId == g_MyUserData->GetID());
    addCooldown();
    PlayAnim();
}

void CRoomPlayerInfo::addFigures(const icSVar& info)
{
    const LayoutFile layout = roomLayout();
    const auto line = [&](const char* name, const std::string& text) { return layout.label(name, text, m_content); };
    const int won = info["WinTimes"].ToInt();
    const int lost = info["LostTimes"].ToInt();

    Node* const lines[] = {
        line("UserInfoName", captioned("str_UserInfo_label_nickname", info["UserName"].ToString())),
        line("UserInfoGameID", fmt::format("ID: {}", info["GameID"].ToInt())),
        line("UserInfoExpGameCount", levelText(info["Level"].ToInt(), info["Exp"].ToInt())),
        line("UserInfoWinLoseGameCount", localizedFormat("str_format_win_lost", won, lost)),
        line("UserInfoWinRatio", captioned("str_UserInfo_label_winratio", winRatioText(won, lost))),
        addMoney(info["Money"].ToInt64()),
    };

    if (g_display.aspectBelow1_4) {
        const int x = static_cast<int>(layout.position("UserInfoExpGameCount").x) - kNarrowScreenShift;
        for (Node* const node : lines)
            node->setPositionX(static_cast<float>(x));
    }
}

Node* CRoomPlayerInfo::addMoney(std::int64_t money)
{
    const LayoutFile layout = roomLayout();
    Node* const group = layout.node("UserInfoSumCoinNode", m_content);
    layout.sprite("UserInfoCoinLogo", group)
        ->setFrame(g_RoomConfig.m_roomType == RoomType::Chips ? "coin.png" : "common_diamond_icon.png");
    m_money = layout.label("UserInfoSumCoin", wtoformatNumber_label(money), group);
    return group;
}

const CUserData* CRoomPlayerInfo::shownUser() const
{
    if (m_userId == g_MyUserData->GetID())
        return g_MyUserData;
    const CGameRoom* const room = CZelcoMain::instance()->GetRoomScene();
    const CPlayer* const player = room ? room->GetPlayerLogic(m_targetSeat) : nullptr;
    return player && player->GetUserData()->GetID() == m_userId ? player->GetUserData() : nullptr;
}

void CRoomPlayerInfo::UpdateMoney()
{
    if (const CUserData* const user = shownUser(); user && m_money)
        m_money->setText(wtoformatNumber_label(user->GetMoney()));
}

void CRoomPlayerInfo::addButtons(bool isOwnCard)
{
    const LayoutFile layout = roomLayout();
    Node* const row = layout.node("PropItem", layout.node("DearPropUserNode", m_content));
    for (int slot = 1; slot <= interaction::kPropCount; ++slot) {
        const int itemId = isOwnCard ? kOwnExpressions[slot - 1] : slot;
        const auto use = onTap([this, itemId] { ProItemCallBack(itemId); }, press::kDarkenSlightly);
        Button* const button = layout.button(fmt::format("PropItem{}", slot), use, row);
        button->setTag(itemId);
        button->setCascadeColor(true);

        Sprite* const icon = layout.sprite(fmt::format("PropItemLogo{}", slot), button);
        if (isOwnCard)
            icon->setFrame(tableFrame(g_expression_icon_pin, fmt::format("expression_button{}.png", itemId / 10)));
    }
}

void CRoomPlayerInfo::addCooldown()
{
    const std::int64_t seconds = propCooldownLeft(CZelcoMain::instance()->m_lastPlayerPropTime);
    if (seconds == 0)
        return;
    // A button without a callback still swallows the touches.
    Button* const cover = roomLayout().button("UserPropCD", {}, m_content);
    cover->setOpacity(kCoverOpacity);
    runPropCooldown("PlayerPopTimer", seconds, cover, roomLayout().label("UserPropCDText", m_content));
}

void CRoomPlayerInfo::ProItemCallBack(int itemId)
{
    CZelcoMain* const controller = CZelcoMain::instance();
    if (CGameRoom* const room = controller->GetRoomScene())
        room->MyPlayHeGuanInteractive(itemId, static_cast<unsigned char>(m_targetSeat));
    controller->m_lastPlayerPropTime = support::Clock::seconds();
    HideInfo();
}

void CRoomPlayerInfo::PlayAnim()
{
    m_content->stopAllActions();
    m_content->setPosition(kOffScreen);
    m_content->runAction(act::moveTo(kEntranceSeconds, {}));
}

void CRoomPlayerInfo::DissAppear()
{
    m_content->stopAllActions();
    slideOut(kOffScreen, [this] { HideInfo(); });
}

void CRoomPlayerInfo::HideInfo()
{
    DismissItCallBack(this);
}
