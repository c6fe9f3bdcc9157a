#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "app/UserDefault.h"
#include "popups/PopupNames.h"
#include "protocol/Json.h"
#include "protocol/JsonCommands.h"
#include "protocol/News.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "protocol/Throttle.h"
#include "scenes/lobby/GameHallScene.h"
#include "scenes/lobby/SumScene.h"
#include "scenes/login/UpdateVersion.h"

#include <algorithm>

using namespace protocol;

namespace {

constexpr int kOnlineCountPause = 160;
constexpr int kRankingPause = 120;
constexpr int kClientKind = 3;

void offerUpdate(const HallData::NewestVersion& version)
{
    icSVar notice;
    notice["IsForce"] = version.forced;
    notice["UpdateMsg"] = version.message;
    notice["DowningUrl"] = version.downloadUrl;
    openPopup(CUpdateVersion::create(notice), popupZ::kHigher, Entrance::Growing);
}

void uploadWaitingPhoto()
{
    if (!controller().m_avatarUpload.pending || g_MyUserData->GetLocalHeadUrl().empty())
        return;
    g_MyUserData->setHeaderID(0);
    controller().PushUserHeaderImg();
    tellScreens(News::Account);
}

// Int extra, Int level, Short extra, Int small blind, Int extra, Int largest buy-in, Int least money, Int most money,
// Int extra
roomListItem_t readRoom(Reader& in)
{
    roomListItem_t room;
    room.extra[0] = in.int32();
    room.level = in.int32();
    room.extra[1] = in.int16();
    room.smallBlind = in.int32();
    room.extra[2] = in.int32();
    room.maxBuyIn = in.int32();
    room.minMoney = in.int32();
    room.maxMoney = in.int32();
    room.extra[3] = in.int32();
    return room;
}

// Int user id, Int64 chips, String nickname, Int avatar, String head address, Byte flag, Int rank, Byte away; when not
// away: String table host, Int table port, Int room
texasRanking_t readRankingRow(Reader& in)
{
    texasRanking_t row;
    row.userId = in.int32();
    row.money = in.int64();
    row.nickName = in.string();
    row.headerId = in.int32();
    row.headUrl = in.string();
    row.flag = in.byte();
    row.rank = in.int32();
    row.away = in.byte();
    if (row.away == 0) {
        row.roomAddress = in.string();
        row.roomPort = in.int32();
        row.roomId = in.int32();
    }
    return row;
}

void keepBestRank(int rank)
{
    DrUserDefault* settings = DrUserDefault::getInstance();
    const int best = settings->getIntegerForKey(setting::kBestRank);
    if (best == 0 || best > rank)
        settings->setIntegerForKey(setting::kBestRank, rank);
}

} // namespace

void CNetSystem::requestLobbyData()
{
    const int channel = controller().m_channelCode;
    const int language = static_cast<int>(controller().m_languageCode);
    const int country = static_cast<int>(controller().m_countryCode);
    RequestVersionTexas(channel, language);
    RequestTexasRichRanking();
    RequireTexasPersionalInfo();
    RequireTexasSystemMsg(language);
    RequireTexasCircleArea(country);
    RequireShopContent(channel, country, language);
    RequireSlotHelpInfo();
}

void CNetSystem::RequestVersionTexas(int channel, int language)
{
    Request(Command::Version).int32(channel).int32(language).sendToHall();
}

// Int newest version, String notes, Byte forced, String download address, String photo upload address
void CNetSystem::ProcessTexasVersion(Reader& in)
{
    HallData::NewestVersion& version = controller().m_newestVersion;
    version.number = in.int32();
    version.message = in.string();
    version.forced = in.byte();
    version.downloadUrl = in.string();
    controller().m_avatarUpload.url = in.string();

    if (version.number > kClientVersion)
        offerUpdate(version);
    uploadWaitingPhoto();
}

void CNetSystem::RequireUpLoadClientVersion()
{
    Request request(Command::ClientVersion);
    request.byte(kClientKind).int32(kClientVersion).int32(controller().m_subVersion).int32(controller().m_channelCode);
    request.sendToHall();
}

// Int count, count x room
void CNetSystem::ProcessTexasRoomConfig(Reader& in)
{
    controller().m_roomLists.clear();
    for (const roomListItem_t& room : in.list(in.int32(), readRoom))
        controller().m_roomLists[room.level].push_back(room);
}

