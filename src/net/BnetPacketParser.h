#pragma once

#include "net/BnetPacket.h"

#include <array>
#include <cstddef>
#include <memory>

/// Cuts a TCP byte stream back into packets, however the stream was split into reads.
class icBnetPacketParser {
public:
    static constexpr int kComplete = 0;
    static constexpr int kNeedMore = 1;
    static constexpr int kTooLong = -4;
    /// The largest length field that is accepted.
    static constexpr int kMaxLength = 16381;

    static std::unique_ptr<icBnetPacketParser> CreateObject();
    virtual ~icBnetPacketParser() = default;

    /// Consumes data from pos on until one packet is complete, which is copied to out unless that is null, or until
    /// the data is used up. Call it again while pos < size. After an error the parser is ready for a new stream.
    virtual int ParseOnePacket(const char* data, std::size_t size, icBnetPacket* out, std::size_t& pos) = 0;
    /// Drops a partial packet.
    virtual void reset() = 0;
};

/// The parser of the format with the 15-byte header.
class icBnetCPacketParser final : public icBnetPacketParser {
public:
    int ParseOnePacket(const char* data, std::size_t size, icBnetPacket* out, std::size_t& pos) override;
    void reset() override { m_gathered = 0; }

private:
    bool gather(std::size_t wanted, const char* data, std::size_t size, std::size_t& pos);

    std::array<char, icPacketBase::kBufferSize> m_assembly{};
    std::size_t m_gathered = 0;
};
