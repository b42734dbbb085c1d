#pragma once

// For the few files that need every row record. The rest include only the families that they use.

#include "tables/rows/AbilityRows.h"
#include "tables/rows/ContestRows.h"
#include "tables/rows/EnhanceRows.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/GuildRows.h"
#include "tables/rows/InterfaceRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/LootRows.h"
#include "tables/rows/MineRows.h"
#include "tables/rows/QuestRows.h"
#include "tables/rows/ShopRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/ZoneRows.h"
