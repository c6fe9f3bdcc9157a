#pragma once

#include <map>
#include <queue>
#include <string>
#include <string_view>
#include <utility>

/// The voice messages of the table. It sends what the voice service has recorded in chunks, joins the chunks of other
/// players into files, and has the service play those one at a time. Main thread only.
class CAudioVoiceChat {
public:
    /// The one manager, made on first use.
    static CAudioVoiceChat* create();

    /// Takes a received chunk. An `isLast` of exactly 1 completes its message.
    void addVoice(int userId, const std::string& file, int isLast, std::string_view bytes);
    void stopPlaying();

    /// The sender of the message that was last handed to the player.
    int talkingUser() const { return m_talkingUser; }

private:
    CAudioVoiceChat() { initVoiceChat(); }
    void initVoiceChat();

    void onVoiceOver(int userId, const std::string& file);
    void tryPlayVoice();
    void setAudioVolume(float volume);

    void OnRecordingStartWithFilename() { m_isRecording = true; }
    void OnRecordingFinishedWithFilename(const std::string& path, int duration);
    void OnRecordingTimeout();
    void OnRecordingStop() { m_isRecording = false; }
    void OnPlayingStarted();
    void OnPlayingStoped();

    int m_talkingUser = 0;
    bool m_isPlaying = false;
    bool m_isRecording = false;
    /// The paths of the joined files that wait to be played.
    std::queue<std::string> m_playQueue;
    /// The bytes received so far, by sender and file name.
    std::map<std::pair<int, std::string>, std::string> m_pending;
};

/// The part of a path after its last "/".
std::string GetFileName(const std::string& path);
