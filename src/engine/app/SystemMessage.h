#pragma once

#include <string>

namespace engine {

/// Shows a message in a plain window of the system's own, for when the game's own window cannot be opened, and returns
/// once the user has closed it. False, at once, where there is no display to show it on.
bool showSystemMessage(const std::string& title, const std::string& text);

} // namespace engine
