#pragma once

#include "ui/panels/InterBase.h"

/// The one window of the staged dungeons (pet, treasure, bless, pattern and new treasure): the chain of a dungeon's
/// zones as rows, their rewards and recommendations, the sweep and the entry into the next stage.
class InterDungeonNormal : public InterBase {
public:
    using InterBase::OnOpen;
    /// Shows the dungeon of that zone type.
    void OnOpen(int32_t zoneType);

    /// The dungeon shown; the dungeon menu sets it before the plain open.
    int32_t currentZoneType = 0;

    REFLECT(InterDungeonNormal, InterBase);
};
