#pragma once

#include "engine/bundles/Asset.h"
#include "engine/resources/SceneLoader.h"

/// An open file of downloaded assets and scenes. The file is JSON:
///
///     {"assets": [{"path": "assets/a.xml", "kind": "Template", "name": "a", "content": "<Object/>"}],
///      "scenes": [{"path": "assets/b.velm", "content": "<Object/>"}]}
///
/// Further assets of one path are the sub-assets of the first. Paths match in any letter case. Main thread only.
class Bundle {
public:
    using Assets = std::vector<Shared<Asset>>;
    using Filter = std::optional<AssetKind>;

    /// Null for a file that is missing or malformed.
    static Shared<Bundle> Open(const std::string& path);
    static Shared<Bundle> Parse(std::string_view bytes);
    /// Reads and parses on another thread, and calls `opened` when the task ends.
    static Task OpenAsync(std::string path, Callback<Shared<Bundle>> opened);
    /// From the first open bundle that has it.
    static Shared<Asset> LoadFromAny(std::string_view path, Filter kind);

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    std::vector<std::string> AssetNames() const;
    std::vector<std::string> ScenePaths() const;
    bool IsSceneBundle() const { return !content.scenes.empty(); }

    /// An asset that somebody still holds is handed out again. A malformed one is logged and counts as missing.
    Shared<Asset> Load(std::string_view path, Filter kind = {});
    /// With its sub-assets.
    Assets LoadAll(std::string_view path, Filter kind = {});
    /// Null when there is no such scene, or it is malformed. The scene is named after its file.
    Shared<AsyncResult<Ref<Scene>>> LoadScene(std::string_view path, SceneLoader::Mode mode);

    /// Empties the bundle. What was loaded from it stays usable, unless `withObjects`.
    void Unload(bool withObjects);

private:
    struct Entry {
        std::string path;
        std::string kind;
        std::string name;
        std::string content;
        WeakAsset loaded;
        bool loading = false;
        RECORD(Entry, FIELDS(path, kind, name, content));
    };

    struct Content {
        std::vector<Entry> assets;
        std::vector<Entry> scenes;
        RECORD(Content, FIELDS(assets, scenes));
    };

    explicit Bundle(Content content);

    static std::optional<Content> ReadContent(std::string_view bytes);
    static Shared<Bundle> Wrap(std::optional<Content> content);
    static Shared<Asset> Materialise(Entry& entry, AssetKind kind);
    Assets Collect(std::string_view path, Filter kind, size_t most);

    Content content;
};
