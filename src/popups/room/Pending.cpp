/*
 * Gives the voice manager operations that ignore received chunks and stop requests.
 */
#include "popups/room/AudioVoiceChat.h"

CAudioVoiceChat* CAudioVoiceChat::create()
{
    static CAudioVoiceChat manager;
    return &manager;
}

void CAudioVoiceChat::addVoice(int, const std::string&, int, std::string_view) {}
void CAudioVoiceChat::stopPlaying() {}
