/*
 * Copies, encodes, compresses, checks and unpacks files in pieces, so that memory use does not
 * grow with their size. The copying functions open the source, compare it with the destination,
 * open that and let Pump() carry the bytes across while it takes their size and CRC. Gzip and zip
 * output is completed only by closing, so those paths close explicitly and check the result.
 * Failures leave as exceptions, except from CompressZip(), which prints them.
 */
#include "core/assets/AssetBundleCommon.h"

#include "core/assets/ArchiveReader.h"
#include "core/streams/Base64.h"
#include "core/streams/FileStream.h"
#include "engine/os/files/Checksums.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <cstdio>

namespace {

namespace fs = std::filesystem;
using Access = FileStream::Access;
using Checksums = AssetBundleCommon::Checksums;
using GzipFile = std::unique_ptr<gzFile_s, int (*)(gzFile)>;

constexpr std::string_view Separator = "\\/";

/// Hands all of `source` to `sink`, piece by piece.
Checksums Pump(Stream& source, const std::function<void(std::span<const uint8_t>)>& sink = {}) {
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(AssetBundleCommon::BufferSize);
    Checksums sums;
    // A count of 0 ends the loop, so a sink never gets an empty piece, which FileCompress() relies
    // on. An empty source leaves both sums at 0.
    while (const size_t count = source.Read({buffer.get(), AssetBundleCommon::BufferSize})) {
        sums.size += count;
        // The CRC so far seeds the next call, so the result covers the whole stream and not just
        // its last piece.
        sums.crc = Crc32({reinterpret_cast<const char*>(buffer.get()), count}, sums.crc);
        if (sink)
            sink({buffer.get(), count});
    }
    return sums;
}

// The sums describe the bytes read, not those written. For a Base64 copy the two differ, so
// FileCopyEncode() and FileCopyDecode() ignore the sums and return the destination's length.
Checksums PumpInto(Stream& source, Stream& destination) {
    const Checksums sums = Pump(source, [&](std::span<const uint8_t> bytes) { destination.Write(bytes); });
    destination.Close();
    return sums;
}

// Compares the files themselves and not the spelling of their paths, so a link to the source is
// caught too. A destination that does not exist yet sets `missing` and counts as another file.
// Call it before the destination is opened for writing, which could empty the source.
void RequireOtherFile(const std::string& source, const std::string& destination) {
    if (std::error_code missing; fs::equivalent(source, destination, missing))
        throw std::invalid_argument(Format("'{0}' can't be written onto itself", source));
}

std::unique_ptr<FileStream> CreateDestination(const std::string& source, const std::string& destination) {
    RequireOtherFile(source, destination);
    return std::make_unique<FileStream>(destination, Access::Write);
}

// The deleter closes the file when an exception passes, but drops the result of gzclose(). Callers
// that need this result release the pointer and close the file themselves.
GzipFile OpenGzip(const std::string& path, const char* mode) {
    GzipFile file(gzopen(path.c_str(), mode), gzclose);
    if (!file)
        throw std::system_error(errno, std::generic_category(), path);
    return file;
}

void WriteZip(std::span<const std::string> files, const std::string& path, const std::string& password, int32_t level) {
    const std::unique_ptr<archive, int (*)(archive*)> zip(archive_write_new(), archive_write_free);
    // The status has 64 bits because archive_write_data() gives a byte count on success.
    // ARCHIVE_WARN is below ARCHIVE_OK, so a mere warning throws here, while
    // ArchiveReader::NextFile() accepts one.
    const auto check = [&](int64_t status) {
        if (status < ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(zip.get()) ? archive_error_string(zip.get()) : path);
    };
    // All inputs are compared before the output is opened, since opening truncates it.
    for (const std::string& file : files)
        RequireOtherFile(file, path);
    // The options are addressed to the format, so it has to be chosen first. A level of 12 becomes
    // 9, and -1 becomes 0.
    check(archive_write_set_format_zip(zip.get()));
    check(archive_write_set_options(zip.get(), Format("compression-level={0}", std::clamp(level, 0, 9)).c_str()));
    if (!password.empty()) {
        check(archive_write_set_options(zip.get(), "encryption=aes256"));
        check(archive_write_set_passphrase(zip.get(), password.c_str()));
    }
    check(archive_write_open_filename(zip.get(), path.c_str()));
    for (const std::string& file : files) {
        FileStream content(file, Access::Read);
        const std::unique_ptr<archive_entry, void (*)(archive_entry*)> entry(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname(entry.get(), AssetBundleCommon::GetFileName(file).c_str());
        archive_entry_set_mode(entry.get(), AE_IFREG | 0644);
        archive_entry_set_size(entry.get(), content.Length());
        // Entries carry the time of packing, not the time of the file itself.
        archive_entry_set_mtime(entry.get(),
                                (Time::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond, 0);
        check(archive_write_header(zip.get(), entry.get()));
        Pump(content,
             [&](std::span<const uint8_t> bytes) { check(archive_write_data(zip.get(), bytes.data(), bytes.size())); });
    }
    // The zip's central directory is written on closing. Left to archive_write_free(), a failure
    // there would go unnoticed.
    check(archive_write_close(zip.get()));
}

} // namespace

std::string AssetBundleCommon::CreateDirectory(const std::string& source, std::string_view relative) {
    if (!std::filesystem::is_directory(source))
        return {};
    const std::string path = source + "/" + Strings::Replace(relative, "\\", "/");
    std::filesystem::create_directories(path);
    return path;
}

// Without a slash find_last_of() gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string AssetBundleCommon::GetFileName(std::string_view path) {
    return std::string(path.substr(path.find_last_of(Separator) + 1));
}

std::string AssetBundleCommon::GetDirectoryName(std::string_view path) {
    const size_t last = path.find_last_of(Separator);
    return std::string(path.substr(0, last == std::string_view::npos ? 0 : last));
}

// "a/b.tar.gz" gives "a/b.tar". A path without a dot stays whole, since rfind() then gives npos,
// and so does ".config", whose only dot comes first.
std::string AssetBundleCommon::GetFilePathWithoutExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return std::string(dot == 0 ? path : path.substr(0, dot));
}

