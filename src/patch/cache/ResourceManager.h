#pragma once

#include "core/ObjectPool.h"
#include "core/singletons/MonoSingleton.h"
#include "patch/cache/CacheFileEntry.h"
#include "patch/manifest/PatchLayout.h"
#include "patch/sqlite/SqliteDatabase.h"

class BundleDownload;

/// Gives assets by path from the bundles that the patcher installed, and from the built-in resources where the manifest
/// does not list the path. Bundles that nothing uses are closed after a while. It keeps the installed database open, so
/// patch before it is first used. Main thread only.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    using SceneChangeEvent = Callback<const std::string& /*sceneName*/>;
    /// Answer `result` with true to have the download made again.
    using AssertDownloadErrorEvent = Callback<int64_t /*statusCode*/, const std::string& /*url*/,
                                              const std::string& /*file*/, int64_t /*size*/, Callback<bool> /*result*/>;
    using Assets = Bundle::Assets;
    using Dependencies = CacheFileEntry::Dependencies;

    /// Files that end in one of `ignoreFiles`, or belong to one of `ignoreGroups`, are never evicted.
    void Setup(std::string_view url, std::vector<std::string> ignoreFiles = {}, std::vector<int16_t> ignoreGroups = {});

    const std::string& GetAssetBundleRoot() const { return layout.root; }
    const std::string& GetAssetBundleLibrary() const { return layout.library; }
    const std::string& GetAssetServerUrl() const { return mAssetServerUrl; }
    size_t AssetCount() const { return mAssetCache.size(); }
    size_t fileCount() const { return mFileCache.size(); }

    /// The bundle file that holds an asset, downloaded first if need be; empty when the manifest has none.
    std::string GetAssetPath(std::string_view path);
    bool Exists(std::string_view path);
    /// Nothing without a database.
    std::optional<std::vector<aFile>> GetGroupInAssets(int16_t Id);
    /// By the exact key, which is in lower case.
    Shared<CacheFileEntry> GetFileEntry(std::string_view path) const;

    // Loads that block. A failure is logged and gives nothing.

    Shared<Asset> Load(std::string_view path, Bundle::Filter kind = {});
    Assets LoadAll(std::string_view path, Bundle::Filter kind = {});
    template <class T>
    Shared<T> Load(std::string_view path) {
        return Load(path, T::kKind).template As<T>();
    }
    template <class T>
    std::vector<Shared<T>> LoadAll(std::string_view path) {
        return AllAs<T>(LoadAll(path, T::kKind));
    }
    void LoadScene(const std::string& name, bool additive);
    Shared<ShaderAsset> LoadShader(std::string_view shaderName);
    /// Opens a new entry, after those of its dependencies.
    Shared<CacheFileEntry> Load(const Shared<aCache>& file);
    Dependencies DependencesLoads(const std::string& assetBundleName);

    // Loads that answer later, always and once: with nothing when they failed.

    void LoadAsync(std::string_view path, Callback<Shared<Asset>> listener, Bundle::Filter kind = {});
    void LoadAllAsync(std::string_view path, Callback<Assets> listener, Bundle::Filter kind = {});
    template <class T>
    void LoadAsync(std::string_view path, Callback<Shared<T>> listener) {
        LoadAsync(path, [listener](const Shared<Asset>& asset) { listener(asset.As<T>()); }, T::kKind);
    }
    template <class T>
    void LoadAllAsync(std::string_view path, Callback<std::vector<Shared<T>>> listener) {
        LoadAllAsync(path, [listener](const Assets& assets) { listener(AllAs<T>(assets)); }, T::kKind);
    }
    /// The listener gets the scene's load as soon as that starts.
    void LoadSceneAsync(const std::string& name, Callback<CacheFileEntry::SceneLoad> listener, bool additive);
    /// These open a new entry.
    Shared<CacheFileEntry> LoadAsync(const Shared<aCache>& file, Callback<Shared<Asset>> listener, Bundle::Filter kind);
    Shared<CacheFileEntry> LoadAllAsync(const Shared<aCache>& file, Callback<Assets> listener, Bundle::Filter kind);
    Dependencies DependencesLoadsAsync(const std::string& assetBundleName);

    // Eviction.

    /// True for an entry that must *stay*: held, in use, under way or never evicted.
    bool IsUnloadBundle(const CacheFileEntry& entry) const;
    bool IsIgnoreUnload(const aFile& file) const;
    /// Evicts all that may go, as happens when memory runs low.
    void GarbageCollection() { LowMemoryProcess(); }

    // For the entries.

    CacheRef<CacheAssetEntry> FindOrCreateAsset(const std::string& uuid);
    void RemoveAsset(const std::string& uuid);
    /// Empty for a row whose UUID is not safe.
    std::string BundlePath(const aFile& file) const;
    /// These download one bundle, and set the row's `Result` if it arrived sound.
    void RequestAssetServer(const Shared<aCache>& file);
    Task RequestAsyncAssetServer(Shared<aCache> file);

    SceneChangeEvent beforChangeOfSceen;
    SceneChangeEvent afterChangeOfScene;
    AssertDownloadErrorEvent onErrorOfAssertDownload;

