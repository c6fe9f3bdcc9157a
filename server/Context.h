#pragma once

#include "server/Options.h"
#include "server/Rigging.h"
#include "server/accounts/AccountStore.h"
#include "server/transport/Listener.h"
#include "support/Clock.h"

namespace server {

using Time = support::Clock::Duration;

/// What the hall and the tables share.
struct Context {
    explicit Context(const Options& options);

    /// Appends the host and the port of this server.
    Message& addressIn(Message& message) const;

    Listener links;
    AccountStore accounts;
    Generator generator;
    Rigging rigging;
    Time now{};
};

/// The local date as a count of days: daily rewards come back at the player's midnight.
int today();

/// The local date and time, as "2026-06-01 12:00".
std::string timeOfDayText();

} // namespace server
