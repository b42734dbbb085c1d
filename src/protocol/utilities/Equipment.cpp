/*
 * Tells what a player has equipped and which owned pieces pass a filter, although equipment is
 * stored in several shapes: item ids by slot, decks picked by a preset, and tabs of slot ids.
 * IsEquip starts from an item id and picks the store by its family, while GetEquipItems starts
 * from an equip slot and returns keys of item id and slot id. Both read decks and tabs through the
 * same small helpers, so they agree on where a kind is kept. The line-up functions share one
 * filter, which asks IsEquip about pieces that must not be in use.
 */
#include "flow/state/GameData.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/SlotEnums.h"
#include "protocol/state/player/UserData.h"

namespace Zelqor::Extensions_Struct {

using namespace Enum;
using namespace Struct;

namespace {

using Ids = SharedList<int32_t>;

/// An item id's ten thousands tell what the item is.
enum Family : int32_t {
    kComb = 5,
    kRing = 6,
    kNecklace = 7,
    kPet = 10,
    kFirstFigure = 16,
    kLastFigure = 18,
    kFirstGoldCard = 31,
    kLastGoldCard = 33,
    kGuardianCard = 40,
    kTrophy = 60,
};

constexpr int32_t kTopSlateGrade = 7;

// Integer division drops the last four digits: 170035 gives 17, which is a figure.
int32_t FamilyOf(int32_t itemID) {
    return itemID / 10000;
}

bool IsFigureFamily(int32_t family) {
    return family >= kFirstFigure && family <= kLastFigure;
}

bool IsGoldCardFamily(int32_t family) {
    return family >= kFirstGoldCard && family <= kLastGoldCard;
}

// A missing deck or tab gives a default-constructed list, which the callers query and loop over
// without checking it.
template <class Deck>
Ids PlacesOf(const Shared<Deck>& deck, Ids Deck::* places) {
    return deck ? (*deck).*places : Ids();
}

Ids Combs(const User& user) {
    return PlacesOf(CurrentCombDeck(user), &_COMB_DECK::nEquipComb);
}

Ids Rings(const User& user) {
    return PlacesOf(CurrentRingDeck(user), &_RING_DECK::nEquipRing);
}

Ids Necklaces(const User& user) {
    return PlacesOf(CurrentNeklaceDeck(user), &_NEKLACE_DECK::nEquipNeklace);
}

Ids Pets(const User& user) {
    return PlacesOf(CurrentPetDeck(user), &_PET_DECK::nEquipPet);
}

// Tabs count from 0. IsEquip derives the tab from the family (17 - 16 = 1) and GetEquipItems from
// the equip slot, so both orders have to match.
Ids Figures(const User& user, int32_t tab) {
    return PlacesOf(user->FigureTab.At(tab), &_FIGURE_TAB::nEquipFigure);
}

Ids GoldCards(const User& user, int32_t tab) {
    return PlacesOf(user->GoldCardTab.At(tab), &_GOLDCARD_TAB::nEquipGoldCard);
}

Ids GuardianCards(const User& user, int32_t tab) {
    return PlacesOf(user->GuardianCardTab.At(tab), &_GUARDIANCARD_TAB::nEquipGuardianCard);
}

// A group that TryData does not find counts as having no slates.
Ids Slates(const Shared<_SLATE_DATA>& slate, int32_t group) {
    Ids ids;
    return slate && slate->TryData(group, ids) ? ids : Ids();
}

template <class To, class From>
SharedList<To> Map(const SharedList<From>& list, auto convert) {
    auto result = SharedList<To>::Make();
    for (const From& element : list)
        result.Add(convert(element));
    return result;
}

KeyList EquippedMercenaries(const User& user, int32_t slot) {
    KeyList keys = KeyList::Make();
    for (const auto& mercenary : user->EquipMercenary)
        if (mercenary && mercenary->nSlot == slot)
            keys.Add({mercenary->nItemID, 0});
    return keys;
}

// Keeps one key for each place, so positions survive: an empty place gives (0, 0), and a slot id
// without a matching trophy gives (0, slotID).
KeyList EquippedTrophies(const User& user) {
    return Map<ItemKeyPair>(user->nEquipTrophy, [&](int32_t slotID) {
        const Item trophy = slotID != 0 ? FindSlotID(user->TrophyData, slotID) : nullptr;
        return ItemKeyPair(trophy ? trophy->nItemID : 0, slotID);
    });
}

/// Of the slates in the group that the player owns.
std::vector<int32_t> StarGrades(const Shared<_SLATE_DATA>& slate, int32_t group) {
    // Levels come from the items of the user held by GameData, whatever record the slate data
    // belongs to. Slates not found there are dropped, so the result can be shorter than the group.
    std::vector<int32_t> grades;
    for (const int32_t itemID : Slates(slate, group))
        if (const Item item = Find(GameData::Inst()->UserData()->ItemData, itemID); IsValid(item))
            grades.push_back(item->nStarGradeLevel);
    return grades;
}

/// Where a kind of piece is kept, and which digits of its ids tell type and grade.
struct PieceKind {
    ItemList _USER_DATA::* pieces;
    Ids _USER_DATA::* locks;
    // With these units, 170035 has type 17 (170035 / 10000) and grade 3 (170035 / 10 % 10). Only
    // one digit is kept for the grade.
    int32_t typeUnit = 10000;
    int32_t gradeUnit = 10;
};

// Keeps the pieces that pass every requested test, in their stored order. The base id serves only
// for the type and grade comparisons; with both flags off it has no effect here.
ItemList LineUpOf(const PieceKind& kind, const User& user, int32_t baseID, bool bType, bool bGrade, bool bUnequip,
                  bool bSellable, int32_t exceptSlotID) {
    ItemList lineUp = ItemList::Make();
    for (const Item& piece : (*user).*kind.pieces) {
        // These tests apply whatever the flags are: used-up pieces and the one in exceptSlotID
        // never appear.
        if (!piece || piece->nCount <= 0 || piece->nSlotID == exceptSlotID)
            continue;
        if (bType && piece->nItemID / kind.typeUnit != baseID / kind.typeUnit)
            continue;
        if (bGrade && piece->nItemID / kind.gradeUnit % 10 != baseID / kind.gradeUnit % 10)
            continue;
        // A sellable piece must also be unequipped, so bSellable implies this test even when
        // bUnequip is false.
        if ((bUnequip || bSellable) && IsEquip(user, piece->nItemID, piece->nSlotID))
            continue;
        // Locks are matched by slot id, since copies with the same item id can be locked
        // separately.
        if (!bSellable || !((*user).*kind.locks).Contains(piece->nSlotID))
            lineUp.Add(piece);
    }
    return lineUp;
}

} // namespace

Shared<_COMB_DECK> CurrentCombDeck(const User& orig) {
    return orig->CombDeck.At(orig->nCombPreset);
}

Shared<_RING_DECK> CurrentRingDeck(const User& orig) {
    return orig->RingDeck.At(orig->nRingPreset);
}

Shared<_NEKLACE_DECK> CurrentNeklaceDeck(const User& orig) {
    return orig->NeklaceDeck.At(orig->nNeklacePreset);
}

Shared<_PET_DECK> CurrentPetDeck(const User& orig) {
    return orig->PetDeck.At(orig->nPetPreset);
}

// Combs, rings, necklaces and pets are matched by item id within the current preset only; one worn
// in another preset does not count. Figures, cards and trophies are matched by slot id, which
// tells apart copies of the same item.
bool IsEquip(const User& orig, int32_t itemID, int32_t slotID) {
    const int32_t family = FamilyOf(itemID);
    switch (family) {
    case kComb: return Combs(orig).Contains(itemID);
    case kRing: return Rings(orig).Contains(itemID);
    case kNecklace: return Necklaces(orig).Contains(itemID);
    case kPet: return IsEquipPet(orig, itemID);
    default: break;
    }
    // Slot id 0 stands for an empty place, so looking it up could match a free place and report
    // the piece as worn.
    if (slotID != 0) {
        if (IsFigureFamily(family))
            return Figures(orig, family - kFirstFigure).Contains(slotID);
        if (IsGoldCardFamily(family))
            return GoldCards(orig, family - kFirstGoldCard).Contains(slotID);
        // The thousands digit of a guardian card counts from 1 and the tabs from 0: 402005 / 1000
        // % 10 - 1 gives tab 1.
        if (family == kGuardianCard)
            return GuardianCards(orig, itemID / 1000 % 10 - 1).Contains(slotID);
        if (family == kTrophy)
            return orig->nEquipTrophy.Contains(slotID);
    }
    // Reached by the remaining families, and also by figures, cards and trophies that came without
    // a slot id.
    return orig->nEquipItem.Contains(itemID);
}

bool IsEquipPet(const User& orig, int32_t itemID) {
    return Pets(orig).Contains(itemID);
}

// The first half of a key is an item id and the second a slot id. Most kinds fill just one half
// and leave the other 0; trophies can fill both. Slots that no case handles give an empty list,
// not null.
KeyList GetEquipItems(const User& orig, int32_t equipSlot) {
    using enum InventoryType;
    switch (EquipSlotTool::GetInventoryType(equipSlot)) {
    case Equipment:
    case Skin:
    case Costume:
        // The costume slot leaves the switch and gets the empty list.
        if (equipSlot != EQUIPSLOT_COSTUME)
            return ToTupleKey1({orig->nEquipItem.At(equipSlot)});
        break;
    case Accessory:
        // The first slot of each accessory kind stands for its whole set, so asking for it returns
        // all places of the current deck.
        if (equipSlot == EQUIPSLOT_COMB1)
            return ToTupleKey1(Combs(orig));
        if (equipSlot == EQUIPSLOT_RING1)
            return ToTupleKey1(Rings(orig));
        if (equipSlot == EQUIPSLOT_NEKLACE1)
            return ToTupleKey1(Necklaces(orig));
        break;
    case Pet:
        if (equipSlot <= EQUIPSLOT_PET1_3)
            return ToTupleKey1(Pets(orig));
        break;
    case Mercenary:
        if (equipSlot < EQUIPSLOT_ELITE_STEEL_MERCENARY)
            return EquippedMercenaries(orig, equipSlot);
        break;
    case Figure: return ToTupleKey2(Figures(orig, GetFigureType(equipSlot)));
    case Trophy: return EquippedTrophies(orig);
    case Conjurant: return ToTupleKey1({orig->BattleConjurantEquip});
    case GoldCard: return ToTupleKey2(GoldCards(orig, GetGoldCardType(equipSlot)));
    // The slate group is the distance from the fire slot, so the slate slots must stay in the same
    // order as the groups.
    case Slate: return ToTupleKey1(Slates(orig->SlateData, equipSlot - EQUIPSLOT_SLATE_FIRE));
    case GuardianCard: return ToTupleKey2(GuardianCards(orig, GetGuardianCardType(equipSlot)));
    default: break;
    }
    return KeyList::Make();
}

// Adds up the costs of the gold cards in the tab of this slot. Empty places and slot ids without a
// stored card add nothing.
int32_t GetEquipCost(const User& orig, int32_t equipSlot) {
    int32_t cost = 0;
    for (const int32_t slotID : GoldCards(orig, GetGoldCardType(equipSlot)))
        if (const Item card = slotID != 0 ? FindSlotID(orig->GoldCardData, slotID) : nullptr)
            cost = WrappingAdd(cost, card->nCost);
    return cost;
}

// If several mercenaries share the slot, the first in list order is taken.
int32_t GetEquipMercenaryID(const User& orig, int32_t slot) {
    return EquippedMercenaries(orig, slot).At(0).first;
}

// Zeros are kept as (0, 0), so a key's position still tells its place and FromTupleKey1 restores
// the same list.
KeyList ToTupleKey1(const Ids& ids) {
    return Map<ItemKeyPair>(ids, [](int32_t id) { return ItemKeyPair(id, 0); });
}

// Counterpart for kinds that store slot ids; FromTupleKey2 reverses it.
KeyList ToTupleKey2(const Ids& ids) {
    return Map<ItemKeyPair>(ids, [](int32_t id) { return ItemKeyPair(0, id); });
}

Ids FromTupleKey1(const KeyList& keys) {
    return Map<int32_t>(keys, std::mem_fn(&ItemKeyPair::first));
}

Ids FromTupleKey2(const KeyList& keys) {
    return Map<int32_t>(keys, std::mem_fn(&ItemKeyPair::second));
}

int32_t GetMinGrade(const Shared<_SLATE_DATA>& orig, int32_t index) {
    const std::vector<int32_t> grades = StarGrades(orig, index);
    // The minimum of an empty range is undefined, hence the check. Only owned slates count: levels
    // 7, 5 and 6 give 5, even if the group has further places.
    return grades.empty() ? 0 : std::ranges::min(grades);
}

int32_t GetGradeMaxCount(const Shared<_SLATE_DATA>& orig, int32_t index) {
    return static_cast<int32_t>(std::ranges::count(StarGrades(orig, index), kTopSlateGrade));
}

int32_t GetGradeMaxCount(const Shared<_SLATE_DATA>& orig) {
    int32_t fullGroups = 0;
    // A group adds 1 only when its number of top-grade slates equals TOTAL_EQUIPSLATESLOT; one
    // lower or missing slate makes it add 0.
    for (int32_t group = 0; InRange(group, _SLATE_DATA::kGroupCount); ++group)
        fullGroups += GetGradeMaxCount(orig, group) == TOTAL_EQUIPSLATESLOT;
    return fullGroups;
}

ItemList GetLineUp(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                   int32_t exceptSlotID) {
    const int32_t family = FamilyOf(baseID);
    // Picks the builder by the family of the base id. Families outside these four get an empty
    // list, so callers need no null check.
    LineUp* const build = IsFigureFamily(family)     ? GetFigureLineUp
                          : IsGoldCardFamily(family) ? GetGoldCardLineUp
                          : family == kGuardianCard  ? GetGuardianCardLineUp
                          : family == kTrophy        ? GetTrophyLineUp
                                                     : nullptr;
    return build ? build(orig, baseID, bType, bGrade, bUnequip, bSellable, exceptSlotID) : ItemList::Make();
}

ItemList GetFigureLineUp(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                         int32_t exceptSlotID) {
    constexpr PieceKind kind{.pieces = &_USER_DATA::FigureData, .locks = &_USER_DATA::nFigureLockList};
    return LineUpOf(kind, orig, baseID, bType, bGrade, bUnequip, bSellable, exceptSlotID);
}

ItemList GetGoldCardLineUp(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                           int32_t exceptSlotID) {
    constexpr PieceKind kind{.pieces = &_USER_DATA::GoldCardData, .locks = &_USER_DATA::nGoldCardLockList};
    return LineUpOf(kind, orig, baseID, bType, bGrade, bUnequip, bSellable, exceptSlotID);
}

ItemList GetTrophyLineUp(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                         int32_t exceptSlotID) {
    constexpr PieceKind kind{.pieces = &_USER_DATA::TrophyData, .locks = &_USER_DATA::nTrophyLockList};
    return LineUpOf(kind, orig, baseID, bType, bGrade, bUnequip, bSellable, exceptSlotID);
}

ItemList GetGuardianCardLineUp(const User& orig, int32_t baseID, bool bType, bool bGrade, bool bUnequip, bool bSellable,
                               int32_t exceptSlotID) {
    // Guardian cards need their own units, as the type includes the thousands digit and the grade
    // is the last one: 402005 has type 402 and grade 5.
    constexpr PieceKind kind{.pieces = &_USER_DATA::GuardianCardData,
                             .locks = &_USER_DATA::nGuardianCardLockList,
                             .typeUnit = 1000,
                             .gradeUnit = 1};
    return LineUpOf(kind, orig, baseID, bType, bGrade, bUnequip, bSellable, exceptSlotID);
}

} // namespace Zelqor::Extensions_Struct
