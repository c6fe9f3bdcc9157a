/*
 * Builds the main lobby, keeps its figures current and slides it in and out. LoadUI creates the
 * nodes first, then runs each update once to fill them, and ends with the entrance. After that,
 * onNews maps server news to the same update methods, which read shared state from the controller,
 * g_RoomConfig and g_MyUserData instead of taking it from the news. Every exit goes through
 * slideAway, which preloads, moves the nodes out and runs a final step that reports to the
 * controller.
 */
#include "scenes/lobby/SeaSumHall.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "popups/PopupNames.h"
#include "protocol/NetSystem.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/LobbyRules.h"
#include "support/platform/SysPublic.h"
#include "table/scene/RoomConfig.h"
#include "ui/Screen.h"
#include "ui/widgets/AddMoney.h"
#include "ui/widgets/Slides.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UserHeader.h"

#include <utility>

using namespace engine;

namespace {

constexpr const char* kPacks[] = {"logo", "SumHall"};
constexpr int kNickNameLength = 6;
/// How much further out the two columns stand on a very wide screen.
constexpr float kWideScreenSpread = 128;

/// The figure stands between the background and the bars.
enum ZOrder { kBackgroundZ = 1, kBarZ = 3, kCentreZ = 4, kTopZ = 5, kGainZ = 10000 };

/// The first lobby's ranking is asked for with the login.
bool s_requireNetRank = false;

} // namespace

// The layout comes from the controller as a value, not from a file named here.
CSea_SumHall::CSea_SumHall() : m_layout(CZelcoMain::instance()->GetSumHallJsonValue()) {}

bool CSea_SumHall::init()
{
    if (!CSumScene::init())
        return false;
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->LoadPackTexture(pack);
    LoadUI();
    // Listening starts after LoadUI because the handlers use its nodes without checking for null.
    m_news.listen([this](protocol::News news) { onNews(news); });

    CNetSystem::instance()->RequireOnlineNums();
    // exchange returns the old value and leaves true behind: the first lobby gets false and skips
    // the request, and every later one in the same run gets true and asks for a fresh ranking.
    if (std::exchange(s_requireNetRank, true))
        CNetSystem::instance()->RequestTexasRichRanking();
    return true;
}

void CSea_SumHall::cleanup()
{
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->UnLoadPackTexture(pack);
    m_news.stop();
    CSumScene::cleanup();
}

void CSea_SumHall::LoadUI()
{
    const auto addLayer = [this](const char* name, int zOrder) {
        Node* const node = m_layout.node(name, this);
        node->setZOrder(zOrder);
        return node;
    };

    m_layout.sprite("BgScene", this)->setZOrder(kBackgroundZ);
    m_layout.sprite("BgAlcove", this)->setZOrder(kBackgroundZ);
    m_bar = addLayer("ButtomNode", kBarZ);
    m_corner = addLayer("ButtomRightNode", kBarZ);
    m_layout.image("BgBottom", m_bar);
    addAccount();
    addBarButtons();
    addCornerButtons();

    Node* const centre = addLayer("CenterNode", kCentreZ);
    Node* const rightColumn = m_layout.node("CenterRightNode", centre);
    m_leftColumn = m_layout.node("CenterLeftNode", centre);
    // The right column hangs on the centre node but the corner on the scene, so each is moved
    // separately to stay in line. With a spread of 128, an x of 500 on the right becomes 628, and
    // 300 on the left becomes 172.
    if (g_display.aspect2_1To2_2) {
        for (Node* right : {rightColumn, m_corner})
            right->setPositionX(right->getPosition().x + kWideScreenSpread);
        m_leftColumn->setPositionX(m_leftColumn->getPosition().x - kWideScreenSpread);
    }
    addGameButtons(rightColumn);
    addRankingBoard();

    m_logoCorner = addLayer("LeftTopNode", kTopZ);
    CZelcoMain::PlayQvTexasAnim(m_layout.sprite("LogoIcon", m_logoCorner));
    m_onlineCount = m_layout.label("OnlineCount", addLayer("RightTopNodeX", kTopZ));

    // These calls need every node built above: the gift and wheel notices, the corner buttons, the
    // ranking list and both counters are used unchecked.
    UpdateMoney();
    UpdateFangKa();
    UpdateRankingBoard();
    UpdateUserOnline(lobby::onlineCountTold());
    UpdateUserNickName();
    UpdateUserHeader();
    UpdateKaiGuan();
    UpdateGiftNotice();
    OnUpdateZhuanPanNotice();
    playShowAnim();
}

// The online count and the wheel notice have no case here; they change through UpdateUserOnline
// and OnUpdateZhuanPanNotice.
void CSea_SumHall::onNews(protocol::News news)
{
    using protocol::News;
    switch (news) {
    case News::Balances:
        UpdateMoney();
        UpdateFangKa();
        break;
    case News::Account:
        UpdateMoney();
        UpdateFangKa();
        UpdateUserNickName();
        UpdateUserHeader();
        // The own row shows the own head.
        UpdateRankingBoard();
        break;
    case News::Ranking: UpdateRankingBoard(); break;
    case News::Gifts: UpdateGiftNotice(); break;
    default: break;
    }
}

void CSea_SumHall::addAccount()
{
    m_headPlace = m_layout.sprite("UserHeaderSprite", m_bar);
    m_nickName = m_layout.label("UserNameLabel", m_bar);
    m_layout.sprite("UserCoinLogo", m_bar);
    m_diamondLogo = m_layout.sprite("UserDiamonLogo", m_bar);
    m_chips = lobby::addCounter("Chips", m_layout.node("CoinNode", m_bar));
    m_diamonds = lobby::addCounter("Diamonds", m_layout.node("DiamondNode", m_bar));
    m_purchaseConfirming = m_layout.caption("PurchaseConfirming", "str_purchase_confirming", m_bar);
}

