/*
 * Builds the table scene in layers and takes it down again. On entry the texture packs and the
 * configuration are loaded, then the animation queue, background, table, tools, own-hand view and
 * pots are created, and last the seats and listeners. Widgets are fetched by name from the room
 * layout, while the z-orders given here decide what covers what. On leaving, the news and the
 * running animations are stopped before the packs are unloaded, and the destructor resets the
 * state shared through the global configuration.
 */
#include "table/scene/GameRoomParts.h"

#include "protocol/NetSystem.h"
#include "table/cards/ChipsDivideAnim.h"
#include "table/cards/PublicCardManager.h"
#include "table/scene/TreasureBox.h"
#include "ui/widgets/IrregularButton.h"
#include "ui/widgets/StatusIndicators.h"

using namespace engine;

namespace {

// One list serves both loading in init and unloading in cleanup, so a pack added here is also
// released.
constexpr const char* kPacks[] = {"SubPack/RoomSprite", "SubPack/userstate", "SubPack/RoomPlayer",
                                  "SubPack/RoomMenu",   "SubPack/RoomLight", "SubPack/commonroom_texture",
                                  "SubPack/showCard",   "SubPack/cardtype"};

// The z-orders of the scene's own children. The seats lie at 1, and what they put on the felt at 200.
constexpr int kOwnCardsZ = 2;
constexpr int kActionPanelZ = 120;
// One below what the seats put on the felt, which therefore covers the board, yet above the action
// panel.
constexpr int kBoardZ = 199;
constexpr int kUpperZ = 300;
constexpr int kCornerZ = 20000;

/// Between two sweeps of what has gone unused: the heads of players who left, the pictures and sounds of rare hands.
constexpr float kIdleSweepSeconds = 60;

/// The one background that is made of two mirrored halves.
constexpr int kMirroredBackground = 2;

Node* addNode(const char* name, Node* parent, int zOrder)
{
    Node* const node = roomLayout().node(name, parent);
    node->setZOrder(zOrder);
    return node;
}

const char* dealerPicture(CountryArea area)
{
    using enum CountryArea;
    const bool isAsian =
        area == China || area == HongKong || area == Thailand || area == Vietnam || area == Macao || area == Taiwan;
    return isAsian ? "RoomSprite/roomgirl.png" : "RoomSprite/roomgirlen.png";
}

} // namespace

Scene* CGameRoom::createScene()
{
    return createSceneOf<CGameRoom>();
}

CGameRoom::CGameRoom()
{
    // The array starts as zeros, which would not read as undealt, because kNotDealt is -1.
    cardValues.fill(kNotDealt);
    g_RoomConfig.SetIsFirstEnterRoom(true);
}

CGameRoom::~CGameRoom()
{
    // Cleared only while it still points to this room's queue; if another room has installed its
    // own by now, that one must stay.
    if (g_pAnimationMgr == animationMgr.get())
        g_pAnimationMgr = nullptr;

    g_RoomConfig.clearForExitRoom();
    g_RoomConfig.SetIsFirstEnterRoom(true);
    g_RoomConfig.endDiamondMoney();
    CNetSystem::instance()->StopTestNetSpeed();
}

bool CGameRoom::init()
{
    setName("GameRoom");
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->LoadPackTexture(pack);
    OnVarInit();

    InitCommonView();
    _initAllPlayers();
    listenForTouches();
    InitPlayerServerID();
    schedule("ReleaseIdleMemory", kIdleSweepSeconds, [] { ReleaseIdleMemory(); });
    // The end of a connection's requests concerns all waiting controls, while a settled request
    // redraws only the change of table.
    m_news.listen([this](protocol::News told) {
        if (told == protocol::News::RequestsLetGo)
            showAskedControls();
        else if (told == protocol::News::RequestSettled)
            showAskedChangeTable();
    });
    // The listener hears only later news, so the controls are drawn once here from what is already
    // out.
    showAskedControls();
    return true;
}

void CGameRoom::showAskedControls()
{
    showTipButton();
    showAskedChangeTable();
    // The box is made on first use, so it is still null when init comes through here.
    if (treasureBox)
        treasureBox->updateBoard();
    offerShowCardsAgain();
}

void CGameRoom::cleanup()
{
    // Stopped first, so that no news redraws controls while the table is being taken down.
    m_news.stop();
    // A payout that is cut short reports its end, so the queue is emptied while the table is still whole.
    ResetPublicCardCallBack();
    animationMgr->clear();
    divideAnim.reset();
    for (const char* pack : kPacks)
        CPackTextureMgr::instance()->UnLoadPackTexture(pack);
    MainLayer::cleanup();
}

/// The look may have changed since the last table.
void CGameRoom::OnVarInit()
{
    g_RoomConfig.LoadConfig();
    g_RoomConfig.ResetFitScale();
}

// The order matters: LoadBG makes the nodes that LoadTable and LoadTool hang their widgets on, and
// LoadTable makes the layer that initMyView needs. The queue is published before any of them runs.
void CGameRoom::InitCommonView()
{
    animationMgr = std::make_unique<CSeqAnimationManager>();
    g_pAnimationMgr = animationMgr.get();

    LoadBG();
    LoadTable();
    LoadTool();
    initMyView();
    initPool();
}

