#pragma once

#include <cstdint>

namespace driver {

/// From now on this process looks up no names, and connects only to the local server's two ports on 127.0.0.1. A
/// fuzzed packet can name any host, and the game would call it.
void fenceIn(std::uint16_t serverPort);

} // namespace driver
