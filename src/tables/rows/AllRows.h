#pragma once

// For the few files that need every row record. The rest include only the families that they use.

#include "tables/rows/InterfaceRows.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/items/LootRows.h"
#include "tables/rows/items/ShopRows.h"
#include "tables/rows/world/ContestRows.h"
#include "tables/rows/world/GuildRows.h"
#include "tables/rows/world/MineRows.h"
#include "tables/rows/world/QuestRows.h"
#include "tables/rows/world/ZoneRows.h"
