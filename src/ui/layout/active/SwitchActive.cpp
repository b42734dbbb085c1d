/*
 * Gives one list of objects its own active state and the other list the opposite. An object in
 * both follows the second list, which is applied last.
 */
#include "ui/layout/active/SwitchActive.h"

#include "core/GameUtils.h"

DEFINE_TYPE(SwitchActive);

void SwitchActive::UpdateActive(bool bActive) {
    for (const Ref<SceneObject>& object : listActivate)
        GameUtils::SetActive(object, bActive);
    for (const Ref<SceneObject>& object : listDeactivate)
        GameUtils::SetActive(object, !bActive);
}
