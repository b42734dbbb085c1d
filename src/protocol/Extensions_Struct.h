#pragma once

#include "engine/Prelude.h"
#include "protocol/Forward.h"
#include "protocol/enums/PartyEnums.h"

class ItemNode;

/// Questions about the player's records, and changes to them. The definitions are in `utilities/`, by topic.
/// A search gives the first match or null, and passes over null entries. Main thread only.
namespace Zelqor::Extensions_Struct {

template <class Record>
using ListOf = SharedList<Shared<Record>>;
using User = Shared<Struct::_USER_DATA>;
using Item = Shared<Struct::_ITEM_DATA>;
using ItemList = ListOf<Struct::_ITEM_DATA>;
using OptionLines = ListOf<Struct::_RANDOM_ABILITY>;
/// Pairs of an item id and a slot id.
using KeyList = SharedList<std::pair<int32_t, int32_t>>;

// Finding items

Item Find(const ItemList& orig, int32_t itemID);
Item FindSlotID(const ItemList& orig, int32_t slotID);
/// By the slot id, or by the item id when the slot id is 0.
Item Find(const ItemList& orig, int32_t itemID, int32_t slotID);
/// The form for a server's array: a slot id that is not there falls back to the item id.
Item FindInArray(const ItemList& orig, int32_t itemID, int32_t slotID);
bool ContainsItemID(const ItemList& orig, int32_t itemID);
bool IsValid(const Item& item);

// Counts and locks

/// Of a currency or a stack.
int64_t GetItemCount(const User& orig, int32_t nItemID);
/// Makes no new stack. `ret` hears of a changed currency, with its point type and the change.
void SetItemCount(const User& orig, int32_t nItemID, int64_t nCount, const Callback<int32_t, int64_t>& ret = {});
/// How many pieces the list holds.
int32_t GetSlotIDCount(const ItemList& orig);
int32_t GetSlotRemainCount(const ItemList& orig, int32_t max);
/// Room for more figures or gold cards; 0 for any other slot.
int32_t GetEquipSlotRemainCount(const User& orig, int32_t equipType);
bool IsLockItem(const User& orig, const ItemNode* itemNode);
inline bool IsLockItem(const User& orig, const Shared<ItemNode>& itemNode) {
    return IsLockItem(orig, itemNode.Get());
}
/// The first flag that is set chooses the lock list; with none, the item id is tested.
bool IsLockItem(const User& orig, std::pair<int32_t, int32_t> itemKey, bool bFigure, bool bGoldCard, bool bTrophy,
                bool bGuardianCard);

// Single items. A copy leaves `nAbilityIndex` alone, and the target keeps its own line objects.

/// Also updates the item index.
void Copy(const Item& target, const Item& source);
/// A null source clears the target.
void CopyWithoutUpdate(const Item& target, const Item& source);
void Clear(const Item& item);
Item Clone(const Item& item);
/// Lines are equal in grade, group and lock. Items are equal in all but `nSlotID` and `nAbilityIndex`.
bool Equals2(const Shared<Struct::_RANDOM_ABILITY>& a, const Shared<Struct::_RANDOM_ABILITY>& b);
bool Equals2(const OptionLines& a, const OptionLines& b);
bool Equals2(const Item& a, const Item& b);

// Item lists. Whatever changes a list keeps the item index in step, except AddItemData().

/// Hears of an entry just before it changes: its index, the entry as it still is, and the new values.
using ItemChange = Callback<int32_t, const Item&, const Item&>;

/// Replaces null entries by empty ones, and makes every entry safe.
void Safety(const ItemList& orig);
ItemList CloneDeep(const ItemList& orig);
/// Changes whenever a page that shows the list has to be rebuilt.
int32_t GetHash(const ItemList& orig, int32_t addHash);
/// Merges the server's items into the list.
void UpdateItemData(ItemList& orig, const Item& newData, const ItemChange& callback = {});
void UpdateItemData(ItemList& orig, const ItemList& newData, const ItemChange& callback = {});
/// For rewards whose counts are the new totals...
void UpdateItemDataCount(ItemList& orig, const Shared<Packet::_REWARD_ITEM>& reward);
void UpdateItemDataCount(ItemList& orig, const ListOf<Packet::_REWARD_ITEM>& rewards);
/// ...and for those whose counts are gains.
void AddItemData(ItemList& orig, const Shared<Packet::_REWARD_ITEM>& reward);
void AddItemData(ItemList& orig, const ListOf<Packet::_REWARD_ITEM>& rewards);
/// Makes the list hold what the server's array holds.
void Copy(ItemList& orig, const ItemList& source);
/// Each removes the last match only.
void RemoveSlotID(const ItemList& orig, int32_t slotID);
void RemoveItemID(const ItemList& orig, int32_t itemID);
void RemoveZeroCount(const ItemList& orig);
/// Reports each item id whose count differs from the old list's, with the change.
void CompareTo(const ItemList& orig, const ItemList& old, const Callback<int32_t, int64_t>& callback);

// Option lines

bool IsValid(const OptionLines& lines, int32_t index);
int32_t GetLockCount(const OptionLines& lines, int32_t countOpened);
/// How many unlocked lines have at least that grade.
int32_t GetChangeableRandomAbility(const OptionLines& lines, int32_t baseGrade);
SharedList<int32_t> GetLockArray(const OptionLines& lines);
Shared<Struct::_RANDOM_ABILITY> FindAbilityID(const OptionLines& lines, int32_t abilityID);
/// The first unlocked line of at least that grade with a wanted ability, or with any when none are named; else -1.
int32_t IndexOfRandomAbility(const Item& item, int32_t grade, const SharedList<int32_t>& wanted = {});
/// All of them, each once for every wanted entry that it matches.
SharedList<int32_t> IndexOfRandomAbilities(const Item& item, int32_t grade, const SharedList<int32_t>& wanted = {});
/// The same over lines of any record.
SharedList<int32_t> IndexOfRandomAbilities(const OptionLines& lines, int32_t grade,
                                           const SharedList<int32_t>& wanted = {});
/// Among the open lines that hold an ability: the lowest grade or 0, and how many reach a grade.
int32_t LowGradeRandomAbility(const Item& item);
int32_t GradeCountRandomAbility(const Item& item, int32_t grade);

// Kinds of equip slot and item type

/// Column and row in a grid of three columns.
std::pair<int32_t, int32_t> GetIndex(int32_t orig);
/// The slot's place among those of its kind; -1 for another kind.
int32_t GetAccDeckSlot(int32_t orig);
int32_t GetFigureType(int32_t orig);
int32_t GetGoldCardType(int32_t orig);
int32_t GetGuardianCardType(int32_t orig);
/// The point type that pays for a gold-card slot, or -1.
int32_t GetPointCost(int32_t orig);
/// Whether the item index lists items of that type.
bool IsManagedType(int32_t orig);
bool IsPackItem(int32_t orig);
bool IsHideCount(int32_t orig, int32_t itemType);
bool IsNeedSlotID(int32_t orig);

// What is equipped

/// Null when the preset names no deck.
Shared<Struct::_COMB_DECK> CurrentCombDeck(const User& orig);
Shared<Struct::_RING_DECK> CurrentRingDeck(const User& orig);
Shared<Struct::_NEKLACE_DECK> CurrentNeklaceDeck(const User& orig);
Shared<Struct::_PET_DECK> CurrentPetDeck(const User& orig);
/// An id of 0 counts as equipped wherever a place is empty.
bool IsEquip(const User& orig, int32_t itemID, int32_t slotID);
bool IsEquipPet(const User& orig, int32_t itemID);
/// One key for each place of the slot; (0, 0) for an empty one.
KeyList GetEquipItems(const User& orig, int32_t equipSlot);
/// What the gold cards in the slot cost together.
int32_t GetEquipCost(const User& orig, int32_t equipSlot);
int32_t GetEquipMercenaryID(const User& orig, int32_t slot);
/// 1 stands for item ids, and 2 for slot ids.
KeyList ToTupleKey1(const SharedList<int32_t>& ids);
KeyList ToTupleKey2(const SharedList<int32_t>& ids);
SharedList<int32_t> FromTupleKey1(const KeyList& keys);
SharedList<int32_t> FromTupleKey2(const KeyList& keys);

/// The lowest star grade among the group's slates that the player owns, or 0.
int32_t GetMinGrade(const Shared<Struct::_SLATE_DATA>& orig, int32_t index);
/// How many slates of the group have the top star grade.
int32_t GetGradeMaxCount(const Shared<Struct::_SLATE_DATA>& orig, int32_t index);
/// How many groups are full of those.
int32_t GetGradeMaxCount(const Shared<Struct::_SLATE_DATA>& orig);

/// The player's pieces of the kind of `baseID`, as candidates for enchanting or selling. The flags keep only those of
/// the same type, of the same grade, not equipped, and neither equipped nor locked.
using LineUp = ItemList(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                        int32_t exceptSlotID);
LineUp GetLineUp;
LineUp GetFigureLineUp;
LineUp GetGoldCardLineUp;
LineUp GetTrophyLineUp;
LineUp GetGuardianCardLineUp;

// Skills: whether the player can take the next step now

Shared<Struct::_SKILL_DATA> Find(const ListOf<Struct::_SKILL_DATA>& orig, uint32_t nSkillID);
bool EnableSkillActivate(const Shared<Struct::_SKILL_DATA>& org);
bool EnableSkillEnchant(const Shared<Struct::_SKILL_DATA>& org);
bool EnableSkillEnchantRS(const Shared<Struct::_SKILL_DATA>& org);
bool EnableSkillTranscend(const Shared<Struct::_SKILL_DATA>& org);
bool EnableSkillExceedLimits(const Shared<Struct::_SKILL_DATA>& org);
bool EnableSkillExceedEnchant(const Shared<Struct::_SKILL_DATA>& org);

// Quests, missions and titles

Shared<Struct::_TITLE_DATA> Find(const ListOf<Struct::_TITLE_DATA>& orig, uint32_t titleID);
Shared<Struct::_TITLE_QUEST_DATA> Find(const ListOf<Struct::_TITLE_QUEST_DATA>& orig, uint32_t titleID);
Shared<Struct::_QUEST_DATA> Find(const ListOf<Struct::_QUEST_DATA>& orig, uint32_t questID);
Shared<Struct::_GUIDE_QUEST_DATA> Find(const ListOf<Struct::_GUIDE_QUEST_DATA>& orig, uint32_t questID);
Shared<Struct::_ARCANA_QUEST_DATA> Find(const ListOf<Struct::_ARCANA_QUEST_DATA>& orig, uint32_t questID);
Shared<Struct::_RELICS2_MISSION> Find(const ListOf<Struct::_RELICS2_MISSION>& orig, uint32_t missionID);
/// The quest's state, or -1.
int32_t FindRewardState(const ListOf<Struct::_GUIDE_QUEST_DATA>& orig, uint32_t questID);
/// Overwrites the entry of `findID`, and gives its index or -1. A quest keeps its number of counts, and a mission its
/// type.
int32_t Update(const ListOf<Struct::_QUEST_DATA>& orig, uint32_t findID, const Shared<Struct::_QUEST_DATA>& newData);
int32_t Update(const ListOf<Struct::_SPECIAL_MISSION_DATA>& orig, uint32_t findID,
               const Shared<Struct::_SPECIAL_MISSION_DATA>& newData);

// The guild

Shared<Struct::_GUILD_MEMBER_DATA> FindMember(const Shared<Struct::_GUILD_DATA>& orig, int32_t nPlayerID);
Shared<Struct::_GUILD_MEMBER_DATA> FindMember(const Shared<Struct::_GUILD_DATA>& orig,
                                              Enum::eGUILD_MEMBER_GRADE eMemberGrade);
/// Applicants.
int32_t GetAwaiterCount(const Shared<Struct::_GUILD_DATA>& orig);
int32_t GetMemberCount(const Shared<Struct::_GUILD_DATA>& orig);
bool Contains(const ListOf<Struct::_GUILD_ID>& orig, int32_t nGuildID);
Shared<Struct::_GUILD_POINT_RANK> FindPlayer(const ListOf<Struct::_GUILD_POINT_RANK>& orig, int32_t nPlayerID);
/// Sorts and numbers the ranking. Equal points share a rank, and no points rank 999.
void UpdateRank(const ListOf<Struct::_GUILD_POINT_RANK>& orig);
Shared<Struct::_BOSSDAMAGE_REWARD> Find(const ListOf<Struct::_BOSSDAMAGE_REWARD>& orig, int32_t id);
/// Gives a present list every step of the table, with its damage.
void UpdateDamage(ListOf<Struct::_BOSSDAMAGE_REWARD> orig);
void ClearReward(const ListOf<Struct::_BOSSDAMAGE_REWARD>& orig);

// Dungeons and contests

/// The dungeon last chosen for a zone type, or 0.
int32_t GetDungeonIndex(const User& orig, int32_t zoneType);
void UpdateDungeonIndex(const User& orig, int32_t zoneType, int32_t dungeonID);
Shared<Struct::_DUNGEONMASTER_PARTY_INFO> FindMemberID(const ListOf<Struct::_DUNGEONMASTER_PARTY_INFO>& orig,
                                                       int32_t memberid);
Shared<Struct::_DUNGEONMASTER_PARTY_INFO> FindMemberRanking(const ListOf<Struct::_DUNGEONMASTER_PARTY_INFO>& orig,
                                                            int32_t ranking);
Shared<Struct::_PVP_REWARD> GetPvpReward(const Shared<Struct::_PVP_DATA>& orig, uint32_t rewardID);

// Companions, relics and the mine

Shared<Struct::_CONJURANT_INFO> Find(const ListOf<Struct::_BATTLE_CONJURANT_DATA>& orig, uint32_t itemID);
/// A new item that stands for the group in the option window, and shares its lines.
Item FindSlotID(const ListOf<Struct::_BATTLE_CONJURANT_DATA>& orig, int32_t slotID);
Shared<Struct::_RELIC_CONVERT> Find(const ListOf<Struct::_RELIC_CONVERT>& orig, uint32_t nItemID);
Shared<Struct::_MINE_DATA> GetMine(const ListOf<Struct::_MINE_DATA>& orig, int32_t type);
Shared<Struct::_WORKSHOP_DATA> GetWorkshop(const ListOf<Struct::_WORKSHOP_DATA>& orig, int32_t type);

// Buffs, the shop and the auction

Shared<Struct::_BUFF_DATA> Find(const ListOf<Struct::_BUFF_DATA>& orig, int32_t buffID);
/// The counter of an advert buff.
Shared<Struct::_LIMIT_COUNT> Find(const ListOf<Struct::_LIMIT_COUNT>& orig, int32_t buffID);
Shared<Struct::_SHOP_DATA> Find(const ListOf<Struct::_SHOP_DATA>& orig, int32_t nShopID);
/// Makes a listing of an owned piece, to show before the server has one.
void TempData(const Shared<Struct::_AUCTION_DATA>& orig, const Item& itemData);
/// The server's present time for a pair that is missing, unset or no date.
DateTime GetDateTime(const Shared<Struct::_DATETIME>& orig);

} // namespace Zelqor::Extensions_Struct
