#pragma once

#include "server/accounts/Account.h"

#include <vector>

namespace server {

/// The house's players, richest first, with ids below those of any account. They are the same in every run.
std::vector<Account> makeBots();

/// The number of the table at which the ranking finds a bot, or 0 when it is away. That table opens for whoever
/// follows the bot there.
int homeTableOf(const Account& bot);

} // namespace server
