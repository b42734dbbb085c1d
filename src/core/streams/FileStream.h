#pragma once

#include "core/streams/Stream.h"

#include <string>

/// An unbuffered file, read or written from its start. Whatever the system refuses throws std::system_error.
class FileStream final : public Stream {
public:
    /// Writing creates or empties the file.
    enum class Access { Read, Write };

    FileStream(std::string path, Access access);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override;

    bool CanRead() const override { return access == Access::Read; }
    bool CanWrite() const override { return access == Access::Write; }
    int64_t Length() const override;
    int64_t Position() const override { return position; }
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    void Close() override;

private:
    /// Passes on a result that is not negative.
    int64_t Checked(int64_t result) const;

    std::string path;
    Access access;
    int descriptor = -1;
    int64_t position = 0;
};
