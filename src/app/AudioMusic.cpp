/*
 * Turns the game's sounds and music names into file paths and hands them to the engine's audio
 * player. Numbered sounds are looked up in a table and played by path, while named ones first get
 * the current suffix. The two players each remember their own last music and played effects, but
 * share the suffixes and the engine, so a volume set through one applies to both. InitSound takes
 * the volumes from the user's settings.
 */
#include "app/AudioMusic.h"

#include "app/UserDefault.h"
#include "engine/audio/Audio.h"

#include <utility>

namespace {

constexpr const char* kMusic = "Sound/bg/back_music";
constexpr const char* kDefaultMusicFormat = ".mp3";
constexpr const char* kDefaultEffectFormat = ".ogg";

constexpr std::pair<Sound, const char*> kEffects[] = {
    {Sound::Click, "onclick"},
    {Sound::AddChips, "addchips"},
    {Sound::AllInSlider, "allin_slider"},
    {Sound::AllIn, "allin"},
    {Sound::Cheers, "cheers_2"},
    {Sound::Grenade, "grenades"},
    {Sound::Egg, "eggs"},
    {Sound::Flowers, "kiss_flowers"},
    {Sound::Friendly, "friendly"},
    {Sound::Tomato, "tomato"},
    {Sound::DealCard, "dealCard"},
    {Sound::FlipCard, "flipCard"},
    {Sound::Fold, "fold"},
    {Sound::PlayerLeft, "players_out_of_the_room"},
    {Sound::YourTurn, "youturn"},
    {Sound::SliderTick, "huakuai"},
    {Sound::Check, "check"},
    {Sound::MoveChips, "ydcm"},
    {Sound::Kiss, "kiss"},
    {Sound::CollectCoin, "collect_coin"},
    {Sound::Countdown, "time_countdown"},
    {Sound::Victory, "victory"},
    {Sound::BigWin, "bigwin"},
    {Sound::WheelStart, "lucktrun_start"},
    {Sound::WheelEnd, "lucktrun_end"},
    {Sound::Logo, "logo"},
};

// The files "onclick" and "collect_coin" are also in kEffects, so both players use the same paths
// for them.
constexpr std::pair<SlotSound, const char*> kSlotEffects[] = {
    {SlotSound::Win, "SlotWin"},     {SlotSound::Loop, "SlotLoop"},
    {SlotSound::Start, "SlotStart"}, {SlotSound::End, "SlotEnd"},
    {SlotSound::Bet, "SlotBet"},     {SlotSound::AutoBet, "SlotAutoBet"},
    {SlotSound::Click, "onclick"},   {SlotSound::CollectCoin, "collect_coin"},
};

/// Empty for a sound without a file, as one numbered by the server may be.
template <typename Id, typename Table>
std::string effectFile(Id sound, const Table& table)
{
    // Sound::Egg gives "Sound/effect/eggs.mp3", and a number that is not in the table gives an
    // empty path, which PlayEffectPaint answers with kNoEffect. The suffix is fixed here and does
    // not follow SetMusicFormat.
    for (const auto& [id, name] : table) {
        if (id == sound)
            return std::string("Sound/effect/") + name + ".mp3";
    }
    return {};
}

float volumeOf(const char* key, float whenOn)
{
    // Only a stored 1 means on; any other number gives silence.
    return DrUserDefault::getInstance()->getIntegerForKey(key) == 1 ? whenOn : 0.0f;
}

} // namespace

std::string CAudioMusic::m_bgFormat = kDefaultMusicFormat;
std::string CAudioMusic::m_format = kDefaultEffectFormat;
CTexasAudioMusic CTexasAudioMusic::sInstance;
CPublicAudioMusic CPublicAudioMusic::sInstance;

void CAudioMusic::InitAudio()
{
    m_bgFormat = kDefaultMusicFormat;
    m_format = kDefaultEffectFormat;
}

void CAudioMusic::SetMusicFormat(std::string suffix)
{
    m_format = std::move(suffix);
}

