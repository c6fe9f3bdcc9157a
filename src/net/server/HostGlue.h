#pragma once

#include <memory>
#include <string_view>

// Leads the core's events about a client's record to the host, an icBnetServer, by the kind of the connection.

class icBnetHandler;
struct serverClient;

void handle_net_onconnect(void* host, serverClient* client);
/// A result other than 0 closes a binary connection.
int handle_net_packet(void* host, serverClient* client, std::string_view bytes);
void handle_net_disconnect(void* host, serverClient* client);

/// Makes the handler the face of the record, in place of any other.
void attachHandler(serverClient* client, std::shared_ptr<icBnetHandler> handler);
