/*
 * Sends the requests that make skills grow and writes the replies into the player's data. Each
 * reply passes through a store function, which updates the skill's record, asks for the red dot
 * checks and passes the new abilities on; the caller's callback comes after it. The functions
 * share no state of their own: whether a request may go out is read from the packets still
 * awaiting a reply.
 */
#include "growth/skills/SkillRequests.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/hud/InterInGame.h"
#include "flow/state/GameData.h"
#include "growth/skills/OwnedSkill.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/SkillPackets.h"
#include "ui/StoreReply.h"
#include "ui/badges/BadgeManager.h"

using namespace Zelqor::Packet;

namespace SkillRequests {

namespace {

// Any one of these four bars the other three and a second one of its kind. Activations are not
// counted here, as they have a check of their own.
bool IsBusy() {
    const Network::PacketManager& packets = Network::Packets();
    return packets.IsAwaiting<_PACKET_REQUEST_SKILL_ENCHANT>() ||
           packets.IsAwaiting<_PACKET_REQUEST_SKILL_TRANSCEND>() ||
           packets.IsAwaiting<_PACKET_REQUEST_SKILL_EXCEEDLIMIT>() ||
           packets.IsAwaiting<_PACKET_REQUEST_SKILL_EXCEEDLIMIT_ENCHANT>();
}

// The tab's number ends the key and becomes the check's argument: a rune skill gives
// "InterSkill.BadgeCheckSkillEnchant.2".
void CheckBadge(std::string_view keyPrefix, const OwnedSkill& skill) {
    BadgeManager::InstanceCheck(Format("{0}.{1}", keyPrefix, int32_t{skill.Tab()}));
}

void CheckLevelBadges(const OwnedSkill& skill) {
    CheckBadge("InterSkill.BadgeCheckSkillEnchant", skill);
    if (!skill.IsRune())
        CheckBadge("InterSkill.BadgeCheckSkillTranscend", skill);
}

/// Takes over what is left of each material.
void StoreMaterials(const auto& materials) {
    // The callback only raises a flag, so the points are refreshed once after the loop, however
    // many materials touched them. Null entries and those with item id 0 are skipped.
    bool hasPointChanged = false;
    for (const auto& material : materials)
        if (material && material->nItemID != 0)
            Zelqor::Extensions_Struct::SetItemCount(GameData::Inst()->UserData(), material->nItemID, material->nCount,
                                                    [&](int32_t, int64_t) { hasPointChanged = true; });
    if (hasPointChanged)
        InterInGame::RefreshPoints();
}

/// Call it once the skill's record is up to date.
void StrengthenHero(const auto& reply) {
    GameData::Inst()->UpdateAbility(reply);
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->UpdateSkillInfo(reply.nSkillID);
}

// Has no look at a return code, because it runs under StoreReply() and not under StoreOutcome().
void StoreActivation(const _PACKET_RESPONSE_SKILL_ACTIVE& reply) {
    GameData::Inst()->UpdateAbility(reply);
    if (const OwnedSkill skill = OwnedSkill::Find(reply.nSkillID)) {
        skill.record->nState = reply.nState;
        CheckBadge("InterSkill.BadgeCheckSkillActive", skill);
    }
}

void StoreTranscend(const _PACKET_RESPONSE_SKILL_TRANSCEND& reply) {
    Log::Info("Receive RESPONSE_SKILL_TRANSCEND - returncode:{0}, skillid:{1}, transcend:{2}", reply.nReturnCode,
              reply.nSkillID, reply.nTranscend);
    // A refusal ends here, with neither the record nor the materials touched, unlike in
    // StoreEnchant().
    if (reply.nReturnCode <= 0) {
        UIPlayerInfo::ErrorSign(1);
        return;
    }
    if (const OwnedSkill skill = OwnedSkill::Find(reply.nSkillID)) {
        skill.record->nTranscend = reply.nTranscend;
        if (!skill.IsRune())
            CheckLevelBadges(skill);
    }
    StoreMaterials(reply.ItemData);
    StrengthenHero(reply);
}

// Level and materials are taken over whatever the return code says; only the hero's update depends
// on success. It comes last, when the record already holds the new level.
void StoreEnchant(const _PACKET_RESPONSE_SKILL_ENCHANT& reply) {
    if (const OwnedSkill skill = OwnedSkill::Find(reply.nSkillID)) {
        skill.record->nLevel = reply.nLevel;
        CheckLevelBadges(skill);
    }
    StoreMaterials(reply.Materials);
    if (reply.nReturnCode > 0)
        StrengthenHero(reply);
}

/// For a new limit, and for a level within one, whose reply names no limit.
template <class Reply>
void StoreExceed(const Reply& reply) {
    // The red dot is checked after a refusal too, while all else below needs a success.
    BadgeManager::InstanceCheck("InterSkill.BadgeCheckSkillExceedLimits");
    if (reply.nReturnCode <= 0)
        return;
    if (const OwnedSkill skill = OwnedSkill::Find(reply.nSkillID)) {
        if constexpr (std::is_same_v<Reply, _PACKET_RESPONSE_SKILL_EXCEEDLIMIT>)
            skill.record->nLimit = reply.nLimit;
        // Both replies carry the level, so after a new limit the count goes on from the number the
        // server names.
        skill.record->nLimitLevel = reply.nLimitLevel;
    }
    StoreMaterials(reply.Materials);
    StrengthenHero(reply);
}

/// Like StoreReply(), for a `store` that deals with failures itself.
template <class Reply>
auto StoreOutcome(void (*store)(const Reply&), Callback<bool> answered) {
    // `store` runs first, so that `answered` can redraw from data that is already up to date.
    return HandleReply([store, answered](const Reply& reply) {
        store(reply);
        answered(reply.nReturnCode > 0);
    });
}

} // namespace

// Both listeners of two activations would hear the first reply, and the second one's would be lost.
void RequestSkillActivate(uint32_t skillID, Callback<bool> answered) {
    if (!Network::Packets().IsAwaiting<_PACKET_REQUEST_SKILL_ACITVE>())
        Network::Packets().Send_SkillActive(StoreReply(&StoreActivation, answered), skillID);
}

// While one of the four is on its way, this does nothing and drops `answered` without calling it,
// so a caller must not count on an answer. The same goes for the three below.
void RequestSkillEnchant(uint32_t skillID, Callback<bool> answered) {
    if (!IsBusy())
        Network::Packets().Send_SkillEnchant(StoreOutcome(&StoreEnchant, answered), skillID, 1);
}

void RequestSkillTranscend(uint32_t skillID, Callback<bool> answered) {
    if (!IsBusy())
        Network::Packets().Send_SkillTranscend(StoreOutcome(&StoreTranscend, answered), skillID);
}

void RequestSkillExceedLimits(uint32_t skillID, Callback<bool> answered) {
    const auto store = &StoreExceed<_PACKET_RESPONSE_SKILL_EXCEEDLIMIT>;
    if (!IsBusy())
        Network::Packets().Send_SkillExceedLimit(StoreOutcome(store, answered), skillID);
}

void RequestSkillExceedEnchant(uint32_t skillID, Callback<bool> answered) {
    const auto store = &StoreExceed<_PACKET_RESPONSE_SKILL_EXCEEDLIMIT_ENCHANT>;
    if (!IsBusy())
        Network::Packets().Send_SkillExceedLimitEnchant(StoreOutcome(store, answered), skillID);
}

} // namespace SkillRequests
