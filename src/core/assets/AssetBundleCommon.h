#pragma once

#include "engine/Prelude.h"
#include "engine/os/files/Gzip.h"

/// File tools for what is downloaded after installation.
class AssetBundleCommon {
public:
    /// Files are streamed in pieces of this size.
    static constexpr size_t BufferSize = 512 << 10;

    struct Checksums {
        uint32_t size = 0;
        uint32_t crc = 0;

        bool operator==(const Checksums&) const = default;
    };

    // Paths, with either kind of slash. One without any is all file name.

    static std::string GetFileName(std::string_view path);
    static std::string GetDirectoryName(std::string_view path);
    /// Cuts at the last dot, even one in a folder's name.
    static std::string GetFilePathWithoutExtension(std::string_view path);

    // Files. These throw when the system refuses or the content is malformed. The source is opened before the
    // destination is touched, and must be another file.

    static Checksums FileCopy(const std::string& source, const std::string& destination);
    /// To and from Base64; they give the length written. `MaxLineNumber` is the length of a line, -1 for any.
    static uint32_t FileCopyEncode(const std::string& source, const std::string& destination, int32_t MaxLineNumber);
    static uint32_t FileCopyDecode(const std::string& source, const std::string& destination);
    static Checksums FileChecksums(const std::string& path);
    /// Of the decoded bytes.
    static Checksums Base64FileChecksums(const std::string& path);
    /// To and from gzip; the first gives the length written. The second throws for content of more than `limit` bytes.
    static uint32_t FileCompress(const std::string& source, const std::string& destination);
    static void FileDecompress(const std::string& source, const std::string& destination,
                               uint64_t limit = kDefaultGunzipLimit);
    /// Entries are named without their folders. The outcome is only printed, never thrown.
    static void CompressZip(std::span<const std::string> filenames, const std::string& OutputFilePath,
                            const std::string& Password, int32_t CompressionLevel);
    /// Skips links, and entries that would lie outside the folder.
    static void ExtractZip(const std::string& FileZipPath, const std::string& password,
                           const std::string& OutputFolder);

    static uint32_t crc32(std::string_view buffer, int32_t offset, int32_t count);
    static uint32_t crc32(std::string_view buffer);

    /// Makes the folders of `relative`, split at slashes and backslashes, below `source` and gives the last one.
    /// Empty if `source` does not exist. Throws std::filesystem::filesystem_error if a folder cannot be made.
    static std::string CreateDirectory(const std::string& source, std::string_view relative);

    /// Brings the table archive `path`/`fileName` up to date, after telling the player its size. The old file stays
    /// unless a whole new one arrived. `progressListener` gets a message, or an empty one and the share downloaded;
    /// `resultListener` gets "pass", "done" or an error; `doneListener` always follows. Defined in `tables/`.
    static Task DownloadAsyncTable(std::string url, std::string path, std::string fileName,
                                   Callback<std::string, float> progressListener,
                                   Callback<bool, std::string> resultListener, Callback<> doneListener);
};
