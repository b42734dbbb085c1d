/*
 * Sends the requests for emblems, blessings and their option lines, and writes successful replies
 * into the stored player data. Every Send_ function asks first whether a packet of its own kind is
 * unanswered; if none is, it sends with a handler that pairs one Store function with the caller's
 * callback. The Store functions put the new blessing, points or materials into UserData and then,
 * where the change calls for it, update abilities and recheck badges. The callback runs after the
 * store, so a window can redraw from the player data inside it.
 */
#include "growth/blesses/BlessRequests.h"

#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/GrowthPackets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"

using namespace Zelqor;
using namespace Zelqor::Packet;

namespace BlessRequests {

namespace {

// Can be null: the record is made when the first blessing is stored, so users that dereference it
// test it first.
const Shared<Struct::_GROWTH_DATA>& Growth() {
    return GameData::Inst()->UserData()->GrowthData;
}

/// Like StoreReply(), for the obtain taps, whose refusals the failure count leaves out.
template <class Reply>
auto StoreUncounted(void (*store)(const Reply&), Callback<bool> answered) {
    // Both outcomes reach `answered`, a success only after its data is stored. Unlike
    // StoreWithCode(), a refusal raises no ErrorSign here.
    return HandleReply([store, answered](const Reply& reply) {
        const bool succeeded = reply.nReturnCode > 0;
        if (succeeded)
            store(reply);
        answered(succeeded);
    });
}

/// A point's new total, which the HUD then shows. A point that does not exist changes nothing.
void StorePoint(Enum::ePOINT point, int64_t total) {
    if (GameData::Inst()->UserData()->llPoint.TrySet(point, total))
        InterInGame::RefreshPoints();
}

void StoreEmblem(const _PACKET_RESPONSE_GROWTH_GET_EMBLEM& reply) {
    InterAttention::Set(Localize("IG_string_szText_109"), /*showfx=*/true);
    StorePoint(reply.ePOINT, reply.llPoint);
    // Without a growth record the index has nowhere to go and is skipped; the points and abilities
    // are still updated.
    if (Growth())
        Growth()->nEmblemIndex = reply.nEmblemIndex;
    GameData::Inst()->UpdateAbility(reply);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckEmblem");
}

void StoreBless(const _PACKET_RESPONSE_GROWTH_GET_BLESS& reply) {
    // Taken by reference, so that the record made below lands in UserData itself and not in a
    // local copy.
    auto& growth = GameData::Inst()->UserData()->GrowthData;
    if (!growth)
        growth = MakeShared<Struct::_GROWTH_DATA>();
    // A blessing that is already listed keeps its stored record; adding it again would leave two
    // entries with one ID.
    if (reply.BlessData && !Extensions_Packet::FindBless(growth, reply.BlessData->nBlessID))
        growth->Bless.Add(reply.BlessData);
    StorePoint(reply.ePOINT, reply.llPoint);
    // The blessing's first level may give abilities at once.
    GameData::Inst()->UpdateAbility(reply);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckGetBless");
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessEnchant");
}

// Compares the stored blessing with the sent one before UpdateBless() overwrites it; afterwards
// the old expansion level would be gone.
void StoreEnchanted(const _PACKET_RESPONSE_GROWTH_ENCHANT_BLESS& reply) {
    if (const auto& sent = reply.BlessData) {
        const auto stored = Extensions_Packet::FindBless(Growth(), sent->nBlessID);
        auto& opened = InterBlessEnchant::optionSlotOpened;
        // With a stored level of 1 and a sent level of 2, the ID is marked as having a new option
        // line; with 2 and 2 nothing is marked. A blessing that is not stored is never marked.
        if (stored && stored->nExpansionLevel != sent->nExpansionLevel) {
            // Keeps each ID in the list once, however many lines open before the option window
            // takes it out.
            if (std::ranges::find(opened, sent->nBlessID) == opened.end())
                opened.push_back(sent->nBlessID);
            BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");
        }
        Extensions_Packet::UpdateBless(Growth(), sent);
    }
    // Some materials are points that the HUD shows. The callback only raises this flag, so the HUD
    // is refreshed once after the loop and not once for each material. Null entries and entries
    // with item ID 0 are passed over.
    bool pointChanged = false;
    for (const auto& material : reply.Materials)
        if (material && material->nItemID != 0)
            Extensions_Struct::SetItemCount(GameData::Inst()->UserData(), material->nItemID, material->nCount,
                                            [&](int32_t, int64_t) { pointChanged = true; });
    if (pointChanged)
        InterInGame::RefreshPoints();
    GameData::Inst()->UpdateAbility(reply);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessEnchant");
    // A blessing at +30 opens the next one.
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckGetBless");
}

/// Stores a success, counts a refusal, and hands on the code.
template <class Reply>
auto StoreWithCode(void (*store)(const Reply&), CodeResponse response) {
    // A code of 1 stores and then responds; a code of 0 or -3 calls ErrorSign and then responds
    // with that same code. A code of 0 therefore stores nothing, although
    // InterBlessOption::Refused() treats only negative codes as refusals.
    return HandleReply([store, response](const Reply& reply) {
        if (reply.nReturnCode > 0)
            store(reply);
        else
            UIPlayerInfo::ErrorSign(1);
        response(reply.nReturnCode);
    });
}

void StoreOptionsChanged(const _PACKET_RESPONSE_GROWTH_BLESS_OPTION_CHANGE& reply) {
    Extensions_Packet::UpdateBless(Growth(), reply.BlessData);
    // A cost is no gain: with no action the change stays out of the record of rewards.
    const auto& points = GameData::Inst()->UserData()->llPoint;
    // The total is read before the update because UpdatePoint() gets no action here that could
    // report a change. `points` refers to the live list, so the second read sees the new total:
    // 500 becoming 480 refreshes the HUD, 500 staying 500 does not.
    const int64_t before = points.At(Enum::OPTION_SMITHING_STONE);
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), Enum::OPTION_SMITHING_STONE,
                                   reply.OPTION_SMITHING_STONE);
    if (points.At(Enum::OPTION_SMITHING_STONE) != before)
        InterInGame::RefreshPoints();
    GameData::Inst()->UpdateAbility(reply);
}

