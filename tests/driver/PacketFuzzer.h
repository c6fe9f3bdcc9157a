#pragma once

#include "tests/fuzz/Dice.h"

#include <string>
#include <vector>

namespace driver {

class Stage;

/// Feeds the game's packet dispatch with what no sound server sends: real messages out of their order, damaged ones,
/// and noise. It starts from what the local server has sent in this run, and from a sample of every reply.
/// With VELMORA_TRACE set, it prints each packet as the script step that would send it again.
class PacketFuzzer {
public:
    PacketFuzzer(Stage& stage, std::uint64_t seed);

    /// A packet that leaves the links and the scene alone.
    void sendOrdinary();
    /// One of those that close a link or lead to another scene.
    void sendDisruptive();

private:
    void send(unsigned command);

    Stage& m_stage;
    fuzz::Dice m_dice;
    std::vector<unsigned> m_ordinaryCommands;
};

/// Hands a packet to the dispatch as if a link had received it.
void deliverPacket(unsigned command, const std::string& body);

} // namespace driver
