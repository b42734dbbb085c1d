#pragma once

#include "core/assets/AssetBundleCommon.h"
#include "patch/manifest/ManifestRows.h"

/// Where the patcher's files lie on the device. Folders end with "/".
struct PatchLayout {
    /// Of the resume record, in ".db/".
    static constexpr std::string_view patchStateFile = "PatchState.db";

    /// Below "Resources/", beside the persistent folder.
    PatchLayout();

    std::string root;
    std::string library;
    std::string dbRoot;
    std::string temp;
    std::string database;
    std::string downloadedDatabase;
    std::string resumeRecord;
};

/// Names from a manifest or an archive come from outside, and reach a path or an address only through these.
namespace BundleNames {

/// A single path component of two or more characters that does not begin with "..".
bool IsSafe(std::string_view name);
/// Gives the name; this and the next two throw std::invalid_argument for one that is not safe.
const std::string& Checked(const std::string& name);
/// "ab/abcdef": a bundle's place below the library, which is also its name in the dependency manifest.
std::string InLibrary(const std::string& uuid);
/// The same, escaped for an address.
std::string OnServer(const std::string& uuid);

std::string WithoutTrailingSlash(std::string_view url);

} // namespace BundleNames

/// Library files are written under another name, checked, and then renamed, so a bad one never takes a good one's
/// place.
namespace LibraryFiles {

AssetBundleCommon::Checksums ChecksumsOf(int32_t size, int32_t crc);
/// Zero for a file that is missing or unreadable.
AssetBundleCommon::Checksums Measure(const std::string& path);
/// Renames, making the folder if need be.
void MoveIntoPlace(const std::string& draft, const std::string& path);

} // namespace LibraryFiles
