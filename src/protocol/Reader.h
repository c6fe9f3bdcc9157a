#pragma once

#include "net/BnetPacket.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace protocol {

/// Reads the fields of a received packet in order. No read passes the end of the body: a field that is not there reads
/// as 255, -1 or an empty text, and a list ends with the body whatever count the server announced.
///
/// Reads may stand side by side in a braced list, which is evaluated in order, but never as a function's arguments.
class Reader {
public:
    explicit Reader(icBnetPacket& packet) : m_packet(packet) {}

    std::uint8_t byte() { return m_packet.ReadByte(); }
    std::int16_t int16() { return static_cast<std::int16_t>(m_packet.ReadShort()); }
    int int32() { return m_packet.ReadInt(); }
    std::int64_t int64() { return m_packet.ReadInt64(); }
    /// An Int that is a stack, a bet or a pot. It is never below 0, so the difference of two cannot overflow.
    int chips() { return std::max(int32(), 0); }
    std::string string() { return m_packet.ReadString(); }

    /// Calls `readEntry` for each of `count` entries.
    template <typename ReadEntry>
    void repeat(int count, ReadEntry readEntry)
    {
        for (int i = 0; i < count && m_packet.remaining() > 0; ++i) {
            const int before = m_packet.remaining();
            readEntry();
            // The last bytes were too few for a field, and would be for every further entry.
            if (m_packet.remaining() == before)
                break;
        }
    }

    /// Collects what `readEntry` makes of each entry, given this reader.
    template <typename ReadEntry>
    auto list(int count, ReadEntry readEntry)
    {
        std::vector<std::invoke_result_t<ReadEntry, Reader&>> entries;
        repeat(count, [&] { entries.push_back(readEntry(*this)); });
        return entries;
    }

    /// Pairs of a key, as `readKey` reads it, and an Int. Of two values for one key the later wins.
    template <typename Key>
    std::map<int, int> map(int count, Key (Reader::*readKey)())
    {
        std::map<int, int> pairs;
        repeat(count, [&] {
            const int key = (this->*readKey)();
            pairs[key] = int32();
        });
        return pairs;
    }

    icBnetPacket& packet() { return m_packet; }

private:
    icBnetPacket& m_packet;
};

} // namespace protocol
