#include "net/PacketBase.h"

#include <algorithm>
#include <cstring>

bool icPacketBase::Copy(const void* data, int count)
{
    if (!data || count < kHeaderSize || count > kBufferSize)
        return false;
    std::memmove(m_buffer.data(), data, count);
    if (m_writeCursor > count)
        std::memset(&m_buffer[count], 0, m_writeCursor - count);
    m_writeCursor = count;
    m_readCursor = kHeaderSize;
    return true;
}

void icPacketBase::Reset()
{
    std::memset(m_buffer.data(), 0, m_writeCursor);
    m_writeCursor = m_readCursor = kHeaderSize;
}

unsigned icPacketBase::GetCmdType() const
{
    return _readHeader(kCommand);
}
short icPacketBase::GetSeq() const
{
    return static_cast<short>(_readHeader(kSequence));
}
char icPacketBase::GetVersion() const
{
    return static_cast<char>(_readHeader(kVersion));
}
char icPacketBase::GetSubVersion() const
{
    return static_cast<char>(_readHeader(kSubVersion));
}
unsigned char icPacketBase::GetcbCheckCode() const
{
    return static_cast<unsigned char>(_readHeader(kCheckCode));
}
int icPacketBase::GetProxyId() const
{
    return static_cast<int>(_readHeader(kProxyId));
}
int icPacketBase::GetBodyLength() const
{
    return static_cast<int>(_readHeader(kLength));
}
void icPacketBase::SetBegin(short command)
{
    _writeHeader(kCommand, static_cast<std::uint32_t>(command));
}
void icPacketBase::SetSeq(unsigned sequence)
{
    _writeHeader(kSequence, sequence);
}
void icPacketBase::SetProxyId(int id)
{
    _writeHeader(kProxyId, static_cast<std::uint32_t>(id));
}

std::uint64_t icPacketBase::loadBigEndian(const char* bytes, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void icPacketBase::storeBigEndian(char* bytes, int size, std::uint64_t value)
{
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = static_cast<char>(value);
}

std::uint32_t icPacketBase::_readHeader(HeaderField field) const
{
    return static_cast<std::uint32_t>(loadBigEndian(&m_buffer[field.offset], field.size));
}

void icPacketBase::_writeHeader(HeaderField field, std::uint32_t value)
{
    storeBigEndian(&m_buffer[field.offset], field.size, value);
}

void icPacketBase::_begin(unsigned command, unsigned sequence, char version, char subversion)
{
    Reset();
    _writeHeader(kMagic, 'I' << 8 | 'C');
    _writeHeader(kVersion, version);
    _writeHeader(kSubVersion, subversion);
    _writeHeader(kCommand, command);
    _writeHeader(kSequence, sequence);
}

void icPacketBase::_end()
{
    _writeHeader(kLength, m_writeCursor - kLengthFieldSize);
    _writeHeader(kCheckCode, 0);
}

bool icPacketBase::_Write(const char* bytes, int count)
{
    if (count < 0 || count > kBufferSize - m_writeCursor)
        return false;
    if (count > 0)
        std::memcpy(&m_buffer[m_writeCursor], bytes, count);
    m_writeCursor += count;
    return true;
}

bool icPacketBase::_Insert(const char* bytes, int count)
{
    const int bodySize = GetContentLen();
    if (!_Write(bytes, count))
        return false;
    char* body = &m_buffer[kHeaderSize];
    std::rotate(body, body + bodySize, body + bodySize + count);
    _end();
    return true;
}

const char* icPacketBase::_readpoint(int count)
{
    if (count < 0 || count > remaining())
        return nullptr;
    m_readCursor += count;
    return &m_buffer[m_readCursor - count];
}

bool icPacketBase::_Read(char* destination, int count)
{
    const char* bytes = _readpoint(count);
    if (bytes)
        std::copy_n(bytes, count, destination);
    return bytes != nullptr;
}

bool icPacketBase::_ReadDel(char* destination, int count)
{
    if (!_Read(destination, count))
        return false;
    std::memmove(&m_buffer[m_readCursor - count], &m_buffer[m_readCursor], remaining());
    m_readCursor -= count;
    m_writeCursor -= count;
    std::memset(&m_buffer[m_writeCursor], 0, count);
    _end();
    return true;
}
