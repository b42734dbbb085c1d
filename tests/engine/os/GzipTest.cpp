/*
 * Checks that packing and unpacking restore the content and that bad or oversized streams throw.
 */
#include "engine/os/files/Gzip.h"

#include <gmock/gmock.h>

TEST(Gzip, RoundTripsAndRefusesCutDamagedOrOversizedStreams) {
    const std::string content(300'000, 'z');
    std::string packed = Gzip(content);
    EXPECT_TRUE(packed.starts_with(std::string_view("\x1F\x8B\x08\x00", 4)));
    EXPECT_EQ(Gunzip(packed, content.size()), content);
    EXPECT_EQ(Gunzip(Gzip("")), "");

    EXPECT_THROW(Gunzip(packed, content.size() - 1), std::runtime_error);
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1)), std::runtime_error);
    EXPECT_THROW(Gunzip(""), std::runtime_error);
    // The last eight bytes are checksum and length, so this flips a bit of the checksum alone.
    packed[packed.size() - 5] ^= 1;
    EXPECT_THROW(Gunzip(packed), std::runtime_error);
}
