#pragma once

#include "engine/Prelude.h"
#include "net/transport/CircularBuffer.h"

namespace Network {

/// The connection that a codec works for.
class FrameSocket {
public:
    virtual void Send(std::string frame) = 0;
    /// The payload is valid only during the call.
    virtual void ReceivePacket(std::string_view payload) = 0;

protected:
    ~FrameSocket() = default;
};

/// The frame codec of one connection; docs/protocol.md has the layout. The two directions share nothing, so one thread
/// may send while another parses.
class ProtocolProcessor {
public:
    static constexpr int32_t PACKET_HEADER_SIZE = 2;
    static constexpr int32_t PACKET_LEN_SIZE = 8;
    static constexpr int32_t PACKET_END_SIZE = 2;
    static constexpr int32_t PACKET_MIN_SIZE = PACKET_HEADER_SIZE + PACKET_LEN_SIZE + PACKET_END_SIZE;
    static constexpr int32_t MAX_RECIVE_BUFFER = 1'048'576;
    /// The most that can be sent compressed, or received raw.
    static constexpr int32_t MAX_DECOMP_BUFFER = 1'572'864;
    /// A received frame's compressed length is below this.
    static constexpr int32_t MAX_ERROR_LENGHT = 262'144;

    ProtocolProcessor();

    void Send(FrameSocket* socket, const AnyRecord& record);
    /// Empty when the payload can't be compressed.
    std::string Frame(std::string_view payload);

    /// Takes the next chunk of the stream, and hands on every frame that it completes. Bytes that begin no frame are
    /// skipped. Throws when the chunk does not fit the ring; it is then lost whole.
    void Parse(FrameSocket& socket, std::string_view chunk);

    /// The bytes that wait in the ring, and its room.
    int32_t alloc() const { return recvBuffer.Size(); }
    int32_t capacity() const { return recvBuffer.Capacity(); }

private:
    bool HasMark(int32_t offset, std::string_view mark) const;
    int32_t ReadLength(int32_t offset) const;
    std::string_view Decompress(int32_t compressedLength);
    /// Consumes one frame or one stray byte. False when it must wait for more data.
    bool Advance(FrameSocket& socket);

    BufferManagement::CircularBuffer<char> recvBuffer{MAX_RECIVE_BUFFER};
    /// Where a frame that wraps around the ring's end is joined.
    std::unique_ptr<char[]> joinBuffer;
    std::unique_ptr<char[]> DecompBuffer;
    std::unique_ptr<char[]> CompBuffer;
};

} // namespace Network
