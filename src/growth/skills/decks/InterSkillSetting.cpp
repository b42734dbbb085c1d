/*
 * Edits skill decks on local copies: a tap in the list or on a square changes the current copy in
 * skillList, then redraws that square and the equip marks. Opening loads the copies first and
 * picks the deck and tab afterwards, as both draw from them. Saving hands the copies to a
 * coroutine that sends the changed ones in turn, and an accepted deck is stored and, if in use,
 * passed on to the hero and the quick bar.
 */
#include "growth/skills/decks/InterSkillSetting.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/hud/InterInGame.h"
#include "core/CoroutineAgent.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/InterSkill.h"
#include "growth/skills/OwnedSkill.h"
#include "growth/skills/SkillSlot.h"
#include "growth/skills/UISkillList.h"
#include "growth/skills/decks/UISkillPreset.h"
#include "growth/skills/decks/UISkillQuickSlot.h"
#include "protocol/packets/player/SkillPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/rows/CurrentPlayer.h"
#include "ui/StoreReply.h"
#include "ui/rules/UICondition.h"

DEFINE_TYPE(InterSkillSetting);

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;

namespace {

// The rune places come right after all the active ones, locked ones included.
constexpr size_t kRuneEntries = 3;

constexpr std::pair<eZONETYPE, std::string_view> kTitles[] = {
    {ZONETYPE_ENCHANT_DUNGEON, "UI_Dungeon_name1"},
    {ZONETYPE_PET_DUNGEON, "UI_Dungeon_name2"},
    {ZONETYPE_TREASURE_DUNGEON, "UI_Dungeon_name3"},
    {ZONETYPE_EMBLEM_DUNGEON, "UI_Dungeon_name4"},
    {ZONETYPE_PATTERN_DUNGEON, "UI_Dungeon_name5"},
    {ZONETYPE_RUSH_DUNGEON, "UI_Dungeon_name6"},
    {ZONETYPE_PROMOTE_DUNGEON, "IG_string_szText_179"},
    {ZONETYPE_MERCENARY_DUNGEON_1, "UI_mercenary20"},
    {ZONETYPE_MERCENARY_DUNGEON_2, "UI_mercenary20"},
    {ZONETYPE_MERCENARY_DUNGEON_3, "UI_mercenary20"},
    {ZONETYPE_1VS1_PVP, "UI_PVP_string1"},
    {ZONETYPE_NEW_TREASURE_DUNGEON, "IG_string_szText_467"},
    {ZONETYPE_DUNGEONMASTER, "UI_InterDungeonList2_01"},
    {ZONETYPE_BATTLE_CONJURANT_1, "UI_BattleConjurant12"},
    {ZONETYPE_BATTLE_CONJURANT_2, "UI_BattleConjurant12"},
    {ZONETYPE_BATTLE_CONJURANT_3, "UI_BattleConjurant12"},
    {ZONETYPE_RAID, "UI_InGame_Raid"},
    {ZONETYPE_GUILD_DUNGEON, "UI_GuildDungeon"},
    {ZONETYPE_GUILD_BOSS, "UI_GuildBoss"},
};

std::string TitleOf(eZONETYPE type) {
    for (const auto& [titled, key] : kTitles)
        if (titled == type)
            return Localize(key);
    return "";
}

// The record is written first because the bar's SkillPreset reads the deck back through
// SkillDecks::Stored. The hero goes before the bar, whose slots ask him for their skill infos.
void StoreDeck(int32_t deck, const SkillDecks::Deck& skills, const _PACKET_RESPONSE_SKILL_EQUIP& reply) {
    if (const auto stored = CurrentPlayer().SkillDeck.At(deck))
        stored->nEquipSKill = skills;
    // Any other deck is only stored: saving preset 1 in the field while preset 0 is chosen ends
    // here.
    if (deck != SkillDecks::InUse(GameData::Inst()->zoneType))
        return;
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->ResetSkillPreset(deck);
    if (const Ref<UISkillQuickSlot> bar = UISkillQuickSlot::Get())
        bar->SkillPreset(deck);
    GameData::Inst()->UpdateAbility(reply);
}

void SendDeck(int32_t deck, const SkillDecks::Deck& skills) {
    // The deck is captured by value, as the reply comes after SendDeck has returned.
    const auto store = [deck, skills](const auto& reply) {
        if (reply.nReturnCode > 0)
            StoreDeck(deck, skills, reply);
    };
    Network::Packets().Send_SkillEquip(HandleReply(store), deck, skills);
}

bool IsNoDeckUnanswered() {
    return !Network::Packets().IsAwaiting<_PACKET_REQUEST_SKILL_EQUIP>();
}

} // namespace

