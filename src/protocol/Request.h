#pragma once

#include "net/BnetPacket.h"
#include "protocol/Commands.h"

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

    void sendToHall();
    void sendToTable();

private:
    icBnetPacket m_packet;
};

} // namespace protocol
