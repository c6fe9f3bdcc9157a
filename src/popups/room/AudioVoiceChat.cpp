/*
 * Cuts recordings into packets for the room, and gathers received chunks into files that are
 * played one after another. Received bytes go from `m_pending` to a file, and its path waits in
 * `m_playQueue`. `tryPlayVoice` takes the next path only while nothing is being recorded or
 * played. The voice service's callbacks set and clear those two flags, and the end of a playback
 * tries the queue again, which keeps it moving.
 */
#include "popups/room/AudioVoiceChat.h"

#include "app/SettingKeys.h"
#include "app/UserDefault.h"
#include "app/ZelcoMain.h"
#include "engine/core/Scheduler.h"
#include "engine/files/Files.h"
#include "net/BnetPacket.h"
#include "popups/room/VoiceChat.h"
#include "protocol/Commands.h"
#include "protocol/NetSystem.h"
#include "table/scene/GameRoom.h"
#include "ui/widgets/TextUtil.h"

#include <cstdlib>

namespace files = engine::files;

namespace {

constexpr std::size_t kChunkSize = 10'240;
constexpr std::size_t kMaxPathLength = 511;
/// Stands between the sender's id and his name for the file, in the name under which a message is stored.
constexpr char kSenderSeparator = '#';

CGameRoom* currentTable()
{
    return CZelcoMain::instance()->GetRoomScene();
}

/// The table is looked up when the call is due, since it may be gone by then.
void postToTable(void (CGameRoom::*function)())
{
    engine::Scheduler::instance().post([function] {
        if (CGameRoom* const table = currentTable())
            (table->*function)();
    });
}

// Int sender, String file name, Byte last chunk, Binary sound
void sendRecording(const std::string& name, std::string_view sound)
{
    while (!sound.empty()) {
        const std::string_view chunk = sound.substr(0, kChunkSize);
        // Taken off before the packet is written, because `sound.empty()` below then tells whether
        // this chunk is the last.
        sound.remove_prefix(chunk.size());

        icBnetPacket packet;
        packet.Begin(static_cast<unsigned>(protocol::Command::VoiceChunk));
        packet.WriteInt(CNetSystem::instance()->GetGameID());
        packet.WriteString(name);
        packet.WriteByte(sound.empty());
        packet.WriteBinary(chunk.data(), static_cast<int>(chunk.size()));
        packet.End();
        CNetSystem::instance()->SendPacketRoom(&packet);
    }
}

} // namespace

std::string GetFileName(const std::string& path)
{
    return path.substr(files::folderOf(path).size());
}

CAudioVoiceChat* CAudioVoiceChat::create()
{
    static CAudioVoiceChat manager;
    return &manager;
}

// Runs inside the construction of the one manager. The callbacks call `create()` when they fire,
// so none may fire during this registration: it would enter the static's unfinished initialisation
// again.
void CAudioVoiceChat::initVoiceChat()
{
    CVoiceChat* const service = CVoiceChat::create();
    service->initRecordingFinishCallBack(
        [](const std::string& path, int duration) { create()->OnRecordingFinishedWithFilename(path, duration); });
    service->initPlayingStopCallBack([] { create()->OnPlayingStoped(); });
    service->initPlayingStartedCallBack([] { create()->OnPlayingStarted(); });
    service->initRecordingStartCallBack([](const std::string&) { create()->OnRecordingStartWithFilename(); });
    service->initRecordingTimeoutCallBack([] { create()->OnRecordingTimeout(); });
    service->initRecordingStopCallBack([] { create()->OnRecordingStop(); });
    // A failed recording only clears the flag, as a stop does, and sends nothing.
    service->initRecordingFailedCallBack([](const std::string&) { create()->OnRecordingStop(); });
}

void CAudioVoiceChat::addVoice(int userId, const std::string& file, int isLast, std::string_view bytes)
{
    // The first chunk creates the entry, and later ones are appended in the order of their
    // arrival. Sender and file name together form the key, so messages of two players with the
    // same file name do not mix.
    m_pending[{userId, file}] += bytes;
    if (isLast == 1)
        onVoiceOver(userId, file);
}

void CAudioVoiceChat::onVoiceOver(int userId, const std::string& file)
{
    // Taking the entry out frees the key for a later message. The entry must exist, since
    // `mapped()` needs a filled node; `addVoice` has just made sure of it.
    const auto message = m_pending.extract({userId, file});
    // The name comes from another player, so it loses its folders.
    const std::string name = std::to_string(userId) + kSenderSeparator + GetFileName(file);
    const std::string path = (files::writablePath() + name).substr(0, kMaxPathLength);
    // A message that cannot be written is dropped, and the queue is still tried.
    if (files::write(path, message.mapped()))
        m_playQueue.push(path);
    tryPlayVoice();
}

void CAudioVoiceChat::tryPlayVoice()
{
    if (m_isPlaying || m_isRecording || m_playQueue.empty())
        return;
    const std::string path = std::move(m_playQueue.front());
    m_playQueue.pop();

    std::vector<std::string> parts;
    SplitString(GetFileName(path), kSenderSeparator, parts);
    // The name "17#a.amr" splits into two parts and gives sender 17. This comes before the playing
    // starts, because `OnPlayingStarted` passes the id to the table.
    if (parts.size() == 2)
        m_talkingUser = std::atoi(parts.front().c_str());

    CVoiceChat::create()->playAudioWithFileName(path);
    setAudioVolume(DrUserDefault::getInstance()->getBoolForKey(setting::kMuteVoice) ? 0 : 1);
    files::remove(path);
}

void CAudioVoiceChat::setAudioVolume(float volume)
{
    if (m_isPlaying)
        CVoiceChat::create()->setAudioVolume(volume);
}

// Only asks the service to stop. `m_isPlaying` is cleared in `OnPlayingStoped`, which also moves
// on to the next message.
void CAudioVoiceChat::stopPlaying()
{
    if (m_isPlaying)
        CVoiceChat::create()->stopPlaying();
}

void CAudioVoiceChat::OnRecordingFinishedWithFilename(const std::string& path, int duration)
{
    // Cleared first, or `tryPlayVoice` at the end would refuse to play what arrived during the
    // recording.
    m_isRecording = false;
    // An unreadable file counts as empty. The bytes are in memory from here on, so the file can be
    // removed before they are sent.
    const std::string sound = files::read(path).value_or("");
    files::remove(path);
    if (duration > 0)
        sendRecording(GetFileName(path), sound);
    else
        postToTable(&CGameRoom::TalkIsLess);
    tryPlayVoice();
}

void CAudioVoiceChat::OnRecordingTimeout()
{
    m_isRecording = false;
    tryPlayVoice();
}

void CAudioVoiceChat::OnPlayingStarted()
{
    m_isPlaying = true;
    if (CGameRoom* const table = currentTable())
        table->SetTalkingUserID(m_talkingUser);
}

void CAudioVoiceChat::OnPlayingStoped()
{
    // A stop without a started message is ignored, so the table is not told twice.
    if (!m_isPlaying)
        return;
    if (CGameRoom* const table = currentTable()) {
        table->SetTalkingUserID(m_talkingUser);
        postToTable(&CGameRoom::HideUserVoiceChatMain);
    }
    // Must come before `tryPlayVoice`, which does nothing while this flag is set.
    m_isPlaying = false;
    tryPlayVoice();
}