void InterSkillSetting::OnCreate() {
    uiSkillList->onClickSlot = Bind(this, &InterSkillSetting::SelectInList);
    uiSkillPreset->onClickSlot = Bind(this, &InterSkillSetting::SelectInPreset);
    // The squares set the border within a deck: with 4 active squares, entries 0 to 3 are active
    // skills and the runes start at 4.
    numActiveSkill = uiSkillPreset->GetActiveSkillNum();
}

// Opening and closing

void InterSkillSetting::OnOpen() {
    // This clears the old copies, so it has to come before the presets are loaded.
    BeginEditing({});
    for (int32_t preset = 0; preset < SkillDecks::kFieldPresets; ++preset)
        SetSkillList(preset);
    textDeco->SetText(Localize("UI_Dungeon_name7"));
    goPresetGroup->SetActive(true);
    // Marking the list is skipped here, because ChooseSkillTab below fills the list and marks it
    // then.
    OnPresetTab(SkillDecks::FieldPreset(), true);
    togglePreset.at(currentDeck)->SetIsOnSilently(true);
    ChooseSkillTab(selectedSkillTab);

    if (const Ref<UISkillQuickSlot> bar = UISkillQuickSlot::Get())
        bar->ResetOpenSlot();
    if (const auto skillWindow = UGUIManager::GetOpened<InterSkill>())
        skillWindow->CheckNewQuickSlot();
}

void InterSkillSetting::OnOpen(int32_t tab) {
    // Set before OnOpen, which opens the list on this tab.
    if (tab == kActiveSkills || tab == kRuneSkills)
        selectedSkillTab = tab;
    OnOpen();
}

void InterSkillSetting::Open(eZONETYPE type, Callback<> callback) {
    BeginEditing(std::move(callback));
    const int32_t deck = TableHelper::GetSkillDeck(type);
    // Only this deck gets a copy, so saving sends one deck at most.
    SetSkillList(deck);
    textDeco->SetText(TitleOf(type));
    goPresetGroup->SetActive(false);
    OnPresetTab(deck, true);
    ChooseSkillTab(kActiveSkills);
}

void InterSkillSetting::BeginEditing(Callback<> saved) {
    InterBase::OnOpen();
    GetSkillNum();
    skillList.clear();
    _dungeonCallback = std::move(saved);
}

void InterSkillSetting::GetSkillNum() {
    // With 4 active squares and 1 closed lock, 3 places remain, and PutIn searches entries 0 to 2.
    // Counted anew at each opening, as a lock may have opened since.
    const size_t locked = std::ranges::count_if(uiCondition, [](auto& lock) { return !lock->CheckCondition(false); });
    numEnableSkill = numActiveSkill - locked;
}

void InterSkillSetting::SetSkillList(int32_t deck) {
    skillList[deck] = SkillDecks::Stored(deck);
}

void InterSkillSetting::OnClose() {
    InterBase::OnClose();
    // The callback is still needed here to tell a zone's deck from the field presets, so
    // OnClickSave takes it out only after closing.
    if (_dungeonCallback || GameData::Inst()->zoneType != ZONETYPE_FIELD)
        InterInGame::SetMainToggle(InterInGame::kSkill, false);
}

// Tabs

