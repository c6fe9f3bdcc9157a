/*
 * Keeps the installed side in an atomic pointer, null until install is called.
 */
#include "support/platform/JavaSide.h"

#include <atomic>

namespace {

std::atomic<JavaSide*> g_installed = nullptr;

} // namespace

void JavaSide::install(JavaSide* side)
{
    g_installed = side;
}
JavaSide* JavaSide::installed()
{
    return g_installed;
}
