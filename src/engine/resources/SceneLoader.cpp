/*
 * Carries out scene requests as work scheduled for the next frame, with the result put into the
 * operation that the caller holds. Opening copies a template and moves the copy's children into a
 * new scene, so the template itself can be opened again.
 */
#include "engine/resources/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Cloner.h"

#include <memory>

namespace SceneLoader {
namespace {

std::string PathOf(std::string_view name) {
    return Format("scenes/{0}", name);
}

Ref<Scene> Open(const std::string& name, const Ref<SceneObject>& content, Mode mode) {
    if (!content) {
        Log::Error("Scene '{0}' could not be loaded", name);
        return {};
    }
    // Copied before any old scene is destroyed, so a failure up to here leaves them loaded. The
    // holder is freed at the end, once its children have moved.
    const std::unique_ptr<SceneObject> holder(Cloner::Clone(*content));
    if (mode == Mode::Single)
        for (const Ref<Scene>& old : Scene::Loaded())
            if (old)
                old->DestroyNow();
    const Ref<Scene> scene = Scene::Create(name);
    if (mode == Mode::Single)
        scene->MakeActive();
    scene->TakeChildren(*holder);
    return scene;
}

} // namespace

bool Exists(std::string_view name) {
    return Resources::Locate(PathOf(name) + ".xml").has_value();
}

Shared<AsyncResult<Ref<Scene>>> Load(std::string name, Mode mode) {
    // The path is made from the name before the name is moved on.
    const Ref<SceneObject> content = Resources::LoadTemplate(PathOf(name));
    return Load(std::move(name), content, mode);
}

Shared<AsyncResult<Ref<Scene>>> Load(std::string name, Ref<SceneObject> content, Mode mode) {
    const auto load = MakeShared<AsyncResult<Ref<Scene>>>();
    AsyncOperation::Schedule(
        load, [load, name = std::move(name), content, mode] { load->result = Open(name, content, mode); });
    return load;
}

Shared<AsyncOperation> Unload(std::string_view name) {
    const Ref<Scene> scene = Scene::Find(name);
    if (!scene)
        return {};
    scene->MarkUnloading();
    const auto unload = MakeShared<AsyncOperation>();
    AsyncOperation::Schedule(unload, [scene] {
        // An earlier request, such as a Single load, may have destroyed the scene by now.
        if (scene)
            scene->DestroyNow();
    });
    return unload;
}

} // namespace SceneLoader
