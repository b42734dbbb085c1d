/*
 * Lends out monsters and effects by file name and keeps the returned ones in a list per name. A
 * pop takes from that list or copies a template. A push parks the object, stamped with the time
 * until which it is kept, and the DeleteOld methods destroy what has passed it. Templates have a
 * cache of their own, trimmed by last use. Initializations has to run first, as it makes the
 * parents for parked objects.
 */
#include "battle/stage/spawning/PoolManager.h"

#include "battle/actors/entities/EntityMonster.h"
#include "battle/effects/FxObject.h"
#include "core/assets/ResourceMngTemp.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"

namespace {

constexpr int32_t kPetLook = 2;
constexpr double kIdleLife = 120;
/// The rush goes through many monsters.
constexpr double kIdleLifeInRush = 30;

/// Skips what was destroyed with a scene while it lay in the list.
template <class T>
Ref<T> TakeNewest(std::vector<Ref<T>>& list) {
    Ref<T> taken;
    // The pop runs after each pass, so the item found leaves the list as well. An empty result
    // means that the list held no live one.
    for (; !taken && !list.empty(); list.pop_back())
        taken = list.back();
    return taken;
}

template <class T>
void Park(const Ref<T>& item, std::vector<Ref<T>>& list, double idleLife) {
    item->lastTime = static_cast<float>(Time::Real() + idleLife);
    // A second push of the same item just renews its time. Listed twice, it could be lent to two
    // users at once.
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

void MoveBelow(const Ref<SceneObject>& object, const Ref<SceneObject>& parent) {
    if (object->Parent() != parent)
        object->SetParent(parent);
}

void DestroyExpired(auto& freeLists) {
    const double now = Time::Real();
    for (auto& [name, list] : freeLists) {
        std::erase_if(list, [now](const auto& item) {
            // An entry whose object is already gone is dropped without a Destroy.
            if (item && item->lastTime >= now)
                return false;
            if (item)
                item->Object()->Destroy();
            return true;
        });
    }
}

} // namespace

void PoolManager::Initializations() {
    trEntity = SceneObject::Create("entity", Object());
    trFX = SceneObject::Create("fx", Object());
}

Ref<EntityMonster> PoolManager::PopMonster(const std::string& file, int32_t type) {
    if (file.empty())
        return {};
    Ref<EntityMonster> monster = TakeNewest(dicMonster[file]);
    if (!monster) {
        const std::string folder = type == kPetLook ? "Datas/Character/Pet_PF/" : "Datas/Character/Monster_PF/";
        // The path uses the stem of the file name, but the pool keeps the full string:
        // "Wolf.prefab" loads Monster_PF/Wolf and is listed as "Wolf.prefab".
        const auto made = MakeCopy(folder + std::filesystem::path(file).stem().string(), file, "monster", trEntity);
        if (!made)
            return {};
        monster = made->GetOrAddComponent<EntityMonster>();
    }
    // A reused monster gets a new number too, so a serial kept from its former life no longer
    // matches.
    monster->SERIAL = ++MonsterSerial;
    return monster;
}

void PoolManager::PushMonster(const Ref<EntityMonster>& monster) {
    if (!monster)
        return;
    const Ref<SceneObject> object = monster->Object();
    MoveBelow(object, trEntity);
    monster->ClearState();
    monster->DeleteFx();
    object->SetActive(false);
    const bool inRush = GameData::Get() && GameData::Get()->zoneType == Zelqor::Enum::ZONETYPE_RUSH_DUNGEON;
    // MakeCopy named the object after its file, so the name leads back to the list that PopMonster
    // looks in. Renaming a monster would break its reuse.
    Park(monster, dicMonster[object->Name()], inRush ? kIdleLifeInRush : kIdleLife);
}

void PoolManager::DeleteOldMonster() {
    DestroyExpired(dicMonster);
}

Ref<FxObject> PoolManager::PopFX(const std::string& file) {
    if (file.empty())
        return {};
    if (const Ref<FxObject> fx = TakeNewest(dicFX[file])) {
        fx->Object()->SetActive(true);
        return fx;
    }
    const Ref<SceneObject> made = MakeCopy("Datas/FX/" + file, file, "fx", Object());
    if (!made)
        return {};
    return made->GetOrAddComponent<FxObject>();
}

Ref<FxObject> PoolManager::InstancePopFX(const std::string& file) {
    if (UserSetting::data.effect == 0 || (GameData::Get() && GameData::Get()->isPowerSaving))
        return {};
    const Ref<FxObject> fx = PopFX(file);
    if (!fx)
        return {};
    // A looping effect does not end by itself, so no stop would ever give it back. It returns to
    // the pool at once, and the caller gets nothing.
    if (const auto particles = fx->GetComponent<ParticleSystem>(); particles && particles->loop) {
        Log::Warning("fx file {0} called instance but it is looping fx", file);
        PushFX(fx);
        return {};
    }
    fx->SetStopCallback(true);
    MoveBelow(fx->Object(), Object());
    return fx;
}

void PoolManager::PushFX(const Ref<FxObject>& fx) {
    if (!fx)
        return;
    MoveBelow(fx->Object(), trFX);
    // Switched off before StopClear, so that this stop does not raise the callback.
    fx->SetStopCallback(false);
    fx->StopClear();
    Park(fx, dicFX[fx->Object()->Name()], kIdleLife);
}

void PoolManager::DeleteOldFX() {
    DestroyExpired(dicFX);
}

Ref<SceneObject> PoolManager::MakeCopy(const std::string& path, const std::string& name, std::string_view kind,
                                       const Ref<SceneObject>& parent) {
    const Ref<SceneObject> original = Load(path);
    if (!original) {
        // The insertion succeeds for a new path alone, so a missing template is logged once,
        // however often it is asked for.
        if (reportedMissing.insert(path).second)
            Log::Warning("{0} {1} is null", kind, name);
        return {};
    }
    const Ref<SceneObject> copy = original->Instantiate(parent);
    copy->SetName(name);
    return copy;
}

Ref<SceneObject> PoolManager::LoadTemplate(const std::string& path) {
    const auto cached = loadedResources.find(path);
    const Ref<SceneObject> resource =
        cached != loadedResources.end() ? cached->second.resource : ResourceMngTemp::Inst()->Load(path);
    // Renews the time on cache hits and fresh loads alike. A failed load is not stored, so the
    // next request tries again.
    if (resource)
        loadedResources[path] = {resource, Time::UtcNow()};
    return resource;
}

void PoolManager::UnloadOldResources() {
    UnloadUnusedResource(TimeSpan::FromMinutes(5));
}

void PoolManager::UnloadUnusedResource(TimeSpan idleTime) {
    const DateTime now = Time::UtcNow();
    // Drops the cache's own reference and leaves the copies alone. An entry idle for exactly
    // idleTime is kept.
    std::erase_if(loadedResources, [&](const auto& entry) { return now - entry.second.lastUsedTime > idleTime; });
}
