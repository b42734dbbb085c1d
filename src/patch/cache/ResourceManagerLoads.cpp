/*
 * Loads assets, scenes and shaders before returning to the caller, with the same cache entries
 * that the asynchronous requests use. A path is looked for in the cache and then among the known
 * files; what is found in neither place is tried as a built-in resource. Opening goes depth first:
 * a file's dependencies are loaded before its own bundle is created. MapDependencies() does that
 * walk for both ways of loading and notes the bundles under way in `opening`, which is what ends a
 * cycle.
 */
#include "core/Timer.h"
#include "patch/cache/ResourceManager.h"
#include "patch/manifest/AssetBundleOptions.h"

namespace {

constexpr std::string_view kUntypedFailure = "Load failed, Time : {0}, Path : '{1}'";
constexpr std::string_view kTypedFailure = "Load fail, Time : {0}, Path : '{1}'";
/// Bounds the stack that a hostile manifest can use up.
constexpr size_t kDeepestDependency = 64;

} // namespace

// Cached entries and files of scenes are both looked up by this key, so the two ways of loading
// must build it alike: "Level1" gives "level1.velm".
std::string ResourceManager::SceneKey(std::string_view name) {
    return Strings::ToLower(name) + ".velm";
}

std::string ResourceManager::SecondsText(uint32_t milliseconds) {
    return FormatValue(static_cast<double>(milliseconds) / Timer::TickToSeconds, "0.00s");
}

void ResourceManager::LogSuccess(uint32_t milliseconds, std::string_view message) {
    // Exactly woringTicks still counts as Info; one more makes it a Warning. Failures don't pass
    // through here and are logged whatever enableLog() says.
    if (AssetBundleOptions::enableLog())
        Log::Write(milliseconds <= woringTicks ? LogLevel::Info : LogLevel::Warning, message);
}

// `failureText` is read only if `success` is false, and takes the time as {0} and the path as {1}.
void ResourceManager::LogLoad(bool success, uint32_t startTicks, std::string_view path, std::string_view failureText) {
    const uint32_t elapsed = Timer::Elapsed(startTicks);
    if (success)
        LogSuccess(elapsed, Format("Load success, Time : {0}, Path : '{1}'", SecondsText(elapsed), path));
    else
        Log::Error(failureText, SecondsText(elapsed), path);
}

// `open` comes back here for the next level, so `opening` holds the chain from the first bundle
// down to the current one. If A needs B and B needs A, the visit to B finds A in the set and
// leaves it out. Once the chain has 64 names, the next bundle gets no dependencies.
ResourceManager::Dependencies
ResourceManager::MapDependencies(const std::string& assetBundleName,
                                 const Delegate<Shared<CacheFileEntry>(const Shared<aCache>&)>& open) {
    constexpr size_t kFolderLength = std::string_view("ab/").size();
    Dependencies dependencies;
    // The insertion has to be the last test, so that an early return leaves no name behind in the
    // set.
    if (!mManifast || assetBundleName.empty() || opening.size() == kDeepestDependency ||
        !opening.insert(assetBundleName).second)
        return dependencies;
    Guarded([&] {
        for (const std::string& name : mManifast->GetDirectDependencies(assetBundleName)) {
            // "ab/1234" is looked up as "1234". A bare "ab/" is skipped, and so is a name without
            // a file.
            const Shared<aCache> file =
                name.size() > kFolderLength ? FindFileByUuid(name.substr(kFolderLength)) : nullptr;
            if (file && !opening.contains(BundleNameOf(*file)))
                dependencies.emplace_back(open(file));
        }
    });
    // If the name stayed, the next call for this bundle would be taken for a cycle and give no
    // dependencies. Removing it also lets a bundle that two others need be given to `open` for
    // both.
    opening.erase(assetBundleName);
    return dependencies;
}

ResourceManager::Dependencies ResourceManager::DependencesLoads(const std::string& assetBundleName) {
    return MapDependencies(assetBundleName, [this](const Shared<aCache>& file) {
        // Taken before Load(), so the logged time includes the dependency's own dependencies.
        const uint32_t start = Timer::TickCount();
        Shared<CacheFileEntry> entry = GetFileEntry(file->FileName);
        if (!entry) {
            entry = Load(file);
            LogLoad(entry->IsValid(), start, file->FileName, kTypedFailure);
        } else {
            Touch(*entry);
            if (!entry->IsAlive())
                Reopen(*entry);
        }
        if (entry->IsValid())
            entry->Load();
        return entry;
    });
}

void ResourceManager::OpenBundle(CacheFileEntry& entry) {
    entry.mainBundle = CacheAssetEntry::Create(entry.file, *this);
    entry.state = entry.mainBundle->IsValid() ? STATE::LOADED : STATE::FAILED;
}

