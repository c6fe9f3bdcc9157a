#include "support/Gzip.h"

#include "support/Log.h"

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = 31;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkSize = 100'000;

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

} // namespace

int decodeZip(std::span<const std::uint8_t> payload, std::size_t limit, std::vector<std::uint8_t>& content)
{
    z_stream stream = streamOver(payload);
    int status = inflateInit2(&stream, kGzipWindowBits);
    if (status != Z_OK)
        return status;
    while (status == Z_OK && stream.total_out <= limit) {
        // One byte beyond the limit is enough to tell a stream that exceeds it.
        const std::size_t left = limit - stream.total_out;
        makeRoom(stream, content, left < kChunkSize ? left + 1 : kChunkSize);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    content.resize(stream.total_out);
    inflateEnd(&stream);
    if (status == Z_STREAM_END && content.size() <= limit)
        return Z_OK;
    return status == Z_MEM_ERROR ? Z_MEM_ERROR : Z_DATA_ERROR;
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
