// Where a quest's first trigger is fulfilled, and what must be met before the way there is offered.

#include "battle/hud/ADBuff.h"
#include "battle/stage/StageManager.h"
#include "core/CoroutineAgent.h"
#include "economy/shop/InterShop.h"
#include "economy/summon/InterSummon.h"
#include "enhance/treasure/InterTreasure.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "growth/patterns/UIGrowthPattern.h"
#include "growth/pets/InterPet.h"
#include "growth/skills/InterSkill.h"
#include "inventory/InterInventory.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/pvp/InterPVP.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/state/player/UserData.h"
#include "quests/slot/UIMainQuestSlot.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/lobby/InterGuildJoin.h"
#include "social/ranking/InterRank.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

namespace {

// The content conditions that gate the jumps.
constexpr uint32_t kEquipRings = 10001;
constexpr uint32_t kTreasure = 20001;
constexpr uint32_t kSummon = 20002;
constexpr uint32_t kArena = 20003;
constexpr uint32_t kGuild = 20011;
constexpr uint32_t kPet = 30001;
constexpr uint32_t kEmblem = 30005;
constexpr uint32_t kRush = 30007;

// For panels opened without an argument. When the manager gives no panel the jump does nothing,
// and QuestOpenUI still returns true.
template <class Panel>
void Open() {
    if (const Ref<Panel> panel = UGUIManager::GetUI<Panel>())
        panel->OnOpen();
}

void OpenGrowth(int32_t tab) {
    UGUIManager::Open<InterGrowth>(tab);
}

void OpenInventory(eEQUIPSLOT slot) {
    UGUIManager::Open<InterInventory>(slot);
}

/// The quest wants a zone that the battle, repeating the zone it is in, will not reach: asks whether to advance.
void AdvanceTowards(int32_t zone) {
    // Three things must hold: the player's zone is below the target, a stage manager exists, and
    // its Pass() is false. For a target of 15, a player in zone 12 is asked and one in zone 15 is
    // not.
    if (GameData::Inst()->UserData()->nZone < zone && StageManager::Inst && !StageManager::Inst->Pass())
        StageManager::Inst->SetLoopPass(true, true);
}

/// A trigger that has no way there: the slot's tap does nothing.
bool Unreachable(int32_t trigger) {
    // The false lets QuestOpenUI return this call directly; QuestConditionID ignores it and gives
    // 0.
    Log::Error("{0}", trigger);
    return false;
}

} // namespace

