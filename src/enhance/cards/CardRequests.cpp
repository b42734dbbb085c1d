// The requests of the card enchant and succession windows, which store their replies without them.

#include "battle/hud/InterInGame.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/cards/UIItemFigureSuccession.h"
#include "flow/state/GameData.h"
#include "protocol/ErrorCode.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/FigurePackets.h"
#include "protocol/packets/player/GoldCardPackets.h"
#include "protocol/packets/player/GuardianCardPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "ui/StoreReply.h"

using namespace Zelqor;
using namespace Zelqor::Packet;
using Network::Packets;
using ItemList = Extensions_Struct::ItemList;

namespace {

Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// `cards` must be the list inside the player's record, not a copy of it, as the update is written
// through the reference.
void StoreCards(ItemList& cards, const ItemList& received) {
    Extensions_Struct::Safety(received);
    Extensions_Struct::UpdateItemData(cards, received);
}

// The points on screen are refreshed after the record is updated, so that they are drawn from the
// new amounts.
void StorePoints(const SharedList<int64_t>& llPoint) {
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), llPoint);
    InterInGame::RefreshPoints();
}

/// A success stores the cards, the abilities and the points that `store` names; a failed roll stores the cards and the
/// points only, and is no error: nothing is counted or shown for it. `response` hears which of the two it was.
template <class Reply>
Network::ReplyListener<Reply> EnchantListener(void (*store)(const Reply&, bool), Callback<bool> response) {
    const auto answer = HandleReply([store, response](const Reply& reply) {
        // A code above 0 is a success. The failed roll has a code of its own and is let past the
        // refusal check below, because its reply still carries cards that must be stored.
        const bool failedRoll = reply.nReturnCode == ErrorCode::ERROR_ENCHANT_FAIL;
        if (reply.nReturnCode <= 0 && !failedRoll) {
            UIPlayerInfo::ErrorSign(1);
            return;
        }
        // Storing comes before the response, so a window that redraws itself in `response` already
        // finds the new cards in the player's record. After a refusal neither of them runs.
        store(reply, !failedRoll);
        response(!failedRoll);
    });
    // The wrapper changes one code: a failed roll is passed on as 0, while a success or another
    // refusal keeps the code that the inner handler gave. Without it, the failed roll would reach
    // the network layer as an error.
    return [answer](Reply& reply) {
        const int32_t code = answer(reply);
        return code == ErrorCode::ERROR_ENCHANT_FAIL ? 0 : code;
    };
}

// Stores no points, unlike the two functions below, which take them from their replies.
void StoreFigures(const _PACKET_RESPONSE_ENCHANT_FIGURE& reply, bool succeeded) {
    StoreCards(Player().FigureData, reply.FigureData);
    if (succeeded)
        GameData::Inst()->UpdateAbility(reply);
}

// The cards are stored on both outcomes, the abilities after a success alone. The points do not
// depend on `succeeded`, since a failed roll has its cost too.
void StoreGoldCards(const _PACKET_RESPONSE_ENCHANT_GOLDCARD& reply, bool succeeded) {
    StoreCards(Player().GoldCardData, reply.GoldCardData);
    if (succeeded)
        GameData::Inst()->UpdateAbility(reply);
    StorePoints(reply.llPoint);
}

void StoreGuardianCards(const _PACKET_RESPONSE_ENCHANT_GUARDIANCARD& reply, bool succeeded) {
    StoreCards(Player().GuardianCardData, reply.GuardianCardData);
    if (succeeded)
        GameData::Inst()->UpdateAbility(reply);
    // Its points are what the second material took, as for gold cards.
    StorePoints(reply.llPoint);
}

} // namespace

// True means that the request was sent, not that the enchant worked: that comes later as the
// argument of `response`. With an earlier figure request still unanswered it returns false, sends
// nothing and never calls `response`.
bool UIItemFigureEnchnat::Send_EnchantFigure(int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                             Callback<bool> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_FIGURE>())
        return false;
    Packets().Send_EnchantFigure(EnchantListener(&StoreFigures, std::move(response)), nSlotID, SlotArray);
    return true;
}

// The check is by packet type, so a figure enchant still under way does not hold back one for a
// gold card.
bool UIItemFigureEnchnat::Send_EnchantGoldcard(int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                               Callback<bool> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_GOLDCARD>())
        return false;
    Packets().Send_EnchantGoldcard(EnchantListener(&StoreGoldCards, std::move(response)), nSlotID, SlotArray);
    return true;
}

// Follows the same contract as the figure request, with its own packet type and store function.
bool UIItemFigureEnchnat::Send_EnchantGuardiancard(int32_t nSlotID, const SharedList<int32_t>& SlotArray,
                                                   Callback<bool> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_GUARDIANCARD>())
        return false;
    Packets().Send_EnchantGuardiancard(EnchantListener(&StoreGuardianCards, std::move(response)), nSlotID, SlotArray);
    return true;
}

// There is no failed roll here, so the plain StoreReply serves and `response` has no argument. As
// with enchanting, false means that an unanswered request of this type is in the way and that
// `response` will not be called.
bool UIItemFigureSuccession::Send_SuccessionItem(int32_t nFromSlotID, int32_t nTargetSlotID, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_SUCCESSION_ITEM>())
        return false;
    // Captures nothing of the window, so the reply can be stored after the window is gone.
    const auto store = [](const _PACKET_RESPONSE_SUCCESSION_ITEM& reply) {
        StoreCards(Player().FigureData, reply.FigureData);
        GameData::Inst()->UpdateAbility(reply);
    };
    Packets().Send_SuccessionItem(StoreReply(store, IfSucceeded(std::move(response))), nFromSlotID, nTargetSlotID);
    return true;
}

// The same exchange for gold cards: the reply goes into GoldCardData, and the abilities are
// updated after the cards.
bool UIItemFigureSuccession::Send_SuccessionGoldcard(int32_t nFromSlotID, int32_t nTargetSlotID, Callback<> response) {
    if (Packets().IsAwaiting<_PACKET_REQUEST_SUCCESSION_GOLDCARD>())
        return false;
    const auto store = [](const _PACKET_RESPONSE_SUCCESSION_GOLDCARD& reply) {
        StoreCards(Player().GoldCardData, reply.GoldCardData);
        GameData::Inst()->UpdateAbility(reply);
    };
    Packets().Send_SuccessionGoldcard(StoreReply(store, IfSucceeded(std::move(response))), nFromSlotID, nTargetSlotID);
    return true;
}
