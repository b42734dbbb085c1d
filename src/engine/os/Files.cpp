/*
 * Reads whole files into strings, and replaces a file by way of a draft beside it. Written bytes
 * go to the draft, and the destination stays untouched until Commit syncs the draft and renames it
 * into place. An AtomicFile destroyed without a successful Commit deletes its draft.
 * WriteAtomically runs these steps for content that is already whole.
 */
#include "engine/os/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Takes errno first, because building the message may allocate and overwrite it.
[[noreturn]] void ThrowWriteError(const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

/// Unique among processes and threads, so that two writers of one file never mix their bytes.
std::string DraftPath(const std::string& destination) {
    static std::atomic<unsigned> drafts = 0;
    return destination + "." + std::to_string(getpid()) + "-" + std::to_string(drafts++) + ".part";
}

} // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char piece[1 << 16];
    while (const size_t size = std::fread(piece, 1, sizeof piece, file.get()))
        bytes.append(piece, size);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

void Files::WriteAtomically(const std::string& path, std::string_view bytes, Readers readers) {
    AtomicFile file(path, readers);
    file.Write(bytes);
    file.Commit();
}

AtomicFile::AtomicFile(std::string path, Files::Readers readers)
    : destination(std::move(path)), draft(DraftPath(destination)) {
    // For a bare file name, absolute() supplies the working directory as parent; the parent path
    // would otherwise be empty.
    std::filesystem::create_directories(std::filesystem::absolute(destination).parent_path());
    const mode_t mode = readers == Files::Readers::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    unlink(draft.c_str()); // Left by a dead process that had the same id.
    descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // The destructor does not run when the constructor throws, so a failed open leaves nothing to
    // close.
    if (descriptor < 0)
        ThrowWriteError(destination);
}

AtomicFile::~AtomicFile() {
    close(descriptor);
    if (!draft.empty())
        unlink(draft.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // The system may take fewer bytes than offered; the rest goes into the next round.
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            ThrowWriteError(destination);
    }
}

void AtomicFile::Commit() {
    if (fsync(descriptor) != 0 || std::rename(draft.c_str(), destination.c_str()) != 0)
        ThrowWriteError(destination);
    // An empty name tells the destructor that no draft is left to delete.
    draft.clear();
}
