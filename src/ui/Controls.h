#pragma once

#include "core/GameUtils.h"
#include "engine/widgets/graphics/Text.h"

/// For the controls among a class's OPTIONAL_FIELDS: each of these passes over one that the template left out.
namespace Controls {

using GameUtils::SetActive;

/// Its own flag, whatever its ancestors'.
template <class T>
bool IsActive(const Ref<T>& target) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return target && target->ActiveSelf();
    else
        return target && target->Object()->ActiveSelf();
}

inline void SetText(const Ref<Text>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

/// For a label that lies on a plate of its own, its parent: the plate shows only while there is a text.
inline void SetPlateText(const Ref<Text>& label, std::string_view text) {
    if (!label)
        return;
    label->SetText(text);
    label->Object()->Parent()->SetActive(!text.empty());
}

} // namespace Controls
