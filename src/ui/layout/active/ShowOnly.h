#pragma once

#include "engine/Prelude.h"

/// Of several looks of one thing, shows that of `index` and hides the rest.
inline void ShowOnly(std::span<const Ref<SceneObject>> looks, int32_t index) {
    for (int32_t i = 0; const Ref<SceneObject>& look : looks)
        look->SetActive(i++ == index);
}
