/*
 * Parses inputs as packets, with one manager kept between runs.
 */
#include "fuzz/FuzzTarget.h"
#include "net/PacketManager.h"

FUZZ_TARGET(PacketParse) {
    static Network::PacketManager packets;
    int32_t id = 0;
    packets.Parse(input, id);
}
