/*
 * Shows a deck on the HUD and turns taps into calls to the hero and requests to the server.
 * SkillPreset fills the slots from the stored deck, and OnUpdate then refreshes the cooldowns from
 * the infos that the slots hold. A preset change reaches the hero first, then the bar, then the
 * server, without waiting for the reply. Other code finds the bar through a static reference set
 * in OnCreate, and the static OpenQuickSlot drives the badge for newly unlocked slots.
 */
#include "growth/skills/decks/UISkillQuickSlot.h"

#include "battle/actors/ConjurantSummonInfo.h"
#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "battle/attacks/SkillInfo.h"
#include "engine/widgets/graphics/Image.h"
#include "flow/state/GameData.h"
#include "growth/skills/OwnedSkill.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/InterInventory.h"
#include "net/PacketManager.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/SkillPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/UIPlayerInfo.h"
#include "ui/badges/BadgeManager.h"
#include "ui/rules/UICondition.h"

DEFINE_TYPE(UISkillQuickSlot);

using namespace Zelqor::Enum;
using Controls::SetActive;

namespace {

/// The game-mode row that says where an empty slot leads to the deck editor.
constexpr uint32_t kEditorMode = 12;
constexpr uint32_t kEditorAllowed = 1;
constexpr int32_t kNoSlot = -1;

void SetOpenQuickSlot(bool isNew) {
    // The flag is set before the badge check, which reads it through BadgeCheckOpenQuickSlot.
    UISkillQuickSlot::OpenQuickSlot = isNew;
    BadgeManager::InstanceCheck("UISkillQuickSlot.BadgeCheckOpenQuickSlot");
}

void ShowCountdown(const Ref<Text>& label, float seconds) {
    Controls::SetPlateText(label, seconds > 0 ? Format("{0:F}", seconds) : "");
}

void OpenEditor() {
    const eZONETYPE zoneType = GameData::Inst()->zoneType;
    const auto mode = TableManager::instance().mTableGameMode.Find(kEditorMode);
    // The 1 vs 1 zone is refused whatever the table row says.
    if (!mode || mode->GetValue(zoneType) != kEditorAllowed || zoneType == ZONETYPE_1VS1_PVP)
        return;
    // The field opens the editor with its three presets, any other zone with its own deck alone.
    if (zoneType == ZONETYPE_FIELD)
        UGUIManager::Open<InterSkillSetting>(kActiveSkills);
    else if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(zoneType);
}

/// Changes may overlap. As one function is the listener of all, no reply is handled twice.
int32_t OnPresetChanged(Zelqor::Packet::_PACKET_RESPONSE_SKILLPRESET_CHANGE& reply) {
    if (reply.nReturnCode <= 0)
        UIPlayerInfo::ErrorSign(1);
    else if (reply.nType == UISkillQuickSlot::kByPlayer)
        GameData::Inst()->UpdateAbility(reply);
    return reply.nReturnCode;
}

} // namespace

// A skill's slot

void UISkillQuickSlot::QuickSlot::Show(uint32_t skillID) {
    const Ref<EntityMyself> hero = EntityManager::FindMyself();
    // Without a hero or a skill the info is null. OnClickSkill then treats the slot as empty, and
    // Update shows no countdown.
    skillInfo = hero && skillID != 0 ? hero->FindSkillInfo(skillID) : nullptr;
    if (const auto row = TableManager::instance().mTableSkill.Find(skillID))
        GameData::SetIcon(icon, row->dwIcon);
    SetActive(icon, skillID != 0);
    SetActive(iconNone, skillID == 0);
    SetActive(imgSkillUse, false);
}

void UISkillQuickSlot::QuickSlot::Update(float globalCoolPercent) const {
    const float remainTime = skillInfo ? skillInfo->RemainTime() : 0;
    ShowCountdown(coolTime, remainTime);
    // A running cooldown ends the mark, as the skill is no longer waiting to be cast.
    if (remainTime > 0)
        SetActive(imgSkillUse, false);
    SetActive(globalCool, globalCoolPercent > 0);
    globalCool->SetFillAmount(globalCoolPercent);
}

void UISkillQuickSlot::QuickSlot::InitCondition() const {
    if (!uiCondition)
        return;
    // The mark is captured by itself, so the listener does not depend on the address of the slot.
    uiCondition->OnCondition = [mark = goMarkNew] {
        SetActive(mark, true);
        SetOpenQuickSlot(true);
    };
}

void UISkillQuickSlot::QuickSlot::ResetCondition() const {
    SetActive(goMarkNew, false);
}

// The conjurant's slot

void UISkillQuickSlot::ConjurantSlot::Show(const Ref<ConjurantSummonInfo>& info) {
    summonInfo = info;
    if (const auto item = TableManager::instance().mTableItem.Find(info ? info->ID() : 0))
        GameData::SetIcon(icon, item->dwIconIndex);
    SetActive(icon, static_cast<bool>(info));
    // Refreshes at once, so the countdown and sweep of the previous conjurant do not stay until
    // the next update.
    Update();
}

void UISkillQuickSlot::ConjurantSlot::Update() const {
    ShowCountdown(coolTime, summonInfo ? summonInfo->RemainTime() : 0);
    // A missing conjurant also gives 0, so the return below keeps the last line from using a null
    // summonInfo.
    const float wait = summonInfo ? summonInfo->GlobalCool() : 0;
    SetActive(globalCool, wait != 0);
    if (wait == 0)
        return;
    // The sweep runs the other way round while the conjurant is out.
    globalCool->SetFill(wait > 0 ? ImageFill::CounterClockwise : ImageFill::Clockwise);
    globalCool->SetFillAmount(summonInfo->GetGlobalCoolPercent());
}

