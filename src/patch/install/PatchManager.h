#pragma once

#include "core/Mode.h"
#include "engine/base/events/PendingWork.h"
#include "patch/install/ResumeRecord.h"
#include "patch/manifest/PatchLayout.h"

#include <condition_variable>
#include <thread>

class HttpRequest;
class ManifestDatabase;

/// Brings the device's bundles to the version that the asset server publishes. Call Setup() and Starting(), confirm the
/// size in the state CheckDownSize, and watch the listener until Completed, Upgrade or Failed. Nothing is retried, but
/// a later start goes on behind the last archive that was extracted.
///
/// Files are downloaded one at a time while a worker thread extracts those before. Only the main thread touches the
/// state.
class PatchManager : public Component {
public:
    NESTED_ENUM(State, Initialize, Checkup, CheckDownSize, StartDownload, FullDownload, Download, Extract, Completed,
                Upgrade, Failed, Destroy);
    enum class FileType : int32_t { Asset, Manifast, Patch, Package };
    using Listener = Callback<State, int32_t /*errorCode*/, const std::string& /*message*/, float /*itemProgress*/,
                              float /*totalProgress*/>;

    static constexpr int32_t ERROR_CODE_NETWROK = -1;
    static constexpr int32_t ERROR_CODE_FILE_WRITE = -2;
    /// Also for a wrong checksum.
    static constexpr int32_t ERROR_CODE_FILE_SIZE = -3;

    /// True from a completed patch until Reboot() or the next Initialize.
    static bool activeState() { return ActiveState; }
    static void Reboot() { ActiveState = false; }

    void Setup(std::string_view url, Listener listener, bool logEnable);
    /// From any state. A second run asks for its own confirmation.
    void Starting();
    /// In mebibytes, to two decimals.
    double GetDownLoadFileSize() const;
    void DownLoadSizeCheckOK() { mDownLoadSizeCheckOK = true; }
    /// A finished state gives way only to Initialize.
    void SetState(State state);

    /// Plans the update bundle by bundle in place of archives. For the state CheckDownSize; it replaces the plan there.
    void DownloadAssetsFile(const aVersion& current, const aVersion& latest);

    /// Whether `application` is older than `required`. Throws for a part that is no number.
    static bool AppVersionChecker(std::string_view application, std::string_view required);

private:
    struct FileEntry {
        FileType type = FileType::Asset;
        int32_t Id = 0;
        /// A safe name: a UUID, the manifest bundle's, or an archive's.
        std::string fileName;
        /// Of the download.
        int32_t size = 0;
        /// Archives have none.
        std::optional<AssetBundleCommon::Checksums> checksums;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Initialize_Init();
    void Checkup_Init();
    void CheckDownSize_Init() { Report(0, 0); }
    void CheckDownSize_Proc();
    void Download_Init();
    void Download_Proc();
    void Download_Term();
    void Extract_Proc();
    void Completed_Init();
    void Upgrade_Init() { Stop(); }
    void Failed_Init() { Stop(); }

    bool IsFinished() const;
    void Report(float itemProgress, float totalProgress) const;
    void Note(std::string_view text, const auto&... args) const {
        if (mLog)
            Log::Info(text, args...);
    }
    void Fail(int32_t code, std::string message);
    /// Runs `work`; an exception is logged and ends in Failed. Gives whether there was none.
    bool Attempt(const Callback<>& work);
    void Stop();
    void AbandonWork();
    void ClearPlan();
    void DeleteTemp() const;

    // Downloading.
    Task RequestVersion();
    Task DownloadQueuedFiles();
    std::string AddressOf(const FileEntry& entry) const;
    std::string DraftOf(const FileEntry& entry) const;
    bool Arrived(const HttpRequest& request);
    void Accept(const FileEntry& entry, const HttpRequest& request);
    void FailSize(const FileEntry& entry);

    // Planning.
    void VersionDownloadListener();
    std::optional<aVersion> InstalledVersion() const;
    void DownloadFullPackage(const aVersion& latest);
    void DownloadPatchFile(const aVersion& current, const aVersion& latest);
    void UnusedFileRemove(ManifestDatabase& both, const aVersion& current, const aVersion& latest) const;
    void DeleteBundle(const std::string& uuid) const;
    void DeleteReplacedBundle(const std::string& uuid) const;
    FullVersion ResumePoint(const aVersion& latest, size_t archiveCount) const;
    void QueueArchives(FileType type, const std::vector<aData>& archives, const FullVersion& resume);
    void FinishPlan(const aVersion& latest, State withoutDownloads);
    void DownloadManifast(const aVersion& latest);

    // Extracting, on the worker, and installing.
    void AssetDeompress(const std::stop_token& stop);
    bool Process(const FileEntry& entry, const std::stop_token& stop);
    bool ExtractPackageFile(const std::string& path, const std::stop_token& stop);
    void UpdateFile(const std::string& uuid) const;
    void Install();
    void OptimationDataBase(const std::string& path) const;

    static inline bool ActiveState = false;

    std::optional<Mode<PatchManager, State>> m_Mode;
    PatchLayout layout;
    ResumeRecord resumeRecord{layout.resumeRecord};
    std::string mUrl;
    Listener mListener;
    std::atomic<bool> mLog = true;
    int32_t mErrorCode = 0;
    std::string mErrorMsg;

    /// A new database waits to be installed.
    bool mIsUpdate = false;
    /// Whether the library is kept, and with it what the streaming cache knows of it.
    bool keepsLibrary = false;
    bool hasRun = false;

    TaskHandle transfers;
    /// The file download under way.
    std::weak_ptr<HttpRequest> mRequest;
    std::deque<FileEntry> mDownLoadQueue;
    int32_t mDownloadCount = 0;
    int32_t mDownLoadIndex = 0;
    int64_t mDownLoadSize = 0;
    bool mDownLoadSizeCheckOK = false;

    /// Downloads, and the bundle files in them. The worker counts the indexes up.
    int32_t mExtractCount = 0;
    int32_t mExtractFileCount = 0;
    std::atomic<int32_t> mExtractIndex = 0;
    std::atomic<int32_t> mExtractFileIndex = 0;
    std::atomic<bool> extractFailed = false;

    std::mutex extractMutex;
    std::condition_variable_any extractWanted;
    std::deque<std::pair<FileEntry, std::unique_ptr<PendingWork>>> mExtractQueue;
    /// Last, since it uses the above until it is joined.
    std::jthread mExtractThread;

    REFLECT(PatchManager, Component,
            OPERATIONS(Initialize_Init, Checkup_Init, CheckDownSize_Init, CheckDownSize_Proc, Download_Init,
                       Download_Proc, Download_Term, Extract_Proc, Completed_Init, Upgrade_Init, Failed_Init));
};
