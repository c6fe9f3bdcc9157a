#pragma once

#include "app/ServerRecords.h"
#include "protocol/News.h"
#include "scenes/lobby/SumScene.h"
#include "ui/layout/LayoutFile.h"

#include <vector>

class CCoinNode;
class CHallPokerGirlAnim;
struct HostessLook;

/// The main lobby, where every player lands after the login: the money ranking, a hostess, the three ways to a game,
/// and a bar with the player's own account and the entries to the popups.
///
/// It never switches scenes itself. It names the next one to the controller, slides away, and reports when it has gone.
/// All node pointers are owned by the tree.
class CSea_SumHall : public CSumScene {
public:
    static engine::Scene* createScene() { return createSceneOf<CSea_SumHall>(); }

    CSea_SumHall();

    bool init() override;
    void cleanup() override;

    void UpdateMoney() override;
    void UpdateFangKa() override;
    void UpdateUserNickName() override;
    void UpdateUserHeader() override;
    void AddEveryDateMoney(int amount) override;
    void UpdateUserOnline(int count) override;
    void UpdateRankingBoard() override;
    void UpdateKaiGuan() override;
    void UpdateGiftNotice() override;
    void OnUpdateZhuanPanNotice() override;
    void RedirectRoom() override;
    /// Closes the choice of chips or diamonds if it is open, and otherwise leaves for the login scene.
    void OnReturnCallBack(int code) override;

private:
    // Building, coming and going: SeaSumHall.cpp
    void LoadUI();
    void onNews(protocol::News news);
    void addAccount();
    /// While a purchase is being confirmed, a word stands in the place of both balances.
    void showPurchaseConfirming();
    void playShowAnim();
    void playHideAnim(NextScene next);
    void slideAway(std::function<void()> done);

    // SeaSumHallButtons.cpp
    void addBarButtons();
    void addCornerButtons();
    void addGameButtons(engine::Node* parent);
    engine::Button* addGameButton(const std::string& name, const std::string& effect, std::function<void()> action,
                                  engine::Node* parent);
    void OnQuickGameButton();

    // SeaSumHallRanking.cpp
    void addRankingBoard();
    void LoadRankingTenItem(const std::vector<texasRanking_t>& ranking);
    engine::Node* addRankingRow(const texasRanking_t& entry, int place);
    void WorldRankingCallBack(int userId);

    // SeaSumHallFigure.cpp
    void addHost();
    void addHostess(const HostessLook& look);
    void OnBodyTouch();
    void OnChestTouch();

    LayoutFile m_layout;
    protocol::NewsListener m_news;

    engine::Node* m_bar = nullptr;
    engine::Node* m_corner = nullptr;
    engine::Node* m_leftColumn = nullptr;
    engine::Node* m_logoCorner = nullptr;
    engine::Button* m_quickStartButton = nullptr;
    engine::Button* m_hallButton = nullptr;
    engine::Button* m_tournamentButton = nullptr;
    engine::Button* m_slotButton = nullptr;
    engine::Button* m_siblingGameButton = nullptr;

    engine::Sprite* m_headPlace = nullptr;
    engine::Node* m_head = nullptr;
    engine::Label* m_nickName = nullptr;
    CCoinNode* m_chips = nullptr;
    CCoinNode* m_diamonds = nullptr;
    engine::Sprite* m_diamondLogo = nullptr;
    engine::Label* m_purchaseConfirming = nullptr;
    engine::Label* m_onlineCount = nullptr;
    engine::Sprite* m_giftNotice = nullptr;
    engine::Sprite* m_wheelNotice = nullptr;
    engine::ScrollView* m_rankingList = nullptr;

    engine::Sprite* m_figure = nullptr;
    CHallPokerGirlAnim* m_hostess = nullptr;
    bool m_hostessAnimated = false;
};
