#pragma once

#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

/// A named set of root objects, loaded and unloaded together. There is always an active scene, which gets the new
/// roots, and a persistent one. Loading is in engine/resources/SceneLoader.h.
class Scene : public Tracked {
public:
    /// Adds an empty scene to the loaded ones.
    static Ref<Scene> Create(std::string name);
    static Scene& Active();
    static Scene& Persistent();
    /// The loaded scenes in the order of their loading, without the persistent one.
    static std::vector<Ref<Scene>> Loaded();
    /// The oldest loaded scene of that name that is not being unloaded.
    static Ref<Scene> Find(std::string_view name);

    // Searches of all loaded scenes and the persistent one.

    static std::vector<Ref<SceneObject>> AllRoots();
    /// An active object by its name, or by a path whose first name is that of any object.
    static Ref<SceneObject> FindObject(std::string_view path);
    static std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : AllRoots())
            if (inactive == Inactive::Include || root->ActiveSelf())
                for (const Ref<T>& component : root->GetComponentsInChildren<T>(inactive))
                    found.push_back(component);
        return found;
    }
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> found = FindComponents<T>(inactive);
        return found.empty() ? Ref<T>() : found.front();
    }

    const std::string& Name() const { return name; }
    std::vector<Ref<SceneObject>> Roots() const { return {roots.begin(), roots.end()}; }
    void MakeActive();
    /// Makes `object` a root of this scene.
    void Take(SceneObject& object);
    /// Makes the children of `holder` roots of this scene. All are in place and active before the first is created.
    void TakeChildren(SceneObject& holder);
    /// Hides the scene from Find() until it is destroyed.
    void MarkUnloading() { unloading = true; }
    /// Destroys its objects within the call, and the scene with them.
    void DestroyNow();

private:
    friend class SceneObject;

    explicit Scene(std::string name) : name(std::move(name)) {}

    std::string name;
    bool unloading = false;
    /// Owned.
    std::vector<SceneObject*> roots;
};