// Int count, count x (Int room type, Int level, Int small blind, String fee)
void CNetSystem::ProcessRoomTaxInfo(Reader& in)
{
    const std::optional<Json::Value> fees = parseJson(DecodeProtocol(&in.packet()));
    if (!fees)
        return;
    controller().m_roomTaxes.clear();
    for (const Json::Value& fee : *fees) {
        controller().m_roomTaxes[JsonToInt(fee, "RoomLevel")].push_back(
            {JsonToInt(fee, "RoomType"), JsonToInt(fee, "SmallBline"), JsonToString(fee, "Tax")});
    }
}

void CNetSystem::RequireOnlineNums()
{
    if (takeTurn(m_session.lastOnlineCountTime, kOnlineCountPause))
        Request(Command::OnlineCounts).sendToHall();
}

// Int count, count x (Int small blind, Int players)
void CNetSystem::ProcessOnlineNums(Reader& in)
{
    controller().m_onlineCounts = in.map(in.int32(), &Reader::int32);
    const int sum = controller().GetSumOnLineCount();
    if (CGameHallScene* hall = controller().GetGameHallScene())
        hall->UpdateOnlineNums(sum);
    if (CSumScene* lobby = controller().GetSumHallScene())
        lobby->UpdateUserOnline(sum);
}

void CNetSystem::RequestTexasRichRanking()
{
    if (!takeTurn(controller().m_lastRankingRequestTime, kRankingPause))
        return;
    Request(Command::Ranking).sendToHall();
}

// Short page; on page 0: String own text, Int64 own chips, Int own rank; Byte unused, Int count, count x row
void CNetSystem::ProcessTexasRichRanking(Reader& in)
{
    std::vector<texasRanking_t>& ranking = controller().m_ranking;
    if (in.int16() == 0) {
        controller().m_ownRanking = {.text = in.string(), .money = in.int64(), .rank = in.int32()};
        keepBestRank(controller().m_ownRanking.rank);
        ranking.clear();
    }
    in.byte();
    in.repeat(in.int32(), [&] { ranking.push_back(readRankingRow(in)); });
    std::ranges::stable_sort(ranking, {}, &texasRanking_t::rank);
    controller().m_hasRanking = true;
    tellScreens(News::Ranking);
}

void CNetSystem::RequireTexasPersionalInfo()
{
    Request(Command::PersonalInfo).sendToHall();
}

// Int wins, Int losses, Int score, Int experience, Int level
void CNetSystem::ProcessTexasPersionalInfo(Reader& in)
{
    g_MyUserData->setWinTimes(in.int32());
    g_MyUserData->setLostTimes(in.int32());
    g_MyUserData->setUserScore(in.int32());
    g_MyUserData->setExp(in.int32());
    g_MyUserData->setLevel(in.int32());
    controller().m_hasRecord = true;
    tellScreens(News::Account);
    RequireUpLoadClientVersion();
}

void CNetSystem::RequireTexasCircleArea(int area)
{
    Request(Command::ServerAreas).int32(area).sendToHall();
}

// Int suggested area, Int count, count x (Int id, String name, Int value)
void CNetSystem::ProcessTexasCircleArea(Reader& in)
{
    const int suggested = in.int32();
    controller().m_serverAreas = in.list(in.int32(), [](Reader& area) {
        return texasServer_t{.id = area.int32(), .name = area.string(), .value = area.int32()};
    });

    DrUserDefault* settings = DrUserDefault::getInstance();
    const int chosen = settings->getIntegerForKey(setting::kServerArea);
    controller().m_discuitId = chosen != 0 ? chosen : suggested;
    if (chosen == 0)
        settings->setIntegerForKey(setting::kServerArea, suggested);
}

void CNetSystem::RequireTexasSystemMsg(int language)
{
    Request(Command::SystemMessages).int32(language).sendToHall();
}

// Short count, count x (String text, String second text)
void CNetSystem::ProcessTexasSystemMsg(Reader& in)
{
    controller().m_systemMsgList = in.list(in.int16(), [](Reader& message) {
        return userSystemMsg_t{.text = message.string(), .secondText = message.string()};
    });
    controller().m_hasSystemMessages = true;
    tellScreens(News::Notices);
}
