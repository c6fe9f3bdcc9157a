#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class icBnetHttpRequest;

/// The data of Open is the icBnetHttpRequest, that of Message and Pong a std::string; the others have none.
enum class WsEvent : std::int32_t { Open = 0, Close = 1, Message = 2, Pong = 3, Error = 4 };

/// The frames of RFC 6455 in both directions. It joins fragments into messages, answers pings, and reports the rest to
/// a subclass, which also carries the bytes.
class icBnetWsParser {
public:
    enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    /// Bounds a message that is joined from fragments, and a frame with an extended length.
    static void setMaxPayloadLen(std::size_t length) { ms_maxPayloadLen = length; }
    virtual ~icBnetWsParser() = default;

    void onOpen(const icBnetHttpRequest& request) { handleWsPacket(WsEvent::Open, &request); }
    /// Returns 0, or -1 from the first bad frame on.
    int onRead(std::string_view bytes);

    void send(std::string_view payload, bool binary) const
    {
        sendFrame(true, binary ? Opcode::Binary : Opcode::Text, payload);
    }
    /// Answers text with text, and anything else with binary.
    void send(std::string_view payload) const { send(payload, m_messageType != Opcode::Text); }
    void ping(std::string_view payload) const { sendFrame(true, Opcode::Ping, payload); }
    void close() const { sendFrame(true, Opcode::Close, ""); }
    void sendFrame(bool isFinal, Opcode opcode, std::string_view payload) const;

protected:
    virtual void handleWsPacket(WsEvent event, const void* data) = 0;
    virtual void shutDown(int milliseconds) const = 0;
    virtual int SendWebSocketData(const char* bytes, std::size_t count) const = 0;

private:
    enum class Part { Start, ExtendedLength, Key, Payload };

    bool takePart();
    bool takeStart();
    bool takeLength(std::uint64_t length);
    bool takePayload();
    bool takeControlFrame();
    bool takeDataFrame();
    void expect(Part part, std::size_t size);

    static inline std::size_t ms_maxPayloadLen = 10 << 20;

    /// The part of the frame that is being gathered.
    Part m_part = Part::Start;
    std::size_t m_partSize = 2;
    std::string m_buffer;
    bool m_failed = false;

    bool m_isFinal = false;
    bool m_isMasked = false;
    Opcode m_opcode = Opcode::Continuation;
    std::size_t m_payloadLength = 0;
    std::string m_key;

    Opcode m_messageType = Opcode::Binary;
    /// What has come of a message in fragments, which may be nothing so far.
    std::optional<std::string> m_message;
};