void CAudioMusic::SetBGMusicFormat(std::string suffix)
{
    m_bgFormat = std::move(suffix);
}

void CAudioMusic::PlayBGMusic(const std::string& name)
{
    // The name is compared without its suffix, so a new music format does not restart the same
    // piece. Stopping the music does not clear the name either: to start the same piece again
    // after StopBGMusic, call ClearBGMusicFile first.
    if (name.empty() || name == m_currentMusic)
        return;
    m_currentMusic = name;
    engine::audio::playMusic(name + m_bgFormat, true);
}

void CAudioMusic::LoadBGMusic(const std::string& name)
{
    if (!name.empty())
        engine::audio::preloadMusic(name + m_bgFormat);
}

void CAudioMusic::StopBGMusic()
{
    engine::audio::stopMusic();
}

void CAudioMusic::PauseBGMusic()
{
    engine::audio::pauseMusic();
}

void CAudioMusic::ResumeBGMusic()
{
    engine::audio::resumeMusic();
}

void CAudioMusic::SetBGVolume(float volume)
{
    engine::audio::setMusicVolume(volume);
}

void CAudioMusic::SetEffectVolume(float volume)
{
    engine::audio::setEffectsVolume(volume);
}

// Music and effects keep running unheard. InitSound brings back the volumes of the settings.
void CAudioMusic::SetSoundSlicent()
{
    SetBGVolume(0.0f);
    SetEffectVolume(0.0f);
}

SoundHandle CAudioMusic::PlayEffect(const std::string& name)
{
    return name.empty() ? engine::audio::kNoEffect : PlayEffectPaint(name + m_format, false);
}

SoundHandle CAudioMusic::PlayEffectPaint(const std::string& path, bool loop)
{
    if (path.empty())
        return engine::audio::kNoEffect;
    // The set holds a path once, however often it is played, so FreeEffectCache unloads it once.
    m_effectCache.insert(path);
    return engine::audio::playEffect(path, loop);
}

void CAudioMusic::LoadEffectMusic(const std::string& name)
{
    if (!name.empty())
        LoadEffectMusicPain(name + m_format);
}

// A preload is not entered in m_effectCache, so FreeEffectCache unloads the file only if this
// player has also played it.
void CAudioMusic::LoadEffectMusicPain(const std::string& path)
{
    if (!path.empty())
        engine::audio::preloadEffect(path);
}

void CAudioMusic::StopOneEffect(SoundHandle handle)
{
    if (handle != engine::audio::kNoEffect)
        engine::audio::stopEffect(handle);
}

void CAudioMusic::StopAllEffect()
{
    engine::audio::stopAllEffects();
}

void CAudioMusic::FreeEffectCache()
{
    // The exchange leaves the member empty at once, and the old set lives until the loop ends.
    // Effects played later start a new set.
    for (const std::string& path : std::exchange(m_effectCache, {}))
        engine::audio::unloadEffect(path);
}

SoundHandle CTexasAudioMusic::PlaySpecialEffect(Sound sound)
{
    return PlayEffectPaint(effectFile(sound, kEffects), false);
}

void CTexasAudioMusic::PlayBGMusic()
{
    // The argument selects the inherited overload, which the using declaration keeps visible
    // beside this one. With the default format it plays "Sound/bg/back_music.mp3".
    PlayBGMusic(kMusic);
}

void CTexasAudioMusic::PreLoadMusic()
{
    LoadBGMusic(kMusic);
}

SoundHandle CPublicAudioMusic::PlayEffect(SlotSound sound)
{
    // Only Loop repeats, so its caller must keep the handle to end it with StopOneEffect.
    return PlayEffectPaint(effectFile(sound, kSlotEffects), sound == SlotSound::Loop);
}

void InitSound()
{
    applyMusicSetting();
    engine::audio::setEffectsVolume(volumeOf(setting::kEffectsOn, kEffectVolume));
}

void applyMusicSetting()
{
    // Switching the music off only mutes it, so switching it on again needs no restart.
    engine::audio::setMusicVolume(volumeOf(setting::kMusicOn, kMusicVolume));
}
