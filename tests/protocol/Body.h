#pragma once

#include "net/BnetPacket.h"

#include <cstdint>
#include <string>

/// A message body in the notation of docs/protocol.md, built without the code under test: `Body().b(1).s("name")`.
class Body {
public:
    Body& b(int value) { return number(value, 1); }
    Body& h(int value) { return number(value, 2); }
    Body& i(int value) { return number(value, 4); }
    Body& l(std::int64_t value) { return number(value, 8); }
    Body& s(const std::string& text) { return i(static_cast<int>(text.size()) + 1).raw(text).b(0); }
    Body& raw(const std::string& more)
    {
        bytes += more;
        return *this;
    }

    icBnetPacket packet(unsigned command = 0) const
    {
        icBnetPacket packet;
        packet.Begin(command);
        packet.WriteBody(bytes.data(), static_cast<int>(bytes.size()));
        packet.End();
        return packet;
    }

    std::string bytes;

private:
    Body& number(std::int64_t value, int size)
    {
        while (size-- > 0)
            bytes += static_cast<char>(value >> 8 * size);
        return *this;
    }
};

/// A seated player as the snapshot and the sit-down broadcast carry him.
inline Body seatedPlayer(int seat)
{
    return Body()
        .b(seat)
        .i(700 + seat)
        .l(5'000'000'000)
        .s("Ann")
        .h(12)
        .i(3)
        .i(40)
        .i(50)
        .i(60)
        .s("url")
        .s("x")
        .s("y")
        .s("z")
        .i(800);
}
