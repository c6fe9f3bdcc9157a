#include "net/ServerState.h"

ServerState& serverState()
{
    // Never destroyed: connectors that belong to static objects still close through it.
    static auto* state = new ServerState;
    return *state;
}
