#include "protocol/NetSystem.h"

#include "engine/core/Scheduler.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "protocol/SignalLevel.h"
#include "scenes/lobby/SumScene.h"
#include "support/Log.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"

#include <chrono>

using namespace protocol;

namespace {

constexpr int kRedirectToTable = 1;
constexpr const char* kTableLoginTimer = "TableLoginDeadline";

const char* tableRefusalText(int result)
{
    switch (result) {
    case 100: return "str_room_sit_failed_message3";
    case 200: return "str_room_cannot_seat";
    case 400: return "str_room_money_less2";
    default: return "str_room_login_failed_messagex";
    }
}

void leaveForGameHall()
{
    if (CGameRoom* room = controller().GetRoomScene()) {
        controller().m_nextScene = NextScene::GameHall;
        room->playHideAnim();
    } else {
        controller().LoadGameHallScene();
    }
}

} // namespace

bool CNetSystem::RequireTexasAddress(int smallBlind, int option, int roomType)
{
    if (!ask(Command::TableAddress))
        return false;
    Request(Command::TableAddress).int32(smallBlind).int32(option).int32(roomType).sendToHall();
    return true;
}

bool CNetSystem::RequireTexasQuickStartAddress(int option, int roomType)
{
    if (!ask(Command::QuickStartAddress))
        return false;
    Request(Command::QuickStartAddress).int32(option).int32(roomType).sendToHall();
    return true;
}

// Int result, String unused; when 0: String host, Int port
void CNetSystem::ProcessTexasAddress(Reader& in)
{
    const int result = in.int32();
    in.string();
    const std::string host = in.string();
    if (result == 0 && !host.empty()) {
        ConnectTheRoom(host, in.int32());
        return;
    }
    controller().LoadGameHallScene();
    showTip(tableRefusalText(result));
}

// Int kind, String unused, String host, Int port
void CNetSystem::ProcessRedirectAddress(Reader& in)
{
    if (in.int32() != kRedirectToTable || controller().GetSceneType() == SceneType::Room)
        return;
    in.string();
    controller().m_roomAddress = in.string();
    controller().m_roomPort = in.int32();
    g_RoomConfig.m_enterRoomMode = EnterRoomMode::Redirected;

    if (CSumScene* lobby = controller().GetSumHallScene()) {
        controller().m_nextScene = NextScene::Room;
        lobby->RedirectRoom();
    } else {
        ConnectTheRoom(controller().m_roomAddress, controller().m_roomPort);
    }
}

void CNetSystem::OnConnect_Room()
{
    hearTableLink();
    onLinkChange(Link::Table);
    watchTableLogin();
    // It goes now, or with the token that the next account data bring.
    m_session.isTableLoginWaiting = true;
    sendWaitingTableLogin();
}

void CNetSystem::OnDisconnect_Room(int /*reason*/)
{
    m_session.isTableLoginWaiting = false;
    onLinkChange(Link::Table);
    // A table link that fails twice a second would keep taking the answers away from a hall login.
    if (controller().GetHallLoginStatus() == HallStatus::LoggedIn)
        ClearPacketQlib();
}

void CNetSystem::LoginGameServer(int gameId)
{
    if (!askStep(Command::TableLogin))
        return;
    m_session.tableLoginToken = m_session.loginToken;
    Request(Command::TableLogin).int32(gameId).string(m_session.tableLoginToken).sendToTable();
}

void CNetSystem::watchTableLogin()
{
    auto& scheduler = engine::Scheduler::instance();
    if (!m_session.watchesTableLogin || scheduler.isScheduled(this, kTableLoginTimer))
        return;
    const float deadline = std::chrono::duration<float>(kAnswerDeadline).count();
    scheduler.scheduleOnce(this, kTableLoginTimer, deadline, [this] {
        // A table that shows waits for its link as it is; an entry that shows none ends as a refused one does. A
        // player logged in elsewhere has been told so.
        if (!controller().GetRoomScene() || !g_RoomConfig.GetIsFirstEnterRoom() || controller().m_kickedOut)
            return;
        support::log::notice("the table has not taken the login in time; back to the game hall");
        tellUnanswered(protocol::Unanswered::TryAgain);
        leaveTableEntry();
    });
}

void CNetSystem::stopWatchingTableLogin()
{
    m_session.watchesTableLogin = false;
    engine::Scheduler::instance().unschedule(this, kTableLoginTimer);
}

