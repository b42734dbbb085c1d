#pragma once

#include "core/singletons/MonoSingleton.h"
#include "engine/Prelude.h"

/// One short text above the game, which needs neither the UI root nor the tables.
class ToastMessage : public MonoSingleton<ToastMessage> {
public:
    /// Replaces the toast on screen.
    static void Show(std::string_view message, float seconds);
    static void Clear();

private:
    static inline Ref<SceneObject> _currentGameObject;
};
