#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/TempFolder.h"

#include <string>

/// A test's markup, written as a template into its folder and shown as a canvas, each screen in place of the one
/// before. The folder must be one of the resource roots.
class ShownScreen {
public:
    ShownScreen(TempFolder& folder, std::string prefix) : folder(folder), prefix(std::move(prefix)) {}
    ShownScreen(const ShownScreen&) = delete;
    ShownScreen& operator=(const ShownScreen&) = delete;
    ~ShownScreen() { Clear(); }

    /// Shows `<Canvas>xml</Canvas>` and gives its root.
    const Ref<SceneObject>& Show(const std::string& xml) {
        Clear();
        const std::string name = prefix + std::to_string(++shown);
        folder.Write(name + ".xml", "<Canvas>" + xml + "</Canvas>");
        root = Resources::RequireTemplate(name)->Instantiate();
        return root;
    }

    /// Takes the screen away at once.
    void Clear() {
        if (root)
            root->DestroyNow();
        root = {};
    }

private:
    TempFolder& folder;
    const std::string prefix;
    Ref<SceneObject> root;
    int shown = 0;
};
