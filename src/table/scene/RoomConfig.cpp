/*
 * Defines the one configuration object and how it is reset, filled from the layout and asked about
 * places. Questions about places are passed to the seat rules with the current table size. The
 * money functions hide that a diamond table borrows the player record's money field, so balances
 * should be read and set through them while one is open.
 */
#include "table/scene/RoomConfig.h"

#include "app/UserData.h"
#include "app/ZelcoMain.h"
#include "table/rules/SeatRing.h"
#include "ui/layout/NodeProperties.h"

#include <fmt/format.h>

#include <algorithm>

CRoomConfig g_RoomConfig;

void CRoomConfig::Init()
{
    // Starting from a new object resets each member that is not copied here, so a member that must
    // survive Init() needs its own line.
    CRoomConfig fresh;
    fresh.m_gameStatus = m_gameStatus;
    fresh.m_dealerSeatId = m_dealerSeatId;
    fresh.m_tableInfo = m_tableInfo;
    fresh.m_followUser = m_followUser;
    fresh.m_publicCardPos = m_publicCardPos;
    fresh.m_chipPos = m_chipPos;
    fresh.m_chipPosFix = m_chipPosFix;
    *this = std::move(fresh);
    // The assignment has brought back the perspective scales, which would be wrong in the flat
    // view.
    ResetFitScale();
}

void CRoomConfig::LoadConfig()
{
    const CZelcoMain* controller = CZelcoMain::instance();
    const JsonValueMap& layout = controller->GetRoomJsonValueMap();

    const char* boardCard = controller->m_tailorView3d == TableLook::kViewRaised ? "PublicCard" : "PublicCard2d";
    for (int card = 1; card <= kBoardCardCount; ++card)
        m_publicCardPos[card] = GetSpritePos(fmt::format("{}{}", boardCard, card), layout);

    for (int place = 1; place <= kPlaceCount; ++place)
        m_chipPos[place] = GetSpritePos(fmt::format("chip_5_pos{}", place), layout);
    // The copy has to come before the two special points, or it would overwrite them.
    m_chipPosFix = m_chipPos;
    m_chipPosFix[1] = GetSpritePos("chip_5_pos1_fix", layout);
    m_chipPosFix[9] = GetSpritePos("chip_5_pos9_fix", layout);
}

void CRoomConfig::ResetFitScale()
{
    if (CZelcoMain::instance()->isFlatView())
        m_seatScale.fill(1.0f);
    else
        m_seatScale = kPerspectiveScale;
}

void CRoomConfig::clearForExitRoom()
{
    m_isPlayBackRoom = false;
    m_emptySeatShown = false;
    forgetOwnSeat();
}

void CRoomConfig::forgetOwnSeat()
{
    m_isSeated = false;
    m_ownSeat = 0;
    m_texasStatus = UserStatus_t::Watching;
}

void CRoomConfig::SetMaxPlayer(int tableSize)
{
    // A size of 0 becomes 1, and 12 becomes 9.
    m_maxPlayer = std::clamp(tableSize, 1, kPlaceCount);
}

bool CRoomConfig::isValidSeatId(int tableSize, int place)
{
    return rules::usesPlace(tableSize, place);
}

int CRoomConfig::GetOneCount(int from, int to) const
{
    return rules::usedPlacesBetween(m_maxPlayer, from, to);
}

int CRoomConfig::GetDiffCountLeft(int place, int count) const
{
    return rules::stepsToPass(m_maxPlayer, place, count, 1);
}

int CRoomConfig::GetDiffCountRight(int place, int count) const
{
    return rules::stepsToPass(m_maxPlayer, place, count, -1);
}

void CRoomConfig::beginDiamondMoney()
{
    if (m_isDiamondMoney)
        return;
    // With 5000 chips and 30 diamonds, 5000 is saved and the money becomes 30. Without the check
    // above, a second call would save 30 as the chips and lose the 5000.
    m_savedMoney = g_MyUserData->GetMoney();
    g_MyUserData->SetMoney(g_MyUserData->getDiamon());
    m_isDiamondMoney = true;
}

void CRoomConfig::endDiamondMoney()
{
    if (!m_isDiamondMoney)
        return;
    // The diamonds are written back first, because restoring the chips overwrites the field that
    // holds them.
    g_MyUserData->setDiamon(g_MyUserData->GetMoney());
    g_MyUserData->SetMoney(m_savedMoney);
    m_isDiamondMoney = false;
}

std::int64_t CRoomConfig::ownChips() const
{
    return m_isDiamondMoney ? m_savedMoney : g_MyUserData->GetMoney();
}

std::int64_t CRoomConfig::ownDiamonds() const
{
    return m_isDiamondMoney ? g_MyUserData->GetMoney() : g_MyUserData->getDiamon();
}

void CRoomConfig::setOwnChips(std::int64_t chips)
{
    // During diamond money the record's money is the diamond balance, so the chips go to the saved
    // amount, which endDiamondMoney() restores.
    if (m_isDiamondMoney)
        m_savedMoney = std::max<std::int64_t>(chips, 0);
    else
        g_MyUserData->SetMoney(chips);
}

void CRoomConfig::setOwnDiamonds(std::int64_t diamonds)
{
    g_MyUserData->setDiamon(diamonds);
    // Both copies must agree, since endDiamondMoney() writes the money back over the diamonds and
    // would undo a change made to them alone.
    if (m_isDiamondMoney)
        g_MyUserData->SetMoney(diamonds);
}
