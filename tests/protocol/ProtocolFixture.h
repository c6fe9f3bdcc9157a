#pragma once

#include "protocol/NetSystem.h"
#include "tests/app/GameFixture.h"
#include "tests/protocol/Body.h"

/// The running game with a second scripted server that plays the table.
class ProtocolFixture : public GameFixture {
protected:
    static CNetSystem& net() { return *CNetSystem::instance(); }

    /// Hands a reply straight to its handler.
    static void receive(unsigned command, const Body& body = {})
    {
        icBnetPacket packet = body.packet(command);
        net().ProcessPacket(&packet);
    }

    /// The body of the next request of that command that reaches the server.
    std::string bodyAt(ScriptedServer& server, unsigned number)
    {
        const auto command = static_cast<Command>(number);
        if (!stepUntil([&] { return server.count(command) > 0; }))
            return "(command " + std::to_string(number) + " was not sent)";
        const icBnetPacket packet = *server.take(command);
        return {packet.GetContent(), static_cast<std::size_t>(packet.GetContentLen())};
    }

    /// Points the client at the table server, as the hall does when asked for a table, and waits for its login there.
    void connectTable()
    {
        // The hall names a table only in answer to a request for one.
        if (!net().isAsked(protocol::Command::TableAddress) && !net().isAsked(protocol::Command::QuickStartAddress)) {
            ASSERT_TRUE(net().RequireTexasQuickStartAddress(1, 1));
        }
        receive(2048, Body().i(0).s("").s("127.0.0.1").i(m_table.port()));
        ASSERT_EQ(bodyAt(m_table, 289), Body().i(kUserId).s("token").bytes);
    }

    void enterTable()
    {
        enterLobby();
        controller().LoadGameRoomScene();
        ASSERT_TRUE(stepUntil([] { return controller().GetRoomScene() != nullptr; }));
        connectTable();
    }

    static Body tableSettings(int roomType) { return Body().i(10).i(200).i(4000).s("Table").i(15).b(5).i(roomType); }
    static std::string tip() { return textOf("TopTipMsg"); }
    ScriptedServer& table() { return m_table; }

private:
    ScriptedServer m_table;
};
