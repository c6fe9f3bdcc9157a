#include "table/scene/GameRoom.h"

engine::Scene* CGameRoom::createScene()
{
    return createSceneOf<CGameRoom>();
}
void CGameRoom::LoadChangeTable(engine::Node*) {}
void CGameRoom::RemovePopuFuzzy() {}
void CGameRoom::OnReturnCallBack(int) {}
void CGameRoom::EnterForground() {}
void CGameRoom::playHideAnim() {}
void CGameRoom::OnReceiveTableBaseInfo(const TableInfo_S&) {}
void CGameRoom::InitPlayerServerID() {}
void CGameRoom::UpdatePlayerSeat() {}
bool CGameRoom::IsMySelf(int) const
{
    return false;
}
void CGameRoom::OnReceiveSitdown(const icSVar&, bool) {}
void CGameRoom::OnUserReconnected(const icSVar&) {}
void CGameRoom::OnReceiveUserLogin(const gameUserInfo&) {}
void CGameRoom::OnReceiveUpdateMyselfData(const gameUserInfo&) {}
void CGameRoom::OnReceiveStandUp(int, std::int64_t, const std::string&) {}
void CGameRoom::OnUserLeaveRoom() {}
void CGameRoom::onCMDUpdateUserMoney(int, int) {}
void CGameRoom::UpdatePlayerGameInfo(const texasPlayerInfo_t&) {}
void CGameRoom::OnReceiveGameStart(const std::vector<playerInfo_t>&) {}
void CGameRoom::OnReceiveBackCard(int, short, short) {}
void CGameRoom::OnReceiveNextUserChipIn(int, int, int, int) {}
void CGameRoom::OnReceiveNextUserChipInReconnect(int, int, int, int, int) {}
void CGameRoom::OnReceiveChipInAction(const actionInfo_t&) {}
void CGameRoom::OnReceiveRoundOver(int, const std::vector<poolPot_t>&) {}
void CGameRoom::OnReceiveGameDealFlop(short, short, short) {}
void CGameRoom::OnReceiveGameDealTurn(short) {}
void CGameRoom::OnReceiveGameDealRiver(short) {}
void CGameRoom::OnCMDShowPublicCardFlop(short, short, short) {}
void CGameRoom::OnCMDShowPublicCardTurn(short) {}
void CGameRoom::OnCMDShowPublicCardRiver(short) {}
void CGameRoom::OnReceiveShowPreflop(int, short, short, bool) {}
void CGameRoom::onCMDShowPreFlop() {}
void CGameRoom::onCMDShowCard(int) {}
void CGameRoom::HideShowCardButton() {}
void CGameRoom::OnReceiveGameResult(const GamePosResult_S&) {}
void CGameRoom::OnReceiveGameOver() {}
void CGameRoom::OnCMDResetPool(const std::vector<poolPot_t>&) {}
void CGameRoom::recoverPools() {}
void CGameRoom::UpdateGameStateText() {}
void CGameRoom::UpdateUserCardTip() {}
void CGameRoom::onCMDNetSignal(int) {}
void CGameRoom::onCMDUserChat(int, const std::string&) {}
void CGameRoom::onPropByMoney(const icSVar&) {}
void CGameRoom::OnCMDHeGuanFace(int, int, unsigned char) {}
void CGameRoom::OnCMDBaoXiangInfo(const icSVar&) {}
void CGameRoom::UpdateUserLevel(int) {}
