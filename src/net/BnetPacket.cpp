#include "net/BnetPacket.h"

#include "net/NetLog.h"
#include "net/NetTime.h"
#include "support/StringUtil.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstring>

namespace {

constexpr int kIntSize = 4;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

} // namespace

void icBnetPacket::Begin(unsigned command, unsigned sequence, char version, char subversion)
{
    _begin(command, sequence, version, subversion);
    m_hasCheckCode = false;
}

void icBnetPacket::End()
{
    m_hasCheckCode = false;
    _end();
}

void icBnetPacket::EndSeq(unsigned sequence)
{
    End();
    SetSeq(sequence);
}

void icBnetPacket::BuildPackage(short command, const char* format, ...)
{
    Begin(command);
    va_list arguments;
    va_start(arguments, format);
    for (const char* mark = std::strchr(format, '%'); mark; mark = std::strchr(mark + 1, '%')) {
        switch (mark[1]) {
        case 'd': WriteInt(va_arg(arguments, int)); break;
        case 'h': WriteShort(static_cast<short>(va_arg(arguments, int))); break;
        case 's': WriteString(va_arg(arguments, const char*)); break;
        case 'u': WriteULong(va_arg(arguments, unsigned long)); break;
        default: break;
        }
    }
    va_end(arguments);
    End();
}

bool icBnetPacket::writeNumber(std::uint64_t value, int size)
{
    char bytes[sizeof value];
    storeBigEndian(bytes, size, value);
    return _Write(bytes, size);
}

bool icBnetPacket::WriteFloat(float value)
{
    return WriteUInt(std::bit_cast<std::uint32_t>(value));
}

bool icBnetPacket::WriteString(const char* text)
{
    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    return WriteInt(length + 1) && _Write(text, length) && WriteByte(0);
}

bool icBnetPacket::WriteString(const std::string& text)
{
    const int length = static_cast<int>(text.size());
    return WriteInt(length + 1) && _Write(text.data(), length) && WriteByte(0);
}

bool icBnetPacket::WriteBinary(const char* data, int count)
{
    return WriteInt(count) && _Write(data, count);
}

bool icBnetPacket::InsertInt(int value)
{
    char bytes[kIntSize];
    storeBigEndian(bytes, kIntSize, value);
    return _Insert(bytes, kIntSize);
}

bool icBnetPacket::InsertByte(unsigned char value)
{
    return _Insert(reinterpret_cast<const char*>(&value), 1);
}

std::uint64_t icBnetPacket::readNumber(int size, std::uint64_t fallback)
{
    const char* bytes = _readpoint(size);
    return bytes ? loadBigEndian(bytes, size) : fallback;
}

unsigned char icBnetPacket::ReadByte()
{
    return static_cast<unsigned char>(readNumber(1, kAllOnes));
}
unsigned short icBnetPacket::ReadShort()
{
    return static_cast<unsigned short>(readNumber(2, kAllOnes));
}
int icBnetPacket::ReadInt()
{
    return static_cast<int>(readNumber(4, kAllOnes));
}
unsigned icBnetPacket::ReadUInt()
{
    return static_cast<unsigned>(readNumber(4, 0));
}
std::int64_t icBnetPacket::ReadInt64()
{
    return static_cast<std::int64_t>(readNumber(8, kAllOnes));
}
std::uint64_t icBnetPacket::ReadULong()
{
    return readNumber(8, 0) >> 32;
}
float icBnetPacket::ReadFloat()
{
    return std::bit_cast<float>(ReadInt());
}

std::string icBnetPacket::ReadString()
{
    const int length = ReadInt();
    const char* text = _readpoint(length);
    return text ? std::string(text, std::find(text, text + length, '\0')) : std::string();
}

const char* icBnetPacket::ReadChar()
{
    return _readpoint(ReadInt());
}

int icBnetPacket::readLengthUpTo(int capacity)
{
    const int length = ReadInt();
    if (length < 0)
        return -1;
    if (length > capacity) {
        _readundo(kIntSize);
        return -1;
    }
    return length;
}

bool icBnetPacket::ReadString(char* destination, int capacity)
{
    return _Read(destination, readLengthUpTo(capacity));
}

int icBnetPacket::ReadBinary(char* destination, int capacity)
{
    const int count = readLengthUpTo(capacity);
    if (count < 0)
        return -1;
    return _Read(destination, count) ? count : 0;
}

int icBnetPacket::ReadIntDel()
{
    char bytes[kIntSize];
    return _ReadDel(bytes, kIntSize) ? static_cast<int>(loadBigEndian(bytes, kIntSize)) : -1;
}

bool icBnetPacket::WritecbCheckCode(unsigned char code)
{
    _writeHeader(kCheckCode, code);
    m_hasCheckCode = true;
    return true;
}

std::string icBnetPacket::toHexString() const
{
    return StringUtil::hex(reinterpret_cast<const unsigned char*>(data()), size());
}

void icBnetPacket::dump() const
{
    netLog(kNetDebug, "<PACKET timestamp='%d' type='0x%x' msg='%s'/>\n", static_cast<int>(mstime() / 1000),
           GetCmdType(), toHexString().c_str());
}
