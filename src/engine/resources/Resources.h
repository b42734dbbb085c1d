#pragma once

#include "engine/base/events/Hook.h"
#include "engine/resources/AsyncOperation.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A broken resource file. The message begins "file:line: ".
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files below the resource roots. Paths use "/", and one that leaves its root is missing. Main thread only.
namespace Resources {

/// Searched before the roots added earlier. `resources/` of the source tree and of the build folder are built in.
void AddRoot(std::string folder);

// These three take or give paths with their extensions.

/// The file's full name.
std::optional<std::string> Locate(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);
/// The files below a folder at any depth whose names end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The template `path`.xml, built once: a subtree that is never active, to Instantiate() or to ask for components.
/// Empty when it is missing; a broken one is logged as an error and counts as missing.
Ref<SceneObject> LoadTemplate(std::string_view path);
/// The same, but throws ResourceError for a template that is missing or broken.
Ref<SceneObject> RequireTemplate(std::string_view path);
Shared<AsyncResult<Ref<SceneObject>>> LoadTemplateAsync(std::string path);
/// Frees the template `path`, which the next load builds again. Only for one that no copy still refers to.
void Forget(std::string_view path);

/// The component on the root of a template.
template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<SceneObject> root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : Ref<T>();
}

/// A template set a text field to "@key". The field keeps that text; whoever knows the languages takes it from here.
inline Hook<void(Ref<Component> component, std::string_view field, std::string_view key)> textKeyFound{"textKeyFound"};

} // namespace Resources
