/*
 * Checks that addresses are split into scheme, host, port and path, and that values are
 * percent-encoded.
 */
#include "engine/os/net/Url.h"

#include <gmock/gmock.h>

TEST(Url, TakesAddressesApartAndEscapesValues) {
    using testing::FieldsAre;
    EXPECT_THAT(Url::Parse("tcp://game.example:15001").value(), FieldsAre("tcp", "game.example", 15001, "/"));
    // The scheme is lowered, the brackets go, wss supplies port 443 and the fragment is dropped.
    EXPECT_THAT(Url::Parse("WSS://[::1]/a?b=c#d").value(), FieldsAre("wss", "::1", 443, "/a?b=c"));
    for (const char* malformed : {"", "host:80", "http://", "http://host:99999/"})
        EXPECT_FALSE(Url::Parse(malformed)) << malformed;
    // Escaping works on UTF-8 bytes: é is two, C3 and A9.
    EXPECT_EQ(Url::Escape("a b&é-"), "a%20b%26%C3%A9-");
}
