#include "patch/manifest/PatchLayout.h"

#include "engine/os/files/Paths.h"
#include "engine/os/net/Url.h"

PatchLayout::PatchLayout()
    : root(AssetBundleCommon::GetDirectoryName(Paths::Persistent()) + "/Resources/"), library(root + "Library/"),
      dbRoot(root + ".db/"), temp(root + ".temp/"), database(dbRoot + "AssetDataBase.db"),
      downloadedDatabase(temp + "AssetDataBase.db"), resumeRecord(dbRoot + std::string(patchStateFile)) {}

bool BundleNames::IsSafe(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return name.size() >= 2 && !name.starts_with("..") && name.find_first_of(kForbidden) == std::string_view::npos;
}

const std::string& BundleNames::Checked(const std::string& name) {
    if (!IsSafe(name))
        throw std::invalid_argument(Format("'{0}' is not allowed as a file name", name));
    return name;
}

std::string BundleNames::InLibrary(const std::string& uuid) {
    return Checked(uuid).substr(0, 2) + "/" + uuid;
}

std::string BundleNames::OnServer(const std::string& uuid) {
    return Url::Escape(Checked(uuid).substr(0, 2)) + "/" + Url::Escape(uuid);
}

std::string BundleNames::WithoutTrailingSlash(std::string_view url) {
    return std::string(url.substr(0, url.size() - (url.ends_with('/') ? 1 : 0)));
}

AssetBundleCommon::Checksums LibraryFiles::ChecksumsOf(int32_t size, int32_t crc) {
    return {static_cast<uint32_t>(size), static_cast<uint32_t>(crc)};
}

AssetBundleCommon::Checksums LibraryFiles::Measure(const std::string& path) {
    try {
        return AssetBundleCommon::FileChecksums(path);
    } catch (const std::system_error&) {
        return {};
    }
}

void LibraryFiles::MoveIntoPlace(const std::string& draft, const std::string& path) {
    std::filesystem::create_directories(AssetBundleCommon::GetDirectoryName(path));
    std::filesystem::rename(draft, path);
}