// The bar

void UISkillQuickSlot::OnCreate() {
    uiQuickSlot = Ref(this);
    for (const QuickSlot& slot : quickSlot)
        slot.InitCondition();
    // A hero who is older than the HUD had no bar to tell.
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself()) {
        SetSkillAuto(hero->AutoSkill());
        SummonConjurant(hero->EquipedConjurantInfo());
    }
}

void UISkillQuickSlot::OnUpdate() {
    const Ref<EntityMyself> hero = EntityManager::FindMyself();
    const float globalCoolPercent = hero && hero->GlobalCool() > 0 ? hero->GetGlobalCoolPercent() : 0;
    for (const QuickSlot& slot : quickSlot)
        slot.Update(globalCoolPercent);
    conjurantSlot.Update();
}

void UISkillQuickSlot::ChangeSkillPreset(int32_t deck, int32_t type) {
    // The hero changes decks before the bar is drawn, because each slot looks up its skill info on
    // him.
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->ResetSkillPreset(deck);
    SkillPreset(deck);
    RequestPresetChange(deck, type);
}

void UISkillQuickSlot::RequestPresetChange(int32_t index, int32_t type) {
    Network::Packets().Send_SkillPresetChange(&OnPresetChanged, index, type);
}

void UISkillQuickSlot::SkillPreset(int32_t index) {
    // Drops the skill waiting to be cast, as it may not be in the new deck; Show takes its mark
    // off.
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->SetNextSkill(0);

    SkillDecks::Deck skills = SkillDecks::Stored(index);
    // Cutting to the bar's length comes before packing, or later entries would slide into view.
    // With 4 slots, {11, 0, 12, 0, 31, 0, 0} becomes {11, 0, 12, 0} and then {11, 12}; packed
    // first, 31 would take the third slot.
    skills.resize(quickSlot.size());
    std::erase(skills, 0u);
    for (size_t i = 0; i < quickSlot.size(); ++i)
        quickSlot[i].Show(i < skills.size() ? skills[i] : 0);

    const bool isPreset = InRange(index, SkillDecks::kFieldPresets);
    goPresetDeck->SetActive(isPreset);
    if (!isPreset)
        return;
    currentPreset = index;
    for (int32_t preset = 0; preset < std::ssize(goPreset); ++preset)
        goPreset[preset]->SetActive(preset == index);
}

void UISkillQuickSlot::OnClickPreset(int32_t index) {
    // A tap on the preset already shown must not start the change delay again.
    if (index == currentPreset)
        return;
    // Written without waiting for the server, so SkillDecks::FieldPreset gives the new preset from
    // here on.
    GameData::Inst()->UserData()->nSkillPreset = index;
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
        hero->SetGlobalCool(GameData::DelayPresetChange);
    ChangeSkillPreset(index, kByPlayer);
}

void UISkillQuickSlot::OnClickSkill(int32_t index) {
    const Ref<SkillInfo> skill = quickSlot.at(index).skillInfo;
    if (!skill) {
        OpenEditor();
        return;
    }
    // The mark is set even while the skill cools down, but then the hero is not asked and the next
    // Update removes it.
    MarkQueued(index);
    if (const Ref<EntityMyself> hero = EntityManager::FindMyself(); hero && skill->RemainTime() <= 0)
        hero->SetNextSkill(skill->skillID);
}

void UISkillQuickSlot::MarkQueued(int32_t index) const {
    for (int32_t i = 0; i < std::ssize(quickSlot); ++i)
        quickSlot[i].imgSkillUse->SetActive(i == index);
}

void UISkillQuickSlot::OnClickSkillAuto() {
    const Ref<EntityMyself> hero = EntityManager::FindMyself();
    if (!hero)
        return;
    const bool isAuto = !hero->AutoSkill();
    SetSkillAuto(isAuto);
    hero->SetAutoSkill(isAuto);
    // Switching to auto cancels the skill asked for by hand, its mark and the hero's order
    // together. Switching auto off leaves both alone.
    if (isAuto && hero->NextSkill() != 0) {
        MarkQueued(kNoSlot);
        hero->SetNextSkill(0);
    }
}

void UISkillQuickSlot::SetSkillAuto(bool isAuto) {
    goSkillAutoOn->SetActive(isAuto);
}

void UISkillQuickSlot::SummonConjurant(const Ref<ConjurantSummonInfo>& conjurantInfo) {
    conjurantSlot.Show(conjurantInfo);
}

void UISkillQuickSlot::OnClickSummonConjurant() {
    // With a conjurant in the slot a tap does nothing; an empty slot leads to the inventory, where
    // one can be equipped.
    if (!conjurantSlot.summonInfo)
        UGUIManager::Open<InterInventory>(EQUIPSLOT_BATTLE_CONJURANT_RAGE);
}

void UISkillQuickSlot::ResetOpenSlot() {
    // The flag is raised together with any mark, so while it is down there is nothing to take off.
    if (!OpenQuickSlot)
        return;
    for (const QuickSlot& slot : quickSlot)
        slot.ResetCondition();
    SetOpenQuickSlot(false);
}
