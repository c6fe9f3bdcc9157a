#pragma once

#include "net/PacketBase.h"

#include <cstdint>
#include <string>

/// One message to or from a game server. It is built with Begin, typed writes and End, and decoded with typed reads in
/// the same order. A write that does not fit returns false; a read past the end consumes nothing and returns the
/// default that is given beside it.
class icBnetPacket : public icPacketBase {
public:
    void Begin(unsigned command, unsigned sequence = 0, char version = 1, char subversion = 1);
    void End();
    void EndSeq(unsigned sequence);
    /// Builds a whole packet: %d takes an Int, %h a Short, %s a String and %u a ULong.
    void BuildPackage(short command, const char* format, ...);

    bool WriteByte(unsigned char value) { return writeNumber(value, 1); }
    bool WriteShort(short value) { return writeNumber(value, 2); }
    bool WriteInt(int value) { return writeNumber(value, 4); }
    bool WriteUInt(unsigned value) { return writeNumber(value, 4); }
    bool WriteInt64(std::int64_t value) { return writeNumber(value, 8); }
    /// Eight bytes that carry only the low 32 bits of the value, followed by four zeros.
    bool WriteULong(std::uint64_t value) { return writeNumber(value << 32, 8); }
    bool WriteFloat(float value);
    bool WriteString(const char* text);
    bool WriteString(const std::string& text);
    bool WriteBinary(const char* data, int count);
    bool WriteBody(const char* data, int count) { return _Write(data, count); }

    /// These put their bytes at the front of the body and correct the length field.
    bool Insert(const char* data, int count) { return _Insert(data, count); }
    bool InsertInt(int value);
    bool InsertByte(unsigned char value);

    unsigned char ReadByte();   ///< 255
    unsigned short ReadShort(); ///< 0xFFFF
    int ReadInt();              ///< -1
    unsigned ReadUInt();        ///< 0
    std::int64_t ReadInt64();   ///< -1
    std::uint64_t ReadULong();  ///< 0
    float ReadFloat();          ///< NaN
    std::string ReadString();   ///< empty
    /// Reads a String without copying it; null when it is not all there.
    const char* ReadChar();
    /// A field larger than the capacity is left unread, so that it can be read again with more room.
    bool ReadString(char* destination, int capacity);
    /// Returns the byte count; -1 without a usable count or enough room, 0 when the bytes are not all there.
    int ReadBinary(char* destination, int capacity);
    /// Reads an Int and takes it out of the packet.
    int ReadIntDel();

    bool WritecbCheckCode(unsigned char code);
    bool IsWritecbCheckCode() const { return m_hasCheckCode; }

    std::string toHexString() const;
    void dump() const;

private:
    bool writeNumber(std::uint64_t value, int size);
    std::uint64_t readNumber(int size, std::uint64_t fallback);
    int readLengthUpTo(int capacity);

    bool m_hasCheckCode = false;
};