void CGameRoom::LoadBG()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const auto addBackground = [&](const char* name) {
        // A background that the layout does not yield is skipped, and the rest of the scene is
        // still built.
        if (Sprite* const picture = roomLayout().sprite(name, this))
            picture->setTexture(controller.GetRoomBGRealName());
    };
    if (controller.m_tailorBackGround == kMirroredBackground) {
        addBackground("RoomBGLeft");
        addBackground("RoomBGRight");
    } else {
        addBackground("RoomBG");
    }

    tableNode = addNode("TableNode", this, 0);
    // The same layout entry is used twice, at two heights: the clock and gauges lie at 0, beneath
    // the seats, and the menu button at kCornerZ, above the upper layer.
    statusNode = addNode("TopLeftNode", this, 0);
    topLeftNode = addNode("TopLeftNode", this, kCornerZ);
    topRightNode = addNode("TopRightNode", this, kCornerZ);
    leftBottomNode = addNode("LeftBottomNode", this, kCornerZ - 1);
    rightBottomNode = addNode("RightButtomNode", this, kCornerZ);

    operatePanel = COperatePanel::create();
    addChild(operatePanel, kActionPanelZ);
}

void CGameRoom::LoadTable()
{
    const LayoutFile layout = roomLayout();
    LoadTableTabel();
    // These layers share the layout entry of tableNode, so a position means the same point in
    // each, and only their z-orders differ.
    boardLayer = addNode("TableNode", this, kBoardZ);
    myViewLayer = addNode("TableNode", this, kOwnCardsZ);
    upperLayer = addNode("TableNode", this, kUpperZ);

    blindPlate = layout.image("BlindBG", tableNode);
    blindPlate->setVisible(false);
    blindLabel = layout.label("LableBlind", tableNode);
    UpdateTable();
    // The 100 ranks the button among the children of tableNode only; that node itself lies at 0,
    // so the button stays below the seats.
    dealerButton = layout.sprite("bankerSprite1", addNode("BankerNode", tableNode, 100));
    dealerButton->setVisible(false);

    const char* const dealer = dealerPicture(CZelcoMain::instance()->m_countryCode);
    layout.button("heguan", onTap([this] { OnHeGuanInteractiveChip(); }, press::kPlain), boardLayer)
        ->setPictures(dealer, dealer, dealer, ImageSource::Frame);
    dealerFeeBtn = layout.button("DealerFeeBtn", onTap([this] { OnDealerFeeCall(); }), boardLayer);
    buyInBtn = layout.button("BuyInBtn", onTap([this] { OnBuyInChip(); }), boardLayer);
    buyInBtn->setVisible(false);
    InitBackCard();

    publicCardManager = CPublicCardManager::create();
    boardLayer->addChild(publicCardManager, 102);
    listenToBoard();
    publicCardManager->HidePublicCards();
}

// Puts an unseen button over each half of the table picture, so that a tap on the felt reaches
// TouchTableTable. Anchor, position and flip are copied from the half, which keeps the two aligned
// when the layout changes.
void CGameRoom::LoadTableTabel()
{
    halfTableLeft = roomLayout().sprite("halftableleft", tableNode);
    halfTableRight = roomLayout().sprite("halftableright", tableNode);

    const std::string picture = CZelcoMain::instance()->GetTableRealName();
    for (const Sprite* half : {halfTableLeft, halfTableRight}) {
        IrregularButton* const felt = IrregularButton::create(picture);
        // Without a button this half takes no taps, but the table is still shown.
        if (!felt)
            continue;
        felt->setName(half == halfTableLeft ? "TableLeft" : "TableRight");
        felt->setAnchorPoint(half->getAnchorPoint());
        felt->setPosition(half->getPosition());
        felt->setFlippedX(half->isFlippedX());
        // Hides only the button's own picture; the visible felt is the half sprite beneath it.
        felt->setOpacity(0);
        felt->setScale(0.95f);
        onTap(felt, [this] { TouchTableTable(); }, {.sound = std::nullopt});
        tableNode->addChild(felt);
    }
}

void CGameRoom::LoadTool()
{
    const LayoutFile layout = roomLayout();
    layout.button("BackHallBtn", onTap([this] { RoomShowMenu(); }), topLeftNode);
    layout.button("StoreRechangeBtn", onTap([this] { OnStoreRechangeChip(); }), topRightNode);
    layout.button("RoomChatBtn", onTap([this] { OnRoomChatBoard(); }), leftBottomNode);

    layout.image("SystemTimeBG", statusNode);
    clockLabel = layout.label("SystemTimeFont", statusNode);
    // Fills in the clock as soon as its label exists.
    OnSysTimeUpdate();

    Node* const gauges = layout.node("StatusGauges", statusNode);
    batteryIndicator = CBatteryIndicator::create();
    signalIndicator = CSignalIndicator::create();
    gauges->addChild(batteryIndicator);
    gauges->addChild(signalIndicator);
}

void CGameRoom::initMyView()
{
    myView = CMyTexasView::create();
    // Turning the own cards changes what the player may see of his hand, so the view reports it
    // here and the hint is brought up to date.
    myView->SetTurnCardCallBack([this] { UpdateUserCardTip(); });
    myViewLayer->addChild(myView, 6);
}
