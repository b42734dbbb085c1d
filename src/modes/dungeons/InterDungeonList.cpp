#include "modes/dungeons/InterDungeonList.h"

#include "battle/stage/StageManager.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "growth/skills/decks/SkillDecks.h"
#include "modes/dungeons/InterDungeonNormal.h"
#include "modes/dungeons/InterDungeonStone.h"
#include "modes/master/InterDungeonMaster.h"
#include "modes/rush/InterDungeonBreak.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/RaidInfo.h"
#include "protocol/state/player/UserData.h"
#include "social/guild/InterGuildMember.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterDungeonList);
DEFINE_TYPE(InterDungeonList2);

namespace {

/// A dungeon that field progress unlocks: the zone whose reaching lights its "new" dot, the dot and its key.
struct Unlock {
    int32_t type;
    uint32_t zoneID;
    bool& flag;
    std::string_view key;
};

const std::array<Unlock, 6>& Unlocks() {
    static const std::array<Unlock, 6> unlocks{{
        {ZONETYPE_ENCHANT_DUNGEON, 204001, InterDungeonList::badgeCheckEnchantStone,
         "InterDungeonList.BadgeCheckEnchantStone"},
        {ZONETYPE_TREASURE_DUNGEON, 302001, InterDungeonList::badgeCheckTreasure,
         "InterDungeonList.BadgeCheckTreasure"},
        {ZONETYPE_EMBLEM_DUNGEON, 401001, InterDungeonList::badgeCheckBless, "InterDungeonList.BadgeCheckBless"},
        {ZONETYPE_PET_DUNGEON, 403501, InterDungeonList::badgeCheckPet, "InterDungeonList.BadgeCheckPet"},
        {ZONETYPE_PATTERN_DUNGEON, 505001, InterDungeonList::badgeCheckPattern, "InterDungeonList.BadgeCheckPattern"},
        {ZONETYPE_RUSH_DUNGEON, 802501, InterDungeonList::badgeCheckRush, "InterDungeonList.BadgeCheckRush"},
    }};
    return unlocks;
}

/// The dungeon's window has been opened: its "new" dot goes out.
void Seen(int32_t type) {
    for (const Unlock& unlock : Unlocks())
        if (unlock.type == type) {
            unlock.flag = false;
            BadgeManager::InstanceCheck(unlock.key);
        }
}

void OpenStaged(int32_t type) {
    if (const auto window = UGUIManager::GetUI<InterDungeonNormal>()) {
        window->currentZoneType = type;
        window->OnOpen();
    }
}

template <class Window>
void OpenPlain() {
    if (const auto window = UGUIManager::GetUI<Window>())
        window->OnOpen();
}

void Notice(std::string_view message) {
    MessageBox::Set(message, {}, 0, MessageBox::BS_OK, Localize("UI_message_1"));
}

} // namespace

// Openers

void InterDungeonList::OpenDungeonUItype(int32_t type) {
    switch (type) {
    case ZONETYPE_ENCHANT_DUNGEON: OpenPlain<InterDungeonStone>(); break;
    case ZONETYPE_PET_DUNGEON:
    case ZONETYPE_TREASURE_DUNGEON:
    case ZONETYPE_EMBLEM_DUNGEON:
    case ZONETYPE_PATTERN_DUNGEON:
    case ZONETYPE_NEW_TREASURE_DUNGEON: OpenStaged(type); break;
    case ZONETYPE_RUSH_DUNGEON: OpenPlain<InterDungeonBreak>(); break;
    case ZONETYPE_DUNGEONMASTER: OpenPlain<InterDungeonMaster>(); break;
    case ZONETYPE_GUILD_DUNGEON:
    case ZONETYPE_GUILD_BOSS: UGUIManager::Open<InterGuildMember>(type == ZONETYPE_GUILD_DUNGEON ? 2 : 3); break;
    default: return;
    }
    Seen(type);
}

