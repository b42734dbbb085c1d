/*
 * Compares the typed decoding of a large log-in reply with two barer decodings of the same bytes.
 * A seeded generator fills the reply, which is written as JSON and framed when a LoginFrame is
 * built, outside the timings. The typed path feeds that frame to the codec in chunks and gets the
 * record back through ReceivePacket. The baselines unpack the frame themselves and hand the text
 * to simdjson or nlohmann. Each figure is typed time over baseline time, so a lower one favours
 * the typed path.
 */
#include "engine/json/Json.h"
#include "net/PacketManager.h"
#include "net/transport/ProtocolProcessor.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/state/player/ItemData.h"
#include "support/Bench.h"

#include <lzf.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <random>

using namespace Zelqor;
using Network::ProtocolProcessor;

namespace {

constexpr int kItemCount = 2000;
constexpr int kOptionLines = 5;
constexpr size_t kChunkSize = 16384;

std::string LoginPayload() {
    // The fixed seed gives the same reply in each run, so that figures from different runs compare
    // the same work.
    std::mt19937 random(1);
    Packet::_PACKET_RESPONSE_LOGIN reply{.nReturnCode = 1, .UserData = MakeShared<Struct::_USER_DATA>()};
    reply.UserData->ItemData = SharedList<Shared<Struct::_ITEM_DATA>>::Make(kItemCount);
    for (Shared<Struct::_ITEM_DATA>& item : reply.UserData->ItemData) {
        item = MakeShared<Struct::_ITEM_DATA>();
        item->nItemID = 10001 + random() % 90000;
        item->nCount = random() % 1000;
        item->nEnchant = random() % 100;
        item->RandomAbility = decltype(item->RandomAbility)::Make(kOptionLines);
        for (auto& line : item->RandomAbility) {
            line = MakeShared<Struct::_RANDOM_ABILITY>();
            line->nGroup = 1 + random() % 20;
            line->nGrade = static_cast<Enum::eITEMGRADE>(1 + random() % 6);
            line->nIndex = line->nGroup * 3;
            // A line of group 20 and grade 6 gets index 60 and 20 * 6 * 50 = 6000 points.
            line->nPoint = line->nGroup * line->nGrade * 50;
        }
    }
    return Json::Write(reply);
}

/// A log-in reply on the wire, and three ways to decode it.
class LoginFrame final : Network::FrameSocket {
public:
    void ToRecord() {
        // Cleared first, or the record of an earlier call would pass the check below.
        decoded = {};
        for (size_t offset = 0; offset < frame.size(); offset += kChunkSize)
            codec.Parse(*this, std::string_view(frame).substr(offset, kChunkSize));
        if (!decoded)
            throw std::runtime_error("the log-in reply was not decoded");
    }

    void ToTape() {
        const std::string_view text = Unpack();
        // With reallocation off, simdjson reads the buffer in place and may read past the text,
        // which the padding at the buffer's end allows for.
        KeepResult(parser.parse(text.data(), text.size(), /*realloc_if_needed=*/false).value());
    }

    void ToTree() { KeepResult(nlohmann::json::parse(Unpack())); }

private:
    std::string_view Unpack() {
        constexpr size_t kHead = ProtocolProcessor::PACKET_HEADER_SIZE + ProtocolProcessor::PACKET_LEN_SIZE;
        // lzf_decompress gives 0 when it fails; the view is then empty, and both parsers throw on
        // empty text.
        const size_t length = lzf_decompress(frame.data() + kHead, frame.size() - ProtocolProcessor::PACKET_MIN_SIZE,
                                             buffer.data(), ProtocolProcessor::MAX_DECOMP_BUFFER);
        // The view points into the shared buffer, so the next call overwrites its text.
        return {buffer.data(), length};
    }

    void Send(std::string) override {}
    void ReceivePacket(std::string_view payload) override {
        int32_t id = 0;
        decoded = packets.Parse(payload, id);
    }

    ProtocolProcessor codec;
    Network::PacketManager packets;
    AnyRecord decoded;
    // Built with codec, which therefore has to be declared above it: members are initialised in
    // order of declaration.
    const std::string frame = codec.Frame(LoginPayload());
    std::vector<char> buffer = std::vector<char>(ProtocolProcessor::MAX_DECOMP_BUFFER + simdjson::SIMDJSON_PADDING);
    simdjson::dom::parser parser;
};

/// The two take turns, so that a spell of other load does not fall on one of them alone.
double RatioTo(void (LoginFrame::*baseline)()) {
    constexpr int kRounds = 3;
    LoginFrame login;
    double typed = std::numeric_limits<double>::infinity();
    double bare = typed;
    for (int round = 0; round < kRounds; ++round) {
        typed = std::min(typed, SecondsPerCall([&] { login.ToRecord(); }));
        bare = std::min(bare, SecondsPerCall([&] { (login.*baseline)(); }));
    }
    return typed / bare;
}

} // namespace

FIGURE("net.decode_ratio") {
    return RatioTo(&LoginFrame::ToTape);
}

FIGURE("net.decode_vs_tree") {
    return RatioTo(&LoginFrame::ToTree);
}
