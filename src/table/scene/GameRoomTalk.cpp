/*
 * Shows chat text at its sender's seat, restores the sound after a voice message, and tells the
 * player that his recording was too short.
 */
#include "table/scene/GameRoomParts.h"

#include "app/UserDefault.h"

using namespace engine;

void CGameRoom::onCMDUserChat(int userId, const std::string& text)
{
    if (CPlayer* const player = GetPlayerPhy(_converUserToSeat(userId)))
        player->UserChat(text);
}

/// A voice message has ended, and the sounds that made way for it come back.
void CGameRoom::HideUserVoiceChatMain()
{
    if (_converUserToSeat(talkingUserId) == 0)
        return;
    CTexasAudioMusic::instance()->ResumeBGMusic();
    const bool effectsOn = DrUserDefault::getInstance()->getFloatForKey(setting::kEffectsOn) > 0;
    CTexasAudioMusic::instance()->SetEffectVolume(effectsOn ? kEffectVolume : 0);
}

void CGameRoom::TalkIsLess()
{
    if (!talkPrompt)
        return;
    // A second call within the 1.5 seconds would otherwise stack a new text and icon on the old
    // ones, and the earlier hide action would cut the new prompt short.
    talkPrompt->removeAllChildren();
    talkPrompt->stopAllActions();
    talkPrompt->setVisible(true);
    roomLayout().label("TalkTooShortText", talkPrompt);
    roomLayout().sprite("TalkTooShortIcon", talkPrompt);
    talkPrompt->runAction(act::sequence(act::delay(1.5f), act::hide()));
}
