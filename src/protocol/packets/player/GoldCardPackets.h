/*
 * Defines the message pairs for gold card actions: equipping, enchanting, succession, mixing,
 * option changes, locks, red dots, auctions and collections. The structs hold data and no logic;
 * what links them is the ID, because a request's kReplyId is the same Protocol constant as the kId
 * of the response declared right after it. nID starts at kId, so a newly built packet already
 * carries its own ID. Responses put nReturnCode straight after nID, and those that report stats
 * use the same five-field run from llAbility to nPenalty. RECORD lists the instance members in
 * declaration order, so a new field belongs in both places.
 */
#pragma once

#include "engine/Prelude.h"
#include "protocol/PacketIds.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"

namespace Zelqor::Packet {

struct _PACKET_REQUEST_GOLDCARD_EQUIP {
    // Belongs to the type and can be read at compile time without a packet object, while nID is
    // the copy stored in each object.
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_EQUIP_ID;
    // Must stay equal to the kId of _PACKET_RESPONSE_GOLDCARD_EQUIP; any other constant would pair
    // this request with the wrong reply.
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_EQUIP_ID;
    int32_t nID = kId;
    // Zero is just the starting value of the three fields from here on, and the struct does not
    // check for it. A fresh request holds kId, 0, 0, 0 until the sender fills it in.
    int32_t nSlotID = 0;
    int32_t nType = 0;
    int32_t nEquipSlot = 0;
    // The static constants stay out of the list because they are the same for the whole type and
    // not data of one packet.
    RECORD(_PACKET_REQUEST_GOLDCARD_EQUIP, FIELDS(nID, nSlotID, nType, nEquipSlot));
};

// Has the request's nSlotID, nType and nEquipSlot under the same names and types, so the reply can
// say which equip action it concerns without the reader keeping the request. There is no kReplyId,
// as a response is the end of the exchange.
struct _PACKET_RESPONSE_GOLDCARD_EQUIP {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_EQUIP_ID;
    int32_t nID = kId;
    // Already reads 0 in a default-built response, so code that fills one in must set it on each
    // path with a different outcome.
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nType = 0;
    int32_t nEquipSlot = 0;
    // Starts the stat group: integers in one list, strings in a second, then two floats and an
    // integer. Nothing here keeps the two lists at equal length, so do not index one by the size
    // of the other.
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Ordinary per-packet members in spite of the constant-style names: they start at 0 and can be
    // assigned. The collection info reply has the same three, so a change to this set has to be
    // made in both.
    int32_t GOLD_CARD_WING_COST = 0;
    int32_t GOLD_CARD_SHIELD_COST = 0;
    int32_t GOLD_CARD_CROWN_COST = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_EQUIP,
           FIELDS(nID, nReturnCode, nSlotID, nType, nEquipSlot, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty,
                  GOLD_CARD_WING_COST, GOLD_CARD_SHIELD_COST, GOLD_CARD_CROWN_COST));
};

struct _PACKET_REQUEST_ENCHANT_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_ENCHANT_GOLDCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_ENCHANT_GOLDCARD_ID;
    int32_t nID = kId;
    // Kept apart from the list below: with nSlotID 5 and SlotArray holding 7 and 8, the request
    // has one target and two pieces.
    int32_t nSlotID = 0;
    SharedList<int32_t> SlotArray; ///< The pieces fed to it.
    RECORD(_PACKET_REQUEST_ENCHANT_GOLDCARD, FIELDS(nID, nSlotID, SlotArray));
};

struct _PACKET_RESPONSE_ENCHANT_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_ENCHANT_GOLDCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list despite the singular name, so loop over it. The option and red dot replies further
    // down use the same name for a single item, and code written for one form does not fit the
    // other.
    SharedList<Shared<Struct::_ITEM_DATA>> GoldCardData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    // Sits after the stat group here but before it in the option buy reply, so code that works by
    // field position cannot share one layout between them.
    SharedList<int64_t> llPoint;
    RECORD(_PACKET_RESPONSE_ENCHANT_GOLDCARD,
           FIELDS(nID, nReturnCode, GoldCardData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty, llPoint));
};

