/*
 * Drives a patch run as a state machine that fetches the version database, waits for the size to
 * be confirmed, downloads the planned files and installs the result. OnUpdate() runs the current
 * state every frame, while a coroutine held in `transfers` does the network part. A download that
 * passes its checks goes to the worker thread through mExtractQueue, under extractMutex, and the
 * worker reports back through atomic counters and a failure flag. Whatever resets the plan or the
 * queue must first stop the transfers and join the worker.
 */
#include "patch/install/PatchManager.h"

#include "core/assets/DownloadLimits.h"
#include "engine/os/net/Http.h"
#include "engine/os/net/Url.h"

DEFINE_TYPE(PatchManager);

namespace {

float Share(int32_t part, int32_t whole) {
    // Having nothing to do counts as done: a whole of 0 gives 1 instead of a division by zero.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

} // namespace

void PatchManager::OnCreate() {
    // A folder that can't be made shows as a failure of the first run.
    std::error_code ignored;
    std::filesystem::create_directories(layout.dbRoot, ignored);
    Note("Asset Bundle Root : {0}", layout.root);
    Note("Asset Bundle Library : {0}", layout.library);
    Note("Asset Bundle DataBase : {0}", layout.dbRoot);
    Note("Asset Bundle Temp : {0}", layout.temp);
    m_Mode.emplace(this).Init(State::Initialize);
}

void PatchManager::OnUpdate() {
    // The worker only raises the flag, and the state changes here, on the main thread. The
    // exchange makes one failure count once.
    if (extractFailed.exchange(false) && !IsFinished())
        Fail(ERROR_CODE_FILE_WRITE, mErrorMsg);
    m_Mode->Proc();
}

void PatchManager::OnDestroy() {
    SetState(State::Destroy);
    // The worker must be joined before the temp folder goes, since it reads and writes there.
    AbandonWork();
    DeleteTemp();
}

void PatchManager::Setup(std::string_view url, Listener listener, bool logEnable) {
    mLog = logEnable;
    mUrl = BundleNames::WithoutTrailingSlash(url);
    mListener = std::move(listener);
}

void PatchManager::Starting() {
    // Comes before ClearPlan(), because a worker still running would count up the indexes that are
    // set to 0 there.
    AbandonWork();
    ClearPlan();
    mErrorCode = 0;
    mErrorMsg.clear();
    // A confirmation given before the first run is kept and lets that run pass the size check; a
    // later run drops the old one.
    if (std::exchange(hasRun, true))
        mDownLoadSizeCheckOK = false;
    m_Mode->Reset();
    m_Mode->Set(State::Checkup);
    mExtractThread = std::jthread([this](const std::stop_token& stop) { AssetDeompress(stop); });
}

double PatchManager::GetDownLoadFileSize() const {
    constexpr float kPerKibi = 1.0f / 1024;
    // 1,500,000 bytes are about 1.4305 MiB, which rounds to 143 hundredths and gives 1.43.
    return std::nearbyint(double{static_cast<float>(mDownLoadSize) * kPerKibi * kPerKibi} * 100) / 100;
}

bool PatchManager::IsFinished() const {
    // Relies on the order of State: Completed, Upgrade, Failed and Destroy stand last. A new state
    // in which work still goes on has to be declared before Completed.
    return m_Mode->Get() >= State::Completed;
}

void PatchManager::SetState(State state) {
    if (!IsFinished() || state == State::Initialize)
        m_Mode->Set(state);
}

// An exception that left an entering operation would have it entered again in every frame.
void PatchManager::Report(float itemProgress, float totalProgress) const {
    // The message goes out as a copy, because a listener that calls Starting() clears mErrorMsg
    // while it still holds its reference.
    Guarded([&] { mListener(m_Mode->Get(), mErrorCode, std::string(mErrorMsg), itemProgress, totalProgress); });
}

void PatchManager::Fail(int32_t code, std::string message) {
    mErrorCode = code;
    mErrorMsg = std::move(message);
    // Set directly, as SetState() would refuse: Install() can fail when the state is already
    // Completed. Code and message are stored first, so that the report from Failed_Init() carries
    // them.
    m_Mode->Set(State::Failed);
}

bool PatchManager::Attempt(const Callback<>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        Fail(ERROR_CODE_FILE_WRITE, mErrorMsg);
        return false;
    }
}

void PatchManager::Stop() {
    AbandonWork();
    Report(1, 1);
}

// Assigning an empty jthread asks the old one to stop and joins it. Only after that can the queue
// be cleared without the lock, and the flag be lowered with nobody left to raise it. Don't call
// this with extractMutex held: the worker may need it to finish.
void PatchManager::AbandonWork() {
    transfers.Stop();
    mExtractThread = {};
    mExtractQueue.clear();
    extractFailed = false;
}

void PatchManager::ClearPlan() {
    mDownLoadQueue.clear();
    mDownLoadSize = mDownloadCount = mDownLoadIndex = 0;
    mExtractCount = mExtractFileCount = mExtractIndex = mExtractFileIndex = 0;
    mIsUpdate = false;
}

void PatchManager::DeleteTemp() const {
    // A temp folder that doesn't exist is no error to remove_all(), so nothing is logged for it.
    if (std::error_code failure;
        std::filesystem::remove_all(layout.temp, failure), failure && failure != std::errc::not_a_directory)
        Log::Error("{0}: {1}", layout.temp, failure.message());
}

void PatchManager::Initialize_Init() {
    ActiveState = false;
    AbandonWork();
    ClearPlan();
    mErrorCode = 0;
    Report(0, 0);
}

void PatchManager::Checkup_Init() {
    // A run that was killed may have left a journal, which SQLite would play back into the new download.
    DeleteTemp();
    transfers = StartTask(RequestVersion());
    Report(0, 0);
}

