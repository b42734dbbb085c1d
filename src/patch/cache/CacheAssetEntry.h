#pragma once

#include "engine/bundles/Bundle.h"
#include "patch/cache/CacheEntry.h"
#include "patch/manifest/ManifestRows.h"

/// One bundle file of the library. Without an open bundle, its loads give nothing.
class CacheAssetEntry final : public CacheEntry {
public:
    enum class State : int32_t { None, Downloading, Downloaded, Loading, Success, Fail };
    using Request = Shared<AsyncResult<Bundle::Assets>>;

    /// Opens the row's bundle, after downloading it if it is streamed and not current. An earlier failure is retried.
    static CacheRef<CacheAssetEntry> Create(const Shared<aCache>& file, ResourceManager& manager);
    /// The same without blocking. `created` gets the handle before anything else happens.
    static Task CreateAsync(Shared<aCache> file, Ref<ResourceManager> manager,
                            Callback<CacheRef<CacheAssetEntry>> created);

    bool IsValid() const { return static_cast<bool>(openBundle); }
    const Shared<Bundle>& bundle() const { return openBundle; }
    State state() const { return current; }

    Shared<Asset> Load(std::string_view name, Bundle::Filter kind = {});
    Bundle::Assets LoadAll(std::string_view name, Bundle::Filter kind = {});
    /// Null without an open bundle.
    Request LoadAsync(std::string_view name, Bundle::Filter kind = {});
    Request LoadAllAsync(std::string_view name, Bundle::Filter kind = {});
    /// The first of `paths` that has `name` behind some folder, or else `name` itself.
    static std::string Resolve(std::span<const std::string> paths, std::string_view name);

    /// `all` destroys the loaded objects too, except a scene's.
    void Unload(bool all);
    void Release(ResourceManager* manager) override;

private:
    /// Gives whether the file must be downloaded first.
    bool Prepare(const aCache& file);
    void Downloaded(const aCache& file);
    std::string AssetName(std::string_view name);
    Request Later(std::string_view name, Bundle::Filter kind, bool all);

    Shared<Bundle> openBundle;
    State current = State::None;
    std::optional<std::vector<std::string>> assetNames;
};
