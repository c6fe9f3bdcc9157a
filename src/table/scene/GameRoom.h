#pragma once

#include "app/MainLayer.h"
#include "protocol/News.h"
#include "table/rules/Card.h"
#include "table/scene/TableRecords.h"

#include <array>
#include <map>
#include <memory>
#include <span>

namespace engine {
class Button;
class Label;
class Skeleton;
class Sprite;
} // namespace engine

class CBatteryIndicator;
class CChipsDivideAnim;
class CCounter;
class CMyTexasView;
class COperatePanel;
class CPlayer;
class CPublicCardManager;
class CRoomMenu;
class CSeqAnimationManager;
class CSignalIndicator;
class CWinCardType;
class TreasureBox;
class icSVar;

/// The main layer of the table scene. It owns the nine seats and the table's widgets, and plays out each hand from the
/// server's messages. An `OnReceive...` function takes a message; an `onCMD...` function shows a step, and runs again
/// later when an animation held it up.
///
/// A seat has three numbers. Its key in `players` never changes; its `place` is where it is drawn, which changes when
/// the seats turn; and its `seat` is the server's number for it, which every message uses.
class CGameRoom : public MainLayer {
public:
    // Building and leaving: GameRoom.cpp

    static engine::Scene* createScene();
    CGameRoom();
    ~CGameRoom() override;
    bool init() override;
    void cleanup() override;

    /// The layer over the seats. Like all of the table's layers, it has its origin at the table's centre.
    engine::Node* GetTableUpdateNode() const { return upperLayer; }
    CPublicCardManager* GetPublicCardManage() const { return publicCardManager; }

    // Who sits where: GameRoomSeats.cpp

    /// Empties the seats, and gives those that the table's size uses their server seats.
    void InitPlayerServerID();
    /// The local player's seat; null while he watches.
    CPlayer* GetMyPlayer() const { return myPlayer; }
    /// These give null or 0 when there is no such seat.
    CPlayer* GetPlayerLogic(int seat) const;
    CPlayer* GetPlayerPhy(int place) const;
    int GetPhyID(int seat) const;
    /// The place of the user with that id.
    int _converUserToSeat(int userId) const;
    bool IsMySelf(int seat) const;
    /// A watcher sees every free seat, a seated player only one.
    void UpdatePlayerSeat();
    void onCMDUpdateUserMoney(int seat, int stack);
    /// A stack that the server has changed without an action: a fee, the part of a bet that nobody called, a buy-in.
    void OnReceiveStackChange(int seat, int stack);
    void UpdatePlayerGameInfo(const texasPlayerInfo_t& info);

    // Sitting down and standing up: GameRoomSeating.cpp

    /// `info` holds "SeatID", "Money" and "Name".
    void OnReceiveSitdown(const icSVar& info, bool animate);
    /// `info` holds "SeatID", "CardValue1" and "CardValue2".
    void OnUserReconnected(const icSVar& info);
    void OnReceiveUserLogin(const gameUserInfo& user);
    void OnReceiveUpdateMyselfData(const gameUserInfo& user);
    void OnReceiveStandUp(int seat, std::int64_t money, const std::string& name);
    /// Asks for the seat, or for more chips in the own one, and keeps the amount as the buy-in that is on its way.
    /// False, and nothing is sent, while the answer to an earlier request may still come.
    bool requestSitDown(int seat, int buyIn);
    /// Asks the server to free the own seat.
    void requestStandUp();
    /// Asks for another table with the player's present choices. Until its answer comes or can come no more, the table
    /// shows that it waits and offers no second change.
    void requestChangeTable();
    /// Watchers come and go unseen.
    void OnUserLeaveRoom() {}
    /// Points at the own seat, once for each sitting.
    void ShowUserPointer();

    // The start of a hand: GameRoomHand.cpp

    void OnReceiveTableBaseInfo(const TableInfo_S& table);
    void OnReceiveGameStart(const std::vector<playerInfo_t>& rows);
    void OnReceiveBackCard(int seat, short card1, short card2);
    void OnReceiveGameOver();

    /// The card store: hole cards 1 and 2 and board cards 1 to 5, each kNotDealt until it is known.
    static constexpr short kNotDealt = -1;
    short GetBackCard(int index) const { return cardValues.at(index - 1); }
    void SetBackCard(int index, short card) { cardValues.at(index - 1) = card; }
    short GetPubCard(int index) const { return cardValues.at(index + 1); }
    void SetPubCard(int index, short card) { cardValues.at(index + 1) = card; }

    // The deal and the face-down cards: GameRoomDeal.cpp

    engine::Sprite* GetSmallBGCard1(int place) const { return smallBacks.at(place)[0].sprite; }
    engine::Sprite* GetSmallBGCard2(int place) const { return smallBacks.at(place)[1].sprite; }
    void clearHandCardIndex(int place);
    void showHandCardIndex(int place);

