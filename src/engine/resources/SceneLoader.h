#pragma once

#include "engine/resources/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <string>
#include <string_view>

/// Loads scenes from "scenes/<name>.xml": a template whose top-level objects become the scene's roots. Nothing
/// happens within the call; requests are carried out in order, early in the next frame.
namespace SceneLoader {

enum class Mode : uint8_t {
    /// Unloads every other scene first and becomes the active one. Persistent objects survive.
    Single,
    Additive,
};

bool Exists(std::string_view name);
/// A scene that is missing or broken is logged as an error, leaves the loaded ones alone and gives no result.
Shared<AsyncResult<Ref<Scene>>> Load(std::string name, Mode mode = Mode::Single);
/// The same from a template that is already built.
Shared<AsyncResult<Ref<Scene>>> Load(std::string name, Ref<SceneObject> content, Mode mode);
/// Null when no such scene is loaded.
Shared<AsyncOperation> Unload(std::string_view name);

} // namespace SceneLoader
