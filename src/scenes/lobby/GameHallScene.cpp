/*
 * Builds the frame around the room list of a cash-game hall and runs its arrival and departure.
 * Construction loads the layout and fixes the currency, init loads the textures, builds the view
 * and starts listening for news, and cleanup undoes the last and the first of these. Balance news
 * and online counts then refresh the labels in place. Every way out goes through playHideAnim,
 * which names the next scene, starts its preloading and reports when the slide is over.
 */
#include "scenes/lobby/GameHallScene.h"

#include "app/ZelcoMain.h"
#include "popups/hall/GameHallBottomPop.h"
#include "popups/hall/GameRoomInfo.h"
#include "popups/shop/DiamondDuiHuan.h"
#include "popups/shop/TexasShop.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/LobbyRules.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"

using namespace engine;

namespace {

// init loads these and cleanup unloads the same list, so a pack added here is covered at both
// ends.
constexpr const char* kPacks[] = {"GameHall", "SubPack/texas_hall_city_texture", "SubPack/texas_hall_texture"};
constexpr int kListTravel = 128;

// Loads the positions before handing them out. It runs in the constructor's initializer list, so
// m_layout is ready before anything in init asks it for a node.
const JsonValueMap& loadLayout()
{
    CZelcoMain::instance()->LoadGameHallJsonPos();
    return CZelcoMain::instance()->GetGameHallJsonValue();
}

void OnGameInfoHelp()
{
    openPopup(CGameRoomInfo::create(), popupZ::kNormal, Entrance::Growing);
}

} // namespace

CGameHallScene::CGameHallScene()
    : m_layout(loadLayout()), m_isDiamondHall(g_RoomConfig.m_roomType == RoomType::Diamonds)
{}

bool CGameHallScene::init()
{
    if (!MainLayer::init())
        return false;
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->LoadPackTexture(pack);
    InitView();
    // The callback holds a bare this, which is why cleanup stops the listener.
    m_news.listen([this](protocol::News news) {
        if (news == protocol::News::Balances || news == protocol::News::Account)
            UpdateMoney();
    });
    CNetSystem::instance()->RequireOnlineNums();
    return true;
}

void CGameHallScene::cleanup()
{
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->UnLoadPackTexture(pack);
    m_news.stop();
    MainLayer::cleanup();
}

void CGameHallScene::InitView()
{
    m_layout.sprite("BgScene", this);
    addRoomList();
    addBottomBar();
    addTopBar();
    m_overlay = m_layout.node("SecondTopNode", this);
    m_overlay->setVisible(false);

    // These calls need the finished bars and list: choosing a level recolours m_onlineCount, sets
    // the tab pictures and fills m_roomList. The cards it creates are then walked by
    // UpdateOnlineNums.
    GoToHightPointerPage();
    UpdateMoney();
    UpdateOnlineNums(lobby::onlineCountTold());
    showBottomControls(true);
    playShowAnim();
}

void CGameHallScene::addBottomBar()
{
    m_bottomBar = m_layout.node("BottomNode", this);
    m_layout.image("BgBottomBanner", m_bottomBar);
    Sprite* const wallet = m_layout.sprite("BgCoin", m_bottomBar);
    Sprite* const currency = m_layout.sprite("CoinTypeLogo", wallet);
    if (m_isDiamondHall) {
        currency->setFrame("common_diamond_icon.png");
        currency->setScale(1);
        currency->setPositionX(currency->getPosition().x - 4);
    }
    m_layout.button("AddCoinBtn", onTap(CTexasShop::open, lobby::kHallPress), wallet);
    m_counter = lobby::addCounter("Balance", m_bottomBar);

    const auto quickStart = [this] { leaveForTable(EnterRoomMode::QuickStart); };
    m_layout.button("QuickStartTopBtn", "str_gamehall_quickstart", onTap(quickStart, {.size = Size{348, 146}}),
                    m_bottomBar);

    Node* const corner = m_layout.node("RightBottomNode", this);
    m_infoButton = m_layout.button("GameHallHelpBtn1", onTap(OnGameInfoHelp, press::kPlain), corner);
    m_exchangeButton = m_layout.button("ChangeDiamondBtn", "str_gamehall_exchangefont",
                                       onTap(CDiamondDuiHuan::open, press::kSmallButton), corner);
}