// Only the blessing is replaced: a lock touches no points, abilities or badges here.
void StoreLocks(const _PACKET_RESPONSE_GROWTH_BLESS_OPTION_LOCK& reply) {
    Extensions_Packet::UpdateBless(Growth(), reply.BlessData);
}

void StoreOptionBought(const _PACKET_RESPONSE_GROWTH_BLESS_OPTION_BUY& reply) {
    Extensions_Packet::UpdateBless(Growth(), reply.BlessData);
    bool changed = false;
    // Here an action is passed, and its being called is what marks the points as changed, so no
    // earlier total has to be kept.
    Extensions_Packet::UpdatePoint(GameData::Inst()->UserData(), reply.llPoint,
                                   [&](const SharedList<int64_t>&) { changed = true; });
    if (changed)
        InterInGame::RefreshPoints();
    GameData::Inst()->UpdateAbility(reply);
}

} // namespace

bool Send_OptionBuy(uint32_t blessID, const SharedList<int32_t>& slots, int32_t group, int32_t grade,
                    CodeResponse response) {
    // The check goes by packet type. A purchase is held back by an unanswered purchase, but not by
    // a reroll or a lock that is still on its way.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_BLESS_OPTION_BUY>())
        return false;
    Network::Packets().Send_GrowthBlessOptionBuy(StoreWithCode(&StoreOptionBought, response), blessID, slots, group,
                                                 grade);
    return true;
}

bool IsChangingOptions() {
    return Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_BLESS_OPTION_CHANGE>();
}

bool Send_OptionChange(uint32_t blessID, int32_t automatic, int32_t grade, const std::array<int32_t, 4>& select,
                       CodeResponse response) {
    if (IsChangingOptions())
        return false;
    // The array is copied into a list of four entries, zeros included, so unused wishes travel as
    // 0.
    Network::Packets().Send_GrowthBlessOptionChange(
        StoreWithCode(&StoreOptionsChanged, response), blessID, automatic, grade,
        SharedList<int32_t>(std::vector<int32_t>(select.begin(), select.end())));
    return true;
}

bool Send_OptionLock(uint32_t blessID, const std::array<int32_t, 5>& locks, CodeResponse response) {
    // A second lock is not sent while the first awaits its reply, which would settle both: the caller redraws.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_BLESS_OPTION_LOCK>())
        return false;
    Network::Packets().Send_GrowthBlessOptionLock(
        StoreWithCode(&StoreLocks, response), blessID,
        SharedList<int32_t>(std::vector<int32_t>(locks.begin(), locks.end())));
    return true;
}

bool Send_GetEmblem(uint32_t emblemID, Callback<bool> answered) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_GET_EMBLEM>())
        return false;
    // Uses the uncounted handler: a refused emblem only tells `answered` false.
    Network::Packets().Send_GrowthGetEmblem(StoreUncounted(&StoreEmblem, answered), emblemID);
    return true;
}

bool Send_GetBless(uint32_t blessID, Callback<bool> answered) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_GET_BLESS>())
        return false;
    Network::Packets().Send_GrowthGetBless(StoreUncounted(&StoreBless, answered), blessID);
    return true;
}

bool Send_EnchantBless(uint32_t blessID, Callback<bool> answered) {
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_GROWTH_ENCHANT_BLESS>())
        return false;
    // Goes through the shared StoreReply() and not StoreUncounted(), so a refused enchant enters
    // the failure count, which a refused obtain does not.
    Network::Packets().Send_GrowthEnchantBless(StoreReply(&StoreEnchanted, answered), blessID);
    return true;
}

} // namespace BlessRequests