void ResourceManager::Reopen(CacheFileEntry& entry) {
    // A LOADING entry belongs to a worker in OpenAsync(), which sets the final state itself.
    if (entry.state == STATE::LOADED || entry.state == STATE::LOADING)
        return;
    // Called for its effect alone: it opens dependencies again that are not alive, while the entry
    // keeps the list it was made with.
    DependencesLoads(BundleNameOf(*entry.file));
    OpenBundle(entry);
}

// A bundle that can't be opened still gives an entry, in state FAILED, so callers have to ask
// IsValid().
Shared<CacheFileEntry> ResourceManager::Load(const Shared<aCache>& file) {
    Shared<CacheFileEntry> entry = AddEntry(file, DependencesLoads(BundleNameOf(*file)));
    OpenBundle(*entry);
    return entry;
}

ResourceManager::Assets ResourceManager::LoadBuiltIn(std::string_view path, Bundle::Filter kind, bool all) {
    const std::string bare = AssetBundleCommon::GetFilePathWithoutExtension(path);
    Assets assets = all ? Asset::LoadAllBuiltIn(bare, kind) : Assets{Asset::LoadBuiltIn(bare, kind)};
    // A single miss arrives as a list with one null in it, which would otherwise pass for a
    // result.
    std::erase(assets, nullptr);
    return assets;
}

ResourceManager::Assets ResourceManager::LoadNow(std::string_view path, Bundle::Filter kind, bool all) {
    const uint32_t start = Timer::TickCount();
    const std::string key = Strings::ToLower(path);
    Shared<CacheFileEntry> entry = GetFileEntry(key);
    // Noted now because Load() below fills `entry` as well. An entry that was cached already rules
    // out the built-in fallback.
    const bool wasCached = static_cast<bool>(entry);
    if (wasCached) {
        Touch(*entry);
        Reopen(*entry);
    } else if (const Shared<aCache> file = FindFile(key)) {
        entry = Load(file);
    }

    Assets assets;
    const bool isOpen = entry && entry->IsValid();
    if (isOpen)
        assets = all ? entry->LoadAll(kind) : Assets{entry->Load(kind)};
    // Has to happen before `answered` is worked out, as a list that holds one null is not empty.
    std::erase(assets, nullptr);
    // An open bundle that has none of what was asked for has still answered a request for all.
    const bool answered = !assets.empty() || (all && isOpen);
    // With a type the path keeps its case, without one the lowered key is used: "UI/Icon" against
    // "ui/icon".
    if (!answered && !wasCached)
        assets = LoadBuiltIn(kind ? path : key, kind, all);
    LogLoad(answered || !assets.empty(), start, key, kind ? kTypedFailure : kUntypedFailure);
    return assets;
}

Shared<Asset> ResourceManager::Load(std::string_view path, Bundle::Filter kind) {
    const Assets assets = LoadNow(path, kind, false);
    return assets.empty() ? nullptr : assets.front();
}

ResourceManager::Assets ResourceManager::LoadAll(std::string_view path, Bundle::Filter kind) {
    return LoadNow(path, kind, true);
}

void ResourceManager::EnterScene(const CacheFileEntry& entry, const std::string& name, bool additive) {
    // LoadScene() is tried only on a valid entry; either failure ends in the same message.
    if (!entry.IsValid() || !entry.LoadScene(name, additive))
        Log::Error("Load failed scene : '{0}'.", name);
    else if (AssetBundleOptions::enableLog())
        Log::Info("Loaded scene : '{0}'.", name);
}

void ResourceManager::LoadScene(const std::string& name, bool additive) {
    beforChangeOfSceen(name);
    const uint32_t start = Timer::TickCount();
    if (const Shared<CacheFileEntry> entry = GetFileEntry(SceneKey(name))) {
        Reopen(*entry);
        EnterScene(*entry, name, additive);
    } else {
        if (const Shared<aCache> file = FindFile(SceneKey(name)))
            EnterScene(*Load(file), name, additive);
        else
            SceneLoader::Load(name, additive ? SceneLoader::Mode::Additive : SceneLoader::Mode::Single);
        LogLoad(true, start, name, {});
    }
    // Also called when the scene could not be entered, since EnterScene() only logs that.
    afterChangeOfScene(name);
}

Shared<ShaderAsset> ResourceManager::LoadShader(std::string_view shaderName) {
    const Shared<ShaderAsset> loaded = ShaderAsset::Find(shaderName);
    // Only the part behind the last slash counts: "Custom/Water" gives "shaders/Water.shader".
    // Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole name is used.
    return loaded ? loaded
                  : Load<ShaderAsset>(Format("shaders/{0}.shader", shaderName.substr(shaderName.rfind('/') + 1)));
}
