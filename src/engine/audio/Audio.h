#pragma once

#include <cstdint>
#include <string>

/// One channel of music and any number of short effects, from MP3 files found through the search paths. The sound
/// device is opened on first use, or ahead; without one the game simply stays silent. Callable from any thread.
namespace engine::audio {

/// Names one playing of an effect. Never reused, so stopping an effect that has ended does nothing.
using EffectId = std::uint32_t;
constexpr EffectId kNoEffect = 0;

void preloadMusic(const std::string& file);
void playMusic(const std::string& file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
bool isMusicPlaying();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);
float musicVolume();

void preloadEffect(const std::string& file);
void unloadEffect(const std::string& file);
/// Frees the effects that have been neither played nor preloaded since the call before, and are not playing. Called at
/// a steady pace, it keeps the usual sounds and lets go of those of rare moments.
void unloadIdleEffects();
EffectId playEffect(const std::string& file, bool loop = false);
void stopEffect(EffectId effect);
void stopAllEffects();
bool isEffectPlaying(EffectId effect);
void setEffectsVolume(float volume);
float effectsVolume();

/// Opens the sound library and the device on another thread, so that the first sound need not wait for them.
void openAhead();

/// Frees every sound and closes the device.
void shutDown();

} // namespace engine::audio
