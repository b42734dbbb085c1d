/*
 * Assembles the requests for arcana mines, attacks on other players' mines, workshop recipes, soul
 * stones and the barrack, and sends them through SendRequest. Mines, workshops and recipes are
 * chosen by enum values, players by ID, recruits by slot and soldiers by serial. Refresh,
 * collect-all and similar actions need no data, so an empty struct is enough. Starting an attack
 * and reporting its end are two separate requests, and nothing here links them or enforces their
 * order. A debug callback is accepted by the arcana methods and by some of the workshop ones, not
 * by the mine attack and barrack methods.
 */
#include "net/PacketManager.h"
#include "protocol/packets/contents/BarrackPackets.h"
#include "protocol/packets/contents/MinePackets.h"
#include "protocol/packets/contents/WorkshopPackets.h"

using namespace Zelqor::Packet;

namespace Network {

void PacketManager::Send_LoadArcana(const ReplyListener<_PACKET_RESPONSE_LOAD_ARCANA>& action,
                                    const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_LOAD_ARCANA{}, actionDebug);
}

// Collects from one mine, picked by the enum. Send_GetRewardArcanamineAll covers the case without
// a choice and has its own reply type, so its listener has to be written separately.
void PacketManager::Send_GetRewardArcanaMine(const ReplyListener<_PACKET_RESPONSE_GET_REWARD_ARCANAMINE>& action,
                                             Enum::eARCANAMINE mine, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GET_REWARD_ARCANAMINE{.eMine = mine}, actionDebug);
}

void PacketManager::Send_LevelUpArcanaMine(const ReplyListener<_PACKET_RESPONSE_LEVELUP_ARCANAMINE>& action,
                                           Enum::eARCANAMINE mine, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_LEVELUP_ARCANAMINE{.eMine = mine}, actionDebug);
}

void PacketManager::Send_ReqGetMineList(const ReplyListener<_PACKET_RESPONSE_GET_MINE_LIST>& action) {
    SendRequest(action, _PACKET_REQUEST_GET_MINE_LIST{});
}

// Uses a request distinct from Send_ReqGetMineList, with a distinct reply as well. A screen that
// shows the list must handle both replies if it offers both actions.
void PacketManager::Send_ReqRefreshMineList(const ReplyListener<_PACKET_RESPONSE_REFRESH_MINE_LIST>& action) {
    SendRequest(action, _PACKET_REQUEST_REFRESH_MINE_LIST{});
}

// Names the attacked player in the request. The outcome is reported later by a separate call to
// Send_ReqMineAttackEnd.
void PacketManager::Send_ReqMineAttack(const ReplyListener<_PACKETE_RESPONSE_MINE_ATTACK>& action, uint32_t playerid) {
    SendRequest(action, _PACKET_REQUEST_MINE_ATTACK{.nPlayerID = playerid});
}

// Carries only the result and no player ID, so the request itself does not say which attack it
// ends. The caller has to send it after the attack it belongs to and must not rely on this method
// to relate the two.
void PacketManager::Send_ReqMineAttackEnd(const ReplyListener<_PACKET_RESPONSE_MINE_ATTACK_END>& action,
                                          int32_t result) {
    SendRequest(action, _PACKET_REQUEST_MINE_ATTACK_END{.nResult = result});
}

// Takes the same player ID as the ordinary attack but has its own request and reply types, so the
// choice between the two is made by the method called and not by a flag.
void PacketManager::Send_ReqMineStealthAttack(const ReplyListener<_PACEKT_RESPONSE_MINE_STEALTH_ATTACK>& action,
                                              uint32_t playerid) {
    SendRequest(action, _PACEKT_REQUEST_MINE_STEALTH_ATTACK{.nPlayerID = playerid});
}

void PacketManager::Send_GetRewardArcanamineAll(
    const ReplyListener<_PACKET_RESPONSE_GET_REWARD_ARCANAMINE_ALL>& action) {
    SendRequest(action, _PACKET_REQUEST_GET_REWARD_ARCANAMINE_ALL{});
}

// nCount is forwarded as given together with the mine; zero and negative numbers are not turned
// away here, so a caller reading it from a user control should limit it first.
void PacketManager::Send_SkipArcanamineReward(const ReplyListener<_PACKET_RESPONSE_SKIP_ARCANAMINE_REWARD>& action,
                                              Enum::eARCANAMINE mine, int32_t nCount, const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_SKIP_ARCANAMINE_REWARD{.eMine = mine, .nCount = nCount}, actionDebug);
}

// Workshop and recipe together identify the target, and the four recipe methods take this same
// pair. The choice of get, active, reward or cancel lies in the request type alone, so copying one
// of them requires changing both the listener type and the struct.
void PacketManager::Send_GetWorkshopRecipe(const ReplyListener<_PACKET_RESPONSE_GET_WORKSHOP_RECIPE>& action,
                                           Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                                           const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_GET_WORKSHOP_RECIPE{.nWorkShop = workShop, .nRecipe = recipe}, actionDebug);
}

