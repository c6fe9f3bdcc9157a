#include "engine/audio/Audio.h"

#include "engine/core/Background.h"
#include "engine/core/LateLibrary.h"
#include "engine/files/Files.h"
#include "support/Log.h"
#include "support/Missing.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

namespace engine::audio {
namespace {

LateLibrary& mixerLibrary()
{
    // Never destroyed, like the mixer itself.
    static auto* const library = new LateLibrary("libSDL2_mixer-2.0.so.0");
    return *library;
}

#define MIX(function) VELMORA_LATE(mixerLibrary(), function)

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kForever = -1;
constexpr int kAllVoices = -1;

struct SoundDeleter {
    void operator()(Mix_Chunk* effect) const { MIX(Mix_FreeChunk)(effect); }
    void operator()(Mix_Music* music) const { MIX(Mix_FreeMusic)(music); }
};

/// Decoded sounds by file name. A file that could not be loaded stays as null, so that it is tried only once.
template <typename Sound>
using SoundCache = std::map<std::string, std::unique_ptr<Sound, SoundDeleter>>;

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// The mixer would leave a very short file open, so the file is closed here.
Mix_Chunk* decodeEffect(const char* path)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path, "rb"), SDL_RWclose);
    return file ? MIX(Mix_LoadWAV_RW)(file.get(), SDL_FALSE) : nullptr;
}

/// Opens the library and the device, which takes a while: no lock is needed for it.
bool openDevice()
{
    const bool opened = MIX(Mix_OpenAudio)(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    if (opened)
        MIX(Mix_AllocateChannels)(kVoices);
    else
        support::log::notice("playing without sound: {}", SDL_GetError());
    return opened;
}

struct Mixer {
    std::optional<bool> hasDevice; // unknown until a sound is needed
    /// While another thread opens the device, outside the lock.
    bool isOpening = false;
    SoundCache<Mix_Music> music;
    SoundCache<Mix_Chunk> effects;
    /// The effects played or preloaded since the last `unloadIdleEffects`.
    std::set<std::string, std::less<>> wantedEffects;
    std::array<EffectId, kVoices> voices{};
    EffectId lastEffect = kNoEffect;
    float musicVolume = 1;
    float effectsVolume = 1;

    bool isOpen() const { return hasDevice.value_or(false); }

    bool open()
    {
        if (!hasDevice)
            finishOpening(openDevice());
        return *hasDevice;
    }

    void finishOpening(bool opened)
    {
        hasDevice = opened;
        isOpening = false;
        applyVolumes();
    }

    void applyVolumes() const
    {
        if (!isOpen())
            return;
        MIX(Mix_VolumeMusic)(mixerVolume(musicVolume));
        MIX(Mix_Volume)(kAllVoices, mixerVolume(effectsVolume));
    }

    template <typename Sound, typename Decoder>
    Sound* load(SoundCache<Sound>& cache, const std::string& file, Decoder decode)
    {
        const auto [entry, isNew] = cache.try_emplace(file);
        if (isNew) {
            const std::string path = files::fullPath(file);
            if (!path.empty() && open())
                entry->second.reset(decode(path.c_str()));
            if (path.empty() || (isOpen() && !entry->second))
                support::reportMissing("sound", file);
        }
        return entry->second.get();
    }

    Mix_Music* loadMusic(const std::string& file) { return load(music, file, MIX(Mix_LoadMUS)); }
    Mix_Chunk* loadEffect(const std::string& file)
    {
        wantedEffects.insert(file);
        return load(effects, file, decodeEffect);
    }

    bool isPlaying(const Mix_Chunk* effect) const
    {
        for (int voice = 0; isOpen() && voice < kVoices; ++voice) {
            if (MIX(Mix_Playing)(voice) && MIX(Mix_GetChunk)(voice) == effect)
                return true;
        }
        return false;
    }

    std::optional<int> voiceOf(EffectId effect) const
    {
        const auto found = std::ranges::find(voices, effect);
        if (effect == kNoEffect || found == voices.end())
            return std::nullopt;
        return static_cast<int>(found - voices.begin());
    }
};

/// The mixer, locked for as long as this object lives. Unless told otherwise, it waits while the device is being
/// opened.
class LockedMixer {
public:
    enum class Wait { ForDevice, No };

    explicit LockedMixer(Wait wait = Wait::ForDevice)
    {
        // A use may open the library, which must not wait with the lock held.
        LateLibrary::awaitRelease();
        m_lock.lock();
        if (wait == Wait::ForDevice)
            shared().opened.wait(m_lock, [] { return !shared().mixer.isOpening; });
    }

    Mixer* operator->() const { return &shared().mixer; }
    Mixer& operator*() const { return shared().mixer; }

    /// Wakes those that wait for the device.
    static void announceOpened() { shared().opened.notify_all(); }

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable opened;
        Mixer mixer;
    };

    static Shared& shared()
    {
        // Never destroyed: the game's static players may still call while the process ends.
        static auto* const instance = new Shared;
        return *instance;
    }

    std::unique_lock<std::mutex> m_lock{shared().mutex, std::defer_lock};
};

} // namespace

