/*
 * Passes an authorisation request to the installed provider, or fails it on the spot, and delivers
 * either answer through the scheduler.
 */
#include "support/platform/SocialLogin.h"

#include "engine/core/Scheduler.h"

namespace social {
namespace {

Provider s_provider;

} // namespace

void setProvider(Provider provider)
{
    s_provider = std::move(provider);
}

void getPlatformInfo(int platform, Callback callback)
{
    const auto answer = [callback = std::move(callback)](int from, int status, const Identity& data) {
        // Captures the identity by value, because the reference may not outlive the provider's
        // call.
        engine::Scheduler::instance().post([=] { callback(from, status, data); });
    };
    if (s_provider)
        s_provider(platform, answer);
    else
        answer(platform, kFailed, {});
}

} // namespace social
