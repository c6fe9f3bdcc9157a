#include "engine/core/LateLibrary.h"

#include "engine/core/Background.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

/// Should nothing release the libraries, for instance because no picture is ever drawn, the threads carry on.
constexpr auto kLongestHold = std::chrono::seconds(1);

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "velmora: %s\n", what);
    std::abort();
}

struct Hold {
    std::mutex mutex;
    std::condition_variable released;
    std::atomic<bool> isHeld = false;
    std::thread::id holder;
};

Hold& hold()
{
    static auto* const instance = new Hold;
    return *instance;
}

bool isHolder()
{
    const std::lock_guard lock(hold().mutex);
    return hold().isHeld && hold().holder == std::this_thread::get_id();
}

} // namespace

void LateLibrary::holdBack()
{
    Hold& h = hold();
    const std::lock_guard lock(h.mutex);
    h.holder = std::this_thread::get_id();
    h.isHeld = true;
}

void LateLibrary::release()
{
    Hold& h = hold();
    {
        const std::lock_guard lock(h.mutex);
        h.isHeld = false;
    }
    h.released.notify_all();
}

void LateLibrary::awaitRelease()
{
    Hold& h = hold();
    if (!h.isHeld)
        return;
    std::unique_lock lock(h.mutex);
    if (h.holder == std::this_thread::get_id() || h.released.wait_for(lock, kLongestHold, [&] { return !h.isHeld; }))
        return;
    h.isHeld = false;
    h.released.notify_all();
}

void LateLibrary::openAhead()
{
    background::run([this] { handle(); });
}

void* LateLibrary::handle()
{
    // The holder cannot wait for itself. Outside the once, where it would wait for a thread that waits for it.
    if (isHolder())
        release();
    awaitRelease();
    std::call_once(m_opened, [this] {
        m_handle = dlopen(m_file, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            fail(dlerror());
    });
    return m_handle;
}

void* LateLibrary::find(const char* function)
{
    void* const address = dlsym(handle(), function);
    if (!address)
        fail(dlerror());
    return address;
}

} // namespace engine
