/*
 * Keeps the fields of a player record within their rules and owns the record of the own player.
 * Setters and adders hold balances at 0 or above, and the card getters filter copies, so the
 * stored cards stay whole. g_MyUserData is a bare pointer into the owned record, valid only
 * between InitMyUserData() and ExitMyUserData().
 */
#include "app/UserData.h"

#include <algorithm>
#include <limits>
#include <memory>

CUserData* g_MyUserData = nullptr;

namespace {

/// The code between the common and the flower cards belongs to neither.
constexpr std::uint8_t kFlowerBoundary = 80;

std::unique_ptr<CUserData> s_ownRecord;

/// Adds to a balance, which stays between 0 and the most that its type holds.
template <typename T>
T addToBalance(T balance, T amount)
{
    // Comparing before adding avoids signed overflow, and the subtraction is safe because a
    // balance is never negative. A balance of 100 with an amount of -250 makes -150, which becomes
    // 0.
    if (amount > std::numeric_limits<T>::max() - balance)
        return std::numeric_limits<T>::max();
    return std::max<T>(balance + amount, 0);
}

} // namespace

void CHeadData::SetSex(int sex)
{
    m_sex = sex;
    m_headName = GetHeadName();
}

std::string CHeadData::GetHeadName(int) const
{
    return m_sex == kSexMale ? "common/male.png" : "common/female.png";
}

void CUserData::Clear()
{
    m_account = {};
    m_sex = kSexFemale;
    m_headUrl.clear();
}

void CUserData::SetMoney(std::int64_t money, bool)
{
    m_account.money = std::max<std::int64_t>(money, 0);
}

void CUserData::AddMoney(std::int64_t amount, bool)
{
    m_account.money = addToBalance(m_account.money, amount);
}

void CUserData::SetCoin(int coin)
{
    m_account.coin = std::max(coin, 0);
}

void CUserData::AddCoin(int amount)
{
    m_account.coin = addToBalance(m_account.coin, amount);
}

void CUserData::SetLevel(int level)
{
    m_account.level = std::max(m_account.level, level);
}

CUserData::Cards CUserData::getUserComCard() const
{
    Cards cards = m_cards;
    // Code 79 stays here, 81 goes to getUserHuaCard(), and 80 is dropped by both.
    std::erase_if(cards, [](std::uint8_t code) { return code >= kFlowerBoundary; });
    return cards;
}

CUserData::Cards CUserData::getUserHuaCard() const
{
    Cards cards = m_cards;
    std::erase_if(cards, [](std::uint8_t code) { return code <= kFlowerBoundary; });
    return cards;
}

void InitMyUserData()
{
    s_ownRecord = std::make_unique<CUserData>();
    g_MyUserData = s_ownRecord.get();
}

void ExitMyUserData()
{
    g_MyUserData = nullptr;
    s_ownRecord.reset();
}
