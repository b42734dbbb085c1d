/*
 * Opens bundles from JSON and makes their assets on demand. Each Bundle lists itself among the
 * open ones from construction to destruction, which is how templates find assets across bundles
 * through LoadFromAny. Load, LoadAll and LoadScene all end in Materialise, which reuses an asset
 * still alive or makes it anew from the entry's content. Only reading and parsing may leave the
 * main thread, because the list of open bundles has no lock.
 */
#include "engine/bundles/Bundle.h"

#include "engine/base/events/PendingWork.h"
#include "engine/json/Json.h"
#include "engine/os/files/Files.h"

#include <future>

namespace {

/// Bounds the chain of templates that refer to templates.
constexpr int kDeepestReference = 32;

// Never freed: a bundle in some static may close after it.
std::vector<Bundle*>& OpenBundles() {
    static auto* bundles = new std::vector<Bundle*>;
    return *bundles;
}

// Drops only adjacent repeats, which is how sub-assets follow their main asset: a, a, b gives a,
// b, but a, b, a stays as it is.
std::vector<std::string> PathsOf(const auto& entries) {
    std::vector<std::string> paths;
    for (const auto& entry : entries)
        if (paths.empty() || paths.back() != entry.path)
            paths.push_back(entry.path);
    return paths;
}

} // namespace

Bundle::Bundle(Content content) : content(std::move(content)) {
    OpenBundles().push_back(this);
}

Bundle::~Bundle() {
    std::erase(OpenBundles(), this);
}

// Touches no shared state, so OpenAsync can run it on its worker thread.
std::optional<Bundle::Content> Bundle::ReadContent(std::string_view bytes) {
    try {
        return Json::Read<Content>(bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Shared<Bundle> Bundle::Wrap(std::optional<Content> content) {
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<Bundle>(content ? new Bundle(std::move(*content)) : nullptr);
}

Shared<Bundle> Bundle::Parse(std::string_view bytes) {
    return Wrap(ReadContent(bytes));
}

Shared<Bundle> Bundle::Open(const std::string& path) {
    return Parse(Files::Read(path).value_or(""));
}

// The path is taken by value because a reference could dangle once the coroutine is suspended.
Task Bundle::OpenAsync(std::string path, Callback<Shared<Bundle>> opened) {
    auto reading = std::async(std::launch::async, [path, work = std::make_unique<PendingWork>()]() mutable {
        // Moved into a local so that it is released when the read returns, not when the future
        // lets go of the lambda.
        const std::unique_ptr<PendingWork> held = std::move(work);
        return ReadContent(Files::Read(path).value_or(""));
    });
    // Polls with a zero timeout so that no frame blocks. At least one frame passes before `opened`
    // is called, however quick the read.
    do
        co_await NextFrame{};
    while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // Wrapping waits until here since it adds to the list of open bundles.
    opened(Wrap(reading.get()));
}

Shared<Asset> Bundle::LoadFromAny(std::string_view path, Filter kind) {
    // In order of opening. A bundle whose asset is malformed yields null, so the next one is
    // tried.
    for (Bundle* bundle : OpenBundles())
        if (Shared<Asset> asset = bundle->Load(path, kind))
            return asset;
    return nullptr;
}

std::vector<std::string> Bundle::AssetNames() const {
    return PathsOf(content.assets);
}

std::vector<std::string> Bundle::ScenePaths() const {
    return PathsOf(content.scenes);
}

Shared<Asset> Bundle::Load(std::string_view path, Filter kind) {
    // The limit counts assets that were made, so a malformed entry does not hide a later good one
    // of the same path.
    const Assets assets = Collect(path, kind, 1);
    return assets.empty() ? nullptr : assets.front();
}

Bundle::Assets Bundle::LoadAll(std::string_view path, Filter kind) {
    return Collect(path, kind, content.assets.size());
}

Bundle::Assets Bundle::Collect(std::string_view path, Filter kind, size_t most) {
    Assets assets;
    for (Entry& entry : content.assets) {
        if (assets.size() == most || !Strings::EqualsIgnoreCase(entry.path, path))
            continue;
        const auto own = ParseEnum<AssetKind>(entry.kind);
        // An entry whose kind is not recognised is skipped; without a filter, value_or lets every
        // recognised kind through.
        if (const Shared<Asset> asset = own && *own == kind.value_or(*own) ? Materialise(entry, *own) : nullptr)
            assets.push_back(asset);
    }
    return assets;
}

Shared<Asset> Bundle::Materialise(Entry& entry, AssetKind kind) {
    // Shared by all bundles, since a chain of references can cross them.
    static int depth = 0;
    Shared<Asset> asset = entry.loaded.Get();
    // An entry already loading means a cycle: if a refers to b and b back to a, the inner request
    // for a gets null instead of recursing forever.
    if (asset || entry.loading || depth == kDeepestReference)
        return asset;
    entry.loading = true;
    ++depth;
    try {
        // The entry remembers the asset weakly and keeps its content, so the asset can be made
        // again after its last holder lets go.
        entry.loaded = asset = Asset::Make(kind, entry.name.empty() ? entry.path : entry.name, entry.content);
    } catch (const std::exception& failure) {
        Log::Error("'{0}' of a bundle is malformed: {1}", entry.path, failure.what());
    }
    // Reached after a failure too; otherwise the entry would count as loading for good and the
    // depth would creep up.
    --depth;
    entry.loading = false;
    return asset;
}

Shared<AsyncResult<Ref<Scene>>> Bundle::LoadScene(std::string_view path, SceneLoader::Mode mode) {
    const auto entry =
        std::ranges::find_if(content.scenes, [&](const Entry& e) { return Strings::EqualsIgnoreCase(e.path, path); });
    // Scenes are templates whatever their `kind` says.
    const auto scene =
        entry == content.scenes.end() ? nullptr : Materialise(*entry, AssetKind::Template).As<TemplateAsset>();
    if (!scene)
        return nullptr;
    // The stem of "assets/b.velm" is "b".
    const auto load = SceneLoader::Load(std::filesystem::path(entry->path).stem(), scene->Root(), mode);
    // Keeps the template until the scene has been cloned from it.
    load->OnCompleted([scene] {});
    return load;
}

void Bundle::Unload(bool withObjects) {
    // Must precede emptying the content, which holds the only links to the loaded assets. Entries
    // never loaded are passed over, not made.
    for (const Entry& entry : content.assets)
        if (const Shared<Asset> asset = withObjects ? entry.loaded.Get() : nullptr)
            asset->Destroy();
    content = {};
}
