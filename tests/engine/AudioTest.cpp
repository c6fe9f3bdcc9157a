/*
 * Plays generated silence through SDL's dummy driver and asks the audio functions what is playing.
 * The fixture writes the sound and empties the list of missing files, so a test can tell
 * afterwards which files were reported. Effects are followed by their ids and music by a single
 * state. Files are deleted or damaged on purpose, to show what is still held in memory and what is
 * read again.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Background.h"
#include "support/Missing.h"
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

/// A second of silence: MPEG-1 layer III frames, 128 kbit/s, 44.1 kHz, mono.
std::string silentMp3()
{
    // At this rate a frame has 144 * 128000 / 44100 bytes, cut to 417, and the rest is filled with
    // zeros. Forty frames of 1152 samples last about 1.04 seconds.
    std::string frame = "\xff\xfb\x90\xc0";
    frame.resize(417);
    std::string file;
    for (int i = 0; i < 40; ++i)
        file += frame;
    return file;
}

class AudioTest : public EngineFixture {
protected:
    AudioTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeFile("sound.mp3", silentMp3());
        // Taking the list also empties it, so reports from earlier do not count here.
        support::takeMissing();
    }
};

TEST_F(AudioTest, AnOldIdNeverStopsANewerEffect)
{
    // Looped, so that the effect cannot end by itself before it is asked about.
    const audio::EffectId first = audio::playEffect("sound.mp3", true);
    ASSERT_TRUE(audio::isEffectPlaying(first));
    audio::stopEffect(first);
    const audio::EffectId second = audio::playEffect("sound.mp3", true);
    // The id is out of date by now, and stopping it must not touch the effect started since.
    audio::stopEffect(first);
    audio::stopEffect(audio::kNoEffect);
    EXPECT_FALSE(audio::isEffectPlaying(first));
    EXPECT_TRUE(audio::isEffectPlaying(second));

    audio::unloadEffect("sound.mp3");
    EXPECT_FALSE(audio::isEffectPlaying(second));
}

TEST_F(AudioTest, AnEffectIsFreedOnceAWholeTurnHasPassedWithoutUse)
{
    for (const char* name : {"rare.mp3", "usual.mp3", "looped.mp3"})
        writeFile(name, silentMp3());
    // Loaded before the first turn and not used during the second, so the second call frees it.
    // The usual sound was played in between, and the looped one is still playing.
    audio::preloadEffect("rare.mp3");
    const audio::EffectId looped = audio::playEffect("looped.mp3", true);
    audio::unloadIdleEffects();
    audio::playEffect("usual.mp3");
    audio::unloadIdleEffects();

    // Only what was freed is read again, and is then found missing.
    for (const char* name : {"rare.mp3", "usual.mp3", "looped.mp3"})
        std::filesystem::remove(folder() / name);
    EXPECT_TRUE(audio::isEffectPlaying(looped));
    EXPECT_NE(audio::playEffect("usual.mp3"), audio::kNoEffect);
    EXPECT_NE(audio::playEffect("looped.mp3"), audio::kNoEffect);
    EXPECT_EQ(audio::playEffect("rare.mp3"), audio::kNoEffect);
    EXPECT_THAT(support::takeMissing(), testing::ElementsAre("sound rare.mp3"));
}

TEST_F(AudioTest, MusicPreloadedInTheBackgroundPlaysPausesAndStops)
{
    background::run([] { audio::preloadMusic("sound.mp3"); });
    // Asked for while the preload may still be running, so both orders have to work.
    audio::playMusic("sound.mp3", true);
    step();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_F(AudioTest, ADeviceOpenedAheadPlaysWhatWasAskedForMeanwhile)
{
    audio::openAhead();
    audio::setMusicVolume(0.25f);
    // Beyond the range on purpose; it reads back as 1.
    audio::setEffectsVolume(2);
    const audio::EffectId effect = audio::playEffect("sound.mp3", true);
    EXPECT_TRUE(audio::isEffectPlaying(effect));
    // Asking again must neither disturb the effect nor reset the volumes.
    audio::openAhead();
    background::waitUntilIdle();
    EXPECT_TRUE(audio::isEffectPlaying(effect));
    EXPECT_EQ(audio::musicVolume(), 0.25f);
    EXPECT_EQ(audio::effectsVolume(), 1.0f);
}

TEST_F(AudioTest, BadFilesAreReportedAndPlayNothing)
{
    writeFile("empty.mp3", "");
    writeFile("text.mp3", "this is not a sound");
    // Six bytes hold the header of the first frame and little else.
    writeFile("cut.mp3", silentMp3().substr(0, 6));
    for (const std::string name : {"absent.mp3", "empty.mp3", "text.mp3", "cut.mp3"}) {
        EXPECT_EQ(audio::playEffect(name), audio::kNoEffect) << name;
        audio::playMusic(name, true);
        EXPECT_FALSE(audio::isMusicPlaying()) << name;
        EXPECT_THAT(support::takeMissing(), testing::Contains("sound " + name));
    }
}

TEST_F(AudioTest, WithoutADeviceTheGameIsMerelySilent)
{
    // Replaces the dummy driver set by the fixture, so no device can be opened. The sound file is
    // in order, and must not be reported as missing.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audio::setMusicVolume(0.5f);
    audio::playMusic("sound.mp3", true);
    EXPECT_EQ(audio::playEffect("sound.mp3"), audio::kNoEffect);
    audio::stopAllEffects();
    EXPECT_THAT(support::takeMissing(), testing::IsEmpty());
}

} // namespace
} // namespace engine
