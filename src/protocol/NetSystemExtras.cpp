#include "protocol/NetSystem.h"

#include "app/UserData.h"
#include "popups/room/AudioVoiceChat.h"
#include "popups/room/ChatRules.h"
#include "protocol/JsonCommands.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"
#include "protocol/Screens.h"
#include "protocol/TableMessages.h"
#include "table/scene/GameRoom.h"
#include "table/scene/RoomConfig.h"

#include <algorithm>

using namespace protocol;

void CNetSystem::ReuqireUserChat(const std::string& text, int phrase)
{
    Request(Command::Chat).string(text).int32(phrase).sendToTable();
}

// Int user id, String text, Int quick phrase
void CNetSystem::ProcessUserRoomChat(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    if (!room)
        return;
    const int userId = in.int32();
    const std::string text = in.string();
    const std::string phrase = chat::quickPhrase(in.int32());
    room->onCMDUserChat(userId, phrase.empty() ? text : phrase);
}

void CNetSystem::UserVoiceChatStatus(unsigned char state)
{
    Request(Command::VoiceStatus).byte(state).sendToTable();
}

// Int user id, String file name, Byte last chunk, Binary sound
void CNetSystem::ProcessVoiceChat(icBnetPacket* packet)
{
    Reader in(*packet);
    const int userId = in.int32();
    const std::string file = in.string();
    const int isLast = in.byte();
    std::string sound(packet->remaining(), '\0');
    sound.resize(std::max(packet->ReadBinary(sound.data(), static_cast<int>(sound.size())), 0));
    CAudioVoiceChat::create()->addVoice(userId, file, isLast, sound);
}

bool CNetSystem::RequestPropByMoney(int amount)
{
    if (!ask(Command::TipDealer))
        return false;
    Request(Command::TipDealer).int32(amount).sendToTable();
    return true;
}

// Byte seat, Int user id, Int tip, Int stack
void CNetSystem::ProcessUserSmallFee(Reader& in)
{
    icSVar tip;
    tip["SeatID"] = in.byte();
    tip["Uid"] = in.int32();
    tip["Chips"] = in.int32();
    tip["UserMoney"] = in.chips();
    if (CGameRoom* room = controller().GetRoomScene())
        room->onPropByMoney(tip);
}

// Byte count, count x (Byte seat, Int unused, Int unused, Int stack)
void CNetSystem::ProcessUserReceiveFee(Reader& in)
{
    CGameRoom* room = controller().GetRoomScene();
    if (!room)
        return;
    in.repeat(in.byte(), [&] {
        const int seat = in.byte();
        in.int32();
        in.int32();
        room->OnReceiveStackChange(seat, in.chips());
    });
}

void CNetSystem::RequestHeguanInteractive(int id, unsigned char targetSeat)
{
    Request(Command::Interaction).int32(id).byte(targetSeat).sendToTable();
}

// Byte sender's seat, Int interaction, Byte target seat
void CNetSystem::ProcessHeGuanFace(Reader& in)
{
    const int sender = in.byte();
    const int id = in.int32();
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnCMDHeGuanFace(sender, id, in.byte());
}

// Int level, Int reward, Int64 money
void CNetSystem::ProcessUserUplevel(Reader& in)
{
    g_MyUserData->setLevel(in.int32());
    const int reward = in.int32();
    g_RoomConfig.setOwnChips(in.int64());
    refreshBalances();
    if (CGameRoom* room = controller().GetRoomScene())
        room->UpdateUserLevel(reward);
}

// Int count, count x the fields of readStatistics()
void CNetSystem::ProcessUserGameInfo(Reader& in)
{
    if (CGameRoom* room = controller().GetRoomScene())
        in.repeat(in.int32(), [&] { room->UpdatePlayerGameInfo(readStatistics(in)); });
}

void CNetSystem::RequireBaoXiangInfo()
{
    sendJsonToTable(Command::TreasureBox);
}

bool CNetSystem::RequireBaoXiangReward()
{
    if (!ask(Command::OpenTreasureBox))
        return false;
    sendJsonToTable(Command::OpenTreasureBox);
    return true;
}

// Byte all taken, Byte ready, Int seconds left, Int next reward, Int reward just granted, Int64 chips
void CNetSystem::ProcessBaoXiangInfo(Reader& in)
{
    icSVar box;
    box["IsGetAllBaoXiang"] = in.byte();
    box["IsCanGet"] = in.byte();
    box["LeftTime"] = in.int32();
    box["RewardCount"] = in.int32();
    box["RealCount"] = in.int32();
    // Assigning the bare number would turn a very large balance into 0.
    box["UserChips"] = icSVar(in.int64());
    if (CGameRoom* room = controller().GetRoomScene())
        room->OnCMDBaoXiangInfo(box);
}
