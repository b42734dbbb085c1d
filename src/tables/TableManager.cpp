/*
 * Creates the one table manager, hands its caches to the base class and takes it down again.
 * instance() builds the object on first use, and construction alone registers none of the caches.
 * TempLoads() fills two of them early, while AddTables() lists them all for JSONManager, which
 * does the loading. AllRows.h is included here because the header only forward-declares the row
 * types.
 */
#include "tables/TableManager.h"

#include "tables/rows/AllRows.h"

// Defaulted here and not in the header, so that the code which builds the caches is compiled where
// the row types are complete.
TableManager::TableManager() = default;

// The caches are destroyed after this body and before the base destructor runs, so closing in the
// base destructor would come too late.
TableManager::~TableManager() {
    Close(); // The worker must be gone before the tables are.
}

// The first call creates the object without a lock, so two threads arriving together could both
// find the slot empty.
TableManager& TableManager::instance() {
    if (!mInstance)
        mInstance.reset(new TableManager());
    // The slot belongs to the base class, hence the cast. If it held another kind of JSONManager,
    // the reference cast would throw std::bad_cast.
    return dynamic_cast<TableManager&>(*mInstance);
}

void TableManager::TempLoads() {
    // TableHelper learns the language columns once, so the built-in copy and the downloaded table
    // must have their columns in the same order.
    TempLoad(mTableTotalString);
    TempLoad(mTableBannedWord);
}

