#pragma once

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Reflect.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;

/// Whether a query also looks at objects that are not active in the hierarchy.
enum class Inactive : bool { Skip, Include };

/// A node of the scene tree: a name, a pose, children and components. Its scene owns it; hold it by Ref.
/// Any callback may create, hide, move or destroy any object, its own included.
class SceneObject final : public Reflectable {
public:
    /// A new active object below `parent`, or a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    /// A copy of this template or live subtree with its reflected fields, named with "(Clone)" appended. It keeps its
    /// local pose. References and handlers that point into the subtree point into the copy.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
    Ref<SceneObject> Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;

    /// Destroys the subtree at the end of the frame, or of the one in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0);
    /// Destroys it within the call. The memory stays until the end of the frame, so running code may return safely.
    void DestroyNow();
    /// Lets a root survive the loading of other scenes.
    void MakePersistent();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int32_t Layer() const { return layer; }
    /// 0 to 31.
    void SetLayer(int32_t value);
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// Null for a template.
    Scene* GetScene() const;

    bool ActiveSelf() const { return activeSelf; }
    /// Never true in a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Creates, enables or disables the components below before it returns.
    void SetActive(bool active);

    // The tree.

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root();
    /// Becomes the last child of `newParent`, or a root.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsChildOf(const Ref<SceneObject>& ancestor) const;
    int32_t ChildCount() const { return static_cast<int32_t>(children.size()); }
    Ref<SceneObject> Child(int32_t index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// The live list, for walks that run no callbacks.
    std::span<SceneObject* const> ChildrenView() const { return children; }
    /// A child by name, or a descendant by a path such as "Body/Arm", active or not. "" is the object itself.
    Ref<SceneObject> Find(std::string_view path);
    /// The first descendant of that name at any depth, parents first.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;
    int32_t SiblingIndex() const;
    /// Out of range means last.
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    // The pose. Without "Local", in world space.

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value);
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    Vec3 Position() const;
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
    void LookAt(Vec3 point);
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Quat::Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Components. `T` may be a base class or an interface.

    template <class T>
    Ref<T> AddComponent() {
        T* component = new T();
        const Ref<T> added(component);
        Attach(component);
        return added;
    }
    /// Empty when the type is no component.
    Ref<Component> AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    /// This object and its descendants, parents first. Skipping leaves out the descendants that are switched off.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Descendants, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Descendants, inactive);
    }
    /// This object and its ancestors, nearest first.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
        return First<T>(Scope::Ancestors, inactive);
    }
    /// The live list, for walks that run no callbacks.
    std::span<Component* const> ComponentsView() const { return components; }

    /// Calls the reflected operation of that name on every component that has one; gives whether any had.
    bool SendMessage(std::string_view operation, std::span<const Value> arguments = {});
    bool SendMessage(std::string_view operation, const Value& argument) {
        return SendMessage(operation, {&argument, 1});
    }

private:
    friend class Component;
    friend class Cloner;
    friend class Scene;
    friend class TemplateBuilder;
    enum class Scope : uint8_t { Self, Descendants, Ancestors };
    /// Gives true to end the walk.
    using Visitor = bool (*)(Tracked* component, void* context);

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    bool Visit(Scope scope, Inactive inactive, Visitor visitor, void* context) const;

    template <class T>
    Ref<T> First(Scope scope, Inactive inactive) const {
        Ref<T> found;
        const Visitor keep = [](Tracked* component, void* result) {
            return static_cast<bool>(*static_cast<Ref<T>*>(result) = Ref<T>(dynamic_cast<T*>(component), component));
        };
        Visit(scope, inactive, keep, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        const Visitor collect = [](Tracked* component, void* result) {
            if (T* typed = dynamic_cast<T*>(component))
                static_cast<std::vector<Ref<T>>*>(result)->emplace_back(typed, component);
            return false;
        };
        Visit(scope, inactive, collect, &found);
        return found;
    }

    void Adopt(Component* component);
    void Attach(Component* component);
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    std::vector<SceneObject*>* Siblings() const;
    void RefreshActive();
    void SpreadActive(bool active, std::vector<Ref<Component>>& affected);
    static void RefreshLives(const std::vector<Ref<Component>>& affected);
    void MarkDying(std::vector<Ref<Component>>& affected);
    void Bury();
    void PoseChanged();
    void InvalidateWorldPose();
    void NotifyComponents(void (Component::*notice)());

    std::string name;
    std::string tag;
    int32_t layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool dying = false;
    mutable bool worldPoseValid = false;
    /// Set on roots only.
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    // Both owned.
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    /// Of the components, those that hear pose changes.
    int32_t poseListeners = 0;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};
    mutable Mat4 localToWorld;

    REFLECT(SceneObject, void, PROPERTY("name", Name, SetName), PROPERTY("tag", Tag, SetTag),
            PROPERTY("layer", Layer, SetLayer), PROPERTY("active", ActiveSelf, SetActive),
            PROPERTY("position", LocalPosition, SetLocalPosition),
            PROPERTY("rotation", LocalEulerAngles, SetLocalEulerAngles), PROPERTY("scale", LocalScale, SetLocalScale),
            OPERATIONS(SetActive, SetSiblingIndex, SetAsFirstSibling, SetAsLastSibling));
};
