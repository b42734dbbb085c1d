#include "patch/manifest/BundleDownload.h"

#include "patch/manifest/PatchLayout.h"

namespace {

/// One bundle may be fetched twice at once: by a task, and by a load that can't wait for it.
std::string DraftOf(const std::string& path) {
    static uint32_t drafts = 0;
    return Format("{0}.download{1}", path, drafts++);
}

} // namespace

BundleDownload::BundleDownload(const aFile& file, const std::string& serverLibrary, const std::string& library)
    : file(file), path(library + BundleNames::InLibrary(file.UUID)), draft(DraftOf(path)),
      request({.url = serverLibrary + BundleNames::OnServer(file.UUID),
               .headers = {{"Cache-Control", "no-cache, no-store, must-revalidate"},
                           {"Content-Type", "application/octet-stream"}},
               .downloadTo = draft,
               .maxBytes = std::max<int64_t>(file.PackedSize, 0)}) {}

BundleDownload::~BundleDownload() {
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
}

bool BundleDownload::Install() const {
    if (!request.Succeeded() || ReceivedBytes() != file.PackedSize ||
        LibraryFiles::Measure(draft) != LibraryFiles::ChecksumsOf(file.Size, file.Crc32))
        return false;
    std::error_code failure;
    std::filesystem::rename(draft, path, failure);
    return !failure;
}
