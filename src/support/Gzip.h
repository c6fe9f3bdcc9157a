#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Inflates the first member of a gzip stream. Returns 0; Z_BUF_ERROR when it holds more than `limit` bytes, which is
/// found out before they take memory; or another negative zlib code when it is damaged. The content is then empty.
/// At its largest the memory taken is the content's size and a buffer of 1 MiB, or of the limit if that is smaller,
/// whatever the stream claims; only what is inflated into the buffer is written. A stream longer than the buffer is
/// inflated twice.
int decodeZip(std::span<const std::uint8_t> payload, std::size_t limit, std::string& content);

/// Returns false, after a log line, when zlib fails.
bool encodeZip(std::span<const std::uint8_t> content, std::vector<std::uint8_t>& payload);