void PatchManager::CheckDownSize_Proc() {
    if (mDownLoadSizeCheckOK)
        SetState(State::Download);
}

void PatchManager::Download_Init() {
    Report(0, 0);
    // The listener may have started over.
    if (m_Mode->Get() != State::Download)
        return;
    if (mDownLoadQueue.empty())
        SetState(State::Completed);
    else
        transfers = StartTask(DownloadQueuedFiles());
}

void PatchManager::Download_Proc() {
    // The request lives only as long as its turn in DownloadQueuedFiles(); between two files there
    // is nothing to report. With 4 files, the second one half done gives 0.5 for the item and 0.25
    // + 0.25 * 0.5 = 0.375 in total.
    if (const std::shared_ptr<HttpRequest> request = mRequest.lock())
        Report(request->Progress(),
               Share(mDownLoadIndex, mDownloadCount) + Share(1, mDownloadCount) * request->Progress());
}

void PatchManager::Download_Term() {
    transfers.Stop();
    mDownLoadQueue.clear();
}

void PatchManager::Extract_Proc() {
    // Capped, since the archives may hold more files than were counted for the plan.
    const float progress = std::min(Share(mExtractFileIndex, mExtractFileCount), 1.0f);
    Report(progress, progress);
    // The state is asked again because the listener may have changed it. The end depends on whole
    // downloads, not on the files inside them.
    if (m_Mode->Get() == State::Extract && mExtractIndex == mExtractCount)
        SetState(State::Completed);
}

void PatchManager::Completed_Init() {
    // The worker opens the installed database in UpdateFile(), so it has to be gone before
    // Install() replaces that file.
    AbandonWork();
    if (!Attempt([this] { Install(); }))
        return;
    DeleteTemp();
    ActiveState = true;
    Report(1, 1);
}

Task PatchManager::RequestVersion() {
    const std::string packed = layout.downloadedDatabase + ".gz";
    // The packed size is limited here and the unpacked size again in FileDecompress(), as a small
    // archive can unpack to a very large file.
    const HttpRequest request({.url = Format("{0}/AssetDataBase.{1}.db.gz", mUrl, ToInt(kMainPlatform)),
                               .downloadTo = packed,
                               .maxBytes = DownloadLimits::kAssetManifest});
    Note("download : {0}", request.Address());
    co_await NextFrame{};
    co_await request;
    if (Arrived(request)) {
        Attempt([&] {
            AssetBundleCommon::FileDecompress(packed, layout.downloadedDatabase,
                                              DownloadLimits::kAssetManifestUnpacked);
            VersionDownloadListener();
        });
    }
}

Task PatchManager::DownloadQueuedFiles() {
    // The queue must hold an entry on each pass: Download_Init() sees to the first, and the break
    // below to the others. A failure makes IsFinished() true, which ends the loop and turns the
    // last SetState() into a no-op.
    while (!IsFinished()) {
        const FileEntry entry = mDownLoadQueue.front();
        mDownLoadQueue.pop_front();
        const auto request = std::make_shared<HttpRequest>(
            HttpOptions{.url = AddressOf(entry), .downloadTo = DraftOf(entry), .maxBytes = std::max(entry.size, 0)});
        mRequest = request;
        Note("download : {0}", request->Address());
        co_await request;
        // The limit is the planned size, so a file that runs over it is reported as a wrong size
        // and not as a network error.
        if (request->IsTooLong())
            FailSize(entry);
        else if (Arrived(*request))
            Attempt([&] { Accept(entry, *request); });
        if (mDownLoadQueue.empty())
            break;
        ++mDownLoadIndex;
    }
    SetState(State::Extract);
}

std::string PatchManager::AddressOf(const FileEntry& entry) const {
    const std::string name =
        entry.type == FileType::Asset ? BundleNames::OnServer(entry.fileName) : Url::Escape(entry.fileName);
    // Single bundles and the manifest share the folder "Library".
    const char* folder = entry.type == FileType::Patch ? "Patch" : entry.type == FileType::Package ? "Pack" : "Library";
    return Format("{0}/{1}/{2}/{3}", mUrl, folder, kMainPlatform, name);
}

/// Archives are extracted from there, and single bundles moved on once they are checked.
std::string PatchManager::DraftOf(const FileEntry& entry) const {
    const std::string path = layout.temp + entry.fileName;
    // An entry with the name of the unpacked database would overwrite it, so its draft gets
    // another ending.
    return path == layout.downloadedDatabase ? path + ".download" : path;
}

bool PatchManager::Arrived(const HttpRequest& request) {
    if (request.Succeeded())
        return true;
    Fail(request.Result() == HttpResult::DataProcessingError ? ERROR_CODE_FILE_WRITE : ERROR_CODE_NETWROK,
         Format("you can't download this '{0}' file. \n error message : {1}", request.Address(), request.Error()));
    if (mLog)
        Log::Error(mErrorMsg);
    return false;
}

void PatchManager::Accept(const FileEntry& entry, const HttpRequest& request) {
    // The length is compared first, so a file of the wrong length is not read for its checksums.
    // Archives have none and are judged by length alone.
    if (request.DownloadedBytes() != entry.size ||
        (entry.checksums && LibraryFiles::Measure(DraftOf(entry)) != entry.checksums))
        return FailSize(entry);
    const std::scoped_lock lock(extractMutex);
    mExtractQueue.emplace_back(entry, std::make_unique<PendingWork>());
    extractWanted.notify_one();
}

void PatchManager::FailSize(const FileEntry& entry) {
    Fail(ERROR_CODE_FILE_SIZE, Format("The size of the '{0}' file do not match.", entry.fileName));
    if (mLog)
        Log::Error(mErrorMsg);
}
