#include "popups/room/RoomMenu.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/room/RoomHelpRule.h"
#include "protocol/NetSystem.h"
#include "support/platform/SysPublic.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/Player.h"
#include "ui/Screen.h"
#include "ui/widgets/SubDialog.h"

namespace act = engine::act;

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
constexpr float kSlideTime = 0.2f;
constexpr engine::Rgb kDisabledColor{147, 142, 164};
constexpr int kRankingZOrder = 400;
constexpr int kDialogZOrder = 20000;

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

} // namespace

bool CRoomMenu::init()
{
    const LayoutFile layout(CZelcoMain::instance()->GetRoomJsonValueMap());
    m_background = layout.sprite("RoomMenuBG", this);
    closeOnTouchOutside(m_background);
    for (const char* const separator : {"Splander1", "Splander2", "Splander3"})
        layout.sprite(separator, m_background);

    addItem(layout,
            {"BtnLeaveRoom", "SelectBGHI1", "LeaveNor", "BtnLabelLeavel", "str_room_back", always, &CRoomMenu::leave});
    m_standUpLabel = addItem(layout, {"BtnStandUp", "SelectBGHI2", "StandUpNor", "BtnLabelStandUp", "str_room_stand",
                                      isSeated, &CRoomMenu::standUp});
    m_changeTableLabel = addItem(layout, {"BtnChangeRoom", "SelectBGHI3", "ChangeRoomNor", "BtnLabelChangeRoom",
                                          "str_room_change_table", isWatching, &CRoomMenu::changeTable});
    addItem(layout, {"BtnRuleHelp", "SelectBGHI4", "RuleHelpNor", "BtnLabelRuleHelp", "str_room_card_type", always,
                     &CRoomMenu::showRanking});
    setVisible(false);
    return true;
}

engine::Label* CRoomMenu::addItem(const LayoutFile& layout, const Item& item)
{
    engine::Sprite* const highlight = layout.sprite(item.highlight, m_background);
    highlight->setVisible(false);
    const auto onTouch = [this, item, highlight](engine::Widget*, engine::TouchEvent event) {
        OnMenuActionCallBack(item, highlight, event);
    };
    layout.button(item.button, onTouch, m_background)->setOpacity(0);
    layout.sprite(item.icon, m_background);
    return layout.caption(item.caption, item.textKey, m_background);
}

void CRoomMenu::OnMenuActionCallBack(const Item& item, engine::Node* highlight, engine::TouchEvent event)
{
    if (event != engine::TouchEvent::Moved)
        highlight->setVisible(event == engine::TouchEvent::Began && item.isOffered());
    if (event != engine::TouchEvent::Ended)
        return;
    playSound(Sound::Click);
    if (item.isOffered())
        (this->*item.act)();
}

void CRoomMenu::ShowMenu()
{
    stopAllActions();
    setVisible(true);
    setPosition(0, kHiddenHeight * g_display.ratioMax);
    runAction(act::moveTo(kSlideTime, {}));
    updateLabelColors();
}

void CRoomMenu::HideMenu()
{
    stopAllActions();
    runAction(act::sequence(act::moveTo(kSlideTime, {0, kHiddenHeight}), act::hide()));
    icSysPublic::instance()->ResetKeyStatus();
}

void CRoomMenu::SetPlayer(CPlayer* player)
{
    m_player = player;
    updateLabelColors();
}

void CRoomMenu::updateLabelColors()
{
    m_standUpLabel->setColor(isSeated() ? engine::kWhite : kDisabledColor);
    m_changeTableLabel->setColor(isWatching() ? engine::kWhite : kDisabledColor);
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
    dialog->setName("SubDialog");
    dialog->setZOrder(kDialogZOrder);
    dialog->SetSureCallBack([menu = engine::Ref(this)] { menu->ConfirmQuitRoom(); });
    dialog->LocalizeQuitRoom();
    PopuAddToRoot(dialog);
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
    const CZelcoMain* const game = CZelcoMain::instance();
    CNetSystem::instance()->RequestChangeTable(game->m_roomPeopleCount, game->m_discuitId,
                                               static_cast<unsigned char>(game->m_roomSpeed));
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
