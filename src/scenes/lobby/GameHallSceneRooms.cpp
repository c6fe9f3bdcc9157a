/*
 * Fills the hall's room list and keeps its cards up to date. A tab, a changed table option or the
 * first showing ends in UpdateHightCardPointer, which rebuilds the cards if the level is new, sets
 * the tab pictures, and then refreshes and highlights the cards. m_level is the level asked for
 * and m_cardsLevel the one whose rooms m_cards really holds; the two differ when no list exists
 * for the level. A tap on a card stores its stake and either leaves for the table or opens the
 * options.
 */
#include "scenes/lobby/GameHallScene.h"

#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "popups/hall/EnterRoomLimit.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/LobbyRules.h"
#include "ui/Screen.h"
#include "ui/widgets/Slides.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kRoomList = "NewRoomScrollView";
constexpr const char* kTabNames[] = {"BtnChuJi", "BtnZhongJi", "BtnGaoJi"};
// The picture variants that SelectTopBtn asks Localized_GameLobby_Font for.
enum TabPicture { kSelected = 2, kUnselected = 3 };

constexpr Size kMinInnerSize{1188, 488};
constexpr float kListPadding = 48;
constexpr Vec2 kFirstCard{208, 248};
constexpr float kCardPitch = 386;
constexpr float kTabletScale = 1.14f;
constexpr int kLevelTravel = 688;

Rgb colorOf(int level)
{
    switch (level) {
    case roomLevel::kIntermediate: return {110, 199, 241};
    case roomLevel::kSenior: return {238, 148, 241};
    default: return {174, 225, 112};
    }
}

// Sets what depends on the table size and the speed. These can change while the cards are shown,
// so addCard and UpdateHightCardPointer both call it.
void showOptions(const tableInfoGameHall_t& card)
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    card.entryLimit->setText(entryLimitText(card.room, controller.m_roomPeopleCount));
    card.fastMark->setVisible(controller.m_roomSpeed != 0);
}

void highlight(Sprite* pointer, bool on)
{
    // A card may be highlighted again while it is still pulsing. Without the stop, two endless
    // fades would work on the same opacity. One pulse takes 1 + 0.48 + 1.28 = 2.76 seconds.
    pointer->stopAllActions();
    pointer->setVisible(on);
    if (on)
        pointer->runAction(act::forever(act::sequence(act::fadeTo(1, 60), act::delay(0.48f), act::fadeIn(1.28f))));
}

} // namespace

void CGameHallScene::addLevelTabs()
{
    // The tab of a level sits at index level - 1. The tabs are created in the diamond hall too,
    // but hidden, so that SelectTopBtn can set their pictures without checking for null.
    for (int level = roomLevel::kPrimary; level <= roomLevel::kSenior; ++level) {
        const auto select = [this, level] { OnSelectGameLevel(level); };
        m_tabs[level - 1] = m_layout.button(kTabNames[level - 1], onTap(select, lobby::kHallPress), m_topBar);
        m_tabs[level - 1]->setVisible(!m_isDiamondHall);
    }
}

void CGameHallScene::addRoomList()
{
    m_roomList = m_layout.scrollView(kRoomList, m_layout.node("ChuJiNode", m_layout.node("CenterNode", this)));
    m_roomList->setScrollBarEnabled(false);
    if (g_display.aspectBelow1_4)
        m_roomList->setScale(kTabletScale);
    // The cards leave at the edges of the screen, whatever its shape.
    m_roomList->setContentSize({g_display.visibleSize.width / m_roomList->getScale(), kMinInnerSize.height});
}

// Picks the opening level and room from the balance. The diamond hall searches its one level,
// while the chip hall lets the balance choose the level as well. A result below the primary level
// is raised to it, because InitContent builds no cards for such a level.
void CGameHallScene::GoToHightPointerPage()
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const roomListItem_t room = m_isDiamondHall ? controller.GetBlindRoomByMoney(roomLevel::kDiamond, balance())
                                                : controller.GetLevelByMoney(balance());
    UpdateHightCardPointer(std::max(room.level, roomLevel::kPrimary), room.smallBlind);
}

void CGameHallScene::OnSelectGameLevel(int level)
{
    slideInLevel(level, kLevelTravel);
}

void CGameHallScene::UpdateTabelState()
{
    slideInLevel(m_level, -kLevelTravel);
}

// Shows a level, highlights the room that suits the present balance and slides the list in. Tabs
// pass a positive fromX and changed options a negative one, so the two arrive from opposite sides.
void CGameHallScene::slideInLevel(int level, int fromX)
{
    UpdateHightCardPointer(level, CZelcoMain::instance()->GetBlindRoomByMoney(level, balance()).smallBlind);
    // An earlier slide may still be under way, and would leave the list where it was cut short.
    m_roomList->setPosition(m_layout.position(kRoomList));
    MoveSpriteOut(m_roomList, fromX, 0, 0, 0.5f);
}

// InitContent has to come first, as it may replace the cards that the loop below walks. When the
// level is unchanged it does nothing, and this call just renews the options and the highlight,
// which is how a new table size reaches existing cards.
void CGameHallScene::UpdateHightCardPointer(int level, int smallBlind)
{
    InitContent(level);
    SelectTopBtn(level);
    // With no rooms for this level, m_cards still belongs to another one, and highlighting by
    // small blind could mark a wrong room.
    if (level != m_cardsLevel)
        return;
    for (const tableInfoGameHall_t& card : m_cards) {
        showOptions(card);
        highlight(card.pointer, card.room.smallBlind == smallBlind);
    }
}

void CGameHallScene::SelectTopBtn(int level)
{
    // A level outside the three tabs leaves all of them unselected.
    for (int tab = roomLevel::kPrimary; tab <= roomLevel::kSenior; ++tab)
        setButtonFrame(m_tabs[tab - 1], Localized_GameLobby_Font(tab, tab == level ? kSelected : kUnselected));
}