// Turns the quest's first trigger into a window or an action, often with the first condition as
// its argument. False comes back just for a trigger that no case lists; true means that the
// trigger is known, not that something opened. The table row is read at once, so it must not be
// null.
bool UIMainQuestSlot::QuestOpenUI(const Shared<_TABLE_QUEST>& tblQuest) {
    const int32_t trigger = tblQuest->dwQuestClearType_1;
    const int32_t condition = tblQuest->dwQuestCondition_1;
    switch (trigger) {
    case QUESTTRIGGER_QUEST:
    case QUESTTRIGGER_PLAYTIME:
    case QUESTTRIGGER_STAGE:
    case QUESTTRIGGER_QUESTTYPE1:
    case QUESTTRIGGER_QUESTTYPE2:
    // These are known triggers with nowhere to go, so they return true without logging an error.
    case QUESTTRIGGER_SPECIAL_MISSION_DUNGEON_CLEAR: break;
    case QUESTTRIGGER_COMMERCIAL:
        // The hub's ad-buff button of that buff, as if tapped.
        switch (condition) {
        // Conditions and buff ids do not run in step: 2 and 3 give 102 and 101, 4 and 5 give 104
        // and 103. A fixed offset cannot replace this table.
        case 2: ADBuff::OpenADBuff(102); break;
        case 3: ADBuff::OpenADBuff(101); break;
        case 4: ADBuff::OpenADBuff(104); break;
        case 5: ADBuff::OpenADBuff(103); break;
        default: break;
        }
        break;
    case QUESTTRIGGER_OPEN_UI_RANKING: Open<InterRank>(); break;
    case QUESTTRIGGER_LEVELUP:
    case QUESTTRIGGER_STEP_EXP_ENCAHNT:
    case QUESTTRIGGER_INIT_ABIL: OpenGrowth(InterGrowth::kLevel); break;
    case QUESTTRIGGER_SKILL:
    case QUESTTRIGGER_SKILL_ECHANT: Open<InterSkill>(); break;
    case QUESTTRIGGER_ITEM_SUMMON:
    case QUESTTRIGGER_LEGECY_PICK:
    case QUESTTRIGGER_SUMMON_WEAPON_LEVEL: Open<InterSummon>(); break;
    case QUESTTRIGGER_ITEM_EQUIP:
        // Conditions 3 and 4 lead to the slots that QuestConditionID puts behind kEquipRings; 1
        // and 2 have no gate there.
        switch (condition) {
        case 1: OpenInventory(EQUIPSLOT_WEAPON); break;
        case 2: OpenInventory(EQUIPSLOT_ARMOR); break;
        case 3: OpenInventory(EQUIPSLOT_COMB1); break;
        case 4: OpenInventory(EQUIPSLOT_RING1); break;
        default: break;
        }
        break;
    case QUESTTRIGGER_ITEM_MIX:
    case QUESTTRIGGER_ITEM_ENCAHNT:
        // Just weapon and armor have a jump here; another condition opens nothing and still counts
        // as handled.
        if (condition == 1)
            OpenInventory(EQUIPSLOT_WEAPON);
        else if (condition == 2)
            OpenInventory(EQUIPSLOT_ARMOR);
        break;
    case QUESTTRIGGER_STEP_MONEY_ENCAHNT: OpenGrowth(InterGrowth::kGold); break;
    case QUESTTRIGGER_INDUN:
        // Two zone types are reached through tabs of the growth window, the others through the
        // dungeon list, which gets the zone type as its argument. QuestConditionID makes the same
        // split, so the two must change together.
        if (condition == ZONETYPE_PROMOTE_DUNGEON)
            OpenGrowth(InterGrowth::kAdvancement);
        else if (condition == ZONETYPE_MERCENARY_DUNGEON_1)
            OpenGrowth(InterGrowth::kMercenaryTrial);
        else
            UGUIManager::Open<InterDungeonList>(condition);
        break;
    case QUESTTRIGGER_RANDOM_CLOTH: OpenInventory(EQUIPSLOT_SKIN); break;
    case QUESTTRIGGER_ALL_ATTEND:
    case QUESTTRIGGER_NEW_ATTEND:
    case QUESTTRIGGER_ATTEND:
    case QUESTTRIGGER_ATTEND_EVENT1:
    case QUESTTRIGGER_ATTEND_EVENT2:
    // Opened by name rather than by type, so the compiler will not notice if the window is
    // renamed.
    case QUESTTRIGGER_SPECIAL_MISSION_ATTEND: UGUIManager::Open("InterAttend"); break;
    case QUESTTRIGGER_SKILLID:
    case QUESTTRIGGER_SKILLID_EQUIP:
    case QUESTTRIGGER_SKILLID_ECHANT:
    case QUESTTRIGGER_SKILLID_ADVANCE:
    // Unlike the plain skill triggers above, these hand the condition on to the window.
    case QUESTTRIGGER_SKILLID_EX: UGUIManager::Open<InterSkill>(static_cast<uint32_t>(condition)); break;
    case QUESTTRIGGER_LEGECY_ECHANT: Open<InterTreasure>(); break;
    case QUESTTRIGGER_PET_EQUIP:
    case QUESTTRIGGER_PET_ADVENCE:
    case QUESTTRIGGER_PET_OPTION: Open<InterPet>(); break;
    case QUESTTRIGGER_DUNGEION_OPEN:
    case QUESTTRIGGER_DUNGEION_ENTER: Open<InterDungeonList>(); break;
    case QUESTTRIGGER_USE_DROPBOX: OpenInventory(EQUIPSLOT_STONE); break;
    case QUESTTRIGGER_GET_BLESS:
    // Both triggers share the emblem tab, but QuestConditionID gates just
    // QUESTTRIGGER_SPECIAL_MISSION_EMBLEM_ADD; QUESTTRIGGER_GET_BLESS falls to its default and
    // gets 0.
    case QUESTTRIGGER_SPECIAL_MISSION_EMBLEM_ADD: OpenGrowth(InterGrowth::kEmblem); break;
    // The target zone is held in the clear count, not in the condition.
    case QUESTTRIGGER_STAGE_ZONEID: AdvanceTowards(tblQuest->dwQuestClearCount_1); break;
    case QUESTTRIGGER_RING_GRADE:
    case QUESTTRIGGER_SPECIAL_MISSION_ACC_OPTION_CHANGE:
    case QUESTTRIGGER_SPECIAL_MISSION_ACC_MIX: OpenInventory(EQUIPSLOT_RING1); break;
    case QUESTTRIGGER_SKIP_ZONE_CLEAR: InterDungeonList::OpenDungeonUItype(condition); break;
    case QUESTTRIGGER_BUY_SHOP: Open<InterShop>(); break;
    case QUESTTRIGGER_PATTERN_LEVELUP:
        // The table counts patterns from 1 and the tab from 0, so condition 3 selects pattern 2.
        // The index is captured by value because this function has returned by the time the
        // routine runs.
        OpenGrowth(InterGrowth::kPattern);
        // The growth window lays out its pattern tab first.
        CoroutineAgent::OnNextFrameRoutine([pattern = condition - 1] {
            // Window and tab are looked up again on the next frame, and the selection is dropped
            // if either is absent by then.
            if (const Ref<InterGrowth> growth = UGUIManager::GetUI<InterGrowth>())
                if (const Ref<UIGrowthPattern>& tab = growth->GetPatternTab())
                    tab->OnSelectPattern(pattern);
        });
        break;
    case QUESTTRIGGER_SPECIAL_MISSION_ITEM_ADD: UGUIManager::Open<InterSummon>(condition); break;
    case QUESTTRIGGER_SPECIAL_MISSION_EQUIP_RUNE_STONE:
        if (const Ref<InterSkill> skills = UGUIManager::GetUI<InterSkill>())
            skills->OnOpenTab(2);
        break;
    case QUESTTRIGGER_SPECIAL_MISSION_PATTERN_7_LEV: OpenGrowth(InterGrowth::kPattern); break;
    case QUESTTRIGGER_SPECIAL_MISSION_RUSH_DUNGEON_DAILY: Open<InterDungeonBreak>(); break;
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_ACCEPT:
        // A player already in a guild gets no window, though the jump still returns true.
        if (!InterGuildMember::InGuild())
            UGUIManager::Open<InterGuildJoin>();
        break;
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON:
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON_BOSS:
        // The reverse of the case above: without a guild nothing opens. The argument is 2 for the
        // guild dungeon and 3 for its boss.
        if (InterGuildMember::InGuild())
            UGUIManager::Open<InterGuildMember>(trigger == QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON ? 2 : 3);
        break;
    case QUESTTRIGGER_SPECIAL_MISSION_PVP: Open<InterPVP>(); break;
    default: return Unreachable(trigger);
    }
    return true;
}