    // Betting: GameRoomTurns.cpp and GameRoomActions.cpp

    void OnReceiveNextUserChipIn(int seat, int call, int minRaise, int maxRaise);
    void OnReceiveNextUserChipInReconnect(int seat, int call, int minRaise, int maxRaise, int secondsLeft);
    void OnReceiveChipInAction(const actionInfo_t& action);
    void OnReceiveRoundOver(int code, const std::vector<poolPot_t>& pots);
    /// Offers the buttons of the own turn.
    void showChipinButton();
    /// Sends the player's move and takes his buttons away until it is answered. False, and nothing is sent, while the
    /// answer to his last move may still come.
    bool requestAction(PlayerAction action, int amount = 0);
    /// The server seat whose turn it is, or 0.
    int GetChipInID() const { return chipInId; }
    void SetChipInID(int seat) { chipInId = seat; }
    /// The bet of the last action if that was a raise, or 0.
    int getLastRaise() const { return lastRaise; }
    void setLastRaise(int bet) { lastRaise = bet; }

    // The board and the showdown: GameRoomBoard.cpp

    void OnReceiveGameDealFlop(short card1, short card2, short card3);
    void OnReceiveGameDealTurn(short card);
    void OnReceiveGameDealRiver(short card);
    /// The same without animation, for a hand that is joined midway.
    void OnCMDShowPublicCardFlop(short card1, short card2, short card3);
    void OnCMDShowPublicCardTurn(short card);
    void OnCMDShowPublicCardRiver(short card);
    void OnReceiveShowPreflop(int seat, short card1, short card2, bool showdown);
    /// Reveals the hands of the showdown.
    void onCMDShowPreFlop();
    /// Reveals a hand that its player chose to show.
    void onCMDShowCard(int seat);

    // The hint at the own hand: GameRoomHint.cpp

    void UpdateUserCardTip();
    void UpdateMyViewCardType();

    // The pots: GameRoomPots.cpp and GameRoomPayout.cpp

    void OnCMDResetPool(const std::vector<poolPot_t>& pots);
    void recoverPools();
    void AddPoolNode(engine::Node* node);
    int GetPoolCount() const { return static_cast<int>(pools.size()); }
    const std::vector<poolPot_t>& getPool() const { return pools; }
    /// The chips in one pot; 0 for a pot that there is not.
    int getPoolById(int id) const;
    /// The chips in the pots, those in front of the seats, and both together.
    std::int64_t getPoolMoney() const;
    std::int64_t getAllChipinMoney() const;
    std::int64_t getTableMoney() const { return getPoolMoney() + getAllChipinMoney(); }
    void OnReceiveGameResult(const GamePosResult_S& result);

    // What frames the hand: GameRoomChrome.cpp and GameRoomPopups.cpp

    void OnReturnCallBack(int key) override;
    /// Slides the corners away and goes to the controller's next scene.
    void playHideAnim();
    void EnterForground();
    /// Covers the table until its state has arrived, and uncovers it.
    void LoadChangeTable(engine::Node* parent);
    void RemovePopuFuzzy();
    void ShowUserInfoBoard(CPlayer* player);
    void onCMDNetSignal(int level);
    void UpdateGameStateText();
    void UpdateUserLevel(int reward);
    void HideShowCardButton();
    void UpdateShowCardBtnStatus(bool highlighted);
    /// Shows the own cards to the table now that the hand is over, once until the answer, and puts the button away.
    void requestShowCards(short card1, short card2);

    // Chat and voice: GameRoomTalk.cpp

    void onCMDUserChat(int userId, const std::string& text);
    void SetTalkingUserID(int userId) { talkingUserId = userId; }
    void HideUserVoiceChatMain();
    /// Tells, on the prompt that a voice recorder has put up, that the message was too short.
    void TalkIsLess();
    void setTalkPrompt(engine::Node* prompt) { talkPrompt = prompt; }

    // Props, expressions and the dealer's tip: GameRoomProps.cpp

    void MyPlayHeGuanInteractive(int itemId, unsigned char toSeat);
    void MyChatInteractive(int itemId, unsigned char toSeat);
    void OnCMDHeGuanFace(int fromSeat, int itemId, unsigned char toSeat);
    void onPropByMoney(const icSVar& tip);

    // The treasure box: GameRoomTreasure.cpp

    void OnCMDBaoXiangInfo(const icSVar& status);

private:
    using Winners = std::vector<GameWinerInfo_S>;

    /// The table shows no more pots than this.
    static constexpr int kPotWidgetCount = 8;

    struct CardBack {
        engine::Sprite* sprite = nullptr;
        engine::Vec2 home;
    };
    using CardBacks = std::array<CardBack, 2>;

