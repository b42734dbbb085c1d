/*
 * Keeps the list of loaded scenes, with the persistent scene apart from it, and searches the roots
 * of both. Objects change scene by being unlinked, linked as roots and then refreshed, so that
 * their notices see the new place. A scene is destroyed by emptying it root by root before it
 * leaves the list.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Reaper.h"

#include <algorithm>

namespace {

// Owns the scenes, and is never freed: whatever is left at exit is not worth destructing.
std::vector<Scene*>& Scenes() {
    static auto* scenes = new std::vector<Scene*>;
    return *scenes;
}

Ref<Scene> activeScene;

/// Walks the active objects, parents first, until `visit` gives true.
bool VisitActive(SceneObject& object, const auto& visit) {
    // An inactive object hides its whole subtree, even children whose own flag is set.
    return object.ActiveSelf() && (visit(object) || std::ranges::any_of(object.ChildrenView(), [&](SceneObject* child) {
                                       return VisitActive(*child, visit);
                                   }));
}

} // namespace

Ref<Scene> Scene::Create(std::string name) {
    return Scenes().emplace_back(new Scene(std::move(name)));
}

Scene& Scene::Active() {
    // The reference reads as empty once its scene has expired. The oldest loaded scene then takes
    // over, or a new one if none is left.
    if (!activeScene)
        activeScene = Scenes().empty() ? Create("") : Scenes().front();
    return *activeScene;
}

Scene& Scene::Persistent() {
    // Not entered in Scenes(), so Loaded() and Find() don't give it, and AllRoots() has to add its
    // roots itself.
    static auto* persistent = new Scene("Persistent");
    return *persistent;
}

std::vector<Ref<Scene>> Scene::Loaded() {
    return {Scenes().begin(), Scenes().end()};
}

Ref<Scene> Scene::Find(std::string_view name) {
    for (Scene* scene : Scenes())
        if (scene->name == name && !scene->unloading)
            return scene;
    return {};
}

std::vector<Ref<SceneObject>> Scene::AllRoots() {
    std::vector<Ref<SceneObject>> all;
    for (const Scene* scene : Scenes())
        all.insert(all.end(), scene->roots.begin(), scene->roots.end());
    all.insert(all.end(), Persistent().roots.begin(), Persistent().roots.end());
    return all;
}

Ref<SceneObject> Scene::FindObject(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    // "Menu/Play/Icon" splits into "Menu" and "Play/Icon". For plain "Menu" the minimum of 5 and 4
    // keeps substr() within the path, and the empty rest makes Find() give the object itself.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    Ref<SceneObject> found;
    const auto matches = [&](SceneObject& object) {
        found = object.Name() == first ? object.Find(rest) : nullptr;
        // Find() also returns inactive objects, so the end of the path is tested here. After a
        // failed match the walk goes on to other objects with the same first name.
        return found && found->ActiveInHierarchy();
    };
    for (const Ref<SceneObject>& root : AllRoots())
        if (VisitActive(*root, matches))
            return found;
    return {};
}

std::vector<Ref<SceneObject>> Scene::FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : AllRoots())
        VisitActive(*root, [&](SceneObject& object) {
            if (object.Tag() == tag)
                found.emplace_back(&object);
            return false;
        });
    return found;
}

void Scene::MakeActive() {
    activeScene = this;
}

void Scene::Take(SceneObject& object) {
    // Only a root has its scene set, so a child of one of this scene's objects passes this test
    // and becomes a root.
    if (object.dying || object.scene == this)
        return;
    object.SetParent(nullptr);
    object.Unlink();
    object.Link(nullptr, this);
    object.RefreshActive();
}

void Scene::TakeChildren(SceneObject& holder) {
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject>& child : holder.Children()) {
        child->Unlink();
        child->Link(nullptr, this);
        child->SpreadActive(true, affected);
    }
    SceneObject::RefreshLives(affected);
}

void Scene::DestroyNow() {
    unloading = true;
    // A destruction notice may leave a new root behind.
    for (bool any = true; std::exchange(any, false);) {
        for (const Ref<SceneObject>& root : Roots()) {
            // A root in the list may be gone by now, or moved to another scene by a notice. One
            // that is already dying must not count, because its DestroyNow() returns at once and
            // the loop would never end.
            if (root && root->scene == this && !root->dying) {
                root->DestroyNow();
                any = true;
            }
        }
    }
    // Nothing is erased for the persistent scene, which therefore stays, or when a nested call has
    // already finished the job, so the scene is handed over for freeing only once.
    if (std::erase(Scenes(), this) > 0) {
        Expire();
        Reaper::FreeLater(this);
    }
}