Checksums AssetBundleCommon::FileCopy(const std::string& source, const std::string& destination) {
    FileStream from(source, Access::Read);
    // The temporary destination lives until the end of the full expression, so it outlasts the
    // copying.
    return PumpInto(from, *CreateDestination(source, destination));
}

uint32_t AssetBundleCommon::FileCopyEncode(const std::string& source, const std::string& destination,
                                           int32_t MaxLineNumber) {
    FileStream from(source, Access::Read);
    Base64::Base64EncodeStream to(CreateDestination(source, destination), MaxLineNumber);
    PumpInto(from, to);
    return to.Length();
}

uint32_t AssetBundleCommon::FileCopyDecode(const std::string& source, const std::string& destination) {
    FileStream from(source, Access::Read);
    Base64::Base64DecodeStream to(CreateDestination(source, destination));
    PumpInto(from, to);
    return to.Length();
}

Checksums AssetBundleCommon::FileChecksums(const std::string& path) {
    FileStream file(path, Access::Read);
    return Pump(file);
}

Checksums AssetBundleCommon::Base64FileChecksums(const std::string& path) {
    Base64::Base64DecodeReadStream decoded(std::make_unique<FileStream>(path, Access::Read));
    return Pump(decoded);
}

uint32_t AssetBundleCommon::FileCompress(const std::string& source, const std::string& destination) {
    FileStream from(source, Access::Read);
    RequireOtherFile(source, destination);
    // Mode 9 is the strongest compression, and "e" keeps the descriptor from being inherited by a
    // program started with exec.
    GzipFile to = OpenGzip(destination, "wb9e");
    bool written = true;
    Pump(from, [&](std::span<const uint8_t> bytes) { written &= gzwrite(to.get(), bytes.data(), bytes.size()) > 0; });
    // gzclose() stands first so that it runs even after a failed write, and release() keeps the
    // deleter from closing the file again. The size below is right only after this, because
    // closing writes what zlib still holds.
    if (gzclose(to.release()) != Z_OK || !written)
        throw std::runtime_error(Format("'{0}' could not be written", destination));
    return fs::file_size(destination);
}