int32_t InterDungeonList::OpenDungeonCondition(int32_t type) {
    switch (type) {
    case ZONETYPE_ENCHANT_DUNGEON: return 30002;
    case ZONETYPE_PET_DUNGEON: return 30003;
    case ZONETYPE_TREASURE_DUNGEON: return 30004;
    // Bless and pattern are the other way round from their types.
    case ZONETYPE_EMBLEM_DUNGEON: return 30006;
    case ZONETYPE_PATTERN_DUNGEON: return 30005;
    case ZONETYPE_RUSH_DUNGEON: return 30007;
    case ZONETYPE_NEW_TREASURE_DUNGEON: return 30008;
    case ZONETYPE_DUNGEONMASTER: return 30009;
    case ZONETYPE_GUILD_DUNGEON:
    case ZONETYPE_GUILD_BOSS: return 20011;
    default: return 0;
    }
}

void InterDungeonList::CheckDungeonOpen(uint32_t zoneID) {
    for (const Unlock& unlock : Unlocks())
        if (unlock.zoneID == zoneID) {
            unlock.flag = true;
            BadgeManager::InstanceCheck(unlock.key);
        }
}

// The checks before an entry

bool InterDungeonList::FirstDungeonOpen(int32_t type) {
    const SkillDecks::Deck deck = SkillDecks::Stored(TableHelper::GetSkillDeck(type));
    return std::ranges::all_of(deck, [](uint32_t skill) { return skill == 0; });
}

void InterDungeonList::EquipSkillMessageBox(Callback<bool> callback) {
    // OK chooses the skills and Cancel enters, so that a popup cleared away enters.
    MessageBox::Set(MessageBox::MessageData{
        .title = Localize("UI_Dungeon_string2"),
        .message = Localize("UI_Dungeon_string36"),
        .callback =
            [callback = std::move(callback)](bool ok) {
                if (callback)
                    callback(!ok);
            },
        .state = MessageBox::BS_OKCANCEL,
        .button1 = {{.text = Localize("UI_Dungeon_string2")}},
        .button2 = {{.text = Localize("UI_Dungeon_string37")}},
    });
}

bool InterDungeonList::RefuseInRaidParty() {
    const auto& raid = GameData::Inst()->RaidInfo();
    if (!raid || raid->nPartyID == 0)
        return false;
    InterAttention::Set(Localize("IG_string_szText_441"), true);
    return true;
}

void InterDungeonList::EnterDungeon(int32_t type, Callback<> enter, Callback<> close) {
    if (RefuseInRaidParty())
        return;
    if (FirstDungeonOpen(type)) {
        EquipSkillMessageBox([type, enter](bool asItIs) {
            if (asItIs) {
                if (enter)
                    enter();
            } else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>()) {
                editor->Open(static_cast<eZONETYPE>(type), enter);
            }
        });
    } else if (enter) {
        enter();
    }
    if (close)
        close();
}

namespace {

void ChangeIfInField(bool inField, uint32_t zoneID) {
    if (!inField) {
        Notice(Localize("UI_Dungeon_string41"));
        return;
    }
    if (StageManager::Inst)
        StageManager::Inst->StageChange(zoneID);
}

} // namespace

void InterDungeonList::ChangeToDungeonZone(uint32_t zoneID) {
    const auto& player = GameData::Inst()->UserData();
    const auto here = player ? TableManager::instance().mTableZone.Find(player->nZone) : nullptr;
    ChangeIfInField(!here || here->dwZoneType == ZONETYPE_FIELD, zoneID);
}

void InterDungeonList::ChangeToDungeonZoneFromBattle(uint32_t zoneID) {
    ChangeIfInField(GameData::Inst()->zoneType == ZONETYPE_FIELD, zoneID);
}

// Red dots

bool InterDungeonList::BadgeCheckEnchantStone(const BadgeManager::Arguments&) {
    return badgeCheckEnchantStone;
}

bool InterDungeonList::BadgeCheckTreasure(const BadgeManager::Arguments&) {
    return badgeCheckTreasure;
}

bool InterDungeonList::BadgeCheckBless(const BadgeManager::Arguments&) {
    return badgeCheckBless;
}

