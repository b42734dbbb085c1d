#pragma once

#include "engine/os/net/Http.h"
#include "patch/manifest/ManifestRows.h"

/// Fetches one bundle beside its place in the library. Wait for it or await it, then Install().
class BundleDownload {
public:
    /// `serverLibrary` and `library` end with "/". The row's UUID must be safe.
    BundleDownload(const aFile& file, const std::string& serverLibrary, const std::string& library);
    BundleDownload(const BundleDownload&) = delete;
    BundleDownload& operator=(const BundleDownload&) = delete;
    ~BundleDownload();

    bool IsDone() const { return request.IsDone(); }
    const HttpRequest& Request() const { return request; }
    /// The length of a body that arrived whole; else 0.
    int64_t ReceivedBytes() const { return request.Succeeded() ? request.DownloadedBytes() : 0; }
    /// Puts the file in place if it is just what the row says, and gives whether it did.
    bool Install() const;

private:
    aFile file;
    std::string path;
    std::string draft;
    HttpRequest request;
};
