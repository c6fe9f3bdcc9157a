/*
 * Drives voice messages both ways at a table: recordings go out in chunks, and received chunks are
 * joined into files and played one after another. The tests play the part of the device's recorder
 * and player by calling the service's callbacks themselves. They read the files and the talking
 * user to see where each message stands.
 */
#include "popups/room/AudioVoiceChat.h"

#include "engine/files/Files.h"
#include "popups/room/VoiceChat.h"
#include "tests/protocol/ProtocolFixture.h"

namespace files = engine::files;

namespace {

/// A file waits on the disk while it is queued, and is gone once it was handed to the player.
class VoiceMessages : public ProtocolFixture {
protected:
    static CAudioVoiceChat& manager() { return *CAudioVoiceChat::create(); }
    static CVoiceChat& service() { return *CVoiceChat::create(); }
    static std::string pathOf(const std::string& name) { return files::writablePath() + name; }
    static std::string stored(const std::string& name) { return files::read(pathOf(name)).value_or("(none)"); }

    void SetUp() override
    {
        enterTable();
        manager();
    }

    static void record(const std::string& sound, int duration)
    {
        ASSERT_TRUE(files::write(pathOf("voice/take.amr"), sound));
        service().recordingInit(pathOf("voice/take.amr"));
        service().recordingFinishedWithFileName(pathOf("voice/take.amr"), duration);
        // The file is gone as soon as the recording is finished, even one too short to send.
        EXPECT_EQ(stored("voice/take.amr"), "(none)");
    }

    void expectChunk(int isLast, const std::string& sound)
    {
        EXPECT_EQ(bodyAt(table(), 4099),
                  Body().i(kUserId).s("take.amr").b(isLast).i(static_cast<int>(sound.size())).raw(sound).bytes);
    }
};

TEST_F(VoiceMessages, RecordingsGoOutInChunksUnlessTooShort)
{
    const std::string a(10'240, 'a');
    const std::string b(10'240, 'b');
    record("too short", 0);
    // 20,484 bytes make chunks of 10,240, 10,240 and 4. The next recording fills two exactly, so
    // its second chunk is the last and no empty one follows.
    record(a + b + "rest", 3);
    record(b + a, 1);

    expectChunk(0, a);
    expectChunk(0, b);
    expectChunk(1, "rest");
    expectChunk(0, b);
    expectChunk(1, a);
    step(5);
    EXPECT_EQ(table().count(Command::VoiceChunk), 0);
}

TEST_F(VoiceMessages, InterleavedMessagesAreJoinedApartAndPlayedOneAtATime)
{
    service().playingStarted();
    manager().addVoice(7, "a", 0, "7a-");
    // The flag 1 ends a message. This one has 2 and no file is written for it, and its piece stays
    // out of 7#a, which comes from the same user.
    manager().addVoice(7, "b", 2, "7b-");
    manager().addVoice(8, "a", 1, "8a");
    manager().addVoice(7, "a", 1, "end");
    EXPECT_EQ(stored("8#a"), "8a");
    EXPECT_EQ(stored("7#a"), "7a-end");
    EXPECT_EQ(stored("7#b"), "(none)");

    // Messages queue in the order in which they were completed, so 8 plays before 7 although 7
    // began first.
    manager().stopPlaying();
    EXPECT_EQ(manager().talkingUser(), 8);
    EXPECT_EQ(stored("8#a"), "(none)");
    service().playingStarted();
    manager().addVoice(8, "a", 1, "again");
    EXPECT_EQ(stored("8#a"), "again");

    service().playingStoped();
    EXPECT_EQ(manager().talkingUser(), 7);
    EXPECT_EQ(stored("7#a"), "(none)");
    service().playingStoped();
    EXPECT_EQ(stored("8#a"), "again") << "nothing was playing";
    service().recordingTimeout();
}

TEST_F(VoiceMessages, OnlyWhatWasWrittenIsQueuedAndANameCannotLeaveTheFolder)
{
    service().recordingInit("take.amr");
    // This makes 5#blocked a folder, so the voice file of that name cannot be written.
    ASSERT_TRUE(files::write(pathOf("5#blocked/inside"), "x"));
    manager().addVoice(5, "blocked", 1, "lost");
    manager().addVoice(6, "../../evil", 1, "kept");
    EXPECT_EQ(stored("6#evil"), "kept");

    service().recordingTimeout();
    EXPECT_EQ(manager().talkingUser(), 6);
    EXPECT_EQ(stored("6#evil"), "(none)");
}

} // namespace
