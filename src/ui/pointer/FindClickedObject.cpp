/*
 * Walks the UI layers, gives each object below them a click logger, and remembers these in one
 * list so that they can all be taken away again.
 */
#include "ui/pointer/FindClickedObject.h"

#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(FindClickedObject);

namespace {

std::vector<Ref<FindClickedObject>> listComponent;

void AddBelow(const Ref<SceneObject>& parent) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        // Get-or-add keeps a second call from doubling the component. Objects made later have none
        // until AddComponent runs again.
        listComponent.push_back(child->GetOrAddComponent<FindClickedObject>());
        AddBelow(child);
    }
}

} // namespace

void FindClickedObject::AddComponent() {
    for (const UGUIManager::UIGroup group : EnumValues<UGUIManager::UIGroup>())
        if (const Ref<SceneObject> layer = UGUIManager::GetUIGroupTransform(group))
            AddBelow(layer);
}

void FindClickedObject::DeleteComponent() {
    // The list is emptied as it is taken. An object may have been destroyed meanwhile, hence the
    // test.
    for (const Ref<FindClickedObject>& finder : std::exchange(listComponent, {}))
        if (finder)
            finder->DestroyComponent();
}

void FindClickedObject::OnPointerClick(const PointerEvent&) {
    Log::Info(Strings::Replace(Object()->Path(), "/", " - "));
}