struct _PACKET_REQUEST_SUCCESSION_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_SUCCESSION_GOLDCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_SUCCESSION_GOLDCARD_ID;
    int32_t nID = kId;
    // Source first, then target. Both are int32_t, so swapping them still compiles and turns the
    // request round; assign them by name.
    int32_t nFromSlotID = 0;
    int32_t nTargetSlotID = 0;
    RECORD(_PACKET_REQUEST_SUCCESSION_GOLDCARD, FIELDS(nID, nFromSlotID, nTargetSlotID));
};

struct _PACKET_RESPONSE_SUCCESSION_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_SUCCESSION_GOLDCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Being a list, it has room for both the source and the target card in one reply. The layout
    // matches the enchant reply up to nPenalty, but no llPoint follows.
    SharedList<Shared<Struct::_ITEM_DATA>> GoldCardData;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_SUCCESSION_GOLDCARD,
           FIELDS(nID, nReturnCode, GoldCardData, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_MIX_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_MIX_GOLDCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_MIX_GOLDCARD_ID;
    int32_t nID = kId;
    // The only place where cards are named, since this request has no nSlotID. An empty list
    // therefore leaves it without a card.
    SharedList<int32_t> GoldCardArray;
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_REQUEST_MIX_GOLDCARD, FIELDS(nID, GoldCardArray, nGradeSlots));
};

struct _PACKET_RESPONSE_MIX_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_MIX_GOLDCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_ITEM_DATA>> GoldCardData;
    // One integer despite the plural name, with the same name and type as in the request; the
    // items themselves are in the list above.
    int32_t nGradeSlots = 0;
    RECORD(_PACKET_RESPONSE_MIX_GOLDCARD, FIELDS(nID, nReturnCode, GoldCardData, nGradeSlots));
};

struct _PACKET_REQUEST_GOLDCARD_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_OPTION_CHANGE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // An int32_t and not a bool, so it can hold values other than 0 and 1. nGrade and nSelect are
    // part of the record whatever is stored here.
    int32_t nAuto = 0;
    int32_t nGrade = 0;
    // A list, although the n prefix is otherwise used for single integers such as nGrade.
    SharedList<int32_t> nSelect;
    RECORD(_PACKET_REQUEST_GOLDCARD_OPTION_CHANGE, FIELDS(nID, nSlotID, nAuto, nGrade, nSelect));
};

struct _PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // One item and not a list, unlike the enchant, succession and mix replies. It has no
    // initialiser, so it starts in whatever state Shared gives by default.
    Shared<Struct::_ITEM_DATA> GoldCardData;
    // A member of the packet, not a constant. It is 64 bits wide, so copying it into an int32_t
    // would lose amounts above 2147483647.
    int64_t OPTION_SMITHING_STONE = 0;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_OPTION_CHANGE, FIELDS(nID, nReturnCode, GoldCardData, OPTION_SMITHING_STONE,
                                                           llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

struct _PACKET_REQUEST_GOLDCARD_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_OPTION_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // Easy to confuse with nSlotID: that is one integer, this is a list. A request can therefore
    // give one nSlotID and several nSlots entries.
    SharedList<int32_t> nSlots;
    RECORD(_PACKET_REQUEST_GOLDCARD_OPTION_LOCK, FIELDS(nID, nSlotID, nSlots));
};

// Carries the item but no stat group, so a handler cannot refresh stat values from this reply as
// it can after an option change.
struct _PACKET_RESPONSE_GOLDCARD_OPTION_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GoldCardData;
    RECORD(_PACKET_RESPONSE_GOLDCARD_OPTION_LOCK, FIELDS(nID, nReturnCode, GoldCardData));
};

struct _PACKET_REQUEST_GOLDCARD_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_LOCK_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_LOCK_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // A single state for the one nSlotID. The option lock request instead has a list and no state
    // field, so the two are not interchangeable.
    int32_t nLockState = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_LOCK, FIELDS(nID, nSlotID, nLockState));
};