// Each cache declared in the header appears here once. A new field needs its own line: without one
// it still compiles, but is never handed over.
void TableManager::AddTables() {
    AddTableIndex(mTableStepMoney);
    AddTableIndex(mTableStepExp);
    AddTableIndex(mTableStepExp2);
    AddTableIndex(mTableZoneMonster);
    AddTableIndex(mTableZoneGroupRoot);
    // Four tables go through AddTable: this one, mTableItemStargrade, mTableUIFix and
    // mTableAuction. The key type does not decide it, since this one has text keys and the other
    // three have uint32_t keys. Keep the call as it is when moving a line.
    AddTable(mTableTotalString);
    AddTable(mTableItemStargrade);
    AddTable(mTableUIFix);
    AddTableIndex(mTableAbilityOrder);
    AddTableIndex(mTableAI);
    AddTableIndex(mTableAttendacne);
    AddTableIndex(mTableAttendacneCall);
    AddTable(mTableAuction);
    AddTableIndex(mTableAura);
    AddTableIndex(mTableBannedWord);
    AddTableIndex(mTableCharacterStartSet);
    AddTableIndex(mTableContentLimit);
    AddTableIndex(mTableContentsGuide);
    AddTableIndex(mTableContentsGuideFilter);
    AddTableIndex(mTableCreature);
    AddTableIndex(mTableDropObject);
    AddTableIndex(mTableElementalTablet);
    AddTableIndex(mTablePlayerAbility);
    AddTableIndex(mTableCreatureAbility);
    AddTableIndex(mTableExp);
    AddTableIndex(mTableExp2);
    AddTableIndex(mTableIcon);
    AddTableIndex(mTableItem);
    AddTableIndex(mTableItemAbility);
    AddTableIndex(mTableItemAntiquity);
    AddTableIndex(mTableItemBuff);
    AddTableIndex(mTableItemCollection);
    AddTableIndex(mTableEmblem);
    AddTableIndex(mTableItemIntensionAcc);
    AddTableIndex(mTableItemIntensionPet);
    AddTableIndex(mTableItemIntensionPotential);
    // This table and the next two share one row type, so the compiler cannot notice if one is
    // listed twice and another left out.
    AddTableIndex(mTableItemIntensionSentinel);
    AddTableIndex(mTableItemIntensionFigure);
    AddTableIndex(mTableItemIntensionGoldCard);
    AddTableIndex(mTableItemIntensionWep);
    AddTableIndex(mTableItemMix);
    AddTableIndex(mTableItemPackLev);
    AddTableIndex(mTableItemPackLevAlter);
    AddTableIndex(mTableItemPackNorm);
    AddTableIndex(mTableItemPackNorm01);
    AddTableIndex(mTableItemRewardgroup);
    AddTableIndex(mTableItemIntensionTrophy);
    AddTableIndex(mTableItemGroupDrop);
    AddTableIndex(mTableMine);
    AddTableIndex(mTableBarrack);
    AddTableIndex(mTableRecruit);
    AddTableIndex(mTableArmyAbility);
    AddTableIndex(mTableArmyAppearance);
    AddTableIndex(mTablePassive);
    AddTableIndex(mTableRandomAbility);
    AddTableIndex(mTableRandomAbilityGroup);
    AddTableIndex(mTableShop);
    AddTableIndex(mTableShopDailyPackage);
    AddTableIndex(mTableShopPackage);
    AddTableIndex(mTableShopPass);
    AddTableIndex(mTableSkill);
    AddTableIndex(mTableSkillEnchant);
    AddTableIndex(mTableSkillEnchantRS);
    AddTableIndex(mTableSkillTranscend);
    AddTableIndex(mTableSkillExceedLimit);
    AddTableIndex(mTableSkillExceedEnchant);
    AddTableIndex(mTableSpecialMissionReward);
    AddTableIndex(mTableStepOrder);
    AddTableIndex(mTableSummonstore);
    AddTableIndex(mTableTitle);
    AddTableIndex(mTableCraftFactory);
    AddTableIndex(mTableCraftQuest);
    AddTableIndex(mTableCraftRecipe);
    AddTableIndex(mTableZone);
    AddTableIndex(mTableZonebreakthroughstep);
    AddTableIndex(mTableZoneGroup);
    AddTableIndex(mTableZoneReward);
    AddTableIndex(mTableGoodsList);
    AddTableIndex(mTableGuild);
    AddTableIndex(mTableGuildDiamondpick);
    AddTableIndex(mTableGuildPPReward);
    AddTableIndex(mTableGuildRankReward);
    AddTableIndex(mTableGuildBossStepReward);
    AddTableIndex(mTablePattern);
    AddTableIndex(mTablePatternCombine);
    AddTableIndex(mTableRanking);
    AddTableIndex(mTableQuest);
    AddTableIndex(mTableProfile);
    AddTableIndex(mTableGameMode);
    AddTableIndex(mTableGolencardCondition);
    AddTableIndex(mTableGolencardCost);
    AddTableIndex(mTableCondition);
    AddTableIndex(mTablePenalty);
    AddTableIndex(mTablePlunderAbility);
    AddTableIndex(mTablePlunderReward);
    AddTableIndex(mTablePost);
    AddTableIndex(mTableRelic);
    AddTableIndex(mTableRelicIntension);
    AddTableIndex(mTableSeal);
    AddTableIndex(mTableEventSchedule);
    AddTableIndex(mTableEventItem);
    AddTableIndex(mTableOpenNotice);
    AddTableIndex(mTablePvp);
    AddTableIndex(mTablePvpReward);
    AddTableIndex(mTablePvpPlayer);
    AddTableIndex(mTableMercenaryAbility);
    AddTableIndex(mTableConjurantAbility);
    AddTableIndex(mTableItemSentinelAbility);
    AddTableIndex(mTableRaidPlayer);
    AddTableIndex(mTableRaid2DungeonReward);
    AddTableIndex(mTableRaid2Player);
    AddTableIndex(mTableRaid2PlayerAbillity);
    AddTableIndex(mTableRaid2Reward);
    AddTableIndex(mTableRaid2Schedule);
    AddTableIndex(mTableRaid2TeamCreate);
    AddTableIndex(mTableRelics02Intension);
    AddTableIndex(mTableRelics02Correct);
    AddTableIndex(mTableRelics02Mission);
    AddTableIndex(mTableRelics02Icon);
    AddTableIndex(mTableBlessIntension);
}
