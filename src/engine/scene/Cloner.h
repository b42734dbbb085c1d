#pragma once

#include "engine/scene/SceneObject.h"

#include <unordered_map>
#include <utility>
#include <vector>

/// Copies a subtree: first its objects and components, then their fields, when every reference has a counterpart.
class Cloner {
public:
    /// The copy is in no scene yet, and belongs to the caller.
    static SceneObject* Clone(const SceneObject& original);

private:
    SceneObject* CopyObject(const SceneObject& original);
    void CopyFields(const TypeInfo& type, void* to, const void* from) const;
    void CopyValue(const ValueType& type, void* to, const void* from) const;
    Tracked* Counterpart(Tracked* original) const;

    std::unordered_map<const Tracked*, Tracked*> counterparts;
    /// Each original with its copy.
    std::vector<std::pair<Component*, Component*>> components;
};
