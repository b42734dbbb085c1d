/*
 * Sends files through copying, Base64, compression and password-protected zips, and compares sizes
 * and checksums with those of the source. Failures are tested as well: cut or oversized data, a
 * source that is missing or is the destination itself, and a zip entry that points outside its
 * folder.
 */
#include "core/assets/AssetBundleCommon.h"
#include "engine/os/files/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using Common = AssetBundleCommon;

TEST(AssetFiles, ConvertsLargeFilesThereAndBack) {
    const TempFolder folder;
    std::string bytes;
    // More than one buffer and not a whole number of them, so the loops must also handle a short
    // last piece.
    for (size_t i = 0; i < Common::BufferSize + 1001; ++i)
        bytes += static_cast<char>(i * i >> 3);
    const std::string plain = folder.Write("plain", bytes);
    const Common::Checksums sums{static_cast<uint32_t>(bytes.size()), Common::crc32(bytes)};

    // Offset 1 and length 9 leave out the x; the sum is CRC-32's well-known check value for
    // 123456789.
    EXPECT_EQ(Common::crc32("x123456789", 1, 9), 0xCBF43926);
    EXPECT_EQ(Common::FileCopy(plain, folder / "copy"), sums);
    const uint32_t encoded = Common::FileCopyEncode(plain, folder / "text", 76);
    EXPECT_EQ(encoded, fs::file_size(folder / "text"));
    EXPECT_EQ(Common::Base64FileChecksums(folder / "text"), sums);
    EXPECT_EQ(Common::FileCopyDecode(folder / "text", folder / "decoded"), bytes.size());
    const uint32_t packed = Common::FileCompress(folder / "decoded", folder / "packed");
    EXPECT_EQ(packed, fs::file_size(folder / "packed"));
    Common::FileDecompress(folder / "packed", folder / "unpacked", bytes.size());
    EXPECT_EQ(Common::FileChecksums(folder / "unpacked"), sums);
    // A limit one byte below the real size must throw.
    EXPECT_THROW(Common::FileDecompress(folder / "packed", folder / "unpacked", bytes.size() - 1), std::runtime_error);

    // No size is given below, so the cut must be noticed from the packed data itself.
    fs::resize_file(folder / "packed", packed - 4);
    EXPECT_THROW(Common::FileDecompress(folder / "packed", folder / "unpacked"), std::runtime_error);
}

TEST(AssetFiles, LeavesTheDestinationAloneWithoutAnotherSource) {
    const TempFolder folder;
    const std::string kept = folder.Write("kept", "precious");
    // The second source is the destination spelled differently, which comparing the two strings
    // would miss.
    for (const std::string& source : {folder / "missing", folder / "./kept"}) {
        EXPECT_ANY_THROW(Common::FileCopy(source, kept));
        EXPECT_ANY_THROW(Common::FileCopyEncode(source, kept, -1));
        EXPECT_ANY_THROW(Common::FileCompress(source, kept));
        EXPECT_ANY_THROW(Common::FileDecompress(source, kept));
    }
    EXPECT_EQ(Files::Read(kept), "precious");
}

TEST(AssetFiles, ZipsWithAPasswordAndExtractsNothingOutside) {
    const TempFolder folder;
    const std::string files[] = {folder.Write("deep/good", "good"), folder.Write("__#evil", "evil")};
    Common::CompressZip(files, folder / "a.zip", "secret", 6);
    // Both names have seven characters, so the sizes and offsets stored in the archive still fit.
    folder.Write("a.zip", Strings::Replace(*Files::Read(folder / "a.zip"), "__#evil", "../evil"));

    EXPECT_THROW(Common::ExtractZip(folder / "a.zip", "wrong", folder / "out"), std::runtime_error);
    Common::ExtractZip(folder / "a.zip", "secret", folder / "out");
    EXPECT_EQ(Files::Read(folder / "out/good"), "good");
    EXPECT_FALSE(fs::exists(folder / "evil"));
}
