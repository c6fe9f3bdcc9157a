#pragma once

class icBnetPacket;

/// Where a packet or a notification comes from.
enum class LinkId : int {
    Hall = 1,
    Table = 2,
    OutsideTable = 3,
    OutsideHall = 4,
};

/// Answers a heartbeat at once and queues a copy of any other packet.
void InterFace_ProcessPacket(LinkId link, icBnetPacket* packet);
void InterFace_OnConnect(LinkId link);
void InterFace_OnDisconnect(int reason);
void InterFace_OnDisconnect_Room(int reason);
void InterFace_UpdateStatus(bool status);

// The same for a packet transport outside the library. It may hand in packets from any thread if it uses a link id
// other than 1 and 2; heartbeats and the connect and disconnect reports belong on the main thread.
#pragma GCC visibility push(default)
extern "C" {
/// `data` is one whole packet with its header. Anything too short or too long to be one is dropped. Always 0.
int _Vede_ProcessPacket(int link, const void* data, int count);
void _Vede_UpdateStatus(bool status);
void _Vede_OnConnect(int link);
void _Vede_OnDisconnect(int reason);
void _Vede_OnDisconnect_Room(int reason);
}
#pragma GCC visibility pop
