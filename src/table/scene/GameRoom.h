#pragma once

#include "app/MainLayer.h"
#include "table/scene/TableRecords.h"

class icSVar;

/// The main layer of the table scene. The protocol client hands it the table server's messages, in which every seat is
/// a server seat.
class CGameRoom : public MainLayer {
public:
    static engine::Scene* createScene();
    void LoadChangeTable(engine::Node* parent);
    void RemovePopuFuzzy();
    void OnReturnCallBack(int key) override;
    void EnterForground();
    void playHideAnim();

    // Seats
    void OnReceiveTableBaseInfo(const TableInfo_S& table);
    void InitPlayerServerID();
    void UpdatePlayerSeat();
    bool IsMySelf(int seat) const;
    void OnReceiveSitdown(const icSVar& info, bool animate);
    void OnUserReconnected(const icSVar& info);
    void OnReceiveUserLogin(const gameUserInfo& user);
    void OnReceiveUpdateMyselfData(const gameUserInfo& user);
    void OnReceiveStandUp(int seat, std::int64_t money, const std::string& name);
    void OnUserLeaveRoom();
    void onCMDUpdateUserMoney(int seat, int stack);
    void UpdatePlayerGameInfo(const texasPlayerInfo_t& info);

    // The hand
    void OnReceiveGameStart(const std::vector<playerInfo_t>& rows);
    void OnReceiveBackCard(int seat, short card1, short card2);
    void OnReceiveNextUserChipIn(int seat, int call, int minRaise, int maxRaise);
    void OnReceiveNextUserChipInReconnect(int seat, int call, int minRaise, int maxRaise, int secondsLeft);
    void OnReceiveChipInAction(const actionInfo_t& action);
    void OnReceiveRoundOver(int code, const std::vector<poolPot_t>& pots);
    void OnReceiveGameDealFlop(short card1, short card2, short card3);
    void OnReceiveGameDealTurn(short card);
    void OnReceiveGameDealRiver(short card);
    void OnCMDShowPublicCardFlop(short card1, short card2, short card3);
    void OnCMDShowPublicCardTurn(short card);
    void OnCMDShowPublicCardRiver(short card);
    void OnReceiveShowPreflop(int seat, short card1, short card2, bool showdown);
    void onCMDShowPreFlop();
    void onCMDShowCard(int seat);
    void HideShowCardButton();
    void OnReceiveGameResult(const GamePosResult_S& result);
    void OnReceiveGameOver();
    void OnCMDResetPool(const std::vector<poolPot_t>& pots);
    void recoverPools();
    void UpdateGameStateText();
    void UpdateUserCardTip();

    // Extras
    void onCMDNetSignal(int level);
    void onCMDUserChat(int userId, const std::string& text);
    void onPropByMoney(const icSVar& tip);
    void OnCMDHeGuanFace(int fromSeat, int itemId, unsigned char toSeat);
    void OnCMDBaoXiangInfo(const icSVar& status);
    void UpdateUserLevel(int reward);
};