void PacketManager::Send_RecipeActive(const ReplyListener<_PACKET_RESPONSE_RECIPE_ACTIVE>& action,
                                      Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                                      const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_RECIPE_ACTIVE{.nWorkShop = workShop, .nRecipe = recipe}, actionDebug);
}

void PacketManager::Send_RecipeReward(const ReplyListener<_PACKET_RESPONSE_RECIPE_REWARD>& action,
                                      Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe,
                                      const DebugAction& actionDebug) {
    SendRequest(action, _PACKET_REQUEST_RECIPE_REWARD{.nWorkShop = workShop, .nRecipe = recipe}, actionDebug);
}

// Has no DebugAction parameter, unlike the other three recipe methods, so a common wrapper around
// all four must treat this one separately.
void PacketManager::Send_RecipeCancel(const ReplyListener<_PACKET_RESPONSE_RECIPE_CANCLE>& action,
                                      Enum::eARCANAWORKSHOP workShop, Enum::eWORKSHOPRECIPE recipe) {
    SendRequest(action, _PACCKET_REQUEST_RECIPE_CANCLE{.nWorkShop = workShop, .nRecipe = recipe});
}

void PacketManager::Send_SoulStoneCombine(const ReplyListener<_PACKET_RESPONSE_SOULSTONE_COMBINE>& action,
                                          int32_t count) {
    SendRequest(action, _PACKET_REQUEST_SOULSTONE_COMBINE{.nCount = count});
}

void PacketManager::Send_ReqBarrackLevelup(const ReplyListener<_PACKET_RESPONSE_BARRACK_LEVELUP>& action) {
    SendRequest(action, _PACKET_REQUEST_BARRACK_LEVELUP{});
}

// Needs both a slot and an index, whereas the immediate recruit and the reward request are
// addressed by slot alone. Keep the slot used here, because the follow-up calls have nothing else
// to refer to.
void PacketManager::Send_ReqSoldierRecruit(const ReplyListener<_PACKET_RESPONSE_SOLDIER_RECRUIT>& action, int32_t slot,
                                           uint32_t index) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_RECRUIT{.nSlot = slot, .nIndex = index});
}

void PacketManager::Send_ReqSoldierImmediateRecruit(
    const ReplyListener<_PACKET_RESPONSE_SOLDIER_IMMEDIATE_RECRUIT>& action, int32_t slot) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_IMMEDIATE_RECRUIT{.nSlot = slot});
}

void PacketManager::Send_ReqSoldierRecruitReward(const ReplyListener<_PACKET_RESPONSE_SOLDIER_RECRUIT_REWARD>& action,
                                                 int32_t slot) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_RECRUIT_REWARD{.nSlot = slot});
}

void PacketManager::Send_ReqSoldierEquip(const ReplyListener<_PACKET_RESPONSE_SOLDIER_EQUIP>& action, uint32_t serial,
                                         int32_t team) {
    // The parameter team is sent as nSelect and is listed first, although serial comes first in
    // the signature. For serial 9001 and team 2 the request holds nSelect 2 and nSoldierSerial
    // 9001.
    SendRequest(action, _PACKET_REQUEST_SOLDIER_EQUIP{.nSelect = team, .nSoldierSerial = serial});
}

// Needs the team as well as the serial, just like equipping, so the caller must know which team
// the soldier is being removed from.
void PacketManager::Send_ReqSoldierUnequip(const ReplyListener<_PACKET_RESPONSE_SOLDIER_UNEQUIP>& action,
                                           uint32_t serial, int32_t team) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_UNEQUIP{.nSelect = team, .nSoldierSerial = serial});
}

void PacketManager::Send_ReqSoldierSell(const ReplyListener<_PACKET_RESPONSE_SOLDIER_SELL>& action, uint32_t serial) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_SELL{.nSoldierSerial = serial});
}

void PacketManager::Send_ReqSoldierEnchant(const ReplyListener<_PACKET_RESPONSE_SOLDIER_ENCHANT>& action,
                                           uint32_t serial) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_ENCHANT{.nSoldierSerial = serial});
}

// Sends the serial without a lock state, in contrast to the item lock request. The caller
// therefore cannot state the wanted result and should take the new state from the reply listener.
void PacketManager::Send_ReqSoldierLock(const ReplyListener<_PACKET_RESPONSE_SOLDIER_LOCK>& action, uint32_t serial) {
    SendRequest(action, _PACKET_REQUEST_SOLDIER_LOCK{.nSoldierSerial = serial});
}

void PacketManager::Send_ChargeSoldiergage(const ReplyListener<_PAKCET_RESPONSE_CHARGE_SOLDIERGAGE>& action) {
    SendRequest(action, _PACKET_REQUEST_CHARGE_SOLDIERGAGE{});
}

} // namespace Network
