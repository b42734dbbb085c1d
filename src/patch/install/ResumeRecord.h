#pragma once

#include "engine/Prelude.h"

/// How far the installation of one version has come, so that the next run goes on from there.
struct FullVersion {
    int32_t type = 0;
    int32_t version = 0;
    /// Archives fully extracted, and the bundle files that they held.
    int32_t index = 0;
    int32_t fileIndex = 0;

    bool IsFresh() const { return index == 0 && fileIndex == 0; }

    RECORD(FullVersion, FIELDS(type, version, index, fileIndex));
};

/// The file that keeps a FullVersion. It is replaced whole, so a kill leaves the old or the new one.
class ResumeRecord {
public:
    explicit ResumeRecord(std::string path) : path(std::move(path)) {}

    /// Fresh when the file is missing, unreadable, of another installation, or counts more than `archiveCount`.
    FullVersion GetDownloadIndex(int32_t type, int32_t version, size_t archiveCount) const;
    void ClearDownloadIndex(int32_t type, int32_t version) const;
    /// Throws when there is no readable record.
    void SetDownloadIndex(int32_t index, int32_t fileIndex) const;
    void Delete() const;

private:
    FullVersion Read() const;

    std::string path;
};
