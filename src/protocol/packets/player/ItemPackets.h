/*
 * Lays out the messages by which a player's items are enchanted, combined, opened, equipped,
 * locked and listed, as plain data structs with no logic of their own. Each request points to its
 * answer through kReplyId, which equals the kId of the response struct declared after it. nID
 * starts as kId, so a default-built message already carries its own number. Several replies bring
 * back the player's stats as one run of fields, from llAbility to nPenalty. A new member has to be
 * added to the struct and to its FIELDS list, or RECORD is not told of it.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/packets/RewardItem.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_ENCHANT_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_ITEM_ID;
    // Takes the same Protocol constant as kId in _PACKET_RESPONSE_ENCHANT_ITEM, so renumbering
    // that constant moves both ends of the pair together.
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_ITEM_ID;
    // kId is static and takes no room in an object, so this member holds the id as real data that
    // RECORD can list. It can be overwritten, while kId cannot.
    int32_t nID = kId;
    int32_t nItemID = 0;
    // 64-bit while the item id is 32-bit, so an amount above 2147483647 still fits. Keep that
    // width when copying the count into a local variable.
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_ENCHANT_ITEM, FIELDS(nID, nItemID, nCount));
};

// Carries one ItemData and one AccData object, not lists. The scalars have explicit initialisers,
// while the Shared and SharedList members start in whatever state their own types give them.
struct _PACKET_RESPONSE_ENCHANT_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_ITEM_ID;
    int32_t nID = kId;
    // Starts at 0, so a reply that is built and never given a code reports 0. Any other result has
    // to be set explicitly.
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    Shared<Struct::_ITEM_DATA> AccData;
    // Comes before the stat fields here, but after them in the grade-up and box replies. Follow
    // each struct's own order and do not assume a common layout.
    SharedList<int64_t> llPoint;
    SharedList<int32_t> nTotalEnchant;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // The names follow the order of declaration. llPoint and llAbility have the same type, so
    // swapping them in this list would still compile and the mistake would not show up at build
    // time.
    RECORD(_PACKET_RESPONSE_ENCHANT_ITEM, FIELDS(nID, nReturnCode, ItemData, AccData, llPoint, nTotalEnchant, llAbility,
                                                 LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GRADEUP_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GRADEUP_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GRADEUP_ITEM_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Each element is a shared Struct::_MATERIAL_DATA, whereas the reply uses its own nested
    // MaterialData for its list of the same name. The two are separate types and one list cannot
    // be assigned to the other.
    SharedList<Shared<Struct::_MATERIAL_DATA>> Materials;
    RECORD(_PACKET_REQUEST_GRADEUP_ITEM, FIELDS(nID, nItemID, Materials));
};

struct _PACKET_RESPONSE_GRADEUP_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GRADEUP_ITEM_ID;

    // Nested, so outside code has to write _PACKET_RESPONSE_GRADEUP_ITEM::MaterialData. It has its
    // own RECORD because the outer FIELDS list names only the Materials list and not what an
    // element holds.
    struct MaterialData {
        int32_t nItemID = 0;
        int64_t nCount = 0;
        RECORD(MaterialData, FIELDS(nItemID, nCount));
    };

    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    Shared<Struct::_ITEM_DATA> AccData;
    // Pairs of item id and 64-bit count. The main item is not in this list's type: it travels in
    // ItemData or AccData as a full _ITEM_DATA.
    SharedList<Shared<MaterialData>> Materials;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_GRADEUP_ITEM, FIELDS(nID, nReturnCode, ItemData, AccData, Materials, llAbility, LastAbility,
                                                 fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_MIX_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_ITEM_ID;
    int32_t nID = kId;
    // Starts at 1, unlike the other plain number fields of the requests here, which start at 0. A
    // sender that leaves it alone therefore asks for mix type 1, not type 0.
    int32_t nMixType = 1;
    int32_t nItemID = 0;
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_MIX_ITEM, FIELDS(nID, nMixType, nItemID, nCount));
};

// Returns a list of items, since more than one entry can be affected, and carries no stat fields.
// Code that shares handling with the enchant reply cannot expect llAbility here.
struct _PACKET_RESPONSE_MIX_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_ITEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    RECORD(_PACKET_RESPONSE_MIX_ITEM, FIELDS(nID, nReturnCode, ItemData));
};

// Names no item and no count: nEquipType is the only choice the sender makes, so the items
// involved have to be worked out by the receiver.
struct _PACKET_REQUEST_ALL_MIX_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ALL_MIX_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ALL_MIX_ITEM_ID;
    int32_t nID = kId;
    int32_t nEquipType = 0;
    RECORD(_PACKET_REQUEST_ALL_MIX_ITEM, FIELDS(nID, nEquipType));
};

// Has the same members as the single mix reply and differs only in its id. They are still
// unrelated C++ types, so code for both needs a template or two overloads.
struct _PACKET_RESPONSE_ALL_MIX_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ALL_MIX_ITEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    RECORD(_PACKET_RESPONSE_ALL_MIX_ITEM, FIELDS(nID, nReturnCode, ItemData));
};

struct _PACKET_REQUEST_EXPENSION_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_EXPENSION_ITEM_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_EXPENSION_ITEM_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    RECORD(_PACKET_REQUEST_EXPENSION_ITEM, FIELDS(nID, nItemID));
};

struct _PACKET_RESPONSE_EXPENSION_ITEM {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_EXPENSION_ITEM_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    // Sent along with the changed items, so one reply covers both the item list and the point
    // balances. No stat fields follow it.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_EXPENSION_ITEM, FIELDS(nID, nReturnCode, ItemData, llPoint));
};

struct _PACKET_REQUEST_BOX_OPEN {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_BOX_OPEN_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_BOX_OPEN_ID;
    int32_t nID = kId;
    int32_t nBoxID = 0;
    int64_t nCount = 0;
    // A separate 32-bit value beside the box id and the count. It starts at 0, which is also what
    // is sent when the caller makes no choice.
    int32_t nReward = 0;
    RECORD(_PACKET_REQUEST_BOX_OPEN, FIELDS(nID, nBoxID, nCount, nReward));
};

// Splits the result over four lists of one element type, so an entry's kind is told by the list it
// is in. The lists are followed by the stat fields and then by llPoint.
struct _PACKET_RESPONSE_BOX_OPEN {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_BOX_OPEN_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<_REWARD_ITEM>> RewardItem;
    SharedList<Shared<_REWARD_ITEM>> FigureData;
    // Holds _REWARD_ITEM entries, although the members called ItemData and AccData in the other
    // replies here hold Struct::_ITEM_DATA. Handlers written for those cannot take these lists.
    SharedList<Shared<_REWARD_ITEM>> ItemData;
    SharedList<Shared<_REWARD_ITEM>> AccData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_BOX_OPEN, FIELDS(nID, nReturnCode, RewardItem, FigureData, ItemData, AccData, llAbility,
                                             LastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_INVENTORY_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_INVENTORY_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_INVENTORY_INFO_ID;
    int32_t nID = kId;
    // The id alone is listed, because the request has no parameters; whose inventory is meant has
    // to come from outside the message.
    RECORD(_PACKET_REQUEST_INVENTORY_INFO, FIELDS(nID));
};

// Gathers the whole item state in one message of 28 listed fields: equipped ids, owned items by
// kind, decks, lock lists and card costs. Most members are lists; SlateData and Relics2Data are
// single shared objects.
struct _PACKET_RESPONSE_INVENTORY_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_INVENTORY_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<int32_t> nEquipItem;
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    SharedList<Shared<Struct::_ITEM_DATA>> FigureData;
    SharedList<Shared<Struct::_FIGURE_TAB>> FigureTab;
    SharedList<Shared<Struct::_PET_DECK>> PetDeck;
    SharedList<Shared<Struct::_CHARACTER_DECK>> CharacterDeck;
    Shared<Struct::_SLATE_DATA> SlateData;
    SharedList<Shared<Struct::_COMB_DECK>> CombDeck;
    SharedList<Shared<Struct::_RING_DECK>> RingDeck;
    SharedList<Shared<Struct::_NEKLACE_DECK>> NeklaceDeck;
    SharedList<int32_t> nTotalEnchant;
    SharedList<int32_t> nSummonExp;
    SharedList<int32_t> nSummonLev;
    // Locks are kept apart by kind: this list, then one each for figures, gold cards and trophies.
    // An id has to be looked up in the list of its own kind.
    SharedList<int32_t> nLockList;
    SharedList<int32_t> nFigureLockList;
    SharedList<Shared<Struct::_GOLDCARD_TAB>> GoldCardTab;
    SharedList<Shared<Struct::_ITEM_DATA>> GoldCardData;
    SharedList<int32_t> nGoldCardLockList;
    SharedList<int32_t> nEquipTrophy;
    SharedList<Shared<Struct::_ITEM_DATA>> TrophyData;
    SharedList<int32_t> nTrophyLockList;
    // Despite the capitals, this and the next two are ordinary members that differ from one
    // message to the next, not constants. They start at 0 until they are filled in.
    int32_t GOLD_CARD_WING_COST = 0;
    int32_t GOLD_CARD_SHIELD_COST = 0;
    int32_t GOLD_CARD_CROWN_COST = 0;
    Shared<Struct::_RELICS2_DATA> Relics2Data;
    SharedList<Shared<Struct::_ITEM_DATA>> Inventory;
    // Many neighbours here share a type, such as the runs of SharedList<int32_t>, so the compiler
    // cannot catch two swapped names. Check this list against the declarations after an edit.
    RECORD(_PACKET_RESPONSE_INVENTORY_INFO,
           FIELDS(nID, nReturnCode, nEquipItem, ItemData, FigureData, FigureTab, PetDeck, CharacterDeck, SlateData,
                  CombDeck, RingDeck, NeklaceDeck, nTotalEnchant, nSummonExp, nSummonLev, nLockList, nFigureLockList,
                  GoldCardTab, GoldCardData, nGoldCardLockList, nEquipTrophy, TrophyData, nTrophyLockList,
                  GOLD_CARD_WING_COST, GOLD_CARD_SHIELD_COST, GOLD_CARD_CROWN_COST, Relics2Data, Inventory));
};

/// Rerolls option lines. OPTION_BUY purchases them and OPTION_LOCK keeps them, for every kind of item.
struct _PACKET_REQUEST_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    // A list, so one request can carry several selections. It goes with the single nItemID, which
    // means all of them concern the same item.
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_OPTION_CHANGE, FIELDS(nID, nItemID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    // An ordinary 64-bit member in spite of its capitals. This reply has no llPoint list, so this
    // one number takes the place of the balances that OPTION_BUY returns.
    int64_t OPTION_SMITHING_STONE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_OPTION_CHANGE, FIELDS(nID, nReturnCode, ItemData, OPTION_SMITHING_STONE, llAbility,
                                                  LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_ITEM_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ITEM_EQUIP_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ITEM_EQUIP_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    int32_t nEquipSlot = 0;
    RECORD(_PACKET_REQUEST_ITEM_EQUIP, FIELDS(nID, nItemID, nEquipSlot));
};

// Repeats the item id and slot from the request, so the receiver can update its equipment from the
// reply alone, without remembering what it asked for.
struct _PACKET_RESPONSE_ITEM_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ITEM_EQUIP_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nItemID = 0;
    int32_t nEquipSlot = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_ITEM_EQUIP,
           FIELDS(nID, nReturnCode, nItemID, nEquipSlot, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_REDDOT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_REDDOT_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Sent as a number next to the item id, so the request states the value wanted and is not a
    // bare toggle.
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_REDDOT, FIELDS(nID, nItemID, nRedDot));
};

struct _PACKET_RESPONSE_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_REDDOT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Each of the two has its own member, so the receiver looks at both to find the item that was
    // changed.
    Shared<Struct::_ITEM_DATA> ItemData;
    Shared<Struct::_ITEM_DATA> AccData;
    RECORD(_PACKET_RESPONSE_REDDOT, FIELDS(nID, nReturnCode, ItemData, AccData));
};

struct _PACKET_REQUEST_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Several slots of one item can be named at once. nGroup and nGrade are single values and so
    // apply to the request as a whole, not slot by slot.
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_OPTION_BUY, FIELDS(nID, nItemID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    // Stands before the stat fields, as in the enchant reply, so a purchase brings back both the
    // point balances and the stats.
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_OPTION_BUY,
           FIELDS(nID, nReturnCode, ItemData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_SLATE_TRADE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SLATE_TRADE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SLATE_TRADE_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Source and target are both int32_t and sit side by side, so mixing them up compiles. The
    // source is nItemID and comes first.
    int32_t nTargetItemID = 0;
    int64_t nCount = 0;
    RECORD(_PACKET_REQUEST_SLATE_TRADE, FIELDS(nID, nItemID, nTargetItemID, nCount));
};

struct _PACKET_RESPONSE_SLATE_TRADE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SLATE_TRADE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list, because a trade touches at least two items: the one given and the one received.
    SharedList<Shared<Struct::_ITEM_DATA>> ItemData;
    RECORD(_PACKET_RESPONSE_SLATE_TRADE, FIELDS(nID, nReturnCode, ItemData));
};

struct _PACKET_REQUEST_ITEM_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ITEM_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ITEM_LOCK_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Gives the state wanted, so sending the same request twice asks for the same result. The
    // reply repeats it together with the item id.
    int32_t nLockState = 0;
    RECORD(_PACKET_REQUEST_ITEM_LOCK, FIELDS(nID, nItemID, nLockState));
};

struct _PACKET_RESPONSE_ITEM_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ITEM_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nItemID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_RESPONSE_ITEM_LOCK, FIELDS(nID, nReturnCode, nItemID, nLockState));
};

struct _PACKET_REQUEST_ITEM_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ITEM_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ITEM_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nItemID = 0;
    // Slots of the one item in nItemID. Unlike the lock request for a whole item, there is no
    // state field beside the list.
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_ITEM_OPTION_LOCK, FIELDS(nID, nItemID, nSlots));
};

// Same members as the red-dot reply, with full item data in place of the short echo that the
// whole-item lock returns.
struct _PACKET_RESPONSE_ITEM_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ITEM_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> ItemData;
    Shared<Struct::_ITEM_DATA> AccData;
    RECORD(_PACKET_RESPONSE_ITEM_OPTION_LOCK, FIELDS(nID, nReturnCode, ItemData, AccData));
};

} // namespace Zelqor::Packet
