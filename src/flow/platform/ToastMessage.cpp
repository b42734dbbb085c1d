/*
 * Keeps a handle to the current toast. Show clears the old one before it creates the next, then
 * schedules the new one's destruction after the given seconds.
 */
#include "flow/platform/ToastMessage.h"

#include "engine/resources/Resources.h"
#include "engine/widgets/graphics/Text.h"

void ToastMessage::Show(std::string_view message, float seconds) {
    Clear();
    _currentGameObject = Resources::RequireTemplate("Debug/Toast Message")->Instantiate();
    _currentGameObject->GetComponentInChildren<Text>()->SetText(message);
    _currentGameObject->Destroy(seconds);
}

void ToastMessage::Clear() {
    if (const Ref<SceneObject> toast = std::exchange(_currentGameObject, {}))
        toast->Destroy();
}
