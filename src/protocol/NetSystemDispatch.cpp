/*
 * Hands a received packet to the CNetSystem method that a fixed table names for its command.
 * Before the table is used, the packet may end a wait for the must-bind message, and
 * settleAnswer() decides whether a handler may run at all. The handler then reads the fields in
 * wire order through a Reader made for this packet. Account data start a new wait once their own
 * handler is done, so a session flag ties one packet to the next.
 */
#include "protocol/NetSystem.h"

#include "net/BnetPacket.h"
#include "protocol/Commands.h"
#include "protocol/Reader.h"

#include <algorithm>
#include <utility>

using namespace protocol;

// The result is 0 on every path, so a caller can't tell a handled packet from one that had no row
// or that settleAnswer() held back. The packet is dereferenced at once and must not be null.
int CNetSystem::ProcessPacket(icBnetPacket* packet)
{
    // A handler that tells apart what its answer is to is handed that; the others only read the message.
    struct Route {
        // The type of the member pointer picks the constructor, and the pointer that it does not
        // set keeps its null default. ProcessTexasAddress(Reader&), for one, fills handler and
        // leaves answerHandler null. The choice between the two calls below relies on this.
        constexpr Route(Command command, void (CNetSystem::*handler)(Reader&)) : command(command), handler(handler) {}
        constexpr Route(Command command, void (CNetSystem::*handler)(Reader&, const Answered&))
            : command(command), answerHandler(handler)
        {}

        Command command;
        void (CNetSystem::*handler)(Reader&) = nullptr;
        void (CNetSystem::*answerHandler)(Reader&, const Answered&) = nullptr;
    };
    // The search stops at the first match, so a second row for the same command would never be
    // reached. Several commands may share one handler, as Recharge and RechargePush do.
    static constexpr Route kRoutes[] = {
        {Command::HallAddress, &CNetSystem::ProcessHallIPAddress},
        {Command::FeatureSwitches, &CNetSystem::ProcessNewKaiGuan},
        {Command::LoginResult, &CNetSystem::ProcessLoginPlat},
        {Command::AccountData, &CNetSystem::ProcessAccountData},
        {Command::Kick, &CNetSystem::ProcessKickLogout},

        {Command::MustBindAccount, &CNetSystem::ProcessIsBindAccount},
        {Command::ChangeUserInfo, &CNetSystem::ProcessUserInfoChange},
        {Command::SendCode, &CNetSystem::ProcessSendCode},
        {Command::BindPhone, &CNetSystem::ProcessMobileRegist},
        {Command::ResetPassword, &CNetSystem::ProcessForgetMobileNo},
        {Command::UploadHead, &CNetSystem::ProcessUploadUserHeader},
        {Command::RoomCards, &CNetSystem::ProcessReceiveUpdateFangKa},

        {Command::Version, &CNetSystem::ProcessTexasVersion},
        {Command::RoomList, &CNetSystem::ProcessTexasRoomConfig},
        {Command::RoomFees, &CNetSystem::ProcessRoomTaxInfo},
        {Command::OnlineCounts, &CNetSystem::ProcessOnlineNums},
        {Command::Ranking, &CNetSystem::ProcessTexasRichRanking},
        {Command::PersonalInfo, &CNetSystem::ProcessTexasPersionalInfo},
        {Command::ServerAreas, &CNetSystem::ProcessTexasCircleArea},
        {Command::SystemMessages, &CNetSystem::ProcessTexasSystemMsg},

        {Command::ShopCatalogue, &CNetSystem::ProcessNewTexasStoreInfo},
        {Command::OldShopList, &CNetSystem::ProcessTexasStoreInfo},
        {Command::PayServer, &CNetSystem::ProcessLoginJsonData},
        {Command::PayOrder, &CNetSystem::ProcessServerPay},
        {Command::Recharge, &CNetSystem::ProcessRechangeCoin},
        {Command::RechargePush, &CNetSystem::ProcessRechangeCoin},
        {Command::PayRecords, &CNetSystem::ProcessPayRerecord},
        {Command::PayoutAccount, &CNetSystem::ProcessAliBabaBind},
        {Command::BindPayoutAccount, &CNetSystem::ProcessBindAliAccount},
        {Command::ExchangeDiamonds, &CNetSystem::ProcessDuiHuanCache},
        {Command::Contacts, &CNetSystem::ProcessOtherContected},

        {Command::VersionRewardInfo, &CNetSystem::ProcessGetVersionRewardInfo},
        {Command::VersionReward, &CNetSystem::ProcessGetVersionReward},
        {Command::LoginRewardInfo, &CNetSystem::ProcessTexasLoginRewardInfo},
        {Command::LoginReward, &CNetSystem::ProcessGetLoginReward},
        {Command::WheelInfo, &CNetSystem::ProcessLuckTurnInfo},
        {Command::WheelSpin, &CNetSystem::ProcessLuckTurnRequest},
        {Command::SlotHelp, &CNetSystem::ProcessSlotHelpInfo},
        {Command::SlotSpin, &CNetSystem::ProcessSlotResult},

        {Command::TableAddress, &CNetSystem::ProcessTexasAddress},
        {Command::Redirect, &CNetSystem::ProcessRedirectAddress},
        {Command::EnterRoom, &CNetSystem::ProcessTexasEnterRoom},
        {Command::EnterRoomRefused, &CNetSystem::ProcessEnterRoomError},
        {Command::TableLoginSuccess, &CNetSystem::ProcessLoginSuccess},
        {Command::TableReloginSuccess, &CNetSystem::ProcessReLoginSuccess},

        {Command::TableBaseInfo, &CNetSystem::ProcessTexasTableBaseInfo},
        {Command::TableSnapshot, &CNetSystem::ProcessTableDetailInfo},
        {Command::PlayerSatDown, &CNetSystem::ProcessBoradcastUserSitDown},
        {Command::SitDownRefused, &CNetSystem::ProcessUserSitError},
        {Command::SitDownAccepted, &CNetSystem::ProcessUserSitSuccess},
        {Command::PlayerStoodUp, &CNetSystem::ProcessUserStandUp},
        {Command::PlayerLoggedOut, &CNetSystem::ProcessUserLogOut},
        {Command::OwnSeatRestored, &CNetSystem::ProcessTexasReconnect},

        {Command::HandStart, &CNetSystem::ProcessBroadcastGameStart},
        {Command::HoleCards, &CNetSystem::ProcessUserBackCard},
        {Command::Flop, &CNetSystem::ProcessTableDealFlop},
        {Command::Turn, &CNetSystem::ProcessTableDealTurn},
        {Command::River, &CNetSystem::ProcessTableDealRiver},
        {Command::PlayerActed, &CNetSystem::ProcessUserSelfChipIn},
        {Command::NextToAct, &CNetSystem::ProcessUserChipIn},
        {Command::RoundOver, &CNetSystem::ProcessFinalRound},
        {Command::PotResult, &CNetSystem::ProcessGameResult},
        {Command::Showdown, &CNetSystem::ProcessUserShowCard},
        {Command::HandOver, &CNetSystem::ProcessTexasGameOver},
        {Command::ShowCards, &CNetSystem::ProcessUserManualShowCard},

        {Command::Chat, &CNetSystem::ProcessUserRoomChat},
        {Command::DealerTipped, &CNetSystem::ProcessUserSmallFee},
        {Command::TableFees, &CNetSystem::ProcessUserReceiveFee},
        {Command::Interaction, &CNetSystem::ProcessHeGuanFace},
        {Command::LevelUp, &CNetSystem::ProcessUserUplevel},
        {Command::PlayerStatistics, &CNetSystem::ProcessUserGameInfo},
        {Command::TreasureBox, &CNetSystem::ProcessBaoXiangInfo},

        {Command::LatencyProbe, &CNetSystem::ProcessNetSpeed},

        {Command::Echo, &CNetSystem::ProcessEcho},
        {Command::TableLogin, &CNetSystem::ProcessTokenLoginSuccess},
        {Command::OldFeatureSwitches, &CNetSystem::ProcessTexasKaiGuan},
        {Command::GoldFlowerConfig, &CNetSystem::ProcessGoldFlowerConfig},
        {Command::SystemNotice, &CNetSystem::ProcessSysmessage},
        {Command::BankAccount, &CNetSystem::ProcessBankAccount},
        {Command::LandlordConfig, &CNetSystem::ProcessLandlordConfig},
        {Command::BaiRenConfig, &CNetSystem::ProcessBaiRenConfig},
        {Command::PlayersPresent, &CNetSystem::ProcessUserLogin},
        {Command::ChatHistory, &CNetSystem::ProcessChatHistory},
    };

    // A command without a row still goes through the binding check and settleAnswer(). The check
    // tests the command first, so a must-bind message leaves the flag alone. Any other command
    // clears the flag and calls OnBindingTold() ahead of its own handler: if account data are
    // followed by the room list and then the ranking, only the room list makes the call.
    const auto command = static_cast<Command>(packet->GetCmdType());
    // The must-bind message comes right after the account data, or not at all.
    if (command != Command::MustBindAccount && std::exchange(m_session.isBindingUntold, false))
        OnBindingTold();
    // Runs before the handler, so a request that the handler sends next, such as the quick start
    // from ProcessTexasEnterRoom(), is asked after this answer has been dealt with. An empty
    // result keeps the handler from running.
    const std::optional<Answered> answered = settleAnswer(*packet);
    const auto* route = std::ranges::find(kRoutes, command, &Route::command);
    if (answered && route != std::end(kRoutes)) {
        // A handler may leave fields unread, as ProcessTexasEnterRoom() does, because the next
        // packet gets a Reader of its own.
        Reader in(*packet);
        if (route->answerHandler)
            (this->*route->answerHandler)(in, *answered);
        else
            (this->*route->handler)(in);
    }
    // Set last: before the exchange above, the account data would count as their own following
    // message and call OnBindingTold() at once. Two account data packets in a row make the second
    // one call it for the first and then set the flag again.
    if (command == Command::AccountData)
        m_session.isBindingUntold = true;
    return 0;
}
