/*
 * Passes seat events from CPlayer to its panel, adding a little on the way: the plate's name line
 * doubles as a status line, the stack may be read from the record, and an award is hung on
 * m_tableNode.
 */
#include "table/seats/Player.h"

#include "app/Localized.h"
#include "table/scene/RoomConfig.h"
#include "table/seats/SeatLayers.h"
#include "table/seats/UserPanel.h"

// What the seat hands on to its panel.

void CPlayer::SitDown()
{
    m_panel->SitDown();
}

void CPlayer::SitDownMyself()
{
    m_panel->SitDownMyself();
}

void CPlayer::StandUp()
{
    m_panel->StandUp();
}

void CPlayer::InvateFriend()
{
    m_panel->InvateFriend();
}

void CPlayer::UpdateUserPannel()
{
    m_panel->ShowUserInfo();
}

void CPlayer::HideUserPannel()
{
    m_panel->HideUserInfo();
}

void CPlayer::ShowUserName()
{
    m_panel->UpdateUserName();
}

void CPlayer::UserWaitNext()
{
    const TablePhase phase = g_RoomConfig.GetGameStatus();
    // Relies on the order of TablePhase: each value from Preflop to River, both included, counts
    // as a hand in play.
    if (phase >= TablePhase::Preflop && phase <= TablePhase::River)
        m_panel->UpdateUserNameText(LocalizedIt("str_user_self_next"));
}

void CPlayer::updateMoney(int amount)
{
    // kStoredMoney asks for the stack in m_gameData; another amount is shown as given and the
    // record stays as it is.
    m_panel->UpdateUserSeatMoneyManual(amount == kStoredMoney ? m_gameData.getSeatMoney() : amount);
}

void CPlayer::SeatFoldAnim(bool animate)
{
    m_panel->SeatFoldAnim(animate);
}

void CPlayer::SeatRecoverSize()
{
    m_panel->SeatRecoverSize();
}

void CPlayer::HideStateImage()
{
    m_panel->HideStateImage();
}

void CPlayer::RemoveAllInAnim()
{
    m_panel->RemoveAllInAnim();
}

void CPlayer::AddAssignPoolInfo(const std::string& text)
{
    m_panel->AddAssignPoolInfo(text);
}

void CPlayer::DeleteAssignPoolInfo()
{
    m_panel->DeleteAssignPoolInfo();
}

void CPlayer::AddAssignPoolInfoTabelNode(engine::Node* info, engine::Vec2 worldPos)
{
    info->setPosition(m_tableNode->toLocal(worldPos));
    m_tableNode->addChild(info, seatLayer::kAward);
}

void CPlayer::AddTimerCounter(int seconds, float elapsed)
{
    m_panel->AddTimerCounter(seconds, elapsed);
    // This replaces the nickname on the plate. DelTimerCounter leaves the text standing, and
    // ShowUserName puts the name back.
    m_panel->UpdateUserNameText(LocalizedIt("str_user_state_chiping"));
}

void CPlayer::DelTimerCounter()
{
    m_panel->DelTimerCounter();
}
