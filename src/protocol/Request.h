#pragma once

#include "net/BnetPacket.h"
#include "protocol/Commands.h"
#include "protocol/PendingRequests.h"

#include <optional>
#include <string>

namespace protocol {

/// Builds one packet field by field and sends it: `Request(Command::SitDown).byte(seat).int32(buyIn).sendToTable()`.
/// A narrow field carries the low bits of its value.
class Request {
public:
    explicit Request(Command command);

    Request& byte(int value);
    Request& int16(int value);
    Request& int32(int value);
    Request& string(const std::string& text);

    /// Sends it. Returns where it went if answers are written in reply to it (`kReplies`), which tells its reply from
    /// another's (`Answered::reply`).
    std::optional<Sent> sendToHall();
    std::optional<Sent> sendToTable();

private:
    icBnetPacket m_packet;
};

} // namespace protocol
