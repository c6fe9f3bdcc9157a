#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Inflates the first member of a gzip stream. Returns 0, or a negative zlib code when the stream is damaged or holds
/// more than `limit` bytes.
int decodeZip(std::span<const std::uint8_t> payload, std::size_t limit, std::vector<std::uint8_t>& content);

/// Returns false, after a log line, when zlib fails.
bool encodeZip(std::span<const std::uint8_t> content, std::vector<std::uint8_t>& payload);
