/*
 * Reads and writes a file through a POSIX descriptor, keeping its own count of the position.
 * Checked turns a negative result into an exception with errno and the path; only the destructor
 * ignores a failing close.
 */
#include "core/streams/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

FileStream::FileStream(std::string file, Access access) : path(std::move(file)), access(access) {
    const int flags = access == Access::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    descriptor = static_cast<int>(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666)));
}

FileStream::~FileStream() {
    if (descriptor >= 0)
        close(descriptor);
}

int64_t FileStream::Length() const {
    struct stat status{};
    Checked(fstat(descriptor, &status));
    return status.st_size;
}

size_t FileStream::Read(std::span<uint8_t> buffer) {
    const int64_t count = Checked(TEMP_FAILURE_RETRY(read(descriptor, buffer.data(), buffer.size())));
    position += count;
    return count;
}

void FileStream::Write(std::span<const uint8_t> bytes) {
    // The system may take fewer bytes than offered, so the rest is offered again.
    while (!bytes.empty()) {
        const int64_t count = Checked(TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size())));
        position += count;
        bytes = bytes.subspan(count);
    }
}

void FileStream::Close() {
    // The descriptor is given up before the result is checked, so even after a failure neither a
    // second Close nor the destructor closes it again.
    if (descriptor >= 0)
        Checked(close(std::exchange(descriptor, -1)));
}

int64_t FileStream::Checked(int64_t result) const {
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), path);
    return result;
}
