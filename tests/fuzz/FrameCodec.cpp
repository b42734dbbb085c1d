/*
 * Decodes the same stream cut in two ways and aborts if the payloads differ.
 */
#include "fuzz/FuzzTarget.h"
#include "net/transport/ProtocolProcessor.h"

#include <cstdlib>

namespace {

struct Collector final : Network::FrameSocket {
    void Send(std::string) override {}
    // Copies the payload, as the view may end with the call.
    void ReceivePacket(std::string_view payload) override { payloads.emplace_back(payload); }

    std::vector<std::string> payloads;
};

// One codec sees all the pieces in order, so it must carry an unfinished frame over to the next;
// the last piece may be shorter.
std::vector<std::string> Decode(std::string_view stream, size_t chunkSize) {
    Network::ProtocolProcessor codec;
    Collector collector;
    for (size_t offset = 0; offset < stream.size(); offset += chunkSize)
        codec.Parse(collector, stream.substr(offset, chunkSize));
    return collector.payloads;
}

} // namespace

/// The first byte chooses how the stream is cut, which must make no difference.
FUZZ_TARGET(FrameCodec) {
    constexpr size_t kLargeChunk = 16384;
    if (!input.empty() && Decode(input.substr(1), 1 + input[0]) != Decode(input.substr(1), kLargeChunk))
        std::abort();
}
