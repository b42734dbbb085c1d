/*
 * Serves the loads of one manifest path through its bundle, looking first at what earlier loads
 * left behind. Results are held by weak handles, so an object that nobody else holds is loaded
 * again, and IsAlive can tell the manager whether any is still in use. Release returns the entry
 * to its blank state and may close the bundle.
 */
#include "patch/cache/CacheFileEntry.h"

#include "patch/cache/ResourceManager.h"

bool CacheFileEntry::IsDependencies() const {
    // True without dependencies; those of the dependencies themselves are not looked at.
    return std::ranges::all_of(dependencies, [](const auto& other) { return other.IsValid() && other->IsValid(); });
}

bool CacheFileEntry::IsAlive() const {
    return data.Get() ||
           std::ranges::any_of(datas, [](const WeakAsset& asset) { return static_cast<bool>(asset.Get()); });
}

Shared<Asset> CacheFileEntry::Remembered(Bundle::Filter kind) const {
    const Shared<Asset> asset = data.Get();
    // Without a kind, the asset is compared with its own kind, so whatever is remembered will do.
    return asset && asset->Kind() == kind.value_or(asset->Kind()) ? asset : nullptr;
}

Bundle::Assets CacheFileEntry::RememberedAll(Bundle::Filter kind) const {
    Bundle::Assets assets;
    // The kind must equal that of the earlier LoadAll, and one lost object discards the whole
    // list: a partial answer would pass for a complete one.
    for (const WeakAsset& asset : datas)
        if (kind != datasKind || !assets.emplace_back(asset.Get()))
            return {};
    return assets;
}

Shared<Asset> CacheFileEntry::Remember(Shared<Asset> asset) {
    // A failed load leaves the earlier asset remembered.
    if (asset)
        data = asset;
    return asset;
}

Bundle::Assets CacheFileEntry::RememberAll(Bundle::Assets assets, Bundle::Filter kind) {
    if (!assets.empty()) {
        datas.assign(assets.begin(), assets.end());
        datasKind = kind;
    }
    return assets;
}

Shared<Asset> CacheFileEntry::Load(Bundle::Filter kind) {
    const Shared<Asset> known = Remembered(kind);
    return known ? known : Remember(mainBundle->Load(file->FileName, kind));
}

Bundle::Assets CacheFileEntry::LoadAll(Bundle::Filter kind) {
    const Bundle::Assets known = RememberedAll(kind);
    return known.empty() ? RememberAll(mainBundle->LoadAll(file->FileName, kind), kind) : known;
}

Task CacheFileEntry::LoadAsync(Bundle::Filter kind, Callback<Shared<Asset>> loaded) {
    Shared<Asset> asset = Remembered(kind);
    // The request is null if the asset is remembered or no bundle is open. Either way `loaded` is
    // still called, once.
    if (const auto request = asset ? nullptr : mainBundle->LoadAsync(file->FileName, kind)) {
        co_await request;
        asset = request->result.empty() ? nullptr : Remember(request->result.front());
    }
    loaded(asset);
}

Task CacheFileEntry::LoadAllAsync(Bundle::Filter kind, Callback<Bundle::Assets> loaded) {
    Bundle::Assets assets = RememberedAll(kind);
    if (const auto request = assets.empty() ? mainBundle->LoadAllAsync(file->FileName, kind) : nullptr) {
        co_await request;
        assets = RememberAll(request->result, kind);
    }
    loaded(assets);
}

CacheFileEntry::SceneLoad CacheFileEntry::LoadSceneAsync(std::string_view sceneName, bool additive) const {
    const Shared<Bundle>& bundle = mainBundle->bundle();
    if (!bundle)
        return nullptr;
    return bundle->LoadScene(CacheAssetEntry::Resolve(bundle->ScenePaths(), sceneName),
                             additive ? SceneLoader::Mode::Additive : SceneLoader::Mode::Single);
}

void CacheFileEntry::Release(ResourceManager* manager) {
    // This pointer keeps the bundle's entry within reach after the handle is given up, so that the
    // count can be read without it. RemoveAsset needs the UUID, so it must come before `file` is
    // cleared.
    const Shared<CacheAssetEntry> bundle = mainBundle.Get();
    mainBundle.Invalidate();
    if (file && bundle && bundle->GetRefcount() == 0 && manager)
        manager->RemoveAsset(file->UUID);
    ticks = 0;
    file = nullptr;
    state = STATE::NONE;
    dependencies.clear();
    data = {};
    datas.clear();
    CacheEntry::Release(manager);
}
