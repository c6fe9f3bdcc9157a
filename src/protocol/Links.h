#pragma once

#include <chrono>
#include <string>

class icBnetPacket;

namespace protocol {

/// How long the hall link and the table link may say nothing before they are taken for dead and connected again: they
/// must have been silent for longer. A slow link that still says something is waited for.
inline constexpr std::chrono::seconds kLongestSilence{10};

} // namespace protocol

// The two connections of the protocol client. Main thread only. Before the engine has started, and when it could not
// start, these functions do nothing.

/// Starts the network engine and connects the hall link.
void InitNetEngine(const std::string& host, int port);
void ReleaseNetEngine();
/// Runs the event loop once without waiting. The links report what happened to them from inside it.
void NetEngineLoopReceive();

// The hall link never reconnects by itself: it has to start again at the entry server, which the watchdog sees to.
void ChangeServer(const std::string& host, unsigned short port);
void NetSend(icBnetPacket* packet);
void CloseHall();

// The table link reconnects twice a second until it is closed.
void ChangeServer_Room(const std::string& host, unsigned short port);
void NetSend_Room(icBnetPacket* packet);
void CloseRoom();
void ReconnectRoomForce();
void ResumeRoomConnection();