    struct PotWidgets {
        engine::Sprite* plate = nullptr;
        engine::Label* label = nullptr;
        CCounter* chips = nullptr;
        engine::Vec2 chipPos;

        void setVisible(bool visible) const;
    };

    /// What the display of the running hand waits for, and what it has done.
    struct HandFlow {
        bool isDealing = false;
        bool isOpeningBoard = false;
        bool isOpeningRiver = false;
        /// The river was dealt and shown hands decide the pot, so the payout takes its time.
        bool isShowdownBoard = false;
        bool showdownRequested = false;
        bool showdownDone = true;
        bool ownWinShown = false;
        bool standUpRequested = false;
        /// The server seat of the river's last raiser, who shows first; 0 for none.
        int showDealCardIndex = 0;
    };

    // GameRoom.cpp
    void OnVarInit();
    void InitCommonView();
    void LoadBG();
    void LoadTable();
    void LoadTableTabel();
    void LoadTool();
    void initMyView();
    /// Draws the controls that wait for an answer from what is out.
    void showAskedControls();
    /// The change of table's button, and the mark that the table waits while a change is out.
    void showAskedChangeTable();

    // GameRoomSeats.cpp
    void _initAllPlayers();
    void setMyPlayer(CPlayer* player);
    void ShowHideChangeRoomBtn();
    void showStack(CPlayer& player, int stack);
    /// An open player card shows the money that its player has now.
    void refreshPlayerCard();
    /// Chips that join or leave the stack for good, not as a bet, change the player's money by as much.
    static void moveMoneyWithStack(CPlayer& player, int stack);

    // GameRoomSeating.cpp
    void restoreSeat(CPlayer& player, const gameUserInfo& user);
    void takeOwnSeat(CPlayer& player, const icSVar& info);
    void leaveOwnSeat();
    void MoveAndSeat(int ownPlace);
    void EndSeatMove();

    // GameRoomHand.cpp
    void clearGameElements();
    void clearShownHand(CPlayer& player);
    void askForTreasureBox() const;
    void ResetPlayers();
    void UpdatePlayers(const std::vector<playerInfo_t>& rows);
    void updatePlayerInfo();
    void BlindChipIn(const std::vector<playerInfo_t>& rows);
    void MoveBankerIcon();
    void setOwnCards(short card1, short card2);
    void offerToShowCards();
    void offerShowCardsAgain();
    void topUpStack(int requested);

    // GameRoomDeal.cpp
    void InitBackCard();
    void SendBGCard(int dealerSeat);
    void placeMyView();
    void dealOwnCard(int pass, float delay);
    void dealSmallCard(int place, int pass, float delay, bool audible);
    void SendCardOver();
    void stopDeal();
    bool prepareOwnCards();
    void TurnOverHandCardAnim();
    void ShowUserBackCard();
    void HideUserSendCard();

    // GameRoomTurns.cpp
    void NextUserChipIn();
    void ShowNextUserTimer();
    void UpdateMyTurnInfo();
    void onCMDStartChipin(int seat);
    void dropPreAction();
    void updateChipinLight(int place);
    void ClearLight();
    void hideActionControls();
    void endTurnOf(CPlayer& player);
    void stopCountdowns();

    // GameRoomActions.cpp
    void onCMDUserChipinAction(CPlayer& player, const actionInfo_t& action);
    void showFold(CPlayer& player);
    void updatePreActions(const CPlayer& actor, const actionInfo_t& action);
    bool mayStillAct() const;
    void onCMDRoundOver(int code);
    void clearUserChipinLabel();
    void ClearUserRoundState();

    // GameRoomBoard.cpp
    void listenToBoard();
    void ResetPublicCardCallBack();
    void dealStreet(TablePhase street);
    void openPublicCard(int index, short card);
    void CallBackAfterOpenPublicCard();
    void CallBackAfterOpenPublicCard5();
    void putOwnCardsAway();

    // GameRoomHint.cpp
    void showCardTip(std::span<const POKERCARD> made);
    void AddMySelfCardTypeEffect(int type);

    // GameRoomPots.cpp
    void initPool();
    const PotWidgets* potWidgetsOf(int potId) const;
    void showTotalPool(std::int64_t total);
    void showTotalPoolAnim(std::int64_t total);
    void clearPoolUI();
    void divideChipsPool();
    void onChipsMoveAnimStop();

    // GameRoomPayout.cpp
    void onCMDAssignPools(const GamePosResult_S& result);
    bool showWinCard(const Winners& winners);
    bool showWinCardAssign(const GameWinerInfo_S& winner, bool first, bool shared);
    void markWinningCards(CPlayer& player, const GameWinerInfo_S& winner);
    void grayAllUserCard();
    void onStartAssignCallBack(int potNumber, const Winners& winners);
    void onAssignCallBack(int potNumber, int amount, const Winners& winners);
    void showGainAt(const CPlayer& player, int gain);

