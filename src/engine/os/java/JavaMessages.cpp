#include "engine/os/java/Java.h"
#include "engine/scene/Scene.h"
#include "engine/time/Loop.h"

void Java::SendMessage(std::string objectName, std::string operation, std::string text) {
    Loop::Post([objectName = std::move(objectName), operation = std::move(operation), text = std::move(text)] {
        const Ref<SceneObject> receiver = Scene::FindObject(objectName);
        if (!receiver || !receiver->SendMessage(operation, Value::Of(text)))
            Log::Warning("Nobody took the Java message {0}.{1}", objectName, operation);
    });
}