private:
    static constexpr size_t MAX_LOAD_ASSETBUNDLE_COUNT = 8;
    /// A load that takes more milliseconds is logged as a warning.
    static constexpr uint32_t woringTicks = 100;

    using UseOrder = std::multimap<uint32_t, Shared<CacheFileEntry>>;
    using STATE = CacheFileEntry::STATE;

    /// A queued request.
    struct AsyncEntry {
        bool IsValid() const { return target.IsValid(); }

        CacheRef<CacheFileEntry> target;
        bool scene = false;
        bool additive = false;
        bool all = false;
        std::string sceneName;
        Bundle::Filter type;
        Callback<Shared<Asset>> assetListener;
        Callback<Assets> assetAllListener;
        Callback<CacheFileEntry::SceneLoad> sceneListener;
        uint32_t accessTicks = 0;
        bool success = false;
    };

    template <class T>
    static std::vector<Shared<T>> AllAs(const Assets& assets) {
        std::vector<Shared<T>> typed;
        for (const Shared<Asset>& asset : assets)
            typed.push_back(asset.As<T>());
        return typed;
    }

    void Initializations() override;
    void Destroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OpenDatabase();
    void ReadManifest();
    Shared<aCache> FindFile(std::string_view path);
    Shared<aCache> FindFileByUuid(std::string_view uuid);
    Shared<aCache> Query(std::string_view text, std::string_view value);
    bool Store(aCache& file, const BundleDownload& download);
    void ReportFailedDownload(const aCache& file, const BundleDownload& download, const Callback<bool>& result) const;

    Shared<CacheFileEntry> MakeEntry(const Shared<aCache>& file);
    Shared<CacheFileEntry> AddEntry(const Shared<aCache>& file, Dependencies dependencies);
    void Touch(const CacheFileEntry& entry);
    void Evict(Shared<CacheFileEntry> entry);
    void LowMemoryProcess();

    static std::string BundleNameOf(const aFile& file);
    static std::string SceneKey(std::string_view name);
    static std::string SecondsText(uint32_t milliseconds);
    static void LogSuccess(uint32_t milliseconds, std::string_view message);
    static void LogLoad(bool success, uint32_t startTicks, std::string_view path, std::string_view failureText);
    Dependencies MapDependencies(const std::string& assetBundleName,
                                 const Delegate<Shared<CacheFileEntry>(const Shared<aCache>&)>& open);
    void OpenBundle(CacheFileEntry& entry);
    void Reopen(CacheFileEntry& entry);
    Assets LoadNow(std::string_view path, Bundle::Filter kind, bool all);
    static Assets LoadBuiltIn(std::string_view path, Bundle::Filter kind, bool all);
    static void EnterScene(const CacheFileEntry& entry, const std::string& name, bool additive);

    void Request(const std::string& key, AsyncEntry request);
    Shared<CacheFileEntry> RequestNew(const Shared<aCache>& file, AsyncEntry request);
    void Retry(CacheFileEntry& entry);
    void Enqueue(const Shared<CacheFileEntry>& entry, AsyncEntry request);
    Task AsyncAssetBundleProcess();
    Task OpenAsync(CacheRef<CacheFileEntry> entry);
    bool IsListed(const CacheFileEntry& entry) const;
    Task ServeScene(Shared<AsyncEntry> request);
    Task ServeAssets(Shared<AsyncEntry> request);

    PatchLayout layout;
    std::string mAssetServerUrl;
    SqliteDatabase mDb;
    Shared<BundleManifest> mManifast;
    std::vector<std::string> mIgnoreFiles;
    std::vector<int16_t> mIgnoreGroups;

    /// The same entries twice: least recently used first, and by file name.
    UseOrder mPriorityQueue;
    std::map<std::string, UseOrder::iterator, std::less<>> mFileCache;
    std::map<std::string, Shared<CacheAssetEntry>> mAssetCache;
    ObjectPool<CacheFileEntry> mFileEntryPools{{}, [this](CacheFileEntry& entry) { entry.Release(this); }};
    ObjectPool<CacheAssetEntry> mAssetEntryPools{{}, [this](CacheAssetEntry& entry) { entry.Release(this); }};
    /// The bundles whose dependencies are being walked; a manifest may have cycles.
    std::set<std::string> opening;

    std::deque<AsyncEntry> mAsyncQueue;
    std::array<TaskHandle, MAX_LOAD_ASSETBUNDLE_COUNT> mRoutine;
};
