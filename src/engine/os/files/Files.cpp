/*
 * Reads whole files, replaces them through drafts and clears away drafts whose writers have died.
 * AtomicFile writes beside the destination under a name that carries its process id, and Commit
 * syncs that draft and renames it into place. RemoveDeadDrafts relies on the same naming: it takes
 * the id back out of each file name in the folder and asks the system whether that process still
 * exists. A change to the form of the name must therefore be made in both DraftPath and WriterOf.
 */
#include "engine/os/files/Files.h"

#include "engine/base/Log.h"
#include "engine/base/text/Strings.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// The error number is saved before the message is built, since an allocation could change it.
[[noreturn]] void ThrowWriteError(const std::string& path) {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot write " + path);
}

constexpr std::string_view kDraftEnd = ".part";

/// Unique among processes and threads, so that two writers of one file never mix their bytes.
std::string DraftPath(const std::string& destination) {
    static std::atomic<unsigned> drafts = 0;
    return destination + "." + std::to_string(getpid()) + "-" + std::to_string(drafts++) + std::string(kDraftEnd);
}

/// The process that writes a draft of that name, if it is one: "<destination>.<pid>-<number>.part".
std::optional<pid_t> WriterOf(std::string_view draft, std::string_view destination) {
    // For the destination "prefs.json", the draft "prefs.json.812-3.part" is cut down to "812-3",
    // which gives the writer 812.
    if (!draft.starts_with(destination) || !draft.ends_with(kDraftEnd) || draft.size() <= destination.size() + 1 ||
        draft[destination.size()] != '.')
        return std::nullopt;
    draft.remove_prefix(destination.size() + 1);
    draft.remove_suffix(kDraftEnd.size());
    const size_t dash = draft.find('-');
    const std::optional<pid_t> writer = Strings::Parse<pid_t>(draft.substr(0, dash));
    // Zero and negative ids are refused because kill() takes them for groups of processes, not for
    // one.
    if (dash == draft.npos || !writer || *writer <= 0 || !Strings::Parse<unsigned>(draft.substr(dash + 1)))
        return std::nullopt;
    return writer;
}

bool IsGone(pid_t process) {
    // Signal 0 sends nothing and only checks the target. A process of another user fails with
    // EPERM but exists, so ESRCH alone counts as gone.
    return kill(process, 0) != 0 && errno == ESRCH;
}

} // namespace

std::optional<std::string> Files::Read(const std::string& path, Readers readers) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    // Through the open file, which a rename in the meantime can't swap for another.
    constexpr mode_t kOthers = S_IRWXG | S_IRWXO;
    struct stat status{};
    // Takes away the group's and others' bits and keeps the owner's: 0644 becomes 0600. ALLPERMS
    // strips the file type, which st_mode also holds. A refusal is logged, and the file is read
    // all the same.
    if (readers == Readers::OwnerOnly && fstat(fileno(file.get()), &status) == 0 && (status.st_mode & kOthers) != 0 &&
        fchmod(fileno(file.get()), status.st_mode & ~kOthers & ALLPERMS) != 0)
        Log::Warning("{0} is open to others, and could not be closed to them: {1}", path,
                     std::generic_category().message(errno));
    std::string bytes;
    char piece[1 << 16];
    while (const size_t size = std::fread(piece, 1, sizeof piece, file.get()))
        bytes.append(piece, size);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

void Files::RemoveDeadDrafts(const std::string& path) {
    const std::filesystem::path absolute = std::filesystem::absolute(path);
    const std::string name = absolute.filename().string();
    std::error_code error;
    // The paths are gathered first and removed after the walk, so that the folder does not change
    // under its iterator.
    std::vector<std::filesystem::path> dead;
    for (std::filesystem::directory_iterator entry(absolute.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string(), name);
        // This process counts as alive too, so its own unfinished drafts stay.
        if (writer && IsGone(*writer))
            dead.push_back(entry->path());
    }
    for (const std::filesystem::path& draft : dead)
        std::filesystem::remove(draft, error);
}

void Files::WriteAtomically(const std::string& path, std::string_view bytes, Readers readers) {
    AtomicFile file(path, readers);
    file.Write(bytes);
    file.Commit();
}

AtomicFile::AtomicFile(std::string path, Files::Readers readers)
    : destination(std::move(path)), draft(DraftPath(destination)) {
    std::filesystem::create_directories(std::filesystem::absolute(destination).parent_path());
    const mode_t mode = readers == Files::Readers::OwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    unlink(draft.c_str()); // Left by a dead process that had the same id.
    // O_EXCL makes the open fail if the name exists again after the unlink, so the draft is a new
    // file that gets `mode`, less the umask.
    descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        ThrowWriteError(destination);
}

AtomicFile::~AtomicFile() {
    close(descriptor);
    // Reached with a name only if Commit did not succeed; the destination then keeps its old
    // content.
    if (!draft.empty())
        unlink(draft.c_str());
}

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A short write is no error: what was taken is cut off the front and the loop offers the
        // remainder. An interrupted call is simply repeated.
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            ThrowWriteError(destination);
    }
}

void AtomicFile::Commit() {
    // The sync comes before the rename, so that the destination's name does not pass to content
    // that has yet to reach the disk.
    if (fsync(descriptor) != 0 || std::rename(draft.c_str(), destination.c_str()) != 0)
        ThrowWriteError(destination);
    draft.clear();
}
