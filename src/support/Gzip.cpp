#include "support/Gzip.h"

#include "support/Log.h"

#include <algorithm>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = 31;
constexpr int kMemoryLevel = 8;
/// What a stream that is only measured is inflated through. A content that fits is inflated once, straight into it.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;

/// What one pass over a stream gave: zlib's last code, and how many bytes it produced.
struct Inflated {
    int status = Z_OK;
    std::size_t size = 0;
};

z_stream streamOver(std::span<const std::uint8_t> input)
{
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void makeRoom(z_stream& stream, std::vector<std::uint8_t>& output, std::size_t room)
{
    output.resize(stream.total_out + room);
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(room);
}

/// Inflates at most `room` bytes and one more, which is enough to tell a longer stream. They go to `out` when it has
/// space for them all; a smaller `out` is written over and over, which only counts them.
Inflated inflateAtMost(std::span<const std::uint8_t> payload, std::size_t room, std::span<std::uint8_t> out)
{
    z_stream stream = streamOver(payload);
    int status = inflateInit2(&stream, kGzipWindowBits);
    const bool keeps = out.size() > room;
    while (status == Z_OK && stream.total_out <= room) {
        const std::size_t start = keeps ? stream.total_out : 0;
        stream.next_out = out.data() + start;
        stream.avail_out = static_cast<uInt>(std::min(out.size() - start, room + 1 - stream.total_out));
        status = inflate(&stream, Z_NO_FLUSH);
    }
    inflateEnd(&stream);
    return {status, stream.total_out};
}

/// 0 when the whole stream fitted into `room` bytes, Z_BUF_ERROR when it holds more, else a negative zlib code.
int outcomeOf(const Inflated& inflated, std::size_t room)
{
    if (inflated.size > room)
        return Z_BUF_ERROR;
    if (inflated.status == Z_STREAM_END)
        return Z_OK;
    return inflated.status == Z_MEM_ERROR ? Z_MEM_ERROR : Z_DATA_ERROR;
}

/// Inflates a stream of a known size into a string of exactly that size.
int inflateInto(std::span<const std::uint8_t> payload, std::size_t size, std::string& content)
{
    content.resize(size + 1);
    const Inflated inflated =
        inflateAtMost(payload, size, {reinterpret_cast<std::uint8_t*>(content.data()), content.size()});
    const int outcome = outcomeOf(inflated, size);
    content.resize(outcome == Z_OK ? inflated.size : 0);
    return outcome;
}

} // namespace

int decodeZip(std::span<const std::uint8_t> payload, std::size_t limit, std::string& content)
{
    // The size that a stream claims at its end is not believed: ten bytes could claim the limit, and what was taken for
    // them would be taken before the inflation told it false. The stream is first measured through a small buffer,
    // which holds all of a small one, and refused as soon as it passes the limit; only then is the memory for its
    // content taken, and no more than that.
    content = std::string();
    // One byte more than the limit tells a longer stream. The buffer is not filled: a small item writes little of it.
    const std::size_t scratchSize = limit < kChunkSize ? limit + 1 : kChunkSize;
    const auto scratchBytes = std::make_unique_for_overwrite<std::uint8_t[]>(scratchSize);
    const std::span<std::uint8_t> scratch(scratchBytes.get(), scratchSize);
    const Inflated measured = inflateAtMost(payload, limit, scratch);
    int outcome = outcomeOf(measured, limit);
    if (outcome == Z_OK && measured.size <= scratch.size())
        content.assign(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(measured.size));
    else if (outcome == Z_OK)
        outcome = inflateInto(payload, measured.size, content);
    if (outcome != Z_OK)
        content = std::string();
    return outcome;
}

bool encodeZip(std::span<const std::uint8_t> content, std::vector<std::uint8_t>& payload)
{
    z_stream stream = streamOver(content);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        support::log::warning("deflateInit2 error");
        return false;
    }
    makeRoom(stream, payload, deflateBound(&stream, content.size()));
    const int status = deflate(&stream, Z_FINISH);
    payload.resize(stream.total_out);
    const bool ended = deflateEnd(&stream) == Z_OK;
    if (status != Z_STREAM_END)
        support::log::warning("ret != Z_STREAM_END err={}", status);
    else if (!ended)
        support::log::warning("deflateEnd error ");
    return status == Z_STREAM_END && ended;
}
