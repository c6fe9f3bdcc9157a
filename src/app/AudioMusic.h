#pragma once

#include <cstdint>
#include <set>
#include <string>

/// The effects of the lobby, the table and the popups.
enum class Sound {
    Click = 2,
    AddChips = 37,
    AllInSlider = 38,
    AllIn = 39,
    /// The six props, in the order of their numbers.
    Cheers = 40,
    Grenade = 41,
    Egg = 42,
    Flowers = 43,
    Friendly = 44,
    Tomato = 45,
    DealCard = 46,
    FlipCard = 47,
    Fold = 48,
    PlayerLeft = 49,
    YourTurn = 50,
    SliderTick = 51,
    Check = 52,
    MoveChips = 53,
    Kiss = 54,
    CollectCoin = 55,
    Countdown = 56,
    Victory = 57,
    BigWin = 58,
    WheelStart = 59,
    WheelEnd = 60,
    Logo = 61,
};

/// The effects of the slot machine. Loop plays until it is stopped.
enum class SlotSound { Win = 1, Loop, Start, End, Bet, AutoBet, Click, CollectCoin };

/// Names an effect while it plays; 0 is none.
using SoundHandle = std::uint32_t;

/// The volumes while switched on. Switched off is a volume of 0, not a stopped player.
inline constexpr float kMusicVolume = 0.5f;
inline constexpr float kEffectVolume = 0.8f;

/// The game's face of the engine's audio player: one piece of music and any number of effects. A name gets the suffix
/// of its format, a path is used as it is, and an empty one plays nothing.
class CAudioMusic {
public:
    virtual ~CAudioMusic() = default;

    /// Goes back to the default suffixes.
    static void InitAudio();
    /// The suffix of effects, despite the name.
    static void SetMusicFormat(std::string suffix);
    static void SetBGMusicFormat(std::string suffix);

    /// Loops the music, unless it is the one that was started last.
    void PlayBGMusic(const std::string& name);
    void LoadBGMusic(const std::string& name);
    /// Forgets which music was started last.
    void ClearBGMusicFile() { m_currentMusic.clear(); }
    void StopBGMusic();
    void PauseBGMusic();
    void ResumeBGMusic();

    void SetBGVolume(float volume);
    void SetEffectVolume(float volume);
    void SetSoundSlicent();

    SoundHandle PlayEffect(const std::string& name);
    SoundHandle PlayEffectPaint(const std::string& path, bool loop);
    void LoadEffectMusic(const std::string& name);
    void LoadEffectMusicPain(const std::string& path);
    void StopOneEffect(SoundHandle handle);
    void StopAllEffect();
    /// Unloads every effect that this player has played.
    void FreeEffectCache();

private:
    static std::string m_bgFormat;
    static std::string m_format;

    std::string m_currentMusic;
    std::set<std::string> m_effectCache;
};

/// The player of the lobby, the table and the popups. It owns the background music.
class CTexasAudioMusic : public CAudioMusic {
public:
    static CTexasAudioMusic* instance() { return &sInstance; }

    SoundHandle PlaySpecialEffect(Sound sound);

    using CAudioMusic::PlayBGMusic;
    void PlayBGMusic();
    void PreLoadMusic();

private:
    static CTexasAudioMusic sInstance;
};

/// The player of the slot machine.
class CPublicAudioMusic : public CAudioMusic {
public:
    static CPublicAudioMusic* instance() { return &sInstance; }

    using CAudioMusic::PlayEffect;
    SoundHandle PlayEffect(SlotSound sound);

private:
    static CPublicAudioMusic sInstance;
};

inline SoundHandle playSound(Sound sound)
{
    return CTexasAudioMusic::instance()->PlaySpecialEffect(sound);
}

/// Sets both volumes from the settings.
void InitSound();
/// Sets the music's alone.
void applyMusicSetting();
