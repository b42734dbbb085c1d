#pragma once

#include "core/singletons/SingletonBase.h"

#include <string>
#include <string_view>

/// Loads the templates that are built into the client. A missing one is empty.
class ResourceMngTemp : public SingletonBase<ResourceMngTemp> {
public:
    Ref<SceneObject> Load(std::string_view path) const;
    /// The listener is called in a later frame, unless the client restarts first.
    void LoadAsync(std::string path, Callback<Ref<SceneObject>> listener);
};