// Gives the id of the content condition that stands before the jump QuestOpenUI would make, or 0
// when there is none. It does not test the condition; that is left to the caller. A new trigger
// with a gate needs a case in both switches.
uint32_t UIMainQuestSlot::QuestConditionID(const Shared<_TABLE_QUEST>& tblQuest) {
    const int32_t trigger = tblQuest->dwQuestClearType_1;
    const int32_t condition = tblQuest->dwQuestCondition_1;
    switch (trigger) {
    case QUESTTRIGGER_ITEM_SUMMON:
    case QUESTTRIGGER_LEGECY_PICK:
    case QUESTTRIGGER_SUMMON_WEAPON_LEVEL:
    case QUESTTRIGGER_SPECIAL_MISSION_ITEM_ADD: return kSummon;
    case QUESTTRIGGER_ITEM_EQUIP: return condition == 3 || condition == 4 ? kEquipRings : 0;
    case QUESTTRIGGER_INDUN:
        // These two go to the growth window, so the dungeon list is not asked for a condition.
        if (condition == ZONETYPE_PROMOTE_DUNGEON || condition == ZONETYPE_MERCENARY_DUNGEON_1)
            return 0;
        return static_cast<uint32_t>(InterDungeonList::OpenDungeonCondition(condition));
    case QUESTTRIGGER_LEGECY_ECHANT: return kTreasure;
    case QUESTTRIGGER_PET_EQUIP:
    case QUESTTRIGGER_PET_ADVENCE:
    case QUESTTRIGGER_PET_OPTION: return kPet;
    case QUESTTRIGGER_STAGE_ZONEID:
        // Kept as the jump has it: looking the condition up asks about advancing too.
        AdvanceTowards(tblQuest->dwQuestClearCount_1);
        return 0;
    case QUESTTRIGGER_RING_GRADE:
    case QUESTTRIGGER_SPECIAL_MISSION_ACC_OPTION_CHANGE:
    case QUESTTRIGGER_SPECIAL_MISSION_ACC_MIX: return kEquipRings;
    case QUESTTRIGGER_SKIP_ZONE_CLEAR: return static_cast<uint32_t>(InterDungeonList::OpenDungeonCondition(condition));
    case QUESTTRIGGER_SPECIAL_MISSION_RUSH_DUNGEON_DAILY: return kRush;
    // One id covers all three; whether the player is in a guild is checked by the jump, not here.
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_ACCEPT:
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON:
    case QUESTTRIGGER_SPECIAL_MISSION_GUILD_DUNGEON_BOSS: return kGuild;
    case QUESTTRIGGER_SPECIAL_MISSION_EMBLEM_ADD: return kEmblem;
    case QUESTTRIGGER_SPECIAL_MISSION_PVP: return kArena;
    case QUESTTRIGGER_DAILY_QUEST:
    case QUESTTRIGGER_EQUIP_SKIN:
    case QUESTTRIGGER_MONEY_ENCAHNT_COUNT:
    case 44:
    case QUESTTRIGGER_GOLD_STATE:
    case QUESTTRIGGER_SLATE_ON:
    case QUESTTRIGGER_SPECIAL_MISSION_DUNGEON_CLEAR: Unreachable(trigger); return 0;
    default:
        // Triggers inside the range that no case lists are ungated without a log entry, while
        // numbers outside it are logged before giving 0. The range ends at
        // QUESTTRIGGER_SPECIAL_MISSION_PVP, so a trigger numbered after it needs this bound moved.
        if (trigger < QUESTTRIGGER_QUEST || trigger > QUESTTRIGGER_SPECIAL_MISSION_PVP)
            Unreachable(trigger);
        return 0;
    }
}