void CSea_SumHall::UpdateMoney()
{
    lobby::showAmount(m_chips, g_RoomConfig.ownChips());
    lobby::alignCounter(m_chips, {});
    showPurchaseConfirming();
}

void CSea_SumHall::UpdateFangKa()
{
    lobby::showAmount(m_diamonds, g_RoomConfig.ownDiamonds());
    lobby::alignCounter(m_diamonds, {});
    showPurchaseConfirming();
}

// Both balance updates end here, so whichever runs last leaves the label and the diamond logo in
// opposite states.
void CSea_SumHall::showPurchaseConfirming()
{
    const bool isConfirming = balancesShown() == BalancesShown::ConfirmingPurchase;
    m_purchaseConfirming->setVisible(isConfirming);
    m_diamondLogo->setVisible(!isConfirming);
}

void CSea_SumHall::UpdateUserNickName()
{
    const bool isKnown = CZelcoMain::instance()->m_hasAccount;
    m_nickName->setText(isKnown ? getSubName(g_MyUserData->getNickName(), kNickNameLength) : "");
}

void CSea_SumHall::UpdateUserHeader()
{
    // The head is rebuilt, not altered, so nothing may keep a copy of m_head across this call.
    // m_headPlace stays as the anchor for the next one. On the first call m_head is still null.
    m_bar->removeChild(m_head);
    m_head = addHeadAt(m_headPlace, *g_MyUserData);
}

void CSea_SumHall::AddEveryDateMoney(int amount)
{
    CAddMoney* const gain = CAddMoney::create();
    gain->setNumber(amount);
    gain->setPosition(-408, 60);
    m_bar->addChild(gain, kGainZ);
    gain->PlayAnim();
    // The counter is refreshed 1.5 seconds after the gain animation starts, so that the gain is
    // seen before the new total. Balance news may refresh it sooner.
    runAction(act::sequence(act::delay(1.5f), act::call([this] { UpdateMoney(); })));
}

void CSea_SumHall::UpdateUserOnline(int count)
{
    // An unknown count leaves the label as it was.
    if (count != lobby::kUnknownCount)
        m_onlineCount->setText(onlineText(count));
}

void CSea_SumHall::UpdateGiftNotice()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    m_giftNotice->setVisible(controller.m_loginGift.available || controller.m_versionGift.available);
}

void CSea_SumHall::OnUpdateZhuanPanNotice()
{
    m_wheelNotice->setVisible(CZelcoMain::instance()->m_luckyWheel.freeSpins > 0);
}

void CSea_SumHall::RedirectRoom()
{
    // The address and port are read when the slide is over, not when it starts, so the controller
    // must keep them until then. Unlike playHideAnim, this path leaves m_nextScene as it finds it.
    slideAway([] {
        CZelcoMain& controller = *CZelcoMain::instance();
        CNetSystem::instance()->ConnectTheRoom(controller.m_roomAddress, controller.m_roomPort);
        controller.PreLoadedAnimCallBack();
    });
}

void CSea_SumHall::OnReturnCallBack(int /*code*/)
{
    icSysPublic::instance()->ResetKeyStatus();
    if (Node* const choice = GetChildFromRoot(popupName::kChooseGame))
        DismissItCallBack(choice);
    else
        playHideAnim(NextScene::Login);
}

void CSea_SumHall::playShowAnim()
{
    constexpr float kSeconds = 0.5f;

    MoveSpriteOut(m_quickStartButton, 88, 0, 0.1f, kSeconds);
    MoveSpriteOut(m_hallButton, 88, 0, 0.05f, kSeconds);
    MoveSpriteOut(m_tournamentButton, 88, 0, 0.15f, kSeconds);
    MoveSpriteOutLine(m_onlineCount, 288, 0, 0, kSeconds);
    MoveSpriteOutLine(m_corner, 388, 0, 0, kSeconds);
    MoveSpriteOutLine(m_bar, 0, -360, 0, kSeconds);
    MoveSpriteOut(m_leftColumn, -68, 0, 0, kSeconds);
    MoveSpriteOut(m_logoCorner, -68, 0, 0, kSeconds);
}

void CSea_SumHall::playHideAnim(NextScene next)
{
    // The next scene is stored first, because slideAway begins with the preload.
    CZelcoMain::instance()->m_nextScene = next;
    slideAway([] { CZelcoMain::instance()->PreLoadedAnimCallBack(); });
}

void CSea_SumHall::slideAway(std::function<void()> done)
{
    using lobby::kExitSeconds;

    CZelcoMain::instance()->PreLoadSceneResource(false);
    for (Node* button : {m_quickStartButton, m_hallButton, m_tournamentButton})
        MoveSpriteIn(button, 388, 0, 0, kExitSeconds);
    MoveSpriteIn(m_onlineCount, 288, 0, 0, kExitSeconds);
    MoveSpriteInLine(m_corner, 388, 0, 0, kExitSeconds);
    MoveSpriteIn(m_leftColumn, -488, 0, 0, kExitSeconds);
    MoveSpriteIn(m_logoCorner, -388, 0, 0, kExitSeconds);
    // Of all the slides only the bar's receives the final step, so it runs once and not once per
    // node.
    MoveSpriteInLine(m_bar, 0, -138, 0, kExitSeconds, std::move(done));
}
