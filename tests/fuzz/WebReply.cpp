/*
 * Parses the input as a web reply and reads fields that may be absent.
 */
#include "net/web/WebReply.h"

#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(WebReply) {
    const auto reply = Network::WebReply::Parse(input);
    reply.ReturnCode();
    reply.Object("data").Read<std::vector<std::string>>("items");
    reply.ToString();
}
