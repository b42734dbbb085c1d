/*
 * Hooks interface handlers to signals from the engine and core: found text keys, raised siblings
 * and taps on greyed controls.
 */
#include "core/CoreHooks.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Control.h"
#include "ui/UILocalization.h"
#include "ui/hints/GreyedHint.h"
#include "ui/rules/UIGroupChange.h"

void ConnectUI() {
    Resources::textKeyFound.Connect(&UILocalization::Follow);
    CoreHooks::siblingRaised.Connect([] { UIGroupChange::UpdateAlwaysTop(); });
    ControlHooks::greyedTapped.Connect(&GreyedHint::Answer);
}
