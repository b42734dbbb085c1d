/*
 * Serves load requests in the background through one queue, which a limited set of worker
 * coroutines empties. A public call finds or makes the cache entry for its path, queues the
 * dependencies of a new entry ahead of it, and returns before anything is opened. OnUpdate()
 * starts workers while requests wait, and a worker takes the front request, opens the entry with
 * what it depends on, and answers the listener. The workers share the entries, whose state keeps
 * two of them from opening the same bundle.
 */
#include "core/Timer.h"
#include "patch/cache/ResourceManager.h"

namespace {

/// A listener's failure is its own, and must not end the worker.
void Answer(const auto& listener, const auto& result) {
    try {
        listener(result);
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

} // namespace

void ResourceManager::LoadAsync(std::string_view path, Callback<Shared<Asset>> listener, Bundle::Filter kind) {
    Request(Strings::ToLower(path), {.type = kind, .assetListener = std::move(listener)});
}

void ResourceManager::LoadAllAsync(std::string_view path, Callback<Assets> listener, Bundle::Filter kind) {
    Request(Strings::ToLower(path), {.all = true, .type = kind, .assetAllListener = std::move(listener)});
}

void ResourceManager::LoadSceneAsync(const std::string& name, Callback<CacheFileEntry::SceneLoad> listener,
                                     bool additive) {
    // The key is lower-cased and gets an ending, so the name travels beside it as it was given:
    // "Level1" is looked up as "level1.velm" but loaded as "Level1".
    Request(SceneKey(name),
            {.scene = true, .additive = additive, .sceneName = name, .sceneListener = std::move(listener)});
}

// Unlike Request(), this goes to AddEntry() without asking GetFileEntry() first. The entry comes
// back before its bundle has been opened.
Shared<CacheFileEntry> ResourceManager::LoadAsync(const Shared<aCache>& file, Callback<Shared<Asset>> listener,
                                                  Bundle::Filter kind) {
    return RequestNew(file, {.type = kind, .assetListener = std::move(listener)});
}

Shared<CacheFileEntry> ResourceManager::LoadAllAsync(const Shared<aCache>& file, Callback<Assets> listener,
                                                     Bundle::Filter kind) {
    return RequestNew(file, {.all = true, .type = kind, .assetAllListener = std::move(listener)});
}

void ResourceManager::Request(const std::string& key, AsyncEntry request) {
    if (const Shared<CacheFileEntry> entry = GetFileEntry(key)) {
        if (!request.scene)
            Touch(*entry);
        // Without this an entry that failed earlier would fail again at once, since OpenAsync()
        // returns on FAILED without a new attempt.
        Retry(*entry);
        Enqueue(entry, std::move(request));
    } else if (const Shared<aCache> file = FindFile(key)) {
        RequestNew(file, std::move(request));
    } else {
        // A built-in resource. Its entry is in no cache, and ends with the request.
        const auto unlisted = MakeShared<aCache>();
        // ServeAssets() reads the path back from FileName. IsListed() doesn't find this entry, so
        // no bundle is opened for it.
        unlisted->FileName = key;
        unlisted->BuildType = request.scene ? aBuildType::Scenes : aBuildType::Normal;
        Enqueue(MakeEntry(unlisted), std::move(request));
    }
}

Shared<CacheFileEntry> ResourceManager::RequestNew(const Shared<aCache>& file, AsyncEntry request) {
    // The dependencies are queued while this argument is evaluated, so they stand ahead of the
    // entry: if A needs B and B needs C, the queue gets C, B, A.
    Shared<CacheFileEntry> entry = AddEntry(file, DependencesLoadsAsync(BundleNameOf(*file)));
    Enqueue(entry, std::move(request));
    return entry;
}

/// The failure may have been a dependency's, so those get another try as well.
void ResourceManager::Retry(CacheFileEntry& entry) {
    // An entry in another state is left alone, and its dependencies are not visited. If A and its
    // dependency C have FAILED while its dependency B is LOADED, A and C go back to START and B
    // stays open.
    if (entry.state != STATE::FAILED && entry.state != STATE::NONE)
        return;
    entry.state = STATE::START;
    for (const CacheRef<CacheFileEntry>& dependency : entry.dependencies)
        Retry(*dependency.Get());
}

void ResourceManager::Enqueue(const Shared<CacheFileEntry>& entry, AsyncEntry request) {
    request.target = entry;
    // The "Escape time" in the log counts from here, so it includes the wait in the queue.
    request.accessTicks = Timer::TickCount();
    mAsyncQueue.push_back(std::move(request));
}

ResourceManager::Dependencies ResourceManager::DependencesLoadsAsync(const std::string& assetBundleName) {
    return MapDependencies(assetBundleName, [this](const Shared<aCache>& file) {
        Shared<CacheFileEntry> entry = GetFileEntry(file->FileName);
        if (!entry)
            return RequestNew(file, {});
        Touch(*entry);
        Retry(*entry);
        // The empty request has no listener; it only gets the dependency opened.
        if (!entry->IsAlive())
            Enqueue(entry, {});
        return entry;
    });
}

void ResourceManager::OnUpdate() {
    // A slot whose worker still runs is passed over, as that worker goes on with the queue by
    // itself. With 3 requests and 8 free slots, slots 0 to 2 get a worker.
    const size_t wanted = std::min(mAsyncQueue.size(), mRoutine.size());
    for (size_t slot = 0; slot < wanted; ++slot)
        if (!mRoutine[slot].IsRunning())
            mRoutine[slot] = StartTask(AsyncAssetBundleProcess());
}

Task ResourceManager::AsyncAssetBundleProcess() {
    while (!mAsyncQueue.empty()) {
        // Taken off the queue before the first suspension, so no other worker can serve it too. It
        // is shared because the serving coroutine writes `success` into it, which is read here
        // afterwards.
        const auto request = MakeShared<AsyncEntry>(std::move(mAsyncQueue.front()));
        mAsyncQueue.pop_front();
        if (!request->IsValid())
            continue;

        const uint32_t start = Timer::TickCount();
        co_await (request->scene ? ServeScene(request) : ServeAssets(request));

        // A request queued at tick 1000, begun at 1400 and done at 1650 is logged with 250 ticks
        // used and 650 escaped.
        const uint32_t usingTicks = Timer::Elapsed(start);
        const std::string& path = request->scene ? request->sceneName : request->target->file->FileName;
        if (request->success)
            LogSuccess(usingTicks,
                       Format("Load(a) success. Using time : {0}, Escape time : {1}, Path : '{2}'",
                              SecondsText(usingTicks), SecondsText(Timer::Elapsed(request->accessTicks)), path));
        else
            Log::Error(request->scene ? "Can't load asynchronously scene of the '{0}'."
                                      : "Can't load asynchronously the '{0}'.",
                       path);
    }
}

// A worker opens a dependency itself when nobody has begun to, so the eight can never all wait for a ninth.
Task ResourceManager::OpenAsync(CacheRef<CacheFileEntry> entry) {
    while (entry->state == STATE::LOADING)
        co_await NextFrame{};
    if (entry->state == STATE::LOADED || entry->state == STATE::FAILED)
        co_return;
    // Set before the first co_await below, so that a worker which reaches this entry meanwhile
    // waits in the loop above instead of opening the bundle again.
    entry->state = STATE::LOADING;
    for (const CacheRef<CacheFileEntry>& dependency : entry->dependencies)
        co_await OpenAsync(dependency);
    const bool canOpen = entry->IsDependencies();
    if (canOpen)
        co_await CacheAssetEntry::CreateAsync(entry->file, this,
                                              [entry](const auto& bundle) { entry->mainBundle = bundle; });
    // If canOpen is false, nothing was created here, so mainBundle is not asked. LOADING has to
    // end in one of these two states, or the workers waiting for this entry would go on waiting.
    entry->state = canOpen && entry->mainBundle->IsValid() ? STATE::LOADED : STATE::FAILED;
}

// Compares the object and not just the name: an entry that was replaced in the cache by another
// with the same FileName is not listed.
bool ResourceManager::IsListed(const CacheFileEntry& entry) const {
    return GetFileEntry(entry.file->FileName).Get() == &entry;
}

Task ResourceManager::ServeScene(Shared<AsyncEntry> request) {
    Answer(beforChangeOfSceen, request->sceneName);
    CacheFileEntry::SceneLoad load;
    if (IsListed(*request->target.Get()))
        co_await OpenAsync(request->target);
    if (request->target->IsValid())
        load = request->target->LoadSceneAsync(request->sceneName, request->additive);
    else if (SceneLoader::Exists(request->sceneName))
        load = SceneLoader::Load(request->sceneName,
                                 request->additive ? SceneLoader::Mode::Additive : SceneLoader::Mode::Single);
    // The listener gets the load before it is awaited, and so can follow it while it runs.
    Answer(request->sceneListener, load);
    co_await load;
    Answer(afterChangeOfScene, request->sceneName);
    // With neither a valid bundle nor a built-in scene nothing was assigned to `load`; testing it
    // first keeps `result` from being read then.
    request->success = load && load->result;
}

Task ResourceManager::ServeAssets(Shared<AsyncEntry> request) {
    CacheFileEntry& entry = *request->target.Get();
    Assets assets;
    if (IsListed(entry)) {
        co_await OpenAsync(request->target);
        // For a bundle, success means that it opened; for a built-in resource below, that
        // something was found.
        request->success = entry.IsValid();
        if (request->success && request->all)
            co_await entry.LoadAllAsync(request->type, [&assets](const Assets& loaded) { assets = loaded; });
        else if (request->success)
            co_await entry.LoadAsync(request->type, [&assets](const Shared<Asset>& loaded) { assets = {loaded}; });
    } else {
        if (!request->all)
            co_await NextFrame{};
        assets = LoadBuiltIn(entry.file->FileName, request->type, request->all);
        request->success = !assets.empty();
    }
    // The listener is answered after a failure too, with an empty list or, for a single asset,
    // with null.
    if (request->all)
        Answer(request->assetAllListener, assets);
    else
        Answer(request->assetListener, assets.empty() ? nullptr : assets.front());
}
