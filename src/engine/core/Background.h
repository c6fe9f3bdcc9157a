#pragma once

#include <functional>

/// The one way to do work off the main thread. Because all of it passes through here, shutdown can join it and a
/// scripted run can wait for it, which makes such runs repeat exactly.
namespace engine::background {

/// Each lane has its own threads, so that a slow server never holds up a picture.
enum class Lane { Loading, Network };

/// Runs `work` on another thread and afterwards `done`, if given, on the main thread at the start of a frame. Both
/// functions are destroyed on the main thread, so they may hold a `Ref` as long as `work` leaves it alone.
void run(std::function<void()> work, std::function<void()> done = {}, Lane lane = Lane::Loading);

/// From work on another thread, while it goes on: calls `done` on the main thread at the start of a frame, as the
/// completion of finished work is called, so that long work may hand on each of its results as it comes.
void complete(std::function<void()> done);

/// Blocks until no work is queued or running. The completions come with the next frame, in the order of the requests.
void waitUntilIdle();

/// Whether nothing is queued, running or waiting for its completion to be called.
bool isIdle();

/// True during shutdown. Long work polls it and gives up.
bool isStopping();

/// Calls the completions of finished work. The director calls it once a frame.
void deliverCompletions();

/// Drops queued work, waits for running work and discards all completions. Work may be started again afterwards.
void stop();

} // namespace engine::background
