/*
 * Gives these room functions empty bodies: a call returns at once, ignores its arguments and
 * leaves the room's state as it was.
 */
#include "table/scene/GameRoom.h"

void CGameRoom::ShowUserInfoBoard(CPlayer*) {}
void CGameRoom::OnRoomChatBoard() {}
void CGameRoom::openShowCardChoice(short, short) {}
void CGameRoom::MyPlayHeGuanInteractive(int, unsigned char) {}
void CGameRoom::MyChatInteractive(int, unsigned char) {}
void CGameRoom::OnCMDHeGuanFace(int, int, unsigned char) {}
void CGameRoom::onPropByMoney(const icSVar&) {}
void CGameRoom::OnHeGuanInteractiveChip() {}
void CGameRoom::OnDealerFeeCall() {}
void CGameRoom::OnCMDBaoXiangInfo(const icSVar&) {}
void CGameRoom::HideBaoXiangBtn() {}