void preloadMusic(const std::string& file)
{
    LockedMixer()->loadMusic(file);
}

void playMusic(const std::string& file, bool loop)
{
    const LockedMixer mixer;
    if (Mix_Music* music = mixer->loadMusic(file))
        MIX(Mix_PlayMusic)(music, loop ? kForever : 0);
}

void stopMusic()
{
    if (const LockedMixer mixer; mixer->isOpen())
        MIX(Mix_HaltMusic)();
}

void pauseMusic()
{
    if (const LockedMixer mixer; mixer->isOpen())
        MIX(Mix_PauseMusic)();
}

void resumeMusic()
{
    if (const LockedMixer mixer; mixer->isOpen())
        MIX(Mix_ResumeMusic)();
}

bool isMusicPlaying()
{
    const LockedMixer mixer;
    return mixer->isOpen() && MIX(Mix_PlayingMusic)() && !MIX(Mix_PausedMusic)();
}

void setMusicVolume(float volume)
{
    // Set meanwhile, it is applied once the device is open.
    const LockedMixer mixer(LockedMixer::Wait::No);
    mixer->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    mixer->applyVolumes();
}

float musicVolume()
{
    return LockedMixer(LockedMixer::Wait::No)->musicVolume;
}

void preloadEffect(const std::string& file)
{
    LockedMixer()->loadEffect(file);
}

void unloadEffect(const std::string& file)
{
    LockedMixer()->effects.erase(file);
}

void unloadIdleEffects()
{
    const LockedMixer mixer;
    // A file that could not be loaded stays known, so that it is reported only once.
    std::erase_if(mixer->effects, [&](const auto& entry) {
        const auto& [file, effect] = entry;
        return effect && !mixer->wantedEffects.contains(file) && !mixer->isPlaying(effect.get());
    });
    mixer->wantedEffects.clear();
}

EffectId playEffect(const std::string& file, bool loop)
{
    const LockedMixer mixer;
    Mix_Chunk* effect = mixer->loadEffect(file);
    const int voice = effect ? MIX(Mix_PlayChannel)(kAllVoices, effect, loop ? kForever : 0) : -1;
    if (voice < 0)
        return kNoEffect;
    return mixer->voices.at(static_cast<size_t>(voice)) = ++mixer->lastEffect;
}

void stopEffect(EffectId effect)
{
    const LockedMixer mixer;
    if (const auto voice = mixer->voiceOf(effect))
        MIX(Mix_HaltChannel)(*voice);
}

void stopAllEffects()
{
    if (const LockedMixer mixer; mixer->isOpen())
        MIX(Mix_HaltChannel)(kAllVoices);
}

bool isEffectPlaying(EffectId effect)
{
    const LockedMixer mixer;
    const auto voice = mixer->voiceOf(effect);
    return voice && MIX(Mix_Playing)(*voice);
}

void setEffectsVolume(float volume)
{
    // Set meanwhile, it is applied once the device is open.
    const LockedMixer mixer(LockedMixer::Wait::No);
    mixer->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    mixer->applyVolumes();
}

float effectsVolume()
{
    return LockedMixer(LockedMixer::Wait::No)->effectsVolume;
}

void openAhead()
{
    background::run([] {
        {
            const LockedMixer mixer;
            if (mixer->hasDevice)
                return;
            mixer->isOpening = true;
        }
        const bool opened = openDevice();
        LockedMixer(LockedMixer::Wait::No)->finishOpening(opened);
        LockedMixer::announceOpened();
    });
}

void shutDown()
{
    const LockedMixer mixer;
    mixer->music.clear();
    mixer->effects.clear();
    mixer->voices = {};
    if (mixer->isOpen()) {
        MIX(Mix_CloseAudio)();
        MIX(Mix_Quit)();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    mixer->hasDevice.reset();
}

} // namespace engine::audio
