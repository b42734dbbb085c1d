#pragma once

#include "engine/Prelude.h"
#include "tables/rows/Entries.h"
#include "tables/rows/RowsFwd.h"

/// How an item combines; the key is its item id.
struct _TABLE_ITEM_MIX {
    uint32_t dwID = 0;
    int32_t dwtype = 0;
    int32_t dwGradeMain = 0;
    int32_t dwGradeSub = 0;
    int32_t dwvalue1 = 0;
    int32_t dwrewardtype = 0;
    SharedList<int32_t> dwreward;
    SharedList<int32_t> dwrewardRate;

    RECORD(_TABLE_ITEM_MIX,
           FIELDS(dwID, dwtype, dwGradeMain, dwGradeSub, dwvalue1, dwrewardtype, dwreward, dwrewardRate));
};

/// A pack whose contents depend on a level.
struct _TABLE_ITEM_PACK_LEV {
    uint32_t dwID = 0;
    int32_t dwLinkDirect = 0;
    int32_t dwleveltype = 0;
    int32_t dwlevelsubtype = 0;
    SharedList<int32_t> dwLevel;
    SharedList<int32_t> dwLinkGroup;

    RECORD(_TABLE_ITEM_PACK_LEV, FIELDS(dwID, dwLinkDirect, dwleveltype, dwlevelsubtype, dwLevel, dwLinkGroup));
};

struct _TABLE_ITEM_PACK_LEV_ALTER {
    uint32_t dwID = 0;
    int32_t dwItemIndex = 0;
    int32_t dwAlterTypeMin = 0;
    int32_t dwAlterTypeMax = 0;
    SharedList<int32_t> dwItemCountRange;
    SharedList<int32_t> dwRate;

    RECORD(_TABLE_ITEM_PACK_LEV_ALTER,
           FIELDS(dwID, dwItemIndex, dwAlterTypeMin, dwAlterTypeMax, dwItemCountRange, dwRate));
};

/// A box.
struct _TABLE_ITEM_PACK_NORM {
    uint32_t dwID = 0;
    SharedList<int32_t> dwItemGroupIndex; ///< Into IG_item_pack_norm_01.
    SharedList<int32_t> dwItemGroupRate;
    RECORD(_TABLE_ITEM_PACK_NORM, FIELDS(dwID, dwItemGroupIndex, dwItemGroupRate));
};

/// One group of items in a box.
struct _TABLE_ITEM_PACK_NORM_01 {
    uint32_t dwID = 0;
    int32_t dwCountType = 0;
    int32_t dwCount = 0;
    SharedList<int32_t> dwItemIndex; ///< Item ids; rates and counts run alongside.
    SharedList<int32_t> dwItemrate;
    SharedList<int32_t> dwItemcount;

    RECORD(_TABLE_ITEM_PACK_NORM_01, FIELDS(dwID, dwCountType, dwCount, dwItemIndex, dwItemrate, dwItemcount));
};

/// A group of rewards as the stage and sweep screens show it.
struct _TABLE_ITEM_REWARDGROUP {
    uint32_t dwID = 0;
    int32_t dwtype = 0;
    int32_t dwGrouptype = 0;
    int32_t dwGradeMain = 0;
    SharedList<int32_t> dwreward;
    SharedList<int32_t> dwrewardrate;

    RECORD(_TABLE_ITEM_REWARDGROUP, FIELDS(dwID, dwtype, dwGrouptype, dwGradeMain, dwreward, dwrewardrate));
};

/// One item of a reward group.
struct _TABLE_ITEMGROUP_DROP {
    uint32_t dwID = 0;
    int32_t dwRewardgroup = 0;
    int32_t dwItem = 0;
    int32_t dwRate = 0;
    RECORD(_TABLE_ITEMGROUP_DROP, FIELDS(dwID, dwRewardgroup, dwItem, dwRate));
};

/// What flies out of a defeated monster.
struct _TABLE_DROPOBJECT {
    uint32_t dwID = 0;
    int32_t dwMaxDropCount = 0;
    SharedList<std::string> szDropObject;
    RECORD(_TABLE_DROPOBJECT, FIELDS(dwID, dwMaxDropCount, szDropObject));
};

/// Five slots that grant abilities once their items are registered.
struct _TABLE_ITEM_COLLECTION {
    struct CollectionInfo {
        int32_t dwItemID = 0;  ///< 0 marks an unused slot.
        int32_t dwCost = 0;    ///< The cost that the item must have; 0 takes any.
        int32_t dwUpgrade = 0; ///< The enchant level that it must have.

        bool regist = false;
        std::vector<int32_t> candidate; ///< Slot ids of the owned items that would fit.

        bool isCandidate() const { return !candidate.empty(); }

        RECORD(CollectionInfo, FIELDS(dwItemID, dwCost, dwUpgrade));
    };

    uint32_t dwID = 0;
    std::string szCollComment;
    int32_t dwPriority = 0; ///< Lower is listed first; 0 stands for 10.
    SharedList<CollectionInfo> Coll;
    SharedList<AbilityInfo> Ability;
    int32_t dwAddCost_1 = 0;
    int32_t dwAddCost_2 = 0;
    int32_t dwAddCost_3 = 0;

    std::string CollComment() const;

    /// Whether every slot is registered. Means nothing before `UpdateData`.
    bool Active() const { return registCount >= maxCount; }
    /// Takes over what the player has registered (null if nothing) and works out the members below.
    void UpdateData(const Shared<Zelqor::Struct::_COLLECTION_DATA>& collectionData, bool bUpdateCandidate);
    void UpdateCandidate();

    /// Ascending: begun before untouched before complete, and those that can be filled now before the rest.
    uint64_t sortValue = 0;
    int32_t maxCount = 0;
    int32_t registCount = 0;

    RECORD(_TABLE_ITEM_COLLECTION,
           FIELDS(dwID, szCollComment, dwPriority, Coll, Ability, dwAddCost_1, dwAddCost_2, dwAddCost_3));
};
