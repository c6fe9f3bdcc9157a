/*
 * Checks when callbacks of timers, posted tasks, background work and event listeners run. A timer
 * belongs to a target address plus a name, and it fires only as the fixture's step or advance
 * moves time on, so exact counts can be expected. Callbacks of one test often add different
 * amounts to the shared counter, which lets a single total tell which of them ran.
 */
#include "tests/engine/EngineFixture.h"

#include <gmock/gmock.h>

#include <future>
#include <limits>
#include <thread>

namespace engine {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public EngineFixture {
protected:
    Scheduler& scheduler = Scheduler::instance();
    int calls = 0;
};

TEST_F(SchedulerTest, AFirstDelayReplacesTheFirstIntervalAndIntervalsDoNotDrift)
{
    // The first call comes after 0.5 s instead of 0.08 s, and the next 8 s hold 8 / 0.08 = 100
    // more. A timer that restarted its interval at each late frame would lose time and end below
    // 101.
    scheduler.schedule(
        this, "chips", 0.08f, [&] { ++calls; }, 0.5f);
    advance(0.49f);
    EXPECT_EQ(calls, 0);
    advance(0.01f);
    EXPECT_EQ(calls, 1);
    advance(8);
    EXPECT_EQ(calls, 101);
}

TEST_F(SchedulerTest, SchedulingALiveKeyMakesNoSecondTimer)
{
    const int otherTarget = 0;
    scheduler.schedule(this, "count", 1, [&] { calls += 100; });
    scheduler.schedule(&otherTarget, "count", 1, [&] { calls += 10; });
    // Target and name match the first timer, so this callback takes its place and the +100 never
    // runs. The other target keeps its own timer: 2 * 10 + 2 * 1 = 22.
    scheduler.schedule(this, "count", 1, [&] { ++calls; });
    advance(2);
    EXPECT_EQ(calls, 22);
}

TEST_F(SchedulerTest, ACallbackMayCancelOrReArmItsKeyOrDeleteItsTarget)
{
    struct Step {
        ~Step() { Scheduler::instance().unscheduleAll(this); }
    };
    auto owner = std::make_unique<Step>();
    scheduler.schedule(owner.get(), "first", 0.001f, [&, text = std::string(40, 'x')] {
        // Deleting the owner cancels both of its timers, including the one now running. The text
        // is read afterwards, so the closure has to outlive its own cancellation.
        owner.reset();
        calls += static_cast<int>(text.size());
    });
    scheduler.schedule(owner.get(), "second", 0.001f, [] { FAIL() << "its target is gone"; });

    std::function<void()> again = [&] {
        // A one-shot timer gives up its key before its callback runs, so the callback can arm it
        // again. A delay of 0 then means the next frame: the first step gives 40 + 1 = 41, and the
        // chain ends at 43 although nine more steps follow.
        EXPECT_FALSE(scheduler.isScheduled(this, "again"));
        if (++calls < 43)
            scheduler.scheduleOnce(this, "again", 0, again);
    };
    scheduler.scheduleOnce(this, "again", 0, again);
    step();
    EXPECT_EQ(calls, 41);
    step(9);
    EXPECT_EQ(calls, 43);
}

TEST_F(SchedulerTest, ANodesTimersWaitForTheSceneAndEndWithTheNode)
{
    struct Ticker : Node {
        float total = 0;
        void update(float seconds) override { total += seconds; }
    };
    const Ref<Ticker> node = make<Ticker>();
    node->scheduleUpdate();
    node->scheduleOnce("once", 0.5f, [&] { ++calls; });
    advance(1);
    add(node.get());
    advance(0.4f);
    EXPECT_EQ(calls, 0);
    advance(0.1f);
    EXPECT_EQ(calls, 1);

    // Removal ends the timers, and adding the node again does not revive them, so the total stays
    // at 0.4 + 0.1 s.
    node->removeFromParent();
    add(node.get());
    advance(1);
    EXPECT_NEAR(node->total, 0.5f, 1e-4f);
}

TEST_F(SchedulerTest, PostedTasksRunOnTheMainThreadInOrder)
{
    std::vector<int> order;
    std::thread([&] {
        scheduler.post([&] {
            order.push_back(1);
            // Posted from within a running task, so it waits for the following step.
            scheduler.post([&] { order.push_back(3); });
        });
        scheduler.post([&] { order.push_back(2); });
    }).join();
    EXPECT_THAT(order, ElementsAre());
    step();
    EXPECT_THAT(order, ElementsAre(1, 2));
    step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

TEST_F(SchedulerTest, BackgroundCompletionsComeInTheOrderOfTheRequests)
{
    std::promise<void> secondRan;
    std::vector<int> order;
    // This work blocks until the second has run, so the two must not share a thread. The second
    // therefore finishes first, yet its completion has to come last.
    background::run([&] { secondRan.get_future().wait(); }, [&] { order.push_back(1); }, background::Lane::Network);
    background::run([&] { secondRan.set_value(); }, [&] { order.push_back(2); });
    background::waitUntilIdle();
    // Waiting covers the work but not the completions, which stay pending until the next step.
    EXPECT_FALSE(background::isIdle());
    step();
    EXPECT_THAT(order, ElementsAre(1, 2));
    EXPECT_TRUE(background::isIdle());
}

TEST_F(SchedulerTest, OnlyPollingLetsTheScreenRestUntilTheNextTimerOrTask)
{
    const Director& director = Director::instance();
    const int network = 0;
    scheduler.schedule(&network, "pump", 0, [&] { ++calls; });
    EXPECT_EQ(director.timeUntilChange(), 0) << "a timer of every frame may change the screen in every frame";
    scheduler.setPolling(&network, "pump");
    EXPECT_EQ(director.timeUntilChange(), std::numeric_limits<double>::infinity());

    scheduler.scheduleOnce(this, "later", 0.5f, [] {});
    step();
    EXPECT_NEAR(director.timeUntilChange(), 0.5 - kFrame, 1e-4);
    scheduler.post([] {});
    EXPECT_EQ(director.timeUntilChange(), 0);
    step();

    std::promise<void> release;
    background::run([done = release.get_future().share()] { done.wait(); });
    EXPECT_EQ(director.timeUntilChange(), 0) << "what background work completes may change it";
    release.set_value();
    step();
    // Three steps have passed since the 0.5 s timer was armed.
    EXPECT_NEAR(director.timeUntilChange(), 0.5 - 3 * kFrame, 1e-4);
    EXPECT_EQ(calls, 3) << "a polling timer still runs with every frame";
}

TEST_F(SchedulerTest, EventListenersMayRemoveEachOtherDuringADispatch)
{
    events::ListenerId first{};
    events::ListenerId second{};
    first = events::listen("exit", [&](const std::any& code) {
        // The ids are captured by reference because they are assigned only once listen returns.
        events::remove(first);
        events::remove(second);
        calls += std::any_cast<int>(code);
    });
    second = events::listen("exit", [](const std::any&) { FAIL(); });
    events::dispatch("other", 100);
    events::dispatch("exit", 7);
    events::dispatch("exit", 7);
    EXPECT_EQ(calls, 7);
}

} // namespace
} // namespace engine
