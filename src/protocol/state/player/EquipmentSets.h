#pragma once

#include "engine/Prelude.h"

// A deck is a preset of item ids and a tab holds slot ids; 0 is an empty place in both.
// `IndexOf` gives the first place or -1. `Clone` gives a copy to edit and send, so that the stored deck
// changes only with the reply.

namespace Zelqor::Struct {

struct _COMB_DECK {
    SharedList<int32_t> nEquipComb;

    int32_t IndexOf(int32_t itemID) const { return nEquipComb.IndexOf(itemID); }
    SharedList<int32_t> Clone() const { return nEquipComb.Clone(); }

    RECORD(_COMB_DECK, FIELDS(nEquipComb));
};

struct _RING_DECK {
    SharedList<int32_t> nEquipRing;

    int32_t IndexOf(int32_t itemID) const { return nEquipRing.IndexOf(itemID); }
    SharedList<int32_t> Clone() const { return nEquipRing.Clone(); }

    RECORD(_RING_DECK, FIELDS(nEquipRing));
};

struct _NEKLACE_DECK {
    SharedList<int32_t> nEquipNeklace;

    int32_t IndexOf(int32_t itemID) const { return nEquipNeklace.IndexOf(itemID); }
    SharedList<int32_t> Clone() const { return nEquipNeklace.Clone(); }

    RECORD(_NEKLACE_DECK, FIELDS(nEquipNeklace));
};

struct _PET_DECK {
    SharedList<int32_t> nEquipPet;

    int32_t IndexOf(int32_t itemID) const { return nEquipPet.IndexOf(itemID); }
    SharedList<int32_t> Clone() const { return nEquipPet.Clone(); }

    RECORD(_PET_DECK, FIELDS(nEquipPet));
};

struct _CHARACTER_DECK {
    SharedList<uint32_t> nEquipItem;
    SharedList<uint32_t> nEquipAcc;
    SharedList<uint32_t> nEquipPet;
    SharedList<uint32_t> nEquipSkill;
    RECORD(_CHARACTER_DECK, FIELDS(nEquipItem, nEquipAcc, nEquipPet, nEquipSkill));
};

struct _FIGURE_DECK {
    SharedList<int32_t> nEequipFigure;
    RECORD(_FIGURE_DECK, FIXED_FIELD(nEequipFigure, .length = 9));
};

struct _FIGURE_TAB {
    SharedList<int32_t> nEquipFigure;
    RECORD(_FIGURE_TAB, FIELDS(nEquipFigure));
};

struct _GOLDCARD_TAB {
    SharedList<int32_t> nEquipGoldCard;
    RECORD(_GOLDCARD_TAB, FIELDS(nEquipGoldCard));
};

struct _GUARDIANCARD_TAB {
    SharedList<int32_t> nEquipGuardianCard;
    RECORD(_GUARDIANCARD_TAB, FIELDS(nEquipGuardianCard));
};

/// The equipped slates: item ids for each group. Group g belongs to equip slot `EQUIPSLOT_SLATE_FIRE` + g.
struct _SLATE_DATA {
    static constexpr size_t kGroupCount = 21;
    using Group = SharedList<int32_t>;

    std::array<Group, kGroupCount> data;

    /// False, with an absent `group`, for one that the server did not send.
    bool TryData(int32_t index, Group& group) const;

// Each group also has a key of its own.
#define SLATE_GROUP(key, index) \
    Reflect::Field(key, kValueType<Group>, offsetof(S, data) + (index) * sizeof(Group), false, {})
    RECORD(_SLATE_DATA, FIELDS(data), SLATE_GROUP("Fire", 0), SLATE_GROUP("Water", 1), SLATE_GROUP("Earth", 2),
           SLATE_GROUP("Lightning", 3), SLATE_GROUP("Wind", 4), SLATE_GROUP("Light", 5), SLATE_GROUP("Dark", 6),
           SLATE_GROUP("OnFire", 7), SLATE_GROUP("OnWater", 8), SLATE_GROUP("OnEarth", 9),
           SLATE_GROUP("OnLightning", 10), SLATE_GROUP("OnWind", 11), SLATE_GROUP("OnLight", 12),
           SLATE_GROUP("OnDark", 13), SLATE_GROUP("FusionIron", 14), SLATE_GROUP("FusionIce", 15),
           SLATE_GROUP("FusionPoison", 16), SLATE_GROUP("FusionTwilight", 17), SLATE_GROUP("FusionStorm", 18),
           SLATE_GROUP("Fusion5", 19), SLATE_GROUP("Fusion6", 20));
#undef SLATE_GROUP
};

/// A gold-card collection.
struct _COLLECTION_DATA {
    int32_t nCollectionID = 0;
    int32_t nCollectionReward = 0;       ///< State of its reward.
    SharedList<int32_t> nCollectionSlot; ///< Non-zero where a card is registered.

    bool GetRegist(int32_t index) const;
    /// Keeps the own slot array when the lengths agree.
    void Copy(const _COLLECTION_DATA& from);

    RECORD(_COLLECTION_DATA, FIELDS(nCollectionID, nCollectionReward, nCollectionSlot));
};

/// An equipped mercenary.
struct _MERCENARY_DATA {
    int32_t nSlot = 0; ///< An `eEQUIPSLOT`.
    int32_t nItemID = 0;
    RECORD(_MERCENARY_DATA, FIELDS(nSlot, nItemID));
};

} // namespace Zelqor::Struct
