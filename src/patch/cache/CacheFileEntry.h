#pragma once

#include "patch/cache/CacheAssetEntry.h"

/// One asset path of the manifest, with handles on its bundle and on what that depends on. It remembers what it has
/// loaded without keeping it. The loads are for a valid entry only.
class CacheFileEntry final : public CacheEntry {
public:
    enum class STATE : int32_t { NONE, START, LOADING, LOADED, FAILED };
    using Dependencies = std::vector<CacheRef<CacheFileEntry>>;
    using SceneLoad = Shared<AsyncResult<Ref<Scene>>>;

    bool IsValid() const { return state == STATE::LOADED && mainBundle.IsValid(); }
    /// Whether all its dependencies are valid.
    bool IsDependencies() const;
    /// Whether anybody still holds an object that it loaded.
    bool IsAlive() const;

    Shared<Asset> Load(Bundle::Filter kind = {});
    /// With the sub-assets.
    Bundle::Assets LoadAll(Bundle::Filter kind = {});
    Task LoadAsync(Bundle::Filter kind, Callback<Shared<Asset>> loaded);
    Task LoadAllAsync(Bundle::Filter kind, Callback<Bundle::Assets> loaded);
    /// Like every scene, it comes in the next frame. Null when the bundle has no such scene.
    SceneLoad LoadSceneAsync(std::string_view sceneName, bool additive) const;
    bool LoadScene(std::string_view sceneName, bool additive) const {
        return static_cast<bool>(LoadSceneAsync(sceneName, additive));
    }

    /// Drops its handles, and the bundle too if it held the last one on it.
    void Release(ResourceManager* manager) override;

    std::atomic<STATE> state = STATE::NONE;
    /// The Timer::TickCount() of its last use.
    uint32_t ticks = 0;
    Shared<aCache> file;
    CacheRef<CacheAssetEntry> mainBundle;
    Dependencies dependencies;

private:
    /// What an earlier load of this kind gave, if all of that is still there.
    Shared<Asset> Remembered(Bundle::Filter kind) const;
    Bundle::Assets RememberedAll(Bundle::Filter kind) const;
    Shared<Asset> Remember(Shared<Asset> asset);
    Bundle::Assets RememberAll(Bundle::Assets assets, Bundle::Filter kind);

    WeakAsset data;
    std::vector<WeakAsset> datas;
    Bundle::Filter datasKind;
};
