/*
 * Fits a frame over the given rectangle and hides it after a delay. Each call starts both the
 * animation and the delay again.
 */
#include "ui/hints/InterWhy.h"

#include "engine/widgets/Canvas.h"

DEFINE_TYPE(InterWhy);

namespace {

constexpr float kShownSeconds = 1;

} // namespace

void InterWhy::Show(const Ref<UIRect>& rect) {
    if (rect)
        UGUIManager::Open<InterWhy>(rect);
}

void InterWhy::Show(const Ref<SceneObject>& tran) {
    if (tran)
        Show(tran->GetComponent<UIRect>());
}

void InterWhy::OnOpen(const Ref<UIRect>& rect) {
    // Restarts its animation.
    Object()->SetActive(false);
    Object()->SetActive(true);

    const Ref<Canvas> canvas = Canvas::Of(Object());
    const float scaleFactor = canvas ? canvas->ScaleFactor() : 1;
    const Rect bounds = rect->WorldRect();
    // World size into canvas units: a width of 300 at a scale of 1.5 gives 200.
    box->SetSize(bounds.Size() / scaleFactor);
    box->SetWorldPosition(Vec3(bounds.Min() + bounds.Size() * box->Pivot()));

    // Drops the hiding still pending from an earlier call, which would cut this one short.
    CancelInvoke();
    Invoke("Invoke_Hide", kShownSeconds);
}
