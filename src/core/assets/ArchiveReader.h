#pragma once

#include <memory>
#include <optional>
#include <string>

struct archive;

/// Walks the regular files of a tar or zip file; folders, links and devices are passed over. The names are as the
/// archive gives them, and not to be trusted. A damaged or cut archive throws std::runtime_error.
class ArchiveReader {
public:
    enum class Format { Tar, Zip };

    ArchiveReader(const std::string& path, Format format, const std::string& password = {});

    /// The name of the next file; nothing at the end.
    std::optional<std::string> NextFile();
    /// Writes the current file's content.
    void ExtractTo(const std::string& path);

private:
    [[noreturn]] void Fail() const;

    std::unique_ptr<archive, int (*)(archive*)> reader;
};