    // GameRoomChrome.cpp
    void OnSysTimeUpdate();
    void showCaption(const std::string& phase);
    void UpdateTable();
    void ShowCardButton();
    void OnShowCardCallBack();
    void ShowCardBtnTimer();

    // GameRoomPopups.cpp
    void RoomShowMenu();
    void OnBuyInChip();
    void OnStoreRechangeChip();
    void OnRoomChatBoard();
    void TouchTableTable();
    void openShowCardChoice(short card1, short card2);

    // GameRoomProps.cpp
    /// The table's centre for a seat that it does not have.
    engine::Vec2 seatPoint(int seat) const;
    void PlayHeGuanInteractive(int fromSeat, int itemId, unsigned char toSeat);
    void MyChatFaceInteractive(int fromSeat, int itemId);
    /// False, with a hint, for a watcher.
    bool sendInteraction(int itemId, unsigned char toSeat);
    void OnHeGuanInteractiveChip();
    void OnDealerFeeCall();
    /// The tip's button is away while the player's own tip is out.
    void showTipButton();

    // GameRoomTreasure.cpp
    void OnCMDBaoXiangReward(const icSVar& status);
    void HideBaoXiangBtn();

    // The layers, from the bottom up, and the corners of the screen.
    engine::Node* tableNode = nullptr;
    engine::Node* myViewLayer = nullptr;
    engine::Node* boardLayer = nullptr;
    engine::Node* upperLayer = nullptr;
    engine::Node* topLeftNode = nullptr;
    engine::Node* statusNode = nullptr;
    engine::Node* topRightNode = nullptr;
    engine::Node* leftBottomNode = nullptr;
    engine::Node* rightBottomNode = nullptr;

    engine::Sprite* halfTableLeft = nullptr;
    engine::Sprite* halfTableRight = nullptr;
    engine::Node* blindPlate = nullptr;
    engine::Label* blindLabel = nullptr;
    engine::Label* clockLabel = nullptr;
    CSignalIndicator* signalIndicator = nullptr;
    CBatteryIndicator* batteryIndicator = nullptr;
    engine::Button* dealerFeeBtn = nullptr;
    engine::Button* buyInBtn = nullptr;
    /// Brings back the controls that wait for an answer when the link that would have carried it changes: the tip, the
    /// change of table, the show of the cards while it is still offered, and the treasure box's claim. The turn's
    /// buttons stay away: the move may have landed, and the table's state that follows each connection offers the turn
    /// again if it is still his. An answer to a change of table takes its waiting mark away.
    protocol::NewsListener m_news;
    engine::Sprite* dealerButton = nullptr;
    COperatePanel* operatePanel = nullptr;
    CMyTexasView* myView = nullptr;
    CPublicCardManager* publicCardManager = nullptr;
    std::unique_ptr<CSeqAnimationManager> animationMgr;

    // Made on first use.
    CRoomMenu* roomMenu = nullptr;
    engine::Button* showCardBtn = nullptr;
    TreasureBox* treasureBox = nullptr;
    CWinCardType* winCardTypeBanner = nullptr;
    engine::Skeleton* ownWinEffect = nullptr;
    std::array<engine::Sprite*, kPlaceCount + 1> chipinLights{};

    TableInfo_S tableInfo;
    std::map<int, CPlayer*> players;
    CPlayer* myPlayer = nullptr;
    bool showPointer = true;
    bool isSeatMoving = false;
    /// A deal, and a turn, that came while the seats were turning.
    bool isDelayDealCardAnim = false;
    bool isDelayWaitingAnim = false;

    HandFlow flow;
    std::vector<playerInfo_t> handStartRows;
    std::array<short, 2 + kBoardCardCount> cardValues{};
    engine::Vec2 dealOrigin;
    /// By place, and the two that fly to the local player.
    std::array<CardBacks, kPlaceCount + 1> smallBacks{};
    CardBacks bigBacks{};

    // The latest turn, kept until its seat acts.
    int chipInId = 0;
    int turnCall = 0;
    int turnRaise = 0;
    int turnMax = 0;
    float turnElapsed = 0;
    int lastRaise = 0;

    std::vector<poolPot_t> pools;
    std::int64_t totalPool = 0;
    engine::Node* poolNode = nullptr;
    engine::Label* totalLabel = nullptr;
    std::array<PotWidgets, kPotWidgetCount> potWidgets{};
    std::unique_ptr<CChipsDivideAnim> divideAnim;

    int talkingUserId = 0;
    engine::Ref<engine::Node> talkPrompt;
    bool isLeaving = false;
};