void InterSkillSetting::OnPresetTab(int32_t index, bool skipEquip) {
    currentDeck = index;
    if (skillList.contains(index))
        uiSkillPreset->SetPreset(skillList[index]);
    if (!skipEquip)
        SetSkillEquip();
}

void InterSkillSetting::ChooseSkillTab(int32_t index) {
    // The toggle is set before OnSkillTab, which reads the toggles to choose the lines.
    toggleTab.at(index == kActiveSkills ? 0 : 1)->SetIsOnSilently(true);
    OnSkillTab(index);
}

void InterSkillSetting::OnSkillTab(int32_t index) {
    selectedSkillTab = index;
    uiSkillList->SetList(index, 0, false, false);
    for (size_t tab = 0; tab < toggleTab.size(); ++tab) {
        goLineOn.at(tab)->SetActive(toggleTab[tab]->IsOn());
        goLineOff.at(tab)->SetActive(!toggleTab[tab]->IsOn());
    }
    // Runs last, as the marks go on the cells that SetList has just filled.
    SetSkillEquip();
}

void InterSkillSetting::SetSkillEquip() {
    if (skillList.contains(currentDeck))
        uiSkillList->Equip(skillList[currentDeck]);
}

// Editing

void InterSkillSetting::SelectInList(Ref<SkillSlot> skillSlot) {
    // A tap works as a switch: a skill in the deck is taken out, another goes into the first free
    // place. Trying TakeOut first keeps a skill from being entered twice.
    if (const uint32_t skillID = skillSlot->SkillID(); skillID != 0 && !TakeOut(skillID))
        PutIn(skillID, TabOf(*skillSlot->tblSkill) == kRuneSkills);
}

void InterSkillSetting::SelectInPreset(Ref<SkillSlot> skillSlot) {
    if (const uint32_t skillID = skillSlot->SkillID(); skillID != 0)
        TakeOut(skillID);
}

bool InterSkillSetting::TakeOut(uint32_t skillID) {
    return Replace(skillID, 0, 0, SIZE_MAX);
}

void InterSkillSetting::PutIn(uint32_t skillID, bool isRune) {
    if (isRune)
        Replace(0, skillID, numActiveSkill, numActiveSkill + kRuneEntries);
    else
        Replace(0, skillID, 0, numEnableSkill);
}

// Taking out swaps an id for 0, putting in swaps a 0 for an id; other entries keep their places.
// With 4 active squares, 3 of them unlocked, and the deck {11, 0, 12, 0, 31, 0, 0}, active skill
// 15 goes to entry 1 and rune 32 to entry 5. With no match, nothing changes.
bool InterSkillSetting::Replace(uint32_t from, uint32_t to, size_t first, size_t last) {
    if (!skillList.contains(currentDeck))
        return false;
    SkillDecks::Deck& deck = skillList[currentDeck];
    // The bound also covers a deck shorter than the squares; an empty one takes no skill.
    for (size_t i = first; i < std::min(last, deck.size()); ++i) {
        if (deck[i] == from) {
            deck[i] = to;
            uiSkillPreset->Equip(i, to);
            SetSkillEquip();
            return true;
        }
    }
    return false;
}

// Saving

void InterSkillSetting::OnClickSave() {
    // The coroutine gets its own copy of the decks, so it can go on after the editor has closed or
    // begun anew.
    CoroutineAgent::StartCoroutine(SaveDeck(skillList));
    OnClose();
    // The member is emptied before the call, so a callback that opens the editor again keeps the
    // new one it sets.
    std::exchange(_dungeonCallback, {})();
}

Task InterSkillSetting::SaveDeck(Decks decks) {
    // Taken before the first wait, so that a new connection ends the saving instead of receiving
    // the remaining decks.
    const auto connection = Network::Packets().ConnectionNumber();
    for (const auto& [deck, skills] : decks) {
        co_await Until{&IsNoDeckUnanswered};
        if (connection != Network::Packets().ConnectionNumber())
            co_return;
        // Compared just before sending, so unchanged decks cost no request.
        if (skills != SkillDecks::Stored(deck))
            SendDeck(deck, skills);
    }
}
