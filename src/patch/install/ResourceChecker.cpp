#include "patch/install/ResourceChecker.h"

#include "core/CoroutineAgent.h"
#include "patch/manifest/AssetBundleOptions.h"
#include "patch/manifest/BundleDownload.h"
#include "patch/manifest/ManifestDatabase.h"
#include "patch/manifest/PatchLayout.h"

namespace ResourceChecker {
namespace {

constexpr std::string_view FILE_LIST_QUERY = "SELECT 1 as Result, * FROM `aSource` GROUP BY `aSource`.`UUID`";
constexpr std::string_view FILE_LIST_STREAMING_QUERY =
    "SELECT 1 as Result, `aSource`.* FROM `aCache`\r\n"
    " LEFT JOIN `aSource` ON `aSource`.`UUID` = `aCache`.`UUID` GROUP BY `aCache`.`UUID`";
constexpr size_t kFilesInAFrame = 11;

std::vector<aCache> ListFiles(const std::string& databasePath) {
    std::vector<aCache> files =
        ManifestDatabase(databasePath)
            .Rows<aCache>(AssetBundleOptions::IsStreaming() ? FILE_LIST_STREAMING_QUERY : FILE_LIST_QUERY);
    // A cached bundle that the manifest no longer lists joins to a row of NULLs.
    std::erase_if(files, [](const aCache& file) { return file.UUID.empty(); });
    return files;
}

bool IsSound(const std::string& library, const aFile& file) {
    return BundleNames::IsSafe(file.UUID) && LibraryFiles::Measure(library + BundleNames::InLibrary(file.UUID)) ==
                                                 LibraryFiles::ChecksumsOf(file.Size, file.Crc32);
}

float Progress(size_t index, size_t count) {
    return static_cast<float>(index + 1) / static_cast<float>(count);
}

} // namespace

void Check(const std::string& libraryPath, const std::string& databasePath,
           const Callback<float, const aCache&, int32_t>& listener) {
    const std::vector<aCache> files = ListFiles(databasePath);
    int32_t failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        listener(Progress(i, files.size()), files[i], failures);
        if (!IsSound(libraryPath, files[i])) {
            Log::Error("'{0}({1})' file check error!", files[i].FileName, files[i].UUID);
            ++failures;
        }
    }
}

Task CheckAndRecovery(std::string libraryPath, std::string databasePath, std::string url,
                      Callback<float, const aCache&, int32_t, int32_t> listener) {
    const std::vector<aCache> files = ListFiles(databasePath);
    int32_t recovered = 0;
    int32_t missing = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const aCache& file = files[i];
        listener(Progress(i, files.size()), file, recovered, missing);
        if (!IsSound(libraryPath, file)) {
            ++recovered;
            std::optional<BundleDownload> download;
            if (BundleNames::IsSafe(file.UUID))
                co_await download.emplace(file, Format("{0}/Library/{1}/", url, kMainPlatform), libraryPath);
            if (!download || !download->Install()) {
                ++missing;
                Log::Error("'{0}' file recovery failed!", file.FileName);
            }
        }
        if ((i + 1) % kFilesInAFrame == 0)
            co_await NextFrame{};
    }
}

TaskHandle StartCoroutine(Task routine) {
    return CoroutineAgent::StartCoroutine(std::move(routine));
}

} // namespace ResourceChecker
