#pragma once

#include "patch/manifest/ManifestRows.h"

/// Compares the library's files with the sizes and checksums of the manifest: all of them, or in streaming mode those
/// that were fetched. A database that can't be read throws SqliteException. `libraryPath` ends with "/".
namespace ResourceChecker {

/// The listeners are called before each file, with the counts so far.
void Check(const std::string& libraryPath, const std::string& databasePath,
           const Callback<float /*progress*/, const aCache&, int32_t /*failures*/>& listener = {});

/// Downloads each file that fails, once. `url` is the asset server's, without a trailing "/".
Task CheckAndRecovery(
    std::string libraryPath, std::string databasePath, std::string url,
    Callback<float /*progress*/, const aCache&, int32_t /*recovered*/, int32_t /*missing*/> listener = {});

TaskHandle StartCoroutine(Task routine);

} // namespace ResourceChecker
