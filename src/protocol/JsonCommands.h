#pragma once

#include "protocol/Commands.h"

#include <json/value.h>

#include <string>

class icBnetPacket;

// Some messages are described as JSON documents inside the client. On the wire they are packets like any other.

enum class EncodeResult : char { Sent = 0, UnknownCommand = 1, NotJson = 2 };

/// Sends the packet that a document describes: "CMD" names the command, and the other members fill its fields.
EncodeResult EncodeProtocol(const std::string& document, bool toRoom);

/// The body of a feature-switch or room-fee reply as a JSON text. Empty for any other command.
std::string DecodeProtocol(icBnetPacket* packet);

namespace protocol {

using JsonMembers = std::initializer_list<std::pair<const char*, Json::Value>>;

void sendJsonToHall(Command command, JsonMembers members = {});
void sendJsonToTable(Command command);

} // namespace protocol
