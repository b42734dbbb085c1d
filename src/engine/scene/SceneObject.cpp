/*
 * Keeps the tree of objects and derives from it which components live. A change first brings links
 * and active flags up to date and collects the components concerned; RefreshLives() then lets each
 * one work out its own notices. Those may run any code, so the collected lists hold references
 * that read as empty once a component is destroyed. An object owns its components and children,
 * and a destroyed subtree is handed to the Reaper through its top object.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/ParentWatch.h"
#include "engine/scene/Reaper.h"
#include "engine/scene/Scene.h"

#include <algorithm>

DEFINE_TYPE(SceneObject);

namespace {

/// Never destroyed: objects may move until the very end.
std::vector<ParentWatch::Listener>& Listeners() {
    static auto* listeners = new std::vector<ParentWatch::Listener>;
    return *listeners;
}

} // namespace

void ParentWatch::Listen(Listener listener) {
    Listeners().push_back(listener);
}

void ParentWatch::Tell(const SceneObject& moved) {
    for (const Listener listener : Listeners())
        listener(moved);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject(std::move(name));
    object->Link(parent.Get(), &Scene::Active());
    object->RefreshActive();
    return object;
}

SceneObject::~SceneObject() {
    for (const Component* component : components)
        delete component;
    for (const SceneObject* child : children)
        delete child;
}

Ref<SceneObject> SceneObject::Instantiate(Ref<SceneObject> newParent) const {
    SceneObject* copy = Cloner::Clone(*this);
    copy->Link(newParent.Get(), &Scene::Active());
    copy->RefreshActive();
    return copy;
}

Ref<SceneObject> SceneObject::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> newParent) const {
    SceneObject* copy = Cloner::Clone(*this);
    copy->Link(newParent.Get(), &Scene::Active());
    // Set after Link(), because a world pose depends on the parent, and before RefreshActive(), so
    // that OnCreate() and OnEnable() already see it.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->RefreshActive();
    return copy;
}

void SceneObject::Destroy(float delay) {
    Reaper::Schedule(this, delay, [](Tracked& object) { static_cast<SceneObject&>(object).DestroyNow(); });
}

void SceneObject::DestroyNow() {
    // Also ends a nested call from a notice of this same destruction; the outer call finishes the
    // work.
    if (dying)
        return;
    // The notices may put new objects or components into the subtree, so go on until there are none left.
    for (;;) {
        // Each round collects only components whose life has not ended. With three components, one
        // of which adds a fourth in its OnDestroy(), the rounds find 3, 1 and 0.
        std::vector<Ref<Component>> affected;
        MarkDying(affected);
        if (affected.empty())
            break;
        // Disables everything collected before the first EndLife(), so a component's OnDestroy()
        // doesn't meet others of this round still running.
        RefreshLives(affected);
        for (const Ref<Component>& component : affected)
            if (component)
                component->EndLife();
    }
    // A notice may have destroyed an ancestor, which then took this object with it.
    if (IsDestroyed())
        return;
    // Expires the whole subtree before Unlink() notifies the parent, whose components then find no
    // reference to it still valid.
    Bury();
    Unlink();
    Reaper::FreeLater(this);
}

void SceneObject::MarkDying(std::vector<Ref<Component>>& affected) {
    dying = true;
    activeInHierarchy = false;
    for (Component* component : components)
        if (!component->lifeState.ended)
            affected.emplace_back(component);
    for (SceneObject* child : children)
        child->MarkDying(affected);
}

void SceneObject::Bury() {
    Expire();
    for (Component* component : components)
        component->Expire();
    for (SceneObject* child : children)
        child->Bury();
}

void SceneObject::MakePersistent() {
    Scene::Persistent().Take(*Root());
}

void SceneObject::SetLayer(int32_t value) {
    constexpr int32_t kLastLayer = 31;
    // Values outside are moved to the nearest end: 40 becomes 31 and -2 becomes 0.
    layer = std::clamp(value, 0, kLastLayer);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

Scene* SceneObject::GetScene() const {
    // Only a root stores its scene, so the answer comes from the top of the tree. It is null for a
    // copy not linked yet.
    return parent ? parent->GetScene() : scene;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) == active)
        return;
    NotifyComponents(&Component::OnActiveChanged);
    RefreshActive();
}

// All flags are set before the first notice is given, so every notice sees the finished state.
void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    // Without parent or scene an object counts as inactive, which keeps a fresh clone from coming
    // to life before it is linked.
    SpreadActive(parent ? parent->activeInHierarchy : scene != nullptr, affected);
    RefreshLives(affected);
}

void SceneObject::RefreshLives(const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& component : affected)
        if (component)
            component->RefreshLife();
}

void SceneObject::SpreadActive(bool active, std::vector<Ref<Component>>& affected) {
    active = active && activeSelf && !dying;
    // If this flag stays the same, nothing below can change, since a child's state depends only on
    // this one and its own flags. A subtree that is switched off itself is thus skipped when its
    // parent is deactivated.
    if (std::exchange(activeInHierarchy, active) == active)
        return;
    // Own components go in before those of the children, which makes the notices come parents
    // first.
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children)
        child->SpreadActive(active, affected);
}

Ref<SceneObject> SceneObject::Root() {
    return parent ? parent->Root() : this;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    if (newParent == parent || dying)
        return;
    // IsChildOf() is also true for the object itself. Either case would close a loop in which
    // Root() and Path() never end.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("'{0}' can't become a child of itself", Path());
        return;
    }
    // World pose and scene are both reached through the old parent, so they must be read before
    // Unlink().
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Scene* const oldScene = GetScene();
    Unlink();
    if (keepWorldPose) {
        const Vec3 parentScale = newParent ? newParent->WorldScale() : Vec3::One();
        for (const int axis : {0, 1, 2})
            if (parentScale[axis] != 0)
                localScale[axis] = scale[axis] / parentScale[axis];
        localRotation = newParent ? newParent->Rotation().Inverse() * rotation : rotation;
        localPosition = newParent ? newParent->InverseTransformPoint(position) : position;
    }
    Link(newParent.Get(), oldScene);
    if (keepWorldPose)
        PoseChanged();
    RefreshActive();
}

/// `newScene` counts only when there is no parent.
void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = newParent ? nullptr : newScene;
    // Siblings() picks the list from `parent` and `scene`, so both must be set by now. The object
    // becomes the last in that list.
    if (std::vector<SceneObject*>* siblings = Siblings())
        siblings->push_back(this);
    InvalidateWorldPose();
    // Told before the components, so that a notice which looks something up above the object
    // doesn't meet what was kept for the old parent.
    ParentWatch::Tell(*this);
    NotifyComponents(&Component::OnParentChanged);
    if (parent)
        parent->NotifyComponents(&Component::OnChildrenChanged);
}

void SceneObject::Unlink() {
    // Has to come before the links are cleared, since they lead to the list. An object that is
    // linked nowhere passes through unchanged.
    if (std::vector<SceneObject*>* siblings = Siblings())
        std::erase(*siblings, this);
    scene = nullptr;
    if (SceneObject* oldParent = std::exchange(parent, nullptr))
        oldParent->NotifyComponents(&Component::OnChildrenChanged);
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

void SceneObject::NotifyComponents(void (Component::*notice)()) {
    // Walks the live list, so these notices must not add or remove components of this object.
    for (Component* component : components)
        (component->*notice)();
}

bool SceneObject::IsChildOf(const Ref<SceneObject>& ancestor) const {
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int32_t index) const {
    if (!InRange(index, children.size()))
        ThrowOutOfRange(index, children.size());
    return children[index];
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".")
        return Find(rest);
    if (first == "..")
        return parent ? parent->Find(rest) : nullptr;
    // Children may share a name. If "Row/Icon" fails in the first "Row", the next one is tried.
    for (SceneObject* child : children)
        if (const Ref<SceneObject> found = child->name == first ? child->Find(rest) : nullptr)
            return found;
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    // Goes depth first: a match deep under the first child wins over the second child itself.
    for (SceneObject* child : children)
        if (const Ref<SceneObject> found = child->name == wanted ? child : child->FindDescendant(wanted))
            return found;
    return {};
}

int32_t SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>* siblings = Siblings();
    return siblings ? static_cast<int32_t>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int32_t index) {
    std::vector<SceneObject*>* siblings = Siblings();
    if (!siblings)
        return;
    // An index out of range, such as -1, means the last place. The place counts in the finished
    // list: moving A to 2 in A, B, C, D leaves B, C, D after the erase and B, C, A, D after the
    // insert.
    const size_t place = InRange(index, siblings->size()) ? index : siblings->size() - 1;
    if ((*siblings)[place] == this)
        return;
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + static_cast<ptrdiff_t>(place), this);
    if (parent)
        parent->NotifyComponents(&Component::OnChildrenChanged);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
    auto* component = static_cast<Component*>(type.DerivesFrom(Component::StaticType()) ? type.Create() : nullptr);
    // Taken before Attach(), whose notices may destroy the component; the caller then gets an
    // empty reference.
    const Ref<Component> added = component;
    if (component)
        Attach(component);
    return added;
}

void SceneObject::Adopt(Component* component) {
    component->ownObject = this;
    components.push_back(component);
    // Component::Remove() subtracts the same answer, so HearsPose() must not change while the
    // component is attached.
    poseListeners += static_cast<int32_t>(component->HearsPose());
}

void SceneObject::Attach(Component* component) {
    Adopt(component);
    // The object may be destroyed but not freed yet. The component then gets no notices, and is
    // deleted with the object because it is in its list.
    if (IsDestroyed()) {
        component->Expire();
        return;
    }
    // Comes before RefreshLife(), so the components that this one adds for itself are there when
    // its OnCreate() runs.
    component->OnAttached();
    NotifyComponents(&Component::OnComponentsChanged);
    component->RefreshLife();
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : components)
        if (component->Type().DerivesFrom(type))
            return component;
    return {};
}

bool SceneObject::Visit(Scope scope, Inactive inactive, Visitor visitor, void* context) const {
    const bool skip = inactive == Inactive::Skip;
    // Upwards, each object is judged by its full active state, so an inactive object is passed
    // over while its active parent is still visited. Downwards, the starting object always counts
    // and only the children's own flags are tested, so a search also works inside an inactive
    // subtree.
    if (scope != Scope::Ancestors || !skip || activeInHierarchy)
        for (Component* component : components)
            if (visitor(component, context))
                return true;
    if (scope == Scope::Descendants)
        for (const SceneObject* child : children)
            if ((!skip || child->activeSelf) && child->Visit(scope, inactive, visitor, context))
                return true;
    return scope == Scope::Ancestors && parent && parent->Visit(scope, inactive, visitor, context);
}

bool SceneObject::SendMessage(std::string_view operation, std::span<const Value> arguments) {
    bool received = false;
    // Walks a copy made of references, since an operation may add components or destroy those
    // still to come.
    for (const Ref<Component>& component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        if (const BoundMember found = component ? component->Reflection().FindOperation(operation) : BoundMember()) {
            Guarded([&] { found.Call(arguments); });
            // Tells that a component has the operation, even if the call ended in an exception.
            received = true;
        }
    }
    return received;
}
