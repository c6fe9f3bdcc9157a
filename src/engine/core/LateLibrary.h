#pragma once

#include <mutex>

namespace engine {

/// A shared library that is opened when it is first needed rather than with the program. Every library that the
/// program names is opened and linked before its first line runs, which holds up the first picture; those that it
/// needs only later can wait. A call site names each function once, and finds it once:
///
///     VELMORA_LATE(mixerLibrary(), Mix_PlayMusic)(music, loops);
///
/// Thread-safe. A library that is missing or lacks a function ends the program, as it would at start.
class LateLibrary {
public:
    explicit LateLibrary(const char* file) : m_file(file) {}

    LateLibrary(const LateLibrary&) = delete;
    LateLibrary& operator=(const LateLibrary&) = delete;

    /// Opens it on another thread, so that its first use need not wait as long.
    void openAhead();
    /// The address of a function of the library, which is opened now if need be.
    void* find(const char* function);

    /// Keeps the other threads from opening late libraries until `release`. The C library lets one thread at a time
    /// open a library or make a thread, and the graphics driver does both while it draws its first picture, which
    /// would wait for each library that another thread opened meanwhile. The calling thread never waits for itself: a
    /// library that it needs before then releases them all.
    static void holdBack();
    static void release();
    /// On any thread but the one that holds the libraries back, waits until they are released, or a second at most,
    /// after which they are released for good. Code that opens a library while it holds a lock waits here first, so
    /// that the lock is never held while it waits.
    static void awaitRelease();

private:
    void* handle();

    const char* m_file;
    std::once_flag m_opened;
    void* m_handle = nullptr;
};

} // namespace engine

/// The function of the library, with the type that its header gives it. Only the header is included: nothing links
/// the program to the library.
#define VELMORA_LATE(library, function)                                                                                \
    ([] {                                                                                                              \
        static const auto found = reinterpret_cast<decltype(&function)>((library).find(#function));                    \
        return found;                                                                                                  \
    }())
