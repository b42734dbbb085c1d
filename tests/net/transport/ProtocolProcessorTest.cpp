/*
 * Tests the codec that compresses payloads into marked frames and finds them again in a byte
 * stream. A recording socket serves as both ends: it keeps the frames the codec sends and the
 * payloads it delivers. Bytes left over from one Parse call stay in the codec's ring until a later
 * call completes the frame, so the tests vary where chunks and the ring end, and mix in damaged
 * frames.
 */
#include "net/transport/ProtocolProcessor.h"

#include "protocol/packets/ConnectionPackets.h"
#include "support/ExpectLog.h"

#include <gmock/gmock.h>

#include <random>

using namespace std::string_literals;
using Network::ProtocolProcessor;
using testing::ElementsAre;

namespace {

struct RecordingSocket final : Network::FrameSocket {
    void Send(std::string frame) override { sent.push_back(std::move(frame)); }
    // Throwing on one payload stands for a handler that fails while the codec is in the middle of
    // a chunk.
    void ReceivePacket(std::string_view payload) override {
        if (payload == "poison")
            throw std::runtime_error("refused");
        received.emplace_back(payload);
    }

    std::vector<std::string> sent;
    std::vector<std::string> received;
};

// The fixed seed gives the same text on every run. The chars run from '0' to 'z', with too little
// repetition for LZF to gain much.
std::string Noise(size_t length) {
    std::mt19937 random(1);
    std::string letters(length, ' ');
    std::ranges::generate(letters, [&] { return static_cast<char>('0' + random() % 75); });
    return letters;
}

struct FrameCodec : testing::Test {
    ProtocolProcessor codec;
    RecordingSocket socket;
};

TEST_F(FrameCodec, WritesHeaderLengthsDataAndTrailer) {
    // LZF holds a short text as one literal run: its length less one, then the bytes.
    EXPECT_EQ(codec.Frame("abc"), "\xAA\x55\4\0\0\0\3\0\0\0\2abc\x55\xAA"s);

    codec.Send(&socket, MakeShared<Zelqor::Packet::_PACKET_REQUEST_COMMAND>());
    codec.Parse(socket, socket.sent.at(0));
    EXPECT_THAT(socket.received, ElementsAre(R"({"nID":1,"szCommand":null})"));
}

TEST_F(FrameCodec, SendsNothingThatItCannotCompress) {
    ExpectLog expected("compress error");
    const auto request = MakeShared<Zelqor::Packet::_PACKET_REQUEST_COMMAND>();
    request->szCommand = Noise(2 * ProtocolProcessor::MAX_DECOMP_BUFFER);
    codec.Send(&socket, request);
    EXPECT_TRUE(socket.sent.empty());
}

TEST_F(FrameCodec, AStreamYieldsTheSamePacketsWhereverItIsCutAndWhereverTheRingEnds) {
    const std::vector<std::string> payloads = {"first", std::string(300, 'x'), "\xAA\x55 inside \x55\xAA"};
    std::string wrongRawLength = codec.Frame("lost");
    // Byte 6 is the low byte of the raw length, so the frame now claims 5 bytes where "lost"
    // unpacks to 4.
    ++wrongRawLength[6];
    // Between the good frames lie half a start marker, a length of zero, a length of 262144, and a
    // header whose 9 bytes would reach into the next frame. The search must resume early enough to
    // find that frame.
    const std::string stream = "junk\xAA" + codec.Frame(payloads[0]) + "\xAA\x55\0\0\0\0"s + "\xAA\x55\0\0\4\0"s +
                               codec.Frame(payloads[1]) + wrongRawLength + "\xAA\x55\x09\0\0\0\x09\0\0\0"s +
                               codec.Frame(payloads[2]);

    // Each round brings the stream to one byte further before the ring's end.
    const std::string filler = codec.Frame(Noise(100'000));
    size_t written = 0;
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        // The loop ends when written + cut is a multiple of the capacity. With a capacity of 1000,
        // 40 written and a cut of 3, the gap is 957, and the stream then starts at 997.
        while (const size_t gap = (2 * codec.capacity() - cut - written % codec.capacity()) % codec.capacity()) {
            const std::string padding = gap >= filler.size() ? filler : std::string(gap, '.');
            codec.Parse(socket, padding);
            written += padding.size();
        }
        socket.received.clear();
        // The factor moves the chunk's end independently of the ring's end; at a cut of 0 the
        // first chunk is empty.
        const size_t chunkEnd = cut * 7 % (stream.size() + 1);
        codec.Parse(socket, stream.substr(0, chunkEnd));
        codec.Parse(socket, stream.substr(chunkEnd));
        written += stream.size();
        ASSERT_EQ(socket.received, payloads) << "ring's end after " << cut << ", chunk's end after " << chunkEnd;
    }

    socket.received.clear();
    for (const char& byte : stream)
        codec.Parse(socket, {&byte, 1});
    EXPECT_EQ(socket.received, payloads);
}

TEST_F(FrameCodec, ABadFrameDoesNotHoldUpTheNext) {
    ExpectLog corrupt("packet decompress error!!");
    ExpectLog refused("refused");
    // In LZF, 0x20 0x10 copies 3 bytes from 17 bytes back, although nothing has been unpacked yet.
    const std::string referenceBeforeStart = "\xAA\x55\2\0\0\0\3\0\0\0\x20\x10\x55\xAA"s;
    codec.Parse(socket, referenceBeforeStart + codec.Frame("poison") + codec.Frame("good"));
    EXPECT_THAT(socket.received, ElementsAre("good"));
    EXPECT_EQ(codec.alloc(), 0);
}

TEST_F(FrameCodec, AChunkThatDoesNotFitIsLostWhole) {
    const std::string frame = codec.Frame("patient");
    codec.Parse(socket, frame.substr(0, 5));
    // Five bytes are already held, so a chunk as large as the ring cannot fit. Had any of it been
    // stored, the rest of the frame would no longer join its beginning.
    EXPECT_ANY_THROW(codec.Parse(socket, std::string(codec.capacity(), '.')));
    codec.Parse(socket, frame.substr(5));
    EXPECT_THAT(socket.received, ElementsAre("patient"));
}

} // namespace
