#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>
#include <unordered_map>
#include <vector>

/// What `root.GetComponentsInChildren<T>(Inactive::Include)` finds, in the same order, for walks over large subtrees
/// such as a whole window: each class of component is tested once, not each component.
template <class T>
std::vector<Ref<T>> ComponentsBelow(const SceneObject& root) {
    static_assert(std::is_base_of_v<Component, T>);
    // Keyed by the object that describes the class; should a class have two, it is only tested twice.
    std::unordered_map<const std::type_info*, bool> isT;
    std::vector<Ref<T>> found;
    const auto walk = [&](const auto& self, const SceneObject& object) -> void {
        for (Component* component : object.ComponentsView()) {
            const auto [entry, isNew] = isT.try_emplace(&typeid(*component));
            if (isNew)
                entry->second = dynamic_cast<T*>(component) != nullptr;
            if (entry->second)
                found.emplace_back(static_cast<T*>(component));
        }
        for (const SceneObject* child : object.ChildrenView())
            self(self, *child);
    };
    walk(walk, root);
    return found;
}
