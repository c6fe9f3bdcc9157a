#pragma once

#include <string>

/// The platform's voice service, which records and plays sound files and reports what it does through seven callbacks.
/// No platform has a recorder or a player behind it, so it plays nothing and no event arises by itself. Main thread
/// only.
class CVoiceChat {
public:
    using Callback = void (*)();
    using TextCallback = void (*)(const std::string& text);
    using RecordingCallback = void (*)(const std::string& path, int duration);

    /// The one service, made on first use.
    static CVoiceChat* create();

    void initRecordingFinishCallBack(RecordingCallback callback) { m_onRecordingFinished = callback; }
    void initPlayingStopCallBack(Callback callback) { m_onPlayingStopped = callback; }
    void initPlayingStartedCallBack(Callback callback) { m_onPlayingStarted = callback; }
    void initRecordingStartCallBack(TextCallback callback) { m_onRecordingStarted = callback; }
    void initRecordingTimeoutCallBack(Callback callback) { m_onRecordingTimeout = callback; }
    void initRecordingStopCallBack(Callback callback) { m_onRecordingStopped = callback; }
    void initRecordingFailedCallBack(TextCallback callback) { m_onRecordingFailed = callback; }

    /// A player must open the file, and report that it has started, before this returns: the file is deleted and the
    /// volume set right afterwards.
    void playAudioWithFileName(const std::string& /*path*/) {}
    /// From 0 to 1, for what is playing.
    void setAudioVolume(float /*volume*/) {}
    void stopPlaying() { playingStoped(); }

    // Through these the platform reports its events.
    void recordingInit(const std::string& path) { report(m_onRecordingStarted, path); }
    void recordingFinishedWithFileName(const std::string& path, int duration)
    {
        report(m_onRecordingFinished, path, duration);
    }
    void recordingTimeout() { report(m_onRecordingTimeout); }
    void recordingStopped() { report(m_onRecordingStopped); }
    void recordingFailed(const std::string& message) { report(m_onRecordingFailed, message); }
    void playingStarted() { report(m_onPlayingStarted); }
    void playingStoped() { report(m_onPlayingStopped); }

private:
    template <class Function, class... Arguments>
    static void report(Function callback, const Arguments&... arguments)
    {
        if (callback)
            callback(arguments...);
    }

    RecordingCallback m_onRecordingFinished = nullptr;
    Callback m_onPlayingStopped = nullptr;
    Callback m_onPlayingStarted = nullptr;
    TextCallback m_onRecordingStarted = nullptr;
    Callback m_onRecordingTimeout = nullptr;
    Callback m_onRecordingStopped = nullptr;
    TextCallback m_onRecordingFailed = nullptr;
};

inline CVoiceChat* CVoiceChat::create()
{
    static CVoiceChat service;
    return &service;
}