// Returns two integers and no item, so the receiver has to find the card by nSlotID. The option
// lock and red dot replies carry the _ITEM_DATA itself.
struct _PACKET_RESPONSE_GOLDCARD_LOCK {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_LOCK_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    int32_t nSlotID = 0;
    int32_t nLockState = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_LOCK, FIELDS(nID, nReturnCode, nSlotID, nLockState));
};

struct _PACKET_REQUEST_GOLDCARD_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_REDDOT_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_REDDOT_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_REDDOT, FIELDS(nID, nSlotID, nRedDot));
};

struct _PACKET_RESPONSE_GOLDCARD_REDDOT {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_REDDOT_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // Replaces the request's nSlotID and nRedDot, which are not repeated as fields here; whatever
    // the handler needs must come from this item.
    Shared<Struct::_ITEM_DATA> GoldCardData;
    RECORD(_PACKET_RESPONSE_GOLDCARD_REDDOT, FIELDS(nID, nReturnCode, GoldCardData));
};

// Takes nRedDot without an nSlotID, so unlike the previous request it cannot point at one card.
struct _PACKET_REQUEST_GOLDCARD_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_REDDOT_SET_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nRedDot = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_REDDOT_SET, FIELDS(nID, nRedDot));
};

// Returns just the code, so a sender that still needs the nRedDot value has to keep it from its
// own request.
struct _PACKET_RESPONSE_GOLDCARD_REDDOT_SET {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_REDDOT_SET_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_REDDOT_SET, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_GOLDCARD_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_OPTION_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nSlotID = 0;
    // Placed between nSlotID and nGroup, which matters when the packet is filled or read by
    // position.
    SharedList<int32_t> nSlots;
    int32_t nGroup = 0;
    int32_t nGrade = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_OPTION_BUY, FIELDS(nID, nSlotID, nSlots, nGroup, nGrade));
};

struct _PACKET_RESPONSE_GOLDCARD_OPTION_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_OPTION_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    Shared<Struct::_ITEM_DATA> GoldCardData;
    // A list of int64_t ahead of the stat group, whereas the option change reply has one int64_t,
    // OPTION_SMITHING_STONE, at this position.
    SharedList<int64_t> llPoint;
    SharedList<int64_t> llAbility;
    SharedList<std::string> LastAbility;
    float fPenetRate = 0;
    float fHitRate = 0;
    int32_t nPenalty = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_OPTION_BUY,
           FIELDS(nID, nReturnCode, GoldCardData, llPoint, llAbility, LastAbility, fPenetRate, fHitRate, nPenalty));
};

// Complete as soon as it is built, because nID is the sole member and already holds kId.
struct _PACKET_REQUEST_QUEST_UPDATE_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_QUEST_UPDATE_GOLDCARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_QUEST_UPDATE_GOLDCARD, FIELDS(nID));
};

struct _PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_QUEST_UPDATE_GOLDCARD, FIELDS(nID, nReturnCode));
};

// Has no field for a card or a price, so two freshly built sell requests hold identical data.
struct _PACKET_REQUEST_AUCTION_GOLDCARD_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_GOLDCARD_SELL_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_GOLDCARD_SELL, FIELDS(nID));
};

struct _PACKET_RESPONSE_AUCTION_GOLDCARD_SELL {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL, FIELDS(nID, nReturnCode));
};

// Has the same layout as the sell request; the IDs alone tell them apart, so handlers must be
// chosen by ID and not by shape.
struct _PACKET_REQUEST_AUCTION_GOLDCARD_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_GOLDCARD_BUY_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_BUY_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_GOLDCARD_BUY, FIELDS(nID));
};

struct _PACKET_RESPONSE_AUCTION_GOLDCARD_BUY {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_BUY_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_GOLDCARD_BUY, FIELDS(nID, nReturnCode));
};

// Bound to its own reply ID and not to that of the sell request, so the answer to a cancel does
// not arrive as a sell response.
struct _PACKET_REQUEST_AUCTION_GOLDCARD_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_GOLDCARD_SELL_CANCLE_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_GOLDCARD_SELL_CANCLE, FIELDS(nID));
};