// Switches to another level, and returns at once if it is the present one, so existing cards
// aren't rebuilt for nothing.
void CGameHallScene::InitContent(int level)
{
    if (level == m_level)
        return;
    m_onlineCount->setColor(colorOf(level));
    if (level < roomLevel::kPrimary || level > roomLevel::kDiamond)
        return;
    // Each hall lists only the rooms of its own currency.
    m_level = m_isDiamondHall ? roomLevel::kDiamond : level == roomLevel::kDiamond ? roomLevel::kPrimary : level;
    InitContent_InterCard();
}

void CGameHallScene::InitContent_InterCard()
{
    const auto& lists = CZelcoMain::instance()->m_roomLists;
    const auto list = lists.find(m_level);
    if (list == lists.end())
        return;

    // The records hold bare pointers to nodes inside the list, so they are dropped together with
    // its children. m_cardsLevel changes here, after the list was found, and so keeps matching
    // m_cards.
    m_cards.clear();
    m_cardsLevel = m_level;
    m_roomList->removeAllChildren();
    // Two rooms need 386 * 2 + 48 = 820, which is raised to the minimum of 1188; three need 1206
    // and make the list wider.
    const float width = kCardPitch * static_cast<float>(list->second.size()) + kListPadding;
    m_roomList->setInnerSize({std::max(width, kMinInnerSize.width), kMinInnerSize.height});
    // The size before the insertion is the card's index, so the first gets 0.
    for (const roomListItem_t& room : list->second)
        m_cards.push_back(addCard(room, static_cast<int>(m_cards.size())));
}

tableInfoGameHall_t CGameHallScene::addCard(const roomListItem_t& room, int index)
{
    // The button starts without a callback, because its press feedback also tints two sprites that
    // are created further down as its descendants.
    Button* const button = m_layout.button("NewRoomLevel1", nullptr, m_roomList);
    // The third card, index 2, stands at x = 208 + 386 * 2 = 980.
    button->setPosition(kFirstCard.x + kCardPitch * index, kFirstCard.y);
    Node* const face = m_layout.node("NewRoomInfoNode", button);
    Sprite* const top = m_layout.sprite("NewRoomCardTop", face);
    // Picture numbers start at 1, the index at 0.
    top->setFrame(roomCardFrame(m_level, index + 1));
    Sprite* const bottom = m_layout.sprite("NewRoomCardButtom", face);
    m_layout.image("NewOnlineNumsBG", face);

    const auto enter = [this, smallBlind = room.smallBlind] { OnEnterGame(smallBlind); };
    // The card's face is made of separate sprites, so the press colour is handed on to both of
    // them. The room's small blind is copied into the tap callback, which therefore doesn't depend
    // on the room record.
    button->setTouchCallback(alsoTinting(onTap(enter, {.scale = 0.9f, .shade = 155}), [top, bottom](Rgb color) {
        top->setColor(color);
        bottom->setColor(color);
    }));

    const std::string headline = "$" + wtoformatNumberBlindEn_label(room.maxBuyIn);
    // If the font can't be loaded, the card does without its headline.
    if (BitmapLabel* const label = BitmapLabel::create("Fonts/ChooseRoomFont.fnt", headline)) {
        label->setPosition(m_layout.position("NewMaxBuyInNew"));
        label->setScale(0.9f);
        face->addChild(label);
    }
    m_layout.label("NewDescBuyInNew",
                   LocalizedIt("str_lobby_room_max_money") + ": " + wtoformatNumberBlind_label(room.maxBuyIn), face);
    m_layout.label("NewDescMaxNew", blindsText(room), face);
    Label* const online = m_layout.label("NewDescOnlineNew", face);

    // The values follow the member order of tableInfoGameHall_t, and braces evaluate them from
    // left to right, so this also fixes the order in which the last three nodes are created.
    const tableInfoGameHall_t card{room, m_layout.label("NewDescEnterlimitNew", face),
                                   m_layout.sprite("NewRoomPointer", face), m_layout.sprite("NewQuickTimeLogo", face),
                                   online};
    // Hidden until UpdateHightCardPointer chooses the room to highlight.
    card.pointer->setVisible(false);
    showOptions(card);
    showOnline(card);
    return card;
}

void CGameHallScene::showOnline(const tableInfoGameHall_t& card)
{
    const CZelcoMain& controller = *CZelcoMain::instance();
    const int smallBlind = card.room.smallBlind;
    // Looking the stake up first tells a reported 0, which is shown, from a stake without a
    // report, whose text stays empty.
    card.online->setText(controller.m_onlineCounts.contains(smallBlind)
                             ? std::to_string(controller.GetOnlineCount(smallBlind))
                             : std::string());
}

// Only a tap that ends on the card chooses its stake. A touch taken back, or one that scrolls the list, chooses
// nothing, even while the hall slides away towards the table of a card tapped before.
void CGameHallScene::OnEnterGame(int smallBlind)
{
    // Stored before the branch, since both ways to a table start from the chosen stake. The
    // setting's value 1 skips the options; any other value opens them.
    CZelcoMain::instance()->m_chosenSmallBlind = smallBlind;
    if (DrUserDefault::getInstance()->getIntegerForKey(setting::kRoomUseDefault) == 1) {
        leaveForTable(EnterRoomMode::ChosenStake);
        return;
    }
    CEnterRoomLimit* const options = CEnterRoomLimit::create();
    options->SetSmallBlind(smallBlind);
    // The counted reference keeps the hall alive for as long as the options hold the callback.
    options->SetCallBack([hall = Ref<CGameHallScene>(this)] { hall->UpdateTabelState(); });
    options->show();
}