void CGameHallScene::addTopBar()
{
    m_topBar = m_layout.node("TopNode", this);
    addLevelTabs();
    if (m_isDiamondHall)
        m_layout.sprite("DiamonGameLogo", m_topBar);

    m_topLeft = m_layout.node("TopLeftNode", this);
    m_layout.button("BtnBack", onTap([this] { playHideAnim(NextScene::SumHall); }, lobby::kHallPress), m_topLeft);

    m_topRight = m_layout.node("TopRightNode", this);
    m_layout.button("TopMenuBtn", onTap([this] { OnGameHallMenu(); }, press::kGrowAndDarken), m_topRight);
    m_onlineCount = m_layout.label("OnlineNums", m_topRight);
    m_onlineCount->setVisible(false);
}

// The one place that decides which currency counts here. The counter and the choice of the
// highlighted room both use it, so they can't disagree.
std::int64_t CGameHallScene::balance() const
{
    return m_isDiamondHall ? g_RoomConfig.ownDiamonds() : g_RoomConfig.ownChips();
}

void CGameHallScene::UpdateMoney()
{
    // The digits are set before the alignment, because alignCounter reads the counter's size.
    lobby::showAmount(m_counter, balance());
    lobby::alignCounter(m_counter, m_layout.position("CoinNode"));
}

void CGameHallScene::UpdateOnlineNums(int count)
{
    // An unknown total leaves the label's text as it is, but the cards are still gone through,
    // since each looks up the count of its own stake.
    if (count != lobby::kUnknownCount)
        m_onlineCount->setText(onlineText(count));
    for (const tableInfoGameHall_t& card : m_cards)
        showOnline(card);
}

void CGameHallScene::OnGameHallMenu()
{
    // The menu's callbacks hold a counted reference, so the hall outlives them even if the menu is
    // closed after the hall has left the screen.
    const Ref<CGameHallScene> hall = this;
    CGameHallBottomPop* const menu = CGameHallBottomPop::create();
    menu->SetHideCallFunc([hall] { hall->showBottomControls(true); });
    menu->SetGameHallFunc([hall] { hall->UpdateTabelState(); });
    menu->Show();
    openPopup(menu, popupZ::kNormal);
    // The bottom controls make room for the menu and come back through its hide callback.
    showBottomControls(false);
}

void CGameHallScene::showBottomControls(bool shown)
{
    m_bottomBar->setVisible(shown);
    m_infoButton->setVisible(shown);
    // The exchange needs all three: controls shown, diamond hall, and the feature switched on for
    // the country. In the chip hall it therefore stays hidden whenever the bars return.
    m_exchangeButton->setVisible(shown && m_isDiamondHall && lobby::isDiamondExchangeOn());
}

void CGameHallScene::OnReturnCallBack(int /*code*/)
{
    icSysPublic::instance()->ResetKeyStatus();
    playHideAnim(NextScene::SumHall);
}

void CGameHallScene::leaveForTable(EnterRoomMode mode)
{
    // The mode is stored before the departure begins, since the slide's end hands control to the
    // next scene.
    g_RoomConfig.m_enterRoomMode = mode;
    playHideAnim(NextScene::Room);
}

void CGameHallScene::playShowAnim()
{
    constexpr float kSeconds = 0.4f;

    // The overlay appears from the list's callback, so it isn't seen while the cards are still
    // moving.
    MoveSpriteOut(m_roomList, kListTravel, 0, 0, kSeconds, [this] { m_overlay->setVisible(true); });
    for (Node* bar : {m_topBar, m_topLeft, m_topRight})
        MoveSpriteOutLine(bar, 0, lobby::kTopBarTravel, 0, kSeconds);
}

void CGameHallScene::playHideAnim(NextScene next)
{
    using lobby::kExitSeconds;
    using lobby::kTopBarTravel;

    // The destination is set before the preloading that follows it.
    CZelcoMain::instance()->m_nextScene = next;
    CZelcoMain::instance()->PreLoadSceneResource(false);
    m_overlay->setVisible(false);
    // Just one of the slides carries the callback, so the scene change is reported once. All of
    // them last kExitSeconds, so the others end with it.
    MoveSpriteInLine(m_topBar, 0, kTopBarTravel, 0, kExitSeconds,
                     [] { CZelcoMain::instance()->PreLoadedAnimCallBack(); });
    for (Node* corner : {m_topLeft, m_topRight})
        MoveSpriteInLine(corner, 0, kTopBarTravel, 0, kExitSeconds);
    MoveSpriteIn(m_roomList, kListTravel, 0, 0, kExitSeconds);
}