bool InterDungeonList::BadgeCheckPet(const BadgeManager::Arguments&) {
    return badgeCheckPet;
}

bool InterDungeonList::BadgeCheckPattern(const BadgeManager::Arguments&) {
    return badgeCheckPattern;
}

bool InterDungeonList::BadgeCheckRush(const BadgeManager::Arguments&) {
    if (badgeCheckRush)
        return true;
    // Once the rush has been played, its daily reward waits to be claimed.
    const auto& player = GameData::Inst()->UserData();
    return player && player->nDailyRushDungeonReward == 0 &&
           Zelqor::Extensions_Struct::GetDungeonIndex(player, ZONETYPE_RUSH_DUNGEON) > 0;
}

// The first menu

void InterDungeonList::OnCreate() {
    textEnchantName->SetText(Localize("UI_Dungeon_name1"));
    textPetName->SetText(Localize("UI_Dungeon_name2"));
    textTreasureName->SetText(Localize("UI_Dungeon_name3"));
    textEmblemName->SetText(Localize("UI_Dungeon_name4"));
    textPatternName->SetText(Localize("UI_Dungeon_name5"));
    textRushName->SetText(Localize("UI_Dungeon_name6"));
    InterBase::OnCreate();
}

void InterDungeonList::OnOpen(int32_t dungeonType) {
    OnOpen();
    OpenDungeonUItype(dungeonType);
}

void InterDungeonList::OpenDungeonUI(int32_t type) {
    OpenDungeonUItype(type);
}

void InterDungeonList::OnEnchantStone() {
    OpenDungeonUItype(ZONETYPE_ENCHANT_DUNGEON);
}

void InterDungeonList::OnPet() {
    OpenDungeonUItype(ZONETYPE_PET_DUNGEON);
}

void InterDungeonList::OnTreasure() {
    OpenDungeonUItype(ZONETYPE_TREASURE_DUNGEON);
}

void InterDungeonList::OnEmblem() {
    OpenDungeonUItype(ZONETYPE_EMBLEM_DUNGEON);
}

void InterDungeonList::OnMark() {
    OpenDungeonUItype(ZONETYPE_PATTERN_DUNGEON);
}

void InterDungeonList::OnRush() {
    OpenDungeonUItype(ZONETYPE_RUSH_DUNGEON);
}

namespace {

void EditDeck(eZONETYPE type) {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(type);
}

} // namespace

void InterDungeonList::OnClickEnchantEquipSkill() {
    EditDeck(ZONETYPE_ENCHANT_DUNGEON);
}

void InterDungeonList::OnClickPetEquipSkill() {
    EditDeck(ZONETYPE_PET_DUNGEON);
}

void InterDungeonList::OnClickTreasureEquipSkill() {
    EditDeck(ZONETYPE_TREASURE_DUNGEON);
}

void InterDungeonList::OnClickEmblemEquipSkill() {
    EditDeck(ZONETYPE_EMBLEM_DUNGEON);
}

void InterDungeonList::OnClickMarkEquipSkill() {
    EditDeck(ZONETYPE_PATTERN_DUNGEON);
}

void InterDungeonList::OnClickRushEquipSkill() {
    EditDeck(ZONETYPE_RUSH_DUNGEON);
}

// The second menu

void InterDungeonList2::OnEnable() {
    disableDungeon1->SetActive(!TableHelper::CheckCondition(30008));
    disableDungeon2->SetActive(!TableHelper::CheckCondition(30009));
    InterBase::OnEnable();
}

void InterDungeonList2::OnDungeon1() {
    OpenBehind(30008, ZONETYPE_NEW_TREASURE_DUNGEON);
}

void InterDungeonList2::OnDungeon2() {
    OpenBehind(30009, ZONETYPE_DUNGEONMASTER);
}

void InterDungeonList2::OpenBehind(int32_t condition, int32_t type) {
    const auto row = TableManager::instance().mTableCondition.Find(condition);
    if (!row)
        return;
    if (row->Enable()) {
        InterDungeonList::OpenDungeonUItype(type);
        OnClose();
        return;
    }
    Notice(row->Message());
}
