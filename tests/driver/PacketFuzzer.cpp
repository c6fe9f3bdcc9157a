/*
 * Feeds the game altered server packets. A body comes from the recorded traffic or from a sample
 * reply, is changed at random, and goes straight into the game's packet handling without passing
 * through a socket. Ordinary packets lean towards the scene on show; the disruptive commands are
 * kept out of that list and sent only on request.
 */
#include "tests/driver/PacketFuzzer.h"

#include "app/ZelcoMain.h"
#include "protocol/Commands.h"
#include "protocol/NetSystem.h"
#include "server/LocalServer.h"
#include "support/StringUtil.h"
#include "tests/driver/Fence.h"
#include "tests/driver/Stage.h"
#include "tests/fuzz/Mutations.h"
#include "tests/protocol/SampleReplies.h"

#include <fmt/core.h>

#include <algorithm>

namespace driver {
namespace {

using protocol::Command;

constexpr Command kDisruptive[] = {Command::HallAddress, Command::LoginResult,  Command::Kick,
                                   Command::Redirect,    Command::TableAddress, Command::EnterRoomRefused,
                                   Command::BindPhone,   Command::ResetPassword};

// Commands from this number up count as belonging to a table.
constexpr auto kFirstTableCommand = static_cast<unsigned>(Command::TableBaseInfo);

const std::map<unsigned, Body>& samples()
{
    static const auto replies = everyReply();
    static const std::map<unsigned, Body> byCommand(replies.begin(), replies.end());
    return byCommand;
}

} // namespace

PacketFuzzer::PacketFuzzer(Stage& stage, std::uint64_t seed) : m_stage(stage), m_dice(seed)
{
    // Comes before the first packet can be sent, and takes the port from the server, which must be
    // running by then.
    fenceIn(stage.server().port());
    for (const auto& [command, body] : samples()) {
        if (std::ranges::count(kDisruptive, static_cast<Command>(command)) == 0)
            m_ordinaryCommands.push_back(command);
    }
}

void PacketFuzzer::sendOrdinary()
{
    // Mostly what the scene on show cares about.
    const bool isAtTable = CZelcoMain::instance()->GetRoomScene();
    unsigned command = m_dice.pick(m_ordinaryCommands);
    // Up to three new draws, then the command is sent whether it fits or not. If half the commands
    // fit, one packet in 16 still misses the scene.
    for (int retries = 3; retries > 0 && (command >= kFirstTableCommand) != isAtTable; --retries)
        command = m_dice.pick(m_ordinaryCommands);
    send(command);
}

void PacketFuzzer::sendDisruptive()
{
    send(static_cast<unsigned>(m_dice.pick(kDisruptive)));
}

void PacketFuzzer::send(unsigned command)
{
    const auto recorded = m_stage.traffic().find(command);
    const bool isRecorded = recorded != m_stage.traffic().end() && m_dice.chance(0.7);
    // Without a recorded body the command must have a sample, or `at` throws. That holds for every
    // ordinary command, and has to be kept true for the disruptive ones.
    std::string body = isRecorded ? m_dice.pick(recorded->second) : samples().at(command).bytes;
    if (m_dice.chance(0.1))
        body = fuzz::randomBytes(m_dice, 120);
    for (int changes = m_dice.between(0, 3); changes > 0; --changes)
        fuzz::mutateBody(m_dice, body);

    static const bool isTraced = std::getenv("VELMORA_TRACE");
    // Printed after the changes and before the delivery, so that the trace ends with the packet
    // that brought the game down.
    if (isTraced)
        fmt::print(stderr, "packet {} {}\n", command, StringUtil::hex(body));
    deliverPacket(command, body);
}

// The packet lives only for this call, and the game handles it on the caller's thread.
void deliverPacket(unsigned command, const std::string& body)
{
    icBnetPacket packet = Body().raw(body).packet(command);
    CNetSystem::instance()->ProcessPacket(&packet);
}

} // namespace driver
