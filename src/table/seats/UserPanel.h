#pragma once

#include "engine/scene/Node.h"
#include "table/scene/TableTypes.h"

namespace engine {
class Button;
class Label;
class Sprite;
enum class TouchEvent;
} // namespace engine

class CGameData;
class CGameRoom;
class CPlayer;
class CUserData;
class CWaitingAnim;

/// The face of a seat: the chair or the player's head, the plate with his name and stack, his state in the hand and the
/// countdown of his turn. A tap opens his card, or the buy-in for an empty chair. It is a child of its CPlayer, which
/// owns the two records that it shows.
class CUserPanel : public engine::Node {
public:
    static CUserPanel* create(int place, CUserData* user, CGameData* game)
    {
        return engine::make<CUserPanel>(place, user, game);
    }

    using Node::init;
    virtual bool init(int place, CUserData* user, CGameData* game);

    void SetUserData(CUserData* user) { m_userData = user; }
    CPlayer* GetPlayer() const;
    CGameRoom* getRoom() const;
    /// The head as it shows on the table.
    engine::Vec2 GetPosHeader() const;
    engine::Size GetHeaderSize() const;

    void SitDown();
    void SitDownMyself();
    void StandUp();
    void InvateFriend();

    void UpdateUserName();
    void UpdateUserNameText(const std::string& text);
    void UpdateUserSeatMoney();
    void UpdateUserSeatMoneyManual(int amount);
    void ShowUserInfo();
    void HideUserInfo();

    /// A state without a word of its own hides the image.
    void UpdateStateImage(HandState state);
    void HideStateImage();
    void RemoveAllInAnim();
    void HideAllInFlag();
    /// Puts the flag at the seat's present place, and shows it if the player is marked as all-in.
    void UpdateAllInFlag();

    void AddTimerCounter(int seconds, float elapsed);
    void DelTimerCounter();
    /// A folded player's seat is a little smaller.
    void SeatFoldAnim(bool animate);
    void SeatRecoverSize();
    /// What the player has won.
    void AddAssignPoolInfo(const std::string& text);
    void DeleteAssignPoolInfo();

    /// Both take the seat to where it belongs once `ownPlace` has been turned to the bottom: at once, or round the
    /// table, after which the CPlayer is told. The record holds the new place from the start. False means that nothing
    /// has to turn.
    void SetSeatNewPos(int ownPlace);
    bool MoveAndSeat(int ownPlace);

private:
    void initView(int place);
    int place() const;
    float placeScale() const;
    float restingScale() const;
    void scaleToRest(float seconds);
    void showOccupied(std::string_view picture);
    void showEmpty(std::string_view picture);
    void setPicture(std::string_view picture);
    void UpdateUserInfoX();
    void AddCircleHeader();
    void RemoveCirHeader();
    void showStateWord(const std::string& word, engine::Rgb color);
    void showAllIn();
    void OnSeatTouchCallBack(engine::TouchEvent event);
    void showPressed(bool pressed);
    void snapToPlace();
    void MoveCallBack();

    CUserData* m_userData = nullptr;
    CGameData* m_gameData = nullptr;
    bool m_isEmptySeat = true;
    bool m_isShrunk = false;
    bool m_isMoving = false;

    engine::Node* m_rootNode = nullptr;
    engine::Button* m_seatBtn = nullptr;
    engine::Sprite* m_infoBG = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_moneyLabel = nullptr;

    // Made on first use.
    engine::Node* m_header = nullptr;
    engine::Sprite* m_stateImage = nullptr;
    engine::Node* m_stateTag = nullptr;
    engine::Label* m_stateLabel = nullptr;
    CWaitingAnim* m_waitingAnim = nullptr;
    engine::Sprite* m_allInFlag = nullptr;
    engine::Ref<engine::Node> m_assignInfo;
};