struct _PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_CANCLE, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_AUCTION_GOLDCARD_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_AUCTION_GOLDCARD_SELL_REWARD_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_AUCTION_GOLDCARD_SELL_REWARD, FIELDS(nID));
};

// Reports no reward contents, just the code, so a handler cannot update items or points from this
// packet.
struct _PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    RECORD(_PACKET_RESPONSE_AUCTION_GOLDCARD_SELL_REWARD, FIELDS(nID, nReturnCode));
};

struct _PACKET_REQUEST_GOLDCARD_COLLECTION_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_COLLECTION_INFO_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO_ID;
    int32_t nID = kId;
    RECORD(_PACKET_REQUEST_GOLDCARD_COLLECTION_INFO, FIELDS(nID));
};

// Bundles tabs, items, locks, favourites, collections and costs, so one empty request can fill the
// whole collection view. The lists are independent, and their lengths need not match.
struct _PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<Shared<Struct::_GOLDCARD_TAB>> GoldCardTab;
    SharedList<Shared<Struct::_ITEM_DATA>> GoldCardData;
    SharedList<int32_t> nGoldCardLockList;
    // Unsigned IDs, while nCollectionID in the requests below is signed. In a direct comparison
    // the signed side is converted, so -1 would equal 4294967295.
    SharedList<uint32_t> FavoriteCollectionList;
    SharedList<Shared<Struct::_COLLECTION_DATA>> GoldCardCollection;
    int32_t GOLD_CARD_WING_COST = 0;
    int32_t GOLD_CARD_SHIELD_COST = 0;
    int32_t GOLD_CARD_CROWN_COST = 0;
    RECORD(_PACKET_RESPONSE_GOLDCARD_COLLECTION_INFO,
           FIELDS(nID, nReturnCode, GoldCardTab, GoldCardData, nGoldCardLockList, FavoriteCollectionList,
                  GoldCardCollection, GOLD_CARD_WING_COST, GOLD_CARD_SHIELD_COST, GOLD_CARD_CROWN_COST));
};

struct _PACKET_REQUEST_GOLDCARD_ADD_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_ADD_COLLECTION_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nCollectionID = 0;
    // A list, so one request can name several materials for the single nCollectionID.
    SharedList<int32_t> Materials;
    RECORD(_PACKET_REQUEST_GOLDCARD_ADD_COLLECTION, FIELDS(nID, nCollectionID, Materials));
};

struct _PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // One integer, whereas the request's Materials is a list; do not read it as a copy of that
    // list.
    int32_t Material = 0;
    Shared<Struct::_COLLECTION_DATA> GoldCardCollection;
    RECORD(_PACKET_RESPONSE_GOLDCARD_ADD_COLLECTION, FIELDS(nID, nReturnCode, Material, GoldCardCollection));
};

struct _PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nCollectionID = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_FAVORITE_ADD_COLLECTION, FIELDS(nID, nCollectionID));
};

struct _PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    // A list even though the request names one ID. It has the same name and type as in the
    // collection info reply, so both can update the same stored list.
    SharedList<uint32_t> FavoriteCollectionList;
    RECORD(_PACKET_RESPONSE_GOLDCARD_FAVORITE_ADD_COLLECTION, FIELDS(nID, nReturnCode, FavoriteCollectionList));
};

// Same fields as the add request, so sending the wrong type still compiles; kId is what makes it a
// delete.
struct _PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION_ID;
    static constexpr int32_t kReplyId = Protocol::_PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nCollectionID = 0;
    RECORD(_PACKET_REQUEST_GOLDCARD_FAVORITE_DELETE_COLLECTION, FIELDS(nID, nCollectionID));
};

struct _PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION {
    static constexpr int32_t kId = Protocol::_PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION_ID;
    int32_t nID = kId;
    int32_t nReturnCode = 0;
    SharedList<uint32_t> FavoriteCollectionList;
    RECORD(_PACKET_RESPONSE_GOLDCARD_FAVORITE_DELETE_COLLECTION, FIELDS(nID, nReturnCode, FavoriteCollectionList));
};

} // namespace Zelqor::Packet
