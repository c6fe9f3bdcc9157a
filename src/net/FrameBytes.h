#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A frame is a big-endian 16-bit length and that many bytes. These read and write frames in plain byte strings.

inline constexpr std::size_t kFramePrefixSize = 2;

/// Copies the bytes at an offset and returns 0, or 1 when they are not all there.
int ReadPacket(std::string_view bytes, std::size_t offset, void* destination, std::size_t count);
/// The big-endian number at an offset. It reads as all ones when it is not all there.
int ReadHost_SHORT(std::string_view bytes, std::size_t offset);
int ReadHost_INT(std::string_view bytes, std::size_t offset);
/// The length that leads the first frame. It is signed, so none from 32768 on is valid; -1 while it is incomplete.
int ReadPacketLen(std::string_view bytes);

/// Swaps the two bytes of a length field that was loaded as it lies in memory.
int GetPacketLen(int field);
/// These return `bytes` with a length field, or with a whole frame, behind them.
std::string WriteSdsPacketLen(std::string bytes, int length);
std::string WriteSdsPacket(std::string bytes, std::string_view content);
