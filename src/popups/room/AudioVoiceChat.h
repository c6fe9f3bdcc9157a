#pragma once

#include <string>
#include <string_view>

/// The voice messages of the table.
class CAudioVoiceChat {
public:
    /// The one manager, made on first use.
    static CAudioVoiceChat* create();

    void addVoice(int userId, const std::string& file, int isLast, std::string_view bytes);
    void stopPlaying();
};
