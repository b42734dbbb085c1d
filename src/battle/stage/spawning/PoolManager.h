#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

class EntityMonster;
class FxObject;

/// Keeps monsters and effects for reuse, by the name of their template. What has lain idle for a while is destroyed
/// when a zone is left. Whatever is asked for may be missing, which gives nothing and is logged once.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// Inactive if it was used before. `type` is the creature row's: pets have their looks in another folder.
    Ref<EntityMonster> PopMonster(const std::string& file, int32_t type);
    void PushMonster(const Ref<EntityMonster>& monster);
    void DeleteOldMonster();

    /// Active, and the caller's until it is pushed back.
    Ref<FxObject> PopFX(const std::string& file);
    /// A one-shot that comes back by itself. Empty too while effects are switched off.
    Ref<FxObject> InstancePopFX(const std::string& file);
    void PushFX(const Ref<FxObject>& fx);
    void DeleteOldFX();

    /// A template, or the component on its root.
    template <class T = SceneObject>
    Ref<T> Load(const std::string& path) {
        const Ref<SceneObject> resource = LoadTemplate(path);
        if constexpr (std::is_same_v<T, SceneObject>)
            return resource;
        else
            return resource ? resource->GetComponent<T>() : Ref<T>();
    }
    void UnloadOldResources();

    /// The last serial handed out; a battle starts it again.
    uint32_t MonsterSerial = 0;

private:
    struct ResourceInfo {
        Ref<SceneObject> resource;
        DateTime lastUsedTime;
    };
    /// The most recently returned is last.
    template <class T>
    using FreeLists = std::unordered_map<std::string, std::vector<Ref<T>>>;

    void Initializations() override;
    Ref<SceneObject> LoadTemplate(const std::string& path);
    Ref<SceneObject> MakeCopy(const std::string& path, const std::string& name, std::string_view kind,
                              const Ref<SceneObject>& parent);
    void UnloadUnusedResource(TimeSpan idleTime);

    FreeLists<EntityMonster> dicMonster;
    FreeLists<FxObject> dicFX;
    std::unordered_map<std::string, ResourceInfo> loadedResources;
    std::unordered_set<std::string> reportedMissing;
    Ref<SceneObject> trEntity;
    Ref<SceneObject> trFX;
};
