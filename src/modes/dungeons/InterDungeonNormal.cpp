#include "modes/dungeons/InterDungeonNormal.h"

DEFINE_TYPE(InterDungeonNormal);

void InterDungeonNormal::OnOpen(int32_t zoneType) {
    currentZoneType = zoneType;
    OnOpen();
}
