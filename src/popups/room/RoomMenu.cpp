#include "popups/room/RoomMenu.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/room/RoomHelpRule.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "table/seats/RoomLayout.h"
#include "ui/Screen.h"
#include "ui/widgets/SubDialog.h"

using namespace engine;

/// A row of the menu: its nodes, its text, and what it does when it is offered.
struct CRoomMenu::Item {
    const char* button;
    const char* highlight;
    const char* icon;
    const char* caption;
    const char* textKey;
    bool (*isOffered)();
    void (CRoomMenu::*act)();
};

namespace {

constexpr float kHiddenHeight = 378;
constexpr Rgb kDisabledColor{147, 142, 164};
constexpr int kRankingZOrder = 400;

bool always()
{
    return true;
}

bool isSeated()
{
    return g_RoomConfig.m_isSeated;
}

bool isWatching()
{
    return !isSeated();
}

/// A watcher may change table, once: not while a change is out.
bool mayChangeTable()
{
    return isWatching() && !CNetSystem::instance()->isAsked(protocol::Command::ChangeTable);
}

} // namespace

bool CRoomMenu::init()
{
    const LayoutFile layout = roomLayout();
    m_background = layout.sprite("RoomMenuBG", this);
    closeOnTouchOutside(m_background);
    for (const char* const separator : {"Splander1", "Splander2", "Splander3"})
        layout.sprite(separator, m_background);

    addItem(layout,
            {"BtnLeaveRoom", "SelectBGHI1", "LeaveNor", "BtnLabelLeavel", "str_room_back", always, &CRoomMenu::leave});
    m_standUpLabel = addItem(layout, {"BtnStandUp", "SelectBGHI2", "StandUpNor", "BtnLabelStandUp", "str_room_stand",
                                      isSeated, &CRoomMenu::standUp});
    m_changeTableLabel = addItem(layout, {"BtnChangeRoom", "SelectBGHI3", "ChangeRoomNor", "BtnLabelChangeRoom",
                                          "str_room_change_table", mayChangeTable, &CRoomMenu::changeTable});
    addItem(layout, {"BtnRuleHelp", "SelectBGHI4", "RuleHelpNor", "BtnLabelRuleHelp", "str_room_card_type", always,
                     &CRoomMenu::showRanking});
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::RequestSettled || news == protocol::News::RequestsLetGo)
            updateLabelColors();
    });
    return true;
}

Label* CRoomMenu::addItem(const LayoutFile& layout, const Item& item)
{
    Sprite* const highlight = layout.sprite(item.highlight, m_background);
    highlight->setVisible(false);
    const auto onTouch = [this, item, highlight](Widget*, TouchEvent event) {
        OnMenuActionCallBack(item, highlight, event);
    };
    layout.button(item.button, onTouch, m_background)->setOpacity(0);
    layout.sprite(item.icon, m_background);
    return layout.caption(item.caption, item.textKey, m_background);
}

void CRoomMenu::OnMenuActionCallBack(const Item& item, Node* highlight, TouchEvent event)
{
    if (event != TouchEvent::Moved)
        highlight->setVisible(event == TouchEvent::Began && item.isOffered());
    if (event != TouchEvent::Ended)
        return;
    playSound(Sound::Click);
    if (item.isOffered())
        (this->*item.act)();
}

void CRoomMenu::ShowMenu()
{
    slideIn({0, kHiddenHeight * g_display.ratioMax});
    updateLabelColors();
}

void CRoomMenu::HideMenu()
{
    slideOut({0, kHiddenHeight});
    icSysPublic::instance()->ResetKeyStatus();
}

void CRoomMenu::SetPlayer(CPlayer* player)
{
    m_player = player;
    updateLabelColors();
}

void CRoomMenu::updateLabelColors()
{
    m_standUpLabel->setColor(isSeated() ? kWhite : kDisabledColor);
    m_changeTableLabel->setColor(mayChangeTable() ? kWhite : kDisabledColor);
}

void CRoomMenu::ShowHightCardBG(int handType)
{
    if (m_ranking)
        m_ranking->ShowHighLightType(handType);
}

void CRoomMenu::leave()
{
    if (m_player)
        HideMenu();
    if (!m_player || !m_player->GetGameData()->GetIsPlaying())
        return ConfirmQuitRoom();

    CSubDialog* const dialog = CSubDialog::create();
    dialog->SetSureCallBack([menu = Ref(this)] { menu->ConfirmQuitRoom(); });
    dialog->LocalizeQuitRoom();
    openPopup(dialog, popupZ::kNormal);
}

void CRoomMenu::ConfirmQuitRoom()
{
    // The bet of the running round stays on the table, and the server has no chance to say so.
    if (CPlayer* const player = std::exchange(m_player, nullptr)) {
        CUserData* const user = player->GetUserData();
        user->SetMoney(std::max<std::int64_t>(user->GetMoney() - player->GetGameData()->getChipinMoney(), 0));
    }
    CNetSystem::instance()->UserQuitRoom();
    CNetSystem::instance()->CloseRoomConnection();

    CZelcoMain* const game = CZelcoMain::instance();
    game->m_nextScene = NextScene::GameHall;
    if (CGameRoom* const room = game->GetRoomScene())
        room->playHideAnim();
}

void CRoomMenu::standUp()
{
    if (CGameRoom* const room = CZelcoMain::instance()->GetRoomScene())
        room->requestStandUp();
    HideMenu();
}

void CRoomMenu::changeTable()
{
    if (CGameRoom* const room = CZelcoMain::instance()->GetRoomScene())
        room->requestChangeTable();
    HideMenu();
}

void CRoomMenu::showRanking()
{
    if (!m_ranking) {
        m_ranking = CRoomHelpRule::create();
        getParent()->addChild(m_ranking, kRankingZOrder);
    }
    HideMenu();
    m_ranking->ShowHelp();
    m_ranking->ShowHighLightType(g_RoomConfig.m_myCardType);
}
