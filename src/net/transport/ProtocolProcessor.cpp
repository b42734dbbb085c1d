/*
 * Packs records into compressed, marked frames and recovers payloads from a byte stream. Send()
 * writes a record as JSON, has Frame() compress and wrap it, and passes the result to the socket.
 * Parse() stores chunks in a ring and repeats Advance(), which delivers one whole frame, skips one
 * byte or asks for more data. Both length fields and both marks must agree before a payload is
 * handed on.
 */
#include "net/transport/ProtocolProcessor.h"

#include "engine/json/Json.h"

#include <lzf.h>

namespace Network {
namespace {

constexpr std::string_view PacketHeader = "\xAA\x55";
constexpr std::string_view PacketEnd = "\x55\xAA";
// The eight length bytes hold two fields of four, so the compressed length is at 2, the raw length
// at 6 and the data at 10.
constexpr int32_t kLengthSize = ProtocolProcessor::PACKET_LEN_SIZE / 2;
constexpr int32_t kCompressedLengthAt = ProtocolProcessor::PACKET_HEADER_SIZE;
constexpr int32_t kRawLengthAt = kCompressedLengthAt + kLengthSize;
constexpr int32_t kDataAt = kRawLengthAt + kLengthSize;

// Lowest byte first: 300 is 0x12C and goes out as 2C 01 00 00.
void AppendLength(std::string& frame, size_t length) {
    for (int32_t i = 0; i < kLengthSize; ++i)
        frame += static_cast<char>(length >> 8 * i);
}

} // namespace

ProtocolProcessor::ProtocolProcessor()
    : joinBuffer(std::make_unique_for_overwrite<char[]>(MAX_ERROR_LENGHT)),
      DecompBuffer(std::make_unique_for_overwrite<char[]>(MAX_DECOMP_BUFFER + JsonReader::kPadding)),
      CompBuffer(std::make_unique_for_overwrite<char[]>(MAX_DECOMP_BUFFER)) {}

void ProtocolProcessor::Send(FrameSocket* socket, const AnyRecord& record) {
    if (!socket) {
        Log::Error("CommonSocket is not valid");
        return;
    }
    std::string frame = Frame(Json::Write(*record.Type(), record.Address()));
    if (frame.empty())
        Log::Error("packet compress error: {0} was not sent", record.Type()->Name());
    else
        socket->Send(std::move(frame));
}

std::string ProtocolProcessor::Frame(std::string_view payload) {
    const size_t compressedLength = lzf_compress(payload.data(), payload.size(), CompBuffer.get(), MAX_DECOMP_BUFFER);
    std::string frame;
    // LZF returns 0 when it can't produce output within the buffer. The empty frame makes Send()
    // log an error instead of sending.
    if (compressedLength == 0)
        return frame;
    frame.reserve(compressedLength + PACKET_MIN_SIZE);
    frame += PacketHeader;
    AppendLength(frame, compressedLength);
    AppendLength(frame, payload.size());
    frame.append(CompBuffer.get(), compressedLength);
    frame += PacketEnd;
    return frame;
}

void ProtocolProcessor::Parse(FrameSocket& socket, std::string_view chunk) {
    recvBuffer.Put(std::span(chunk));
    // More than 12 bytes means at least one byte of data, and makes the marks and lengths that
    // Advance() reads at the front available.
    while (recvBuffer.Size() > PACKET_MIN_SIZE && Advance(socket)) {
    }
}

bool ProtocolProcessor::Advance(FrameSocket& socket) {
    const int32_t compressedLength = HasMark(0, PacketHeader) ? ReadLength(kCompressedLengthAt) : 0;
    // A length with its top bit set reads as negative and fails here. The upper bound keeps the
    // data within joinBuffer, and the largest frame, 262,143 + 12 bytes, within the ring, so
    // waiting for the rest can succeed.
    if (compressedLength > 0 && compressedLength < MAX_ERROR_LENGHT) {
        const int32_t frameLength = compressedLength + PACKET_MIN_SIZE;
        if (recvBuffer.Size() < frameLength)
            return false;
        // With 100 compressed bytes, the end mark is at 110 and the frame is 112 long, so the size
        // check above covers this read.
        if (HasMark(kDataAt + compressedLength, PacketEnd)) {
            const std::string_view payload = Decompress(compressedLength);
            if (std::ssize(payload) == ReadLength(kRawLengthAt)) {
                // The ring can let go of the frame already, since the payload lies in
                // DecompBuffer.
                recvBuffer.Skip(frameLength);
                // The payload is read where it was decoded. A payload that is refused must not hold up the frames
                // behind it.
                const JsonReader::PaddedBuffer padded({DecompBuffer.get(), MAX_DECOMP_BUFFER + JsonReader::kPadding});
                Guarded([&] { socket.ReceivePacket(payload); });
                return true;
            }
        }
    }
    // The next frame may begin anywhere inside what only looked like one.
    recvBuffer.Skip(1);
    return true;
}

bool ProtocolProcessor::HasMark(int32_t offset, std::string_view mark) const {
    return recvBuffer[offset] == mark[0] && recvBuffer[offset + 1] == mark[1];
}

int32_t ProtocolProcessor::ReadLength(int32_t offset) const {
    uint32_t length = 0;
    // The cast to uint8_t matters where char is signed: a byte of 0x80 or more would otherwise
    // spread ones over the higher bytes.
    for (int32_t i = 0; i < kLengthSize; ++i)
        length |= uint32_t{static_cast<uint8_t>(recvBuffer[offset + i])} << 8 * i;
    return static_cast<int32_t>(length);
}

std::string_view ProtocolProcessor::Decompress(int32_t compressedLength) {
    const auto [first, second] = recvBuffer.GetSegments(kDataAt, compressedLength);
    const char* data = first.data();
    // LZF needs contiguous input, so a frame that wraps is copied together first; others are read
    // in place.
    if (!second.empty()) {
        recvBuffer.CopyTo(kDataAt, std::span(joinBuffer.get(), compressedLength));
        data = joinBuffer.get();
    }
    const size_t length = lzf_decompress(data, compressedLength, DecompBuffer.get(), MAX_DECOMP_BUFFER);
    if (length == 0)
        Log::Error("packet decompress error!!");
    // The parser reads a little past the payload, so those bytes are set as well.
    std::fill_n(DecompBuffer.get() + length, JsonReader::kPadding, '\0');
    // The view lasts until the next call, which overwrites the same buffer.
    return {DecompBuffer.get(), length};
}

} // namespace Network
