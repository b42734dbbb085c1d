/*
 * Turns raw content into assets, either from a bundle through Make or from the built-in resources
 * through LoadBuiltIn. Callers hold the results by shared pointer, while the table of shaders
 * remembers them weakly, so lookup by name does not prolong their life. Destroy empties an asset
 * that others may still hold, and WeakAsset then treats it as gone.
 */
#include "engine/bundles/Asset.h"

#include "engine/bundles/Bundle.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

namespace {

// The order is the order of the search: a template wins over a text of the same path. Manifests
// are not listed, so asking for a built-in one gives null.
constexpr std::pair<AssetKind, std::string_view> kExtensions[] = {
    {AssetKind::Template, ".xml"}, {AssetKind::Text, ".txt"}, {AssetKind::Shader, ".shader"}};

struct ManifestEntry {
    std::string bundle;
    std::vector<std::string> needs;
    RECORD(ManifestEntry, FIELDS(bundle, needs));
};

// By name, where a later shader replaces an earlier one. Entries stay after their shader has gone.
std::map<std::string, WeakAsset, std::less<>> loadedShaders;

} // namespace

Shared<Asset> Asset::Make(AssetKind kind, std::string name, std::string content) {
    switch (kind) {
    case AssetKind::Template: return MakeShared<TemplateAsset>(std::move(name), std::string_view(content));
    case AssetKind::Manifest: return MakeShared<BundleManifest>(std::move(name), content);
    case AssetKind::Shader: {
        // The name is copied, not moved, because it is still needed as the key below.
        Shared<Asset> shader = MakeShared<ShaderAsset>(name, std::move(content));
        loadedShaders[name] = shader;
        return shader;
    }
    default: return MakeShared<TextAsset>(std::move(name), std::move(content));
    }
}

Shared<Asset> Asset::LoadBuiltIn(std::string_view path, std::optional<AssetKind> kind) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    const std::string name(path.substr(path.rfind('/') + 1));
    for (const auto& [candidate, extension] : kExtensions) {
        // Without a requested kind, value_or gives the candidate itself, so nothing is skipped.
        if (candidate != kind.value_or(candidate))
            continue;
        if (candidate == AssetKind::Template) {
            if (const Ref<SceneObject> root = Resources::LoadTemplate(path))
                return MakeShared<TemplateAsset>(name, root);
        } else if (std::optional<std::string> text = Resources::ReadFile(Format("{0}{1}", path, extension))) {
            return Make(candidate, name, std::move(*text));
        }
    }
    return nullptr;
}

std::vector<Shared<Asset>> Asset::LoadAllBuiltIn(std::string_view path, std::optional<AssetKind> kind) {
    std::vector<Shared<Asset>> assets;
    for (const auto& [candidate, extension] : kExtensions) {
        if (candidate != kind.value_or(candidate))
            continue;
        // Null when the path is only a folder; such gaps are erased at the end.
        assets.push_back(LoadBuiltIn(path, candidate));
        // LoadBuiltIn adds the extension itself, so "ui/menu.txt" is passed on as "ui/menu".
        for (const std::string_view file : Resources::List(path, extension))
            assets.push_back(LoadBuiltIn(file.substr(0, file.size() - extension.size()), candidate));
    }
    std::erase(assets, nullptr);
    return assets;
}

Shared<Asset> WeakAsset::Get() const {
    // Locks before looking at the flag, so the asset cannot vanish between the two.
    const Shared<Asset> held = asset.lock();
    return held && !held->IsDestroyed() ? held : nullptr;
}

void TextAsset::Destroy() {
    Asset::Destroy();
    text = {};
}

Shared<ShaderAsset> ShaderAsset::Find(std::string_view name) {
    const auto found = loadedShaders.find(name);
    return found == loadedShaders.end() ? nullptr : found->second.Get().As<ShaderAsset>();
}

TemplateAsset::TemplateAsset(std::string assetName, std::string_view xml) : Asset(kKind, std::move(assetName)) {
    owned = TemplateBuilder::Build(XmlElement::Parse(xml, Name()), Name(), [this](std::string_view path) {
        const Shared<TemplateAsset> other = Bundle::LoadFromAny(Format("{0}.xml", path), kKind).As<TemplateAsset>();
        // Holding the other template keeps its tree alive as long as this one may refer to it.
        // Loading it may run this constructor again for a further template; Bundle::Materialise
        // bounds that.
        referred.emplace_back(other);
        return other ? other->Root() : nullptr;
    });
    root = owned.get();
}

// The tree goes before the templates it refers to. A built-in template owns no tree, so it merely
// lets go of its root.
void TemplateAsset::Destroy() {
    Asset::Destroy();
    root = nullptr;
    owned.reset();
    referred.clear();
}

BundleManifest::BundleManifest(std::string assetName, std::string_view json) : Asset(kKind, std::move(assetName)) {
    // When a bundle is listed twice, the later entry replaces the earlier one.
    for (ManifestEntry& entry : Json::Read<std::vector<ManifestEntry>>(json))
        needs[entry.bundle] = std::move(entry.needs);
}

// One level only: if a needs b and b needs c, asking for a gives b. An unknown bundle gives the
// same empty list as one without needs.
std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view bundle) const {
    const auto found = needs.find(bundle);
    return found == needs.end() ? std::vector<std::string>() : found->second;
}
