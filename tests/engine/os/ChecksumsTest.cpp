/*
 * Compares MD5 and CRC-32 results with known values, for text and for files.
 */
#include "engine/os/files/Checksums.h"

#include "support/TempFolder.h"

#include <gmock/gmock.h>

TEST(Checksums, MatchThePublishedValues) {
    const TempFolder folder;
    EXPECT_EQ(Md5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(Md5HexOfFile(folder.Write("a", std::string(1'000'000, 'a'))), "7707D6AE4E027C70EEA2A935C2296F21");
    EXPECT_EQ(Md5HexOfFile(folder / "absent"), std::nullopt);
    EXPECT_EQ(Md5HexOfFile(folder.Path()), std::nullopt);
    // Each sum feeds the next, so the pieces count as 123456789 and the empty one changes nothing.
    EXPECT_EQ(Crc32("6789", Crc32({}, Crc32("12345"))), 0xCBF43926u);
}
