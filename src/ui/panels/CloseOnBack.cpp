/*
 * Passes the back key to the first other active IClose on the object, and fires `close` only when
 * there is none.
 */
#include "ui/panels/CloseOnBack.h"

DEFINE_TYPE(CloseOnBack);

void CloseOnBack::OnClose() {
    for (Component* component : Object()->ComponentsView()) {
        // This component is an IClose too, and would otherwise call itself without end.
        if (component == this || !component->IsActiveAndEnabled())
            continue;
        if (auto* other = dynamic_cast<IClose*>(component)) {
            other->OnClose();
            return;
        }
    }
    close();
}
