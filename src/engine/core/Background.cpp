#include "engine/core/Background.h"

#include <SDL_thread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::background {
namespace {

constexpr std::size_t kThreadsPerLane = 4;

struct Job {
    std::function<void()> work;
    std::function<void()> done;
    bool finished = false;
};

struct Crew {
    std::deque<Job*> queue;
    std::vector<std::thread> threads;
    std::size_t unfinished = 0;
};

struct Pool {
    std::mutex mutex;
    std::condition_variable changed;
    /// In the order of the requests. Only the main thread takes jobs out.
    std::list<Job> jobs;
    std::array<Crew, 2> crews;
    std::atomic<bool> stopping = false;

    void serve(Crew& crew)
    {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopping || !crew.queue.empty(); });
            if (stopping)
                return;
            Job& job = *crew.queue.front();
            crew.queue.pop_front();
            lock.unlock();
            job.work();
            lock.lock();
            job.finished = true;
            --crew.unfinished;
            changed.notify_all();
        }
    }

    std::list<Job> takeFinished()
    {
        const std::lock_guard lock(mutex);
        std::list<Job> finished;
        for (auto job = jobs.begin(); job != jobs.end();) {
            const auto current = job++;
            if (current->finished)
                finished.splice(finished.end(), jobs, current);
        }
        return finished;
    }
};

Pool& pool()
{
    static auto* const instance = new Pool;
    return *instance;
}

} // namespace

void run(std::function<void()> work, std::function<void()> done, Lane lane)
{
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    Job& job = p.jobs.emplace_back(Job{std::move(work), std::move(done)});
    if (p.stopping)
        return;
    Crew& crew = p.crews[static_cast<std::size_t>(lane)];
    crew.queue.push_back(&job);
    ++crew.unfinished;
    // All at once, and every lane's with the first, because making a thread waits while any library is being opened,
    // as one often is at the start: the first request comes before the window opens its libraries.
    for (Crew& each : p.crews) {
        while (each.threads.size() < kThreadsPerLane)
            each.threads.emplace_back([&p, &each] {
                p.serve(each);
                // SDL keeps an error text for each thread, and frees it unasked only on threads of its own making.
                SDL_TLSCleanup();
            });
    }
    p.changed.notify_all();
}

void complete(std::function<void()> done)
{
    Pool& p = pool();
    const std::lock_guard lock(p.mutex);
    p.jobs.emplace_back(Job{{}, std::move(done), true});
    p.changed.notify_all();
}

void waitUntilIdle()
{
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    p.changed.wait(lock, [&] { return std::ranges::all_of(p.jobs, &Job::finished); });
}

bool isIdle()
{
    const std::lock_guard lock(pool().mutex);
    return pool().jobs.empty();
}

bool isStopping()
{
    return pool().stopping;
}

void deliverCompletions()
{
    for (const Job& job : pool().takeFinished()) {
        if (job.done)
            job.done();
    }
}

void stop()
{
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    p.stopping = true;
    p.changed.notify_all();
    lock.unlock();
    for (Crew& crew : p.crews) {
        for (std::thread& thread : crew.threads)
            thread.join();
    }

    lock.lock();
    const std::list<Job> discarded = std::exchange(p.jobs, {});
    p.crews = {};
    p.stopping = false;
    lock.unlock();
}

} // namespace engine::background
