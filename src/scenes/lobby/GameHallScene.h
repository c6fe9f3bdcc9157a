#pragma once

#include "app/MainLayer.h"
#include "app/ServerRecords.h"
#include "protocol/News.h"
#include "table/scene/TableTypes.h"
#include "ui/layout/LayoutFile.h"

#include <array>
#include <vector>

class CCoinNode;

/// One card of the room list, with the nodes that change while it is shown.
struct tableInfoGameHall_t {
    roomListItem_t room;
    engine::Label* entryLimit = nullptr;
    engine::Sprite* pointer = nullptr;
    engine::Sprite* fastMark = nullptr;
    engine::Label* online = nullptr;
};

/// The cash-game hall, where the player picks a stake. The room type that was chosen on the way in makes it the chip
/// hall, with three levels behind tabs, or the diamond hall, with one level and the exchange. The room that suits the
/// player's balance is highlighted. All node pointers are owned by the tree.
class CGameHallScene : public MainLayer {
public:
    static engine::Scene* createScene() { return createSceneOf<CGameHallScene>(); }

    CGameHallScene();

    bool init() override;
    void cleanup() override;
    void OnReturnCallBack(int code) override;

    void UpdateMoney();
    /// A count of -1 changes nothing.
    void UpdateOnlineNums(int count);

private:
    // The bars, coming and going: GameHallScene.cpp
    void InitView();
    void addBottomBar();
    void addTopBar();
    void OnGameHallMenu();
    void showBottomControls(bool shown);
    void playShowAnim();
    void playHideAnim(NextScene next);
    void leaveForTable(EnterRoomMode mode);
    std::int64_t balance() const;

    // The room list: GameHallSceneRooms.cpp
    void addLevelTabs();
    void addRoomList();
    void GoToHightPointerPage();
    void OnSelectGameLevel(int level);
    /// After the table size or the speed has changed.
    void UpdateTabelState();
    void slideInLevel(int level, int fromX);
    /// Shows a level with its tab selected, and highlights its rooms of that small blind.
    void UpdateHightCardPointer(int level, int smallBlind);
    void SelectTopBtn(int level);
    void InitContent(int level);
    void InitContent_InterCard();
    tableInfoGameHall_t addCard(const roomListItem_t& room, int index);
    /// The players at the card's stake, once the server has told them.
    static void showOnline(const tableInfoGameHall_t& card);
    void OnEnterGame(int smallBlind);

    LayoutFile m_layout;
    bool m_isDiamondHall;
    protocol::NewsListener m_news;

    engine::Node* m_bottomBar = nullptr;
    engine::Node* m_topBar = nullptr;
    engine::Node* m_topLeft = nullptr;
    engine::Node* m_topRight = nullptr;
    /// Shown while the room list is at rest.
    engine::Node* m_overlay = nullptr;
    engine::Button* m_infoButton = nullptr;
    engine::Button* m_exchangeButton = nullptr;
    CCoinNode* m_counter = nullptr;
    engine::Label* m_onlineCount = nullptr;

    std::array<engine::Button*, 3> m_tabs{};
    engine::ScrollView* m_roomList = nullptr;
    int m_level = 0;
    /// These stay those of the previous level when the server has sent no rooms for the present one.
    std::vector<tableInfoGameHall_t> m_cards;
    int m_cardsLevel = 0;
};
