#pragma once

#include "engine/Prelude.h"
#include "tables/rows/RowsFwd.h"

class Text;

/// A dungeon zone's recommended penetration and hit, each in red where the player falls short of it and else in green.
void ShowRecommendations(const Shared<_TABLE_ZONE>& zone, const Ref<Text>& penetration, const Ref<Text>& hit);
