/*
 * Makes the flow's resetAssetPatcher hook call PatchManager's Reboot.
 */
#include "flow/FlowHooks.h"
#include "patch/install/PatchManager.h"

void ConnectPatch() {
    FlowHooks::resetAssetPatcher.Connect(&PatchManager::Reboot);
}
