/*
 * Reads an archive through libarchive in one forward pass. The constructor opens it, NextFile()
 * moves to the next regular file, and ExtractTo() then writes that file's data. They share the
 * position inside `reader`, so ExtractTo() needs a NextFile() that gave a name just before it.
 * Errors end in Fail(), which throws libarchive's message if there is one.
 */
#include "core/assets/ArchiveReader.h"

#include "core/assets/AssetBundleCommon.h"
#include "core/streams/FileStream.h"

#include <archive.h>
#include <archive_entry.h>

ArchiveReader::ArchiveReader(const std::string& path, Format format, const std::string& password)
    : reader(archive_read_new(), archive_read_free) {
    (format == Format::Tar ? archive_read_support_format_tar : archive_read_support_format_zip)(reader.get());
    if (!password.empty())
        archive_read_add_passphrase(reader.get(), password.c_str());
    if (archive_read_open_filename(reader.get(), path.c_str(), AssetBundleCommon::BufferSize) != ARCHIVE_OK)
        Fail();
}

std::optional<std::string> ArchiveReader::NextFile() {
    for (archive_entry* entry = nullptr;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return std::nullopt;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            Fail();
        // A tar hard link can report itself as a regular file, so the type alone would let it
        // through.
        if (archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry))
            return archive_entry_pathname(entry) ? archive_entry_pathname(entry) : "";
    }
}

void ArchiveReader::ExtractTo(const std::string& path) {
    FileStream file(path, FileStream::Access::Write);
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    // With 100 bytes written, a block at offset 512 leaves a hole and fails; an empty block may
    // have any offset.
    for (int status; (status = archive_read_data_block(reader.get(), &block, &size, &offset)) != ARCHIVE_EOF;) {
        // A hole could be of any size, and nothing that we unpack has one.
        if (status != ARCHIVE_OK || (size > 0 && offset != file.Position()))
            Fail();
        file.Write({static_cast<const uint8_t*>(block), size});
    }
    file.Close();
}

void ArchiveReader::Fail() const {
    const char* reason = archive_error_string(reader.get());
    throw std::runtime_error(reason ? reason : "The archive is damaged");
}
