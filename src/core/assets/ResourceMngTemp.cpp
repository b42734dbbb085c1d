/*
 * Loads templates through Resources, either at once or in a task that waits and then calls the
 * listener.
 */
#include "core/assets/ResourceMngTemp.h"

#include "engine/resources/Resources.h"

namespace {

// Takes its parameters by value, since the coroutine outlives the call that started it.
Task Deliver(std::string path, Callback<Ref<SceneObject>> listener) {
    const auto load = Resources::LoadTemplateAsync(std::move(path));
    co_await load;
    listener(load->result);
}

} // namespace

Ref<SceneObject> ResourceMngTemp::Load(std::string_view path) const {
    return Resources::LoadTemplate(path);
}

void ResourceMngTemp::LoadAsync(std::string path, Callback<Ref<SceneObject>> listener) {
    StartTask(Deliver(std::move(path), std::move(listener)));
}