void AssetBundleCommon::FileDecompress(const std::string& source, const std::string& destination, uint64_t limit) {
    GzipFile from = OpenGzip(source, "rbe");
    // gzread() hands through content without a gzip header unchanged, so a plain file would
    // otherwise be copied as if it had been unpacked.
    if (gzdirect(from.get()))
        throw std::runtime_error(Format("'{0}' is not a gzip file", source));
    const std::unique_ptr<FileStream> to = CreateDestination(source, destination);
    std::vector<uint8_t> buffer(BufferSize);
    // Declared outside the loop because its last value is needed afterwards: 0 is the end of the
    // data, -1 an error.
    int count = 0;
    for (uint64_t written = 0; (count = gzread(from.get(), buffer.data(), BufferSize)) > 0;) {
        written += static_cast<uint64_t>(count);
        // Tested before writing, so the destination never gets more than `limit` bytes. Content of
        // exactly `limit` bytes passes.
        if (written > limit)
            throw std::runtime_error(Format("'{0}' unpacks to more than {1} bytes", source, limit));
        to->Write(std::span(buffer).first(count));
    }
    // Only closing tells a stream that was cut short from one that ended.
    if (gzclose(from.release()) != Z_OK || count < 0)
        throw std::runtime_error(Format("'{0}' is damaged", source));
    to->Close();
}

void AssetBundleCommon::CompressZip(std::span<const std::string> filenames, const std::string& OutputFilePath,
                                    const std::string& Password, int32_t CompressionLevel) {
    try {
        WriteZip(filenames, OutputFilePath, Password, CompressionLevel);
        std::puts("Files successfully compressed");
    } catch (const std::exception& failure) {
        std::puts(Format("Exception during processing {0}", failure.what()).c_str());
    }
}

void AssetBundleCommon::ExtractZip(const std::string& FileZipPath, const std::string& password,
                                   const std::string& OutputFolder) {
    ArchiveReader zip(FileZipPath, ArchiveReader::Format::Zip, password);
    while (const std::optional<std::string> name = zip.NextFile()) {
        // Backslashes become slashes first, so that "..\x" is seen as a step upwards. Normalising
        // then resolves inner steps: "a/../b" becomes "b", while "a/../../b" becomes "../b" and is
        // skipped below.
        const fs::path relative = fs::path(Strings::Replace(*name, "\\", "/")).lexically_normal();
        // The order matters: an empty name has no filename and stops there, before begin() of an
        // empty path would be dereferenced. A folder such as "a/" has no filename either, and
        // "a/.." has become ".".
        if (relative.is_absolute() || !relative.has_filename() || *relative.begin() == ".." || relative == ".")
            continue;
        const fs::path target = OutputFolder / relative;
        // With an empty OutputFolder and a name without folders there is no parent to create.
        if (target.has_parent_path())
            fs::create_directories(target.parent_path());
        zip.ExtractTo(target);
    }
}

uint32_t AssetBundleCommon::crc32(std::string_view buffer, int32_t offset, int32_t count) {
    if (count < 0)
        throw std::out_of_range("count: Count cannot be less than zero");
    // The sum is taken in 64 bits, since two large int32_t values would overflow. An offset equal
    // to the size is allowed with a count of 0.
    if (offset < 0 || int64_t{offset} + count > std::ssize(buffer))
        throw std::out_of_range("offset");
    return crc32(buffer.substr(offset, count));
}

uint32_t AssetBundleCommon::crc32(std::string_view buffer) {
    return Crc32(buffer);
}
