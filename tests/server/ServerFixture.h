#pragma once

#include "server/Control.h"
#include "server/LocalServer.h"
#include "tests/server/TestClient.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using protocol::Command;
using server::Message;

/// A seeded server with an empty data folder on a virtual clock, and clients that speak to it over loopback.
class ServerFixture : public testing::Test {
protected:
    struct Player {
        std::unique_ptr<TestClient> hall;
        std::unique_ptr<TestClient> table;
        int id = 0;
        std::string nickname;
        std::string token;
        server::Chips chips = 0;
        server::Chips diamonds = 0;

        /// Awaits the next account data and takes it over.
        void readAccountData();
    };

    struct HttpReply {
        int status = 0;
        std::string body;
    };

    ServerFixture();
    ~ServerFixture() override;

    void restart();
    void run(std::chrono::milliseconds time);
    server::Control& control() { return m_server->control(); }
    server::Rigging& rigging() { return control().rigging(); }

    std::unique_ptr<TestClient> connect();
    Player openHall();
    Player logIn(const std::string& device = "device-1");

    /// `target` is a path, or an address on this server.
    HttpReply http(std::string target, const std::string& contentType = "", const std::string& body = "");

    support::VirtualClock m_clock;
    server::Options m_options;
    std::unique_ptr<server::LocalServer> m_server;
};

/// Reads fields by a pattern of b (Byte), h (Short), i (Int), l (Int64) and s (String, skipped), giving the numbers.
std::vector<std::int64_t> fields(icBnetPacket packet, std::string_view pattern);
