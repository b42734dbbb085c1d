/*
 * Packs and unpacks gzip data in memory with zlib. Gzip and Gunzip each set up a stream, hand its
 * release to a guard and let Convert run deflate or inflate until the stream ends.
 */
#include "engine/os/files/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Drives `inflate` or `deflate` over the whole input.
std::string Convert(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, size_t limit) {
    // zlib counts the input in a uInt, and the cast below would cut a larger size short.
    if (input.size() > std::numeric_limits<uInt>::max())
        throw std::runtime_error("gzip: the input is too large");
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    char piece[1 << 16];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        status = step(&stream, flush);
        // When the input runs out before the stream's end, inflate can make no progress and
        // returns Z_BUF_ERROR, so a cut stream stops here instead of looping.
        if (status != Z_OK && status != Z_STREAM_END)
            throw std::runtime_error(std::string("gzip: ") + (stream.msg ? stream.msg : "the stream is cut short"));
        output.append(piece, sizeof piece - stream.avail_out);
        // Checked after each piece, so the output passes the limit by 64 KiB at most before it is
        // refused.
        if (output.size() > limit)
            throw std::runtime_error("gzip: the content is too large");
    }
    return output;
}

} // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);
    return Convert(stream, deflate, Z_FINISH, bytes, std::numeric_limits<size_t>::max());
}

std::string Gunzip(std::string_view packed, size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits))
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return Convert(stream, inflate, Z_NO_FLUSH, packed, limit);
}
