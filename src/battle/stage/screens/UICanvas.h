#pragma once

#include "engine/Prelude.h"

class DamageText;

/// Owns the floating numbers, a small pool for each hit type. It lives for the whole run.
class UICanvas : public Component {
public:
    /// Created on first use; empty if its template is missing.
    static Ref<UICanvas> Get();

    /// A free number, or the oldest if there are too many. Empty for an unknown type.
    Ref<DamageText> GetDamageText(int32_t type);
    /// Destroys those that were not needed for a minute.
    void DeleteOldText();

private:
    /// The numbers of one type, the longest unused first.
    struct DamageTextData {
        Ref<DamageText> Get(const Ref<DamageText>& original, const Ref<SceneObject>& parent);

        std::vector<Ref<DamageText>> list;
    };

    void OnCreate() override;

    static inline Ref<UICanvas> instance;

    /// By type.
    std::vector<Ref<DamageText>> baseDamageText;
    Ref<SceneObject> tranGroupDamage;
    std::vector<DamageTextData> arrayDamageText;

    REFLECT(UICanvas, Component, FIELDS(baseDamageText, tranGroupDamage));
};
