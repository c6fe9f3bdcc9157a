/*
 * Checks the order in which the queue plays, cuts short and deletes its animations. Probes write
 * each of these events to a log, and the tests compare it after every few steps, emptying it each
 * time.
 */
#include "table/cards/SeqAnimationManager.h"

#include <gtest/gtest.h>

namespace {

/// Writes "+a" when it plays, "!a" when it is cut short and "-a" when it is deleted.
class Probe : public CQueueAnimBase {
public:
    Probe(std::string& log, char name, bool isEmpty) : m_log(log), m_name(name), m_isEmpty(isEmpty) {}
    ~Probe() override { m_log += {'-', m_name}; }

    void play() override
    {
        m_log += {'+', m_name};
        // An empty probe finishes inside play, so the queue must cope with an end before play has
        // returned.
        if (m_isEmpty)
            finish();
    }
    void release() override { m_log += {'!', m_name}; }

private:
    std::string& m_log;
    char m_name;
    bool m_isEmpty;
};

class AnimationQueue : public testing::Test {
protected:
    void add(char name, bool isEmpty = false) { queue.addAnim(std::make_unique<Probe>(log, name, isEmpty)); }
    std::string takeLog() { return std::exchange(log, {}); }

    // Declared before the queue and so destroyed after it: probes deleted with the queue still
    // write here.
    std::string log;
    CSeqAnimationManager queue;
};

} // namespace

TEST_F(AnimationQueue, PlaysInOrderAndPassesOverEmptyAnimations)
{
    add('a');
    add('b', true);
    add('c', true);
    add('d');
    EXPECT_EQ(takeLog(), "+a");
    queue.next();
    EXPECT_EQ(takeLog(), "-a+b-b+c-c+d");
    queue.next();
    add('e');
    EXPECT_EQ(takeLog(), "-d+e");
}

TEST_F(AnimationQueue, StartsNothingWhileAsleep)
{
    add('a');
    queue.sleep();
    // Waking the queue must neither restart "a" nor start "b" while "a" is playing.
    add('b');
    queue.awaken();
    EXPECT_EQ(takeLog(), "+a");

    queue.sleep();
    queue.next();
    add('c');
    // The finished animation is deleted even while asleep; only the start of "b" waits.
    EXPECT_EQ(takeLog(), "-a");
    queue.awaken();
    EXPECT_EQ(takeLog(), "+b");
}

TEST_F(AnimationQueue, ClearingCutsOnlyThePlayingOneShortAndDoesNotWakeTheQueue)
{
    add('a');
    add('b');
    queue.sleep();
    queue.clear();
    add('c');
    // The waiting "b" is deleted without being cut short, since it never played.
    EXPECT_EQ(takeLog(), "+a-b!a-a");
    queue.awaken();
    EXPECT_EQ(takeLog(), "+c");
}
