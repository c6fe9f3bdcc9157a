/*
 * Answers the screens' questions from what the hall has sent, and resets the account's part of it
 * when another account logs in. Lookups return copies, and when nothing matches they give an empty
 * record or a default number rather than fail. ForgetAccount() calls InitGiftItem(), so the
 * rewards go back to the same starting values.
 */
#include "app/HallData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kDefaultOnlineCount = 100;
constexpr int kDefaultOnlineSum = 10000;

constexpr room_face_t kDrawnFaces[] = {
    {11, 13, -5, 0}, {12, 20, 4, 8},   {13, 23, 10, 6}, {14, 17, 0, 8},  {15, 23, 6, 6},  {16, 15, 0, 4},
    {17, 12, 0, 2},  {18, 19, 0, 2},   {19, 29, 0, 4},  {110, 21, 0, 6}, {111, 36, 8, 0}, {112, 33, 0, 0},
    {113, 17, 2, 6}, {114, 36, -4, 4}, {115, 23, 1, 2}, {116, 25, 1, 4},
};
constexpr int kShortFaceCount = 18;
constexpr int kShortFaceFrames = 4;

/// A room without a lower limit is open to everyone, whatever its upper one.
bool holds(const roomListItem_t& room, std::int64_t money)
{
    // Both limits must be set for the upper one to count: 200 to 0 admits 200 and more, 200 to 500
    // stops at 500, and 0 to 500 admits 900 as well.
    const bool bounded = room.minMoney != 0 && room.maxMoney != 0;
    return money >= room.minMoney && (!bounded || money <= room.maxMoney);
}

// The pointer leads into the list itself, so it holds only until that list changes; the callers
// copy the room at once.
const roomListItem_t* findRoom(const std::vector<roomListItem_t>& rooms, std::int64_t money)
{
    const auto room = std::ranges::find_if(rooms, [money](const roomListItem_t& item) { return holds(item, money); });
    return room == rooms.end() ? nullptr : &*room;
}

} // namespace

roomListItem_t HallData::GetLevelByMoney(std::int64_t money) const
{
    for (const auto& [level, rooms] : m_roomLists) {
        if (const roomListItem_t* room = findRoom(rooms, money))
            return *room;
    }
    // The map is sorted by level, so its last key is the highest.
    return {.level = m_roomLists.empty() ? 0 : m_roomLists.rbegin()->first};
}

roomListItem_t HallData::GetBlindRoomByMoney(int level, std::int64_t money) const
{
    const auto rooms = m_roomLists.find(level);
    if (rooms == m_roomLists.end())
        return {};
    const roomListItem_t* room = findRoom(rooms->second, money);
    return room ? *room : roomListItem_t{.level = level};
}

int HallData::GetOnlineCount(int smallBlind) const
{
    const auto count = m_onlineCounts.find(smallBlind);
    return count == m_onlineCounts.end() ? kDefaultOnlineCount : count->second;
}

int HallData::GetSumOnLineCount() const
{
    using Limits = std::numeric_limits<int>;
    std::int64_t sum = 0;
    for (const auto& [smallBlind, count] : m_onlineCounts)
        sum += count;
    // Counts that add up to 0 give the default too, unlike GetOnlineCount(), which returns a
    // stored 0. Two counts of 2000000000 add up in 64 bits without overflow and come out as
    // 2147483647.
    return sum == 0 ? kDefaultOnlineSum : static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

texasRanking_t HallData::GetRankingUserInfo(int userId) const
{
    const auto row = std::ranges::find(m_ranking, userId, &texasRanking_t::userId);
    return row == m_ranking.end() ? texasRanking_t{} : *row;
}

void HallData::AddShopBuyItem(const texasShopItemInfo_t& item)
{
    // The first item turns "no catalogue yet" into a catalogue.
    if (!m_shopItems)
        m_shopItems.emplace();
    (*m_shopItems)[item.payChannelId].push_back(item);
}

void HallData::InitGiftItem()
{
    m_versionGift = {.text = "更新版本到6.8.8, 赠送10000金币", .kind = GiftKind::NewVersion};
    m_loginGift = {.text = "连续第二天登陆, 赠送100000金币", .kind = GiftKind::Login};
}

void HallData::ForgetAccount()
{
    m_ownRanking = {};
    // The ranking's answer brings the own row with it.
    m_hasRanking = false;
    m_lastRankingRequestTime = 0;
    m_hasRecord = false;
    m_buyRecords.reset();
    m_payoutAccount.reset();
    InitGiftItem();
    // The prizes are the hall's, and only the next login brings them again.
    m_luckyWheel = {.prizes = std::move(m_luckyWheel.prizes)};
    m_slot = {};
}

void HallData::InitRoomFaceConfig()
{
    // A single entry is enough to skip the filling; a partly filled map is not completed.
    if (!m_roomFaces.empty())
        return;
    for (const room_face_t& face : kDrawnFaces)
        m_roomFaces[face.faceId] = face;
    // An id is the digit of its set followed by its number within the set.
    for (int number = 1; number <= kShortFaceCount; ++number) {
        // The digits are joined, not added: number 1 gives 21, 9 gives 29, 10 gives 210 and 18
        // gives 218.
        const int id = std::stoi("2" + std::to_string(number));
        m_roomFaces[id] = {id, kShortFaceFrames};
    }
}