// Int result, String unused
void CNetSystem::ProcessTokenLoginSuccess(Reader& in)
{
    // The table answers a login that it takes with the entry, or with the table that it keeps for the player.
    if (in.int32() == 0 || !isAsked(Command::TableLogin))
        return;
    // The table takes only the token of the hall's last login, whose answer has been lost. The server closes the link,
    // which connects again and logs in once the hall's next login has brought the new token; until then the table
    // shows that its link is away.
    support::log::notice("the table refused the token; waiting for the hall's next login");
    m_session.refusedTableToken = m_session.tableLoginToken;
    if (CGameRoom* room = controller().GetRoomScene())
        room->onCMDNetSignal(kNoSignal);
    if (!isHallLoginOut())
        askAccountAgain();
}

// Int unused, Int unused
void CNetSystem::ProcessTexasEnterRoom(Reader&)
{
    stopWatchingTableLogin();
    const int seats = controller().m_roomPeopleCount;
    const int area = controller().m_discuitId;
    const auto speed = static_cast<unsigned char>(controller().m_roomSpeed);
    const auto roomType = static_cast<int>(g_RoomConfig.m_roomType);

    switch (g_RoomConfig.m_enterRoomMode) {
    case EnterRoomMode::QuickStart: UserQuickStart(seats, area, speed, roomType); break;
    case EnterRoomMode::LobbyQuickStart: UserQuickStart(seats, area, speed, static_cast<int>(RoomType::Chips)); break;
    case EnterRoomMode::ChosenStake:
        UserEnterLimitRoom(controller().m_chosenSmallBlind, seats, area, speed, roomType);
        break;
    case EnterRoomMode::FollowPlayer:
        RequireEnterRoomNo(g_RoomConfig.m_followUser.roomId, g_RoomConfig.m_followUser.userId);
        break;
    case EnterRoomMode::Redirected:
        // A redirect leads back to a seat that the player still holds. The server offers a fresh entry: it is gone.
        CloseRoomConnection();
        leaveForGameHall();
        break;
    }
}

void CNetSystem::UserQuickStart(int playerCount, int regionId, unsigned char speed, int roomType)
{
    if (!askStep(Command::QuickStart))
        return;
    Request(Command::QuickStart).byte(playerCount).int32(regionId).byte(speed).int32(roomType).sendToTable();
}

void CNetSystem::UserEnterLimitRoom(int smallBlind, int playerCount, int regionId, unsigned char speed, int roomType)
{
    if (!askStep(Command::EnterStakeRoom))
        return;
    Request request(Command::EnterStakeRoom);
    request.int32(smallBlind).byte(playerCount).int32(regionId).byte(speed).int32(roomType).sendToTable();
}

void CNetSystem::RequireEnterRoomNo(int roomNo, int userId)
{
    if (!askStep(Command::EnterRoomByNumber))
        return;
    Request(Command::EnterRoomByNumber).int32(roomNo).int32(userId).sendToTable();
}

bool CNetSystem::RequestChangeTable(int playerCount, int regionId, unsigned char speed)
{
    if (!ask(Command::ChangeTable))
        return false;
    Request(Command::ChangeTable).byte(playerCount).int32(regionId).byte(speed).sendToTable();
    return true;
}

// Int code, String message; neither is used
void CNetSystem::ProcessEnterRoomError(Reader&)
{
    leaveTableEntry();
    showTip("str_room_no_exist_p");
}

void CNetSystem::leaveTableEntry()
{
    controller().LoadGameHallScene();
    CloseRoomConnection();
    // The ranking may have named a table that its player has left.
    controller().m_lastRankingRequestTime = 0;
    RequestTexasRichRanking();
}

// Int, Int, Int, String, Int64, Int; none is used
void CNetSystem::ProcessLoginSuccess(Reader&)
{
    HandleUserRequireTableInfo();
}

// Int, Int, Int, String, Int64, Short flag, two Shorts when the flag is set, Int; none is used
void CNetSystem::ProcessReLoginSuccess(Reader&)
{
    stopWatchingTableLogin();
    HandleUserRequireTableInfo();
}

void CNetSystem::HandleUserRequireTableInfo()
{
    if (!askStep(Command::RequestTableInfo))
        return;
    Request(Command::RequestTableInfo).sendToTable();
}

void CNetSystem::UserQuitRoom()
{
    Request(Command::QuitRoom).sendToTable();
}
