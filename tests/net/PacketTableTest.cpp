/*
 * Checks the factory that turns a packet id into a blank incoming record: each listed id must
 * yield a record that carries that id and survives being written to JSON and read back, and ids
 * outside the list must yield nothing.
 */
#include "net/PacketTable.h"

#include "engine/json/Json.h"
#include "protocol/packets/player/SkillPackets.h"

#include <gmock/gmock.h>

namespace {

TEST(PacketTable, MakesEachIncomingRecordUnderItsOwnId) {
    const std::vector<int32_t> ids = Network::IncomingPacketIds();
    EXPECT_EQ(ids.size(), 252U);
    JsonReader reader;
    for (const int32_t id : ids) {
        const AnyRecord packet = Network::MakeIncomingPacket(id);
        ASSERT_TRUE(packet) << id;
        reader.Parse(Json::Write(*packet.Type(), packet.Address()));
        // The id is read from the written JSON, and one record spells that field differently.
        EXPECT_EQ(reader.Integer(packet.Type()->Name() == "_PACKETE_RESPONSE_MINE_ATTACK" ? "nId" : "nID"), id);
        EXPECT_NO_THROW(reader.Read(*packet.Type(), packet.Address())) << id;
    }
}

TEST(PacketTable, KnowsNeitherRequestsNorRelays) {
    for (const int32_t id : {0, -1, 205, 10902, 11005, 905003, 99999999})
        EXPECT_FALSE(Network::MakeIncomingPacket(id)) << id;
    // The one id that a request shares with its reply.
    EXPECT_TRUE(Network::MakeIncomingPacket(150010).As<Zelqor::Packet::_PACKET_RESPONSE_SKILLPRESET_CHANGE>());
}

} // namespace
