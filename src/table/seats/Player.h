#pragma once

#include "engine/scene/Node.h"
#include "table/scene/GameData.h"
#include "table/scene/TableRecords.h"

#include <map>
#include <memory>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CCounter;
class CFoldAnim;
class CGameRoom;
class CPokerCard;
class CShowDealCardAnim;
class CUserData;
class CUserPanel;
class CWinAnim;

enum class SeatStatus : int {
    Empty = 0,
    Waiting = 1, ///< Seated, but not dealt into this hand.
    Playing = 2,
    Folded = 3,
};

/// One of the table's nine seats, which shows whoever sits there. It owns the player's record and hand state, the panel
/// with his head, and what lies on the felt in front of him: his bet, his shown cards and the marks of a winner. The
/// table scene is its parent and drives it. Its place changes when the seats turn; its server seat does not.
class CPlayer : public engine::Node {
public:
    /// For updateMoney(): the stack that the hand state holds.
    static constexpr int kStoredMoney = -1;

    static CPlayer* create(int place) { return engine::make<CPlayer>(place); }

    CPlayer();
    ~CPlayer() override;

    using Node::init;
    virtual bool init(int place);
    /// Builds the seat's layer of the felt inside the table scene. Call it before anything else.
    void InitChipCounter(engine::Node* tableScene);

    // Who sits here

    CUserData* GetUserData() const;
    CGameData* GetGameData() { return &m_gameData; }
    const CGameData* GetGameData() const { return &m_gameData; }
    /// 0 for a place that the table's size does not use.
    int GetServerSeatID() const { return m_gameData.GetServerSeatID(); }
    void SetServerSeatID(int id);
    /// The place where the seat is shown now.
    int GetPhyID() const;
    SeatStatus GetTexasStatus() const { return m_seatStatus; }
    void SetTexasStatus(SeatStatus status) { m_seatStatus = status; }
    CGameRoom* getRoom() const;
    /// Binds the seat to g_MyUserData, or back to a record of its own.
    void SetMyselfData(bool mine);
    bool isMyself() const { return m_isMyself; }

    // The panel

    void SitDown();
    void SitDownMyself();
    void StandUp();
    void InvateFriend();
    /// Show and hide the plate with the name and the stack.
    void UpdateUserPannel();
    void HideUserPannel();
    void ShowUserName();
    /// While a hand runs, the name gives way to a note that the player waits for the next.
    void UserWaitNext();
    void updateMoney(int amount);
    void UpdateSeatMoney() { updateMoney(kStoredMoney); }
    void SeatFoldAnim(bool animate);
    void SeatRecoverSize();
    void HideStateImage();
    void RemoveAllInAnim();
    void AddAssignPoolInfo(const std::string& text);
    void DeleteAssignPoolInfo();
    /// Lifts the panel's award text above the neighbouring seats.
    void AddAssignPoolInfoTabelNode(engine::Node* info, engine::Vec2 worldPos);
    void AddTimerCounter(int seconds, float elapsed);
    void DelTimerCounter();

    /// Shows the hand state.
    void updateState();
    /// Takes the hand state from the last action of a player who is met in mid-hand, and shows it.
    void UpdateUserStateImg(PlayerAction action);
    void showFold();
    void UserChat(const std::string& text);
    void PlayPointerAnim();
    void HidePointer();

    // Turning the seats, so that `ownPlace` comes to the bottom

    void MoveAndSeat(int ownPlace);
    void SetSeatNewPos(int ownPlace);
    /// Runs once, when the next move ends.
    void SetUpCallBack(std::function<void()> done) { m_moveEndCallBack = std::move(done); }
    void StartSeatMove();
    void EndSeatMove();

    // The bet. Amounts are the player's whole bet of the betting round.

    CCounter* getCounter() const { return m_counter; }
    engine::Vec2 GetChipsPos() const;
    void UpdateChipInChipsPos();
    void UserHavedChipIn(int amount);
    void UserChipInBlind(int amount);
    void showChipinAction(PlayerAction action, int amount);
    void updateChipin();
    void SetLastChipIn(int amount) { m_lastChipIn = amount; }
    void DeleteChipInLabel();
    /// Fades the amount out as the chips leave for the pot.
    void clearChipinLabel();
    void clearChipinView();

    // The shown hole cards

    /// Turns them face up over the head, or small on the felt. Cards that were revealed with animation stay as they
    /// are.
    void showProFlop(bool animate, bool atShowCardPos);
    void clearProFlop();
    /// Takes the tint and the highlight off them.
    void clearWinState();
    /// Clears away the last hand's cards, state and winner effect.
    void clearRecoverShowCard();
    /// The first card for 1, else the second. Null before the seat's first showdown.
    CPokerCard* GetPokerCard(int which) const { return which == 1 ? m_bigCard1 : m_bigCard2; }

    // The winner

    engine::Sprite* getAssignHaloRes1();
    engine::Sprite* getAssignHaloRes2();
    void ResetAssignHaloPos(engine::Sprite* halo);
    void hiddenAssignHalo();
    engine::Vec2 GetHeaderPos() const;
    void PlayWinAnim();
    void ClearWinAnim();
    void ShowWinTypeFont(int handType);
    void HideWinTypeFont();
    void HideWinThings();

    /// The table's notes on the pot that is being paid: this seat's share, and whether its hand was named already.
    GameWinerInfo_S m_winerInfo;
    bool m_winTypeShown = false;

private:
    float placeScale() const;
    /// Whether the bet of a top place lies where a side pot would, had there been that many.
    bool betUsesPotSpace() const;
    void UpdateChipInLabel(const std::string& text);
    void initBigPoker(short card1, short card2);
    void updateBigPoker();
    bool updateBigPokerPos();
    void initAssignHalo();
    void UpdateWinAnimPos();
    void UpdateWinTypePos();
    void ResetWinTypePos();

    std::unique_ptr<CUserData> m_ownRecord;
    CGameData m_gameData;
    CUserPanel* m_panel = nullptr;
    SeatStatus m_seatStatus = SeatStatus::Empty;
    bool m_isMyself = false;

    /// A child of the table scene, and the ancestor of all the nodes below.
    engine::Ref<engine::Node> m_tableNode;
    engine::Node* m_chipPosNode = nullptr;
    CCounter* m_counter = nullptr;
    engine::Label* m_chipInLabel = nullptr;
    int m_lastChipIn = 0;
    engine::Sprite* m_pointer = nullptr;
    engine::Vec2 m_pointerHome;
    CFoldAnim* m_foldAnim = nullptr;
    CPokerCard* m_bigCard1 = nullptr;
    CPokerCard* m_bigCard2 = nullptr;
    engine::Sprite* m_assignHalo1 = nullptr;
    engine::Sprite* m_assignHalo2 = nullptr;
    CWinAnim* m_winAnim = nullptr;
    engine::Sprite* m_winTypeBG = nullptr;
    engine::Label* m_winTypeLabel = nullptr;

    std::unique_ptr<CShowDealCardAnim> m_showDealCardAnim;
    engine::Ref<engine::Node> m_chatBubble;
    std::function<void()> m_moveEndCallBack;
    bool m_cardsShownBeforeMove = false;
    bool m_winTypeShownBeforeMove = false;
};

/// The living seats, by the place that each was created for.
extern std::map<int, CPlayer*> g_globalPlayer;
