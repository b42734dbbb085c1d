/*
 * Takes one bundle from its manifest row to an open Bundle, then serves asset loads from it.
 * Create and CreateAsync share the manager's entry for the UUID, so a blocking call can overtake a
 * task that waits between frames. The state and openBundle tell each of them what the other has
 * done.
 */
#include "patch/cache/CacheAssetEntry.h"

#include "patch/cache/ResourceManager.h"
#include "patch/manifest/AssetBundleOptions.h"

// Only None and Fail are worked out anew from the row; other states stay as they are. Downloading
// gives true as well, so a blocking Create fetches the file itself, as it can't wait for a task
// that needs further frames.
bool CacheAssetEntry::Prepare(const aCache& file) {
    if (current == State::None || current == State::Fail)
        current = !BundleNames::IsSafe(file.UUID) ? State::Fail : file.Result ? State::Success : State::None;
    return AssetBundleOptions::IsStreaming() && (current == State::None || current == State::Downloading);
}

// An older file may lie there still, so only the row can say that the download worked.
void CacheAssetEntry::Downloaded(const aCache& file) {
    // With a bundle open already, a slower download that ends now must not change the state.
    if (!openBundle)
        current = file.Result ? State::Downloaded : State::Fail;
}

CacheRef<CacheAssetEntry> CacheAssetEntry::Create(const Shared<aCache>& file, ResourceManager& manager) {
    CacheRef<CacheAssetEntry> entry = manager.FindOrCreateAsset(file->UUID);
    if (entry->Prepare(*file)) {
        manager.RequestAssetServer(file);
        entry->Downloaded(*file);
    }
    if (!entry->openBundle && entry->current != State::Fail) {
        entry->openBundle = Bundle::Open(manager.BundlePath(*file));
        entry->current = State::Success;
    }
    return entry;
}

Task CacheAssetEntry::CreateAsync(Shared<aCache> file, Ref<ResourceManager> manager,
                                  Callback<CacheRef<CacheAssetEntry>> created) {
    const CacheRef<CacheAssetEntry> entry = manager->FindOrCreateAsset(file->UUID);
    created(entry);
    if (entry->Prepare(*file)) {
        // Another task is fetching this file. After the wait, only None still calls for a download
        // here.
        while (entry->current == State::Downloading)
            co_await NextFrame{};
        if (entry->current == State::None) {
            entry->current = State::Downloading;
            co_await manager->RequestAsyncAssetServer(file);
            entry->Downloaded(*file);
        }
    }
    if (entry->current == State::Fail)
        co_return;
    // Keeps two tasks from opening the bundle at once. If the other one failed, openBundle is
    // still null and this task tries for itself.
    while (entry->current == State::Loading)
        co_await NextFrame{};
    if (entry->openBundle)
        co_return;

    entry->current = State::Loading;
    co_await Bundle::OpenAsync(manager->BundlePath(*file), [entry](const Shared<Bundle>& opened) {
        // A blocking load may have opened it meanwhile, and handed out its objects.
        if (!entry->openBundle)
            entry->openBundle = opened;
    });
    entry->current = entry->openBundle ? State::Success : State::Fail;
}

// Ignores case and takes the first path with a match beyond position 0: "Icon.png" is found at 10
// in "assets/ui/icon.png", so that path is returned. A full path matches at 0, is passed over and
// comes back as given.
std::string CacheAssetEntry::Resolve(std::span<const std::string> paths, std::string_view name) {
    const std::string wanted = Strings::ToLower(name);
    for (const std::string& path : paths)
        if (const size_t at = Strings::ToLower(path).find(wanted); at != std::string::npos && at > 0)
            return path;
    return std::string(name);
}

std::string CacheAssetEntry::AssetName(std::string_view name) {
    // The names are listed once and kept until Release. Callers check openBundle first, since it
    // is dereferenced here.
    if (!assetNames)
        assetNames = openBundle->AssetNames();
    return Resolve(*assetNames, name);
}

Shared<Asset> CacheAssetEntry::Load(std::string_view name, Bundle::Filter kind) {
    return openBundle ? openBundle->Load(AssetName(name), kind) : nullptr;
}

Bundle::Assets CacheAssetEntry::LoadAll(std::string_view name, Bundle::Filter kind) {
    return openBundle ? openBundle->LoadAll(AssetName(name), kind) : Bundle::Assets();
}

CacheAssetEntry::Request CacheAssetEntry::LoadAsync(std::string_view name, Bundle::Filter kind) {
    return Later(name, kind, false);
}

CacheAssetEntry::Request CacheAssetEntry::LoadAllAsync(std::string_view name, Bundle::Filter kind) {
    return Later(name, kind, true);
}

CacheAssetEntry::Request CacheAssetEntry::Later(std::string_view name, Bundle::Filter kind, bool all) {
    if (!openBundle)
        return nullptr;
    const Request request = MakeShared<AsyncResult<Bundle::Assets>>();
    // The closure shares ownership of the bundle and has its path resolved already, so it needs
    // nothing from this entry, which may be released before it runs.
    AsyncOperation::Schedule(request, [request, source = openBundle, path = AssetName(name), kind, all] {
        request->result = all ? source->LoadAll(path, kind) : Bundle::Assets{source->Load(path, kind)};
        // Without nulls, an empty list means that nothing was loaded, also for a single asset.
        std::erase(request->result, nullptr);
    });
    return request;
}

void CacheAssetEntry::Unload(bool all) {
    if (const Shared<Bundle> closing = std::exchange(openBundle, nullptr))
        closing->Unload(all && !closing->IsSceneBundle());
}

void CacheAssetEntry::Release(ResourceManager* manager) {
    Unload(false);
    assetNames.reset();
    current = State::None;
    CacheEntry::Release(manager);
}
