#include "patch/install/ResumeRecord.h"

#include "engine/json/Json.h"
#include "engine/os/files/Files.h"

FullVersion ResumeRecord::Read() const {
    return Json::Read<FullVersion>(Files::Read(path).value_or(""));
}

FullVersion ResumeRecord::GetDownloadIndex(int32_t type, int32_t version, size_t archiveCount) const {
    const FullVersion fresh{type, version};
    try {
        const FullVersion stored = Read();
        const bool fits = stored.type == type && stored.version == version && InRange(stored.index, archiveCount + 1);
        return fits && stored.fileIndex >= 0 ? stored : fresh;
    } catch (const JsonError&) {
        return fresh;
    }
}

void ResumeRecord::ClearDownloadIndex(int32_t type, int32_t version) const {
    Files::WriteAtomically(path, Json::Write(FullVersion{type, version}));
}

void ResumeRecord::SetDownloadIndex(int32_t index, int32_t fileIndex) const {
    FullVersion record = Read();
    record.index = index;
    record.fileIndex = fileIndex;
    Files::WriteAtomically(path, Json::Write(record));
}

void ResumeRecord::Delete() const {
    std::filesystem::remove(path);
}
