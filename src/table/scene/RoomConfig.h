#pragma once

#include "app/ServerRecords.h"
#include "engine/core/Geometry.h"
#include "table/scene/TableRecords.h"

#include <array>
#include <cstdint>

/// The configuration of the poker room and the table state that outlives a hand: the table's size and places, the
/// local player's standing at it, and how the next table is entered. The one instance, g_RoomConfig, lasts from table
/// to table. The start-up loader calls Init() and LoadConfig(); after that it belongs to the main thread.
class CRoomConfig {
public:
    /// Indexed by place; entry 0 is unused.
    template <typename T>
    using ByPlace = std::array<T, kPlaceCount + 1>;

    /// Goes back to the defaults. The phase, the dealer, the table info, the followed player and the positions read
    /// from the layout stay.
    void Init();
    /// Reads the board and chip positions of the chosen view from the table layout.
    void LoadConfig();
    /// Makes far seats smaller in the perspective view, and all the same in the flat one.
    void ResetFitScale();
    void OnGameStart() { m_autoShowCard = ShowCardChoice::None; }
    void clearForExitRoom();
    /// The local player has no seat any more and may take another.
    void forgetOwnSeat();

    /// Whether a table of that size uses the place. The used places carry the server's seats in ascending order.
    static bool isValidSeatId(int tableSize, int place);
    /// The used places on the way between two places, without wrapping: `from` is not counted, `to` is.
    int GetOneCount(int from, int to) const;
    /// The single steps round the table, up or down the place numbers, that it takes to pass `count` used places.
    int GetDiffCountLeft(int place, int count) const;
    int GetDiffCountRight(int place, int count) const;

    // At a diamond table the player record's money holds the diamonds, and the chips wait in m_savedMoney.
    /// Each does nothing when it is already so.
    void beginDiamondMoney();
    void endDiamondMoney();
    /// The local player's two balances, wherever they are kept at the moment.
    std::int64_t ownChips() const;
    std::int64_t ownDiamonds() const;
    void setOwnChips(std::int64_t chips);
    void setOwnDiamonds(std::int64_t diamonds);

    int GetBlindmin() const { return m_tableInfo.smallBlind; }
    std::int64_t GetBigBlind() const { return std::int64_t{2} * m_tableInfo.smallBlind; }
    int GetMaxPlayer() const { return m_maxPlayer; }
    /// Keeps the size within 1 to 9.
    void SetMaxPlayer(int tableSize);
    UserStatus_t GetTexasStatus() const { return m_texasStatus; }
    void SetTexasStatus(UserStatus_t status) { m_texasStatus = status; }
    TablePhase GetGameStatus() const { return m_gameStatus; }
    void SetGameStatus(TablePhase phase) { m_gameStatus = phase; }
    int GetDealerSeatID() const { return m_dealerSeatId; }
    void SetDealerSeatID(int seat) { m_dealerSeatId = static_cast<std::uint8_t>(seat); }
    int GetLastBuyIn() const { return m_lastBuyIn; }
    void SetLastBuyIn(int amount) { m_lastBuyIn = amount; }
    bool GetIsFirstEnterRoom() const { return m_isFirstEnterRoom; }
    void SetIsFirstEnterRoom(bool first) { m_isFirstEnterRoom = first; }
    bool getIsFriendRoom() const { return m_isFriendRoom; }
    bool getIsPlayBackRoom() const { return m_isPlayBackRoom; }
    void setIsPlayBackRoom(bool playBack) { m_isPlayBackRoom = playBack; }
    void setMagicRoomID(int room) { m_magicRoomId = room; }

    // Positions are in design pixels from the table's centre.
    static constexpr ByPlace<engine::Vec2> m_seatPos{{{0, 0},
                                                      {268, 268},
                                                      {470, 190},
                                                      {540, -2},
                                                      {439, -168},
                                                      {0, -180},
                                                      {-439, -168},
                                                      {-540, -2},
                                                      {-470, 190},
                                                      {-268, 268}}};
    /// Where a seat's hole cards lie when they are shown.
    static constexpr ByPlace<engine::Vec2> m_showCardPos{{{0, 0},
                                                          {228, 168},
                                                          {368, 98},
                                                          {388, -28},
                                                          {328, -98},
                                                          {168, -138},
                                                          {-328, -98},
                                                          {-388, -28},
                                                          {-368, 98},
                                                          {-228, 168}}};
    /// The place towards which the seats turn when the local player sits down.
    static constexpr int m_myPlace = kBottomPlace;
    ByPlace<float> m_seatScale = kPerspectiveScale;
    /// By board index, from 1.
    std::array<engine::Vec2, kBoardCardCount + 1> m_publicCardPos{};
    ByPlace<engine::Vec2> m_chipPos{};
    /// As m_chipPos, but with the points that places 1 and 9 use while few pots are on the table.
    ByPlace<engine::Vec2> m_chipPosFix{};

    EnterRoomMode m_enterRoomMode = EnterRoomMode::QuickStart;
    texasRanking_t m_followUser;
    /// The room number of an invitation link.
    int m_magicRoomId = 0;
    RoomType m_roomType = RoomType::Chips;
    bool m_isFriendRoom = false;
    bool m_isPlayBackRoom = false;

    TableInfo_S m_tableInfo;
    int m_maxPlayer = kPlaceCount;
    TablePhase m_gameStatus = TablePhase::None;
    std::uint8_t m_dealerSeatId = 0;
    /// True until the local player is seated or the table's snapshot has come; until then the seats turn unanimated.
    bool m_isFirstEnterRoom = true;
    /// The pass that hides the spare seats has already left one of them visible.
    bool m_emptySeatShown = false;

    UserStatus_t m_texasStatus = UserStatus_t::Watching;
    bool m_isSeated = false;
    /// The local player's seat as the server numbers it, or 0 while he has none.
    int m_ownSeat = 0;
    /// The turn that the table offered last, as its message told it.
    TurnOffer m_lastTurn;
    /// The buy-in asked for and not yet settled, or 0.
    int m_lastBuyIn = 0;
    /// The hand type of the local player's best hand, or 0.
    int m_myCardType = 0;
    ShowCardChoice m_autoShowCard = ShowCardChoice::None;

    bool m_isDiamondMoney = false;
    std::int64_t m_savedMoney = 0;

private:
    static constexpr ByPlace<float> kPerspectiveScale{1.0f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f};
};

extern CRoomConfig g_RoomConfig;
