#include "flow/state/StateHooks.h"
#include "modes/dungeons/InterDungeonList.h"

void ConnectDungeons() {
    StateHooks::maxZoneRose.Connect([](int32_t maxZone) {
        if (maxZone > 0)
            InterDungeonList::CheckDungeonOpen(static_cast<uint32_t>(maxZone));
    });
}
