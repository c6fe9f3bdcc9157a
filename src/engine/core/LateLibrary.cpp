#include "engine/core/LateLibrary.h"

#include "engine/core/Background.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "velmora: %s\n", what);
    std::abort();
}

} // namespace

void LateLibrary::openAhead()
{
    background::run([this] { handle(); });
}

void* LateLibrary::handle()
{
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
