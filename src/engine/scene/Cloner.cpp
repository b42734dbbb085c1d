/*
 * Duplicates an object subtree in two passes. The first builds the new objects and components,
 * parents first, and records in one map which copy stands for which original. The second fills the
 * reflected fields of the new components and looks each reference up in that map. The passes can't
 * be merged, because a field may point to something that the first pass reaches later.
 */
#include "engine/scene/Cloner.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace {

/// The objects and components of a subtree, `count.first` and `count.second`.
void Count(const SceneObject& object, std::pair<size_t, size_t>& count) {
    ++count.first;
    count.second += object.ComponentsView().size();
    for (const SceneObject* child : object.ChildrenView())
        Count(*child, count);
}

} // namespace

SceneObject* Cloner::Clone(const SceneObject& original) {
    Cloner cloner;
    std::pair<size_t, size_t> count;
    Count(original, count);
    cloner.counterparts.reserve(count.first + count.second);
    cloner.components.reserve(count.second);
    SceneObject* root = cloner.CopyObject(original);
    root->name += "(Clone)";
    for (const auto& [from, to] : cloner.components)
        cloner.CopyFields(from->Type(), to->Reflection().address, from->Reflection().address);
    return root;
}

SceneObject* Cloner::CopyObject(const SceneObject& original) {
    auto* copy = new SceneObject(original.name);
    counterparts[&original] = copy;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    copy->components.reserve(original.components.size());
    copy->children.reserve(original.children.size());
    for (Component* component : original.components) {
        auto* twin = static_cast<Component*>(component->Type().Create());
        // The type that a component reports may describe a base of its real class, and Create()
        // then makes an object of that base, so the real classes are compared. A component skipped
        // here has no counterpart, and references to it in the copy keep pointing to the original.
        if (!twin || typeid(*twin) != typeid(*component)) {
            Log::Error("A {0} of '{1}' can't be cloned: its class needs REFLECT", component->Type().Name(),
                       original.Path());
            delete twin;
            continue;
        }
        twin->enabledFlag = component->enabledFlag;
        // Adopt() gives no notices and starts no life, unlike Attach(): the fields are still to be
        // filled.
        copy->Adopt(twin);
        counterparts[component] = twin;
        components.emplace_back(component, twin);
    }
    for (const SceneObject* child : original.children)
        copy->children.emplace_back(CopyObject(*child))->parent = copy;
    return copy;
}

void Cloner::CopyFields(const TypeInfo& type, void* to, const void* from) const {
    for (const TypeInfo::Field& field : type.Fields())
        CopyValue(field.Type(), field.Address(to), field.Address(from));
}

void Cloner::CopyValue(const ValueType& type, void* to, const void* from) const {
    if (type.kind == ValueKind::Reference) {
        type.setTarget(to, Counterpart(type.target(from)));
    } else if (type.kind == ValueKind::Event) {
        // Binds to the copy's list after the assignment, so the loop below redirects the copy's
        // targets and leaves the original's alone.
        auto& handlers = type.event(to)->handlers = type.event(const_cast<void*>(from))->handlers;
        for (EventBase::Handler& handler : handlers)
            handler.target = static_cast<Reflectable*>(Counterpart(handler.target.Get()));
    } else if (type.kind == ValueKind::Record) {
        CopyFields(type.record(), to, from);
    } else if (type.kind == ValueKind::List || (type.kind == ValueKind::Nullable && type.element->record)) {
        // Elements are copied one by one, not assigned as a whole, so that references inside them
        // are redirected too. The target must get its size first, since ElementAt() addresses
        // elements that have to exist.
        const ptrdiff_t count = type.count(from);
        type.reset(to, count);
        for (ptrdiff_t i = 0; i < count; ++i)
            CopyValue(*type.element, ElementAt(type, to, i), ElementAt(type, from, i));
    } else if (type.assign) {
        type.assign(to, from);
    }
}

Tracked* Cloner::Counterpart(Tracked* original) const {
    const auto found = counterparts.find(original);
    // A target outside the subtree is shared by original and copy. Null is never a key, so it
    // stays null.
    return found == counterparts.end() ? original : found->second;
}
