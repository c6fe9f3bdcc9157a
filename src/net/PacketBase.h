#pragma once

#include <array>
#include <cstdint>

/// The storage of one message: a fixed buffer with a 15-byte big-endian header, a write cursor and a read cursor.
/// Every access is checked against the cursors, so a short or hostile packet cannot lead a reader out of the buffer.
class icPacketBase {
public:
    static constexpr int kHeaderSize = 15;
    static constexpr int kBufferSize = 16384;
    /// The length field counts everything behind itself.
    static constexpr int kLengthFieldSize = 2;

    virtual ~icPacketBase() = default;

    /// The whole packet as it travels, header included.
    const char* data() const { return m_buffer.data(); }
    int size() const { return m_writeCursor; }
    /// The body bytes that have not been read yet.
    int remaining() const { return m_writeCursor - m_readCursor; }

    /// Takes over a whole packet and starts reading at its body. Refuses a size that no packet can have.
    bool Copy(const void* data, int count);
    bool CopyPacket(const icPacketBase* other) { return Copy(other->data(), other->size()); }
    void Reset();

    unsigned GetCmdType() const;
    /// The low half of the sequence field.
    short GetSeq() const;
    char GetVersion() const;
    char GetSubVersion() const;
    unsigned char GetcbCheckCode() const;
    /// A proxy keeps its id where the magic and the versions are.
    int GetProxyId() const;
    /// The length field: the size of the packet less two, not the size of the body.
    int GetBodyLength() const;
    const char* GetContent() const { return data() + kHeaderSize; }
    int GetContentLen() const { return m_writeCursor - kHeaderSize; }

    void SetBegin(short command);
    void SetSeq(unsigned sequence);
    void SetProxyId(int id);

    bool GetEncryptStatus() const { return m_encrypted; }
    void SetEncryptStatus(bool encrypted) { m_encrypted = encrypted; }

protected:
    struct HeaderField {
        int offset;
        int size;
    };
    static constexpr HeaderField kLength{0, 2}, kMagic{2, 2}, kVersion{4, 1}, kSubVersion{5, 1}, kProxyId{2, 4},
        kCommand{6, 4}, kSequence{10, 4}, kCheckCode{14, 1};

    static std::uint64_t loadBigEndian(const char* bytes, int size);
    static void storeBigEndian(char* bytes, int size, std::uint64_t value);

    std::uint32_t _readHeader(HeaderField field) const;
    void _writeHeader(HeaderField field, std::uint32_t value);
    void _begin(unsigned command, unsigned sequence, char version, char subversion);
    void _end();

    bool _Write(const char* bytes, int count);
    bool _Insert(const char* bytes, int count);
    /// Moves past the next bytes and points at them; null, and no move, when they are not all there.
    const char* _readpoint(int count);
    bool _Read(char* destination, int count);
    bool _ReadDel(char* destination, int count);
    void _readundo(int count) { m_readCursor -= count; }

private:
    // Everything behind the write cursor is zero, so clearing costs only what was written. The spare byte ends a
    // text that fills the packet.
    std::array<char, kBufferSize + 1> m_buffer{};
    int m_writeCursor = kHeaderSize;
    int m_readCursor = kHeaderSize;
    bool m_encrypted = false;
};
