#include "table/scene/GameRoom.h"

#if __has_include("table/cards/SeqAnimationManager.h")
#include "table/cards/SeqAnimationManager.h"
#else
class CSeqAnimationManager {};
#endif
#if __has_include("table/cards/ChipsDivideAnim.h")
#include "table/cards/ChipsDivideAnim.h"
#else
class CChipsDivideAnim {};
#endif

engine::Scene* CGameRoom::createScene()
{
    return createSceneOf<CGameRoom>();
}
CGameRoom::CGameRoom() = default;
CGameRoom::~CGameRoom() = default;
bool CGameRoom::init()
{
    return true;
}
void CGameRoom::cleanup()
{
    MainLayer::cleanup();
}
void CGameRoom::InitPlayerServerID() {}
CPlayer* CGameRoom::GetPlayerLogic(int) const
{
    return {};
}
CPlayer* CGameRoom::GetPlayerPhy(int) const
{
    return {};
}
int CGameRoom::GetPhyID(int) const
{
    return {};
}
int CGameRoom::_converUserToSeat(int) const
{
    return {};
}
bool CGameRoom::IsMySelf(int) const
{
    return {};
}
void CGameRoom::UpdatePlayerSeat() {}
void CGameRoom::onCMDUpdateUserMoney(int, int) {}
void CGameRoom::UpdatePlayerGameInfo(const texasPlayerInfo_t&) {}
void CGameRoom::OnReceiveSitdown(const icSVar&, bool) {}
void CGameRoom::OnUserReconnected(const icSVar&) {}
void CGameRoom::OnReceiveUserLogin(const gameUserInfo&) {}
void CGameRoom::OnReceiveUpdateMyselfData(const gameUserInfo&) {}
void CGameRoom::OnReceiveStandUp(int, std::int64_t, const std::string&) {}
void CGameRoom::ShowUserPointer() {}
void CGameRoom::OnReceiveTableBaseInfo(const TableInfo_S&) {}
void CGameRoom::OnReceiveGameStart(const std::vector<playerInfo_t>&) {}
void CGameRoom::OnReceiveBackCard(int, short, short) {}
void CGameRoom::OnReceiveGameOver() {}
void CGameRoom::clearHandCardIndex(int) {}
void CGameRoom::showHandCardIndex(int) {}
void CGameRoom::OnReceiveNextUserChipIn(int, int, int, int) {}
void CGameRoom::OnReceiveNextUserChipInReconnect(int, int, int, int, int) {}
void CGameRoom::OnReceiveChipInAction(const actionInfo_t&) {}
void CGameRoom::OnReceiveRoundOver(int, const std::vector<poolPot_t>&) {}
void CGameRoom::showChipinButton() {}
void CGameRoom::OnReceiveGameDealFlop(short, short, short) {}
void CGameRoom::OnReceiveGameDealTurn(short) {}
void CGameRoom::OnReceiveGameDealRiver(short) {}
void CGameRoom::OnCMDShowPublicCardFlop(short, short, short) {}
void CGameRoom::OnCMDShowPublicCardTurn(short) {}
void CGameRoom::OnCMDShowPublicCardRiver(short) {}
void CGameRoom::OnReceiveShowPreflop(int, short, short, bool) {}
void CGameRoom::onCMDShowPreFlop() {}
void CGameRoom::onCMDShowCard(int) {}
void CGameRoom::UpdateUserCardTip() {}
void CGameRoom::UpdateMyViewCardType() {}
void CGameRoom::OnCMDResetPool(const std::vector<poolPot_t>&) {}
void CGameRoom::recoverPools() {}
void CGameRoom::AddPoolNode(engine::Node*) {}
std::int64_t CGameRoom::getPoolMoney() const
{
    return {};
}
std::int64_t CGameRoom::getAllChipinMoney() const
{
    return {};
}
void CGameRoom::OnReceiveGameResult(const GamePosResult_S&) {}
void CGameRoom::OnReturnCallBack(int) {}
void CGameRoom::playHideAnim() {}
void CGameRoom::EnterForground() {}
void CGameRoom::LoadChangeTable(engine::Node*) {}
void CGameRoom::RemovePopuFuzzy() {}
void CGameRoom::ShowUserInfoBoard(CPlayer*) {}
void CGameRoom::onCMDNetSignal(int) {}
void CGameRoom::UpdateGameStateText() {}
void CGameRoom::UpdateUserLevel(int) {}
void CGameRoom::HideShowCardButton() {}
void CGameRoom::UpdateShowCardBtnStatus(bool) {}
void CGameRoom::onCMDUserChat(int, const std::string&) {}
void CGameRoom::HideUserVoiceChatMain() {}
void CGameRoom::TalkIsLess() {}
void CGameRoom::MyPlayHeGuanInteractive(int, unsigned char) {}
void CGameRoom::MyChatInteractive(int, unsigned char) {}
void CGameRoom::OnCMDHeGuanFace(int, int, unsigned char) {}
void CGameRoom::onPropByMoney(const icSVar&) {}
void CGameRoom::OnCMDBaoXiangInfo(const icSVar&) {}
