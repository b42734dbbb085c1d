#pragma once

#include "ui/panels/InterBase.h"

class UIRect;

/// Frames a control for a second, to show which one a refusal or a result is about. It never counts as open.
class InterWhy : public InterBase {
public:
    // Nothing happens for an empty reference.
    static void Show(const Ref<UIRect>& rect);
    static void Show(const Ref<SceneObject>& tran);

    using InterBase::OnOpen;
    void OnOpen(const Ref<UIRect>& rect);
    void Invoke_Hide() { Object()->SetActive(false); }

private:
    Ref<UIRect> box;

    REFLECT(InterWhy, InterBase, FIELDS(box), OPERATIONS(Invoke_Hide));
};
