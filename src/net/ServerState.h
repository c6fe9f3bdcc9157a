#pragma once

#include "net/FileDescriptor.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct aeEventLoop;
struct serverClient;

/// What a host may set before the engine starts.
struct ServerConfig {
    static constexpr std::size_t kMaxBindAddresses = 16;

    int port = 0;
    int tcpBacklog = 511;
    std::vector<std::string> bindAddresses;
    int httpPort = 0;
    int httpBacklog = 512;
    std::string unixSocketPath;
    unsigned unixSocketPermissions = 0;
    int maxIdleSeconds = 0;
    int keepAliveSeconds = 0;
    std::size_t queryBufferLimit = std::size_t{1} << 30;
    int maxClients = 1024;
    /// Ticks of the engine in a second.
    int hz = 10;
    std::string logFile;
    bool daemonize = false;
};

/// The engine's state, of which a process has one.
struct ServerState {
    ServerConfig config;
    /// Null until the engine starts and after it shuts down. A pass holds a share, so a handler may shut down.
    std::shared_ptr<aeEventLoop> loop;
    std::vector<FileDescriptor> listeners;
    std::uint64_t lastClientId = 0;
    std::vector<serverClient*> clientsToClose;
    /// The wall clock at the last tick.
    std::int64_t unixTime = 0;
    std::int64_t unixTimeMs = 0;
};

/// Usable during static initialisation and destruction as well.
ServerState& serverState();
