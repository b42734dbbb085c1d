#pragma once

#include "engine/Prelude.h"

ENUM(AssetKind, Text, Shader, Template, Manifest);

/// Something loaded from a bundle or from the built-in resources. It lives while somebody holds it.
class Asset {
public:
    /// Throws ResourceError or JsonError for malformed content. A template may refer to those of open bundles.
    static Shared<Asset> Make(AssetKind kind, std::string name, std::string content);

    /// The built-in resource at a path without extension: a template, a ".txt" or a ".shader". Null when missing.
    static Shared<Asset> LoadBuiltIn(std::string_view path, std::optional<AssetKind> kind = {});
    /// Those at the path and, if it is a folder, below it.
    static std::vector<Shared<Asset>> LoadAllBuiltIn(std::string_view path, std::optional<AssetKind> kind = {});

    Asset(AssetKind kind, std::string name) : kind(kind), name(std::move(name)) {}
    virtual ~Asset() = default;

    AssetKind Kind() const { return kind; }
    const std::string& Name() const { return name; }
    /// True once its bundle was unloaded together with its objects. It is empty from then on.
    bool IsDestroyed() const { return destroyed; }
    virtual void Destroy() { destroyed = true; }

private:
    AssetKind kind;
    std::string name;
    bool destroyed = false;
};

/// Remembers an asset without keeping it.
class WeakAsset {
public:
    WeakAsset() = default;
    WeakAsset(const Shared<Asset>& asset) : asset(asset.Pointer()) {}

    /// Null once it is gone or destroyed.
    Shared<Asset> Get() const;

private:
    std::weak_ptr<Asset> asset;
};

class TextAsset : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Text;

    TextAsset(std::string name, std::string text, AssetKind kind = kKind)
        : Asset(kind, std::move(name)), text(std::move(text)) {}

    const std::string& Content() const { return text; }
    void Destroy() override;

private:
    std::string text;
};

/// The source of a shader.
class ShaderAsset final : public TextAsset {
public:
    static constexpr AssetKind kKind = AssetKind::Shader;

    /// Among the shaders that are loaded.
    static Shared<ShaderAsset> Find(std::string_view name);

    ShaderAsset(std::string name, std::string source) : TextAsset(std::move(name), std::move(source), kKind) {}
};

class TemplateAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;

    /// Of a built-in template, which the resources own.
    TemplateAsset(std::string name, Ref<SceneObject> builtIn) : Asset(kKind, std::move(name)), root(builtIn) {}
    TemplateAsset(std::string name, std::string_view xml);

    /// To Instantiate().
    Ref<SceneObject> Root() const { return root; }
    void Destroy() override;

private:
    /// The templates of other bundles that this one refers to.
    std::vector<Shared<Asset>> referred;
    std::unique_ptr<SceneObject> owned;
    Ref<SceneObject> root;
};

/// Which bundles need which.
class BundleManifest final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Manifest;
    /// Its name in the bundle that holds it.
    static constexpr std::string_view kAssetName = "BundleManifest";

    /// From `[{"bundle": name, "needs": [names]}]`.
    BundleManifest(std::string name, std::string_view json);

    std::vector<std::string> GetDirectDependencies(std::string_view bundle) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> needs;
};
