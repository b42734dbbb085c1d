/*
 * Feeds the general logic of EntityPlayer from the client state's record: abilities, equipment,
 * decks and skills are looked up through Player() at each call, so a changed record shows at the
 * next read. While the joystick is held it takes over the Move state; the inherited target seeking
 * resumes on release. Conjurant data lives in child objects, one per id, which outlast being
 * unequipped. A newly equipped conjurant has to be announced through ChangeConjurantInfo(), since
 * nothing here watches the record.
 */
#include "battle/actors/entities/EntityMyself.h"

#include "battle/actors/ConjurantSummonInfo.h"
#include "battle/actors/Situation.h"
#include "battle/attacks/SkillInfo.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/screens/UIEntity.h"
#include "engine/os/files/Prefs.h"
#include "engine/render/devgui/DevGui.h"
#include "engine/text/RichText.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/UISkillQuickSlot.h"
#include "protocol/state/player/UserData.h"

DEFINE_TYPE(EntityMyself);

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

constexpr std::string_view kAutoSkillKey = "AutoSkill";
constexpr Color kNameColor = Color::FromBytes(43, 183, 37);

/// Blank before the log-in.
const _USER_DATA& Player() {
    // Static, because a reference is handed out and the fallback has to outlive the call.
    static const _USER_DATA nobody;
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() ? *game->UserData() : nobody;
}

bool SavedAutoSkill() {
    return Prefs::GetInt(kAutoSkillKey, 1) != 0;
}

} // namespace

void EntityMyself::OnCreate() {
    // The base class names the object "Player" and finds the overhead bar, so both names are set
    // after it.
    EntityPlayer::OnCreate();
    Object()->SetName("Myself");
    ChangeParts();
    // The log-in's abilities came before there was an actor to hear of them.
    UpdateAbility();
    autoSkill = SavedAutoSkill();
    if (const auto bar = UISkillQuickSlot::Get())
        bar->SetSkillAuto(autoSkill);
    if (uiEntity)
        uiEntity->SetName(RichText::Literal(Player().szNickName), kNameColor);
}

// The record

int64_t EntityMyself::ReadAbility(eABILITY ability) const {
    return Player().llAbility.At(ability);
}

BigNumber EntityMyself::GetLastAbility(eLASTABILITY ability) const {
    const bool substituted = SubstituteAbility && Situation::InContest();
    return BigNumber((substituted ? SubstituteAbility : Player().LastAbility).At(ability));
}

int32_t EntityMyself::GetEquipItem(int32_t slot) const {
    return Player().nEquipItem.At(slot);
}

SharedList<uint32_t> EntityMyself::GetEquipSkill(int32_t deckIndex) const {
    const Shared<_SKILL_DECK> deck = Player().SkillDeck.At(deckIndex);
    return deck ? deck->nEquipSKill : nullptr;
}

SharedList<Shared<_SKILL_DATA>> EntityMyself::SkillRecords() const {
    return Player().SkillData;
}

// The overhead bar

void EntityMyself::ShowNickName() {
    uiEntity->SetName(RichText::Literal(Player().szNickName));
}

void EntityMyself::ShowLevelupMark(bool show) {
    if (uiEntity)
        uiEntity->ShowLevelup(show);
}

// The joystick

void EntityMyself::MoveTo(Vec3 direction) {
    if (IsDead())
        return;
    // Keeps EntityPlayer::OnUpdate() from walking to the old target while the stick steers.
    target = nullptr;
    joystickDirection = direction;
    // Move() resets the dash and the run time, so it is called when the stick is first pushed or
    // when another state, such as an attack, has to be broken off, not on each joystick report.
    if (!std::exchange(joystickMove, true) || currentState() != State::Move)
        Move();
}

void EntityMyself::MoveStop() {
    joystickMove = false;
    if (currentState() == State::Move)
        SetcurrentState(State::Ready);
}

void EntityMyself::Move_Proc() {
    // The goal lies a whole second ahead, so one step can't reach it: at speed 5 and a step of
    // 0.02 s it is 5 units away and the character moves 0.1. Normalizing makes a slight tilt as
    // fast as a full one.
    if (joystickMove)
        StepTowards(Position() + joystickDirection.Normalized() * runSpeed, runSpeed * StageManager::FixedDeltaTime());
    else
        EntityPlayer::Move_Proc();
}

// Skills

void EntityMyself::SetAutoSkill(bool value) {
    autoSkill = value;
    Prefs::SetInt(kAutoSkillKey, value);
    Prefs::Save();
}

void EntityMyself::ChangeAutoSkillTemp() {
    // The preference is left alone, which lets a later call outside a contest bring the choice
    // back.
    autoSkill = Situation::InContest() || SavedAutoSkill();
}

float EntityMyself::GetGlobalCoolPercent() const {
    // The remainder is lowered by whole steps and can end below 0. With 0.5 s left of 2 s, the
    // result is 0.25.
    return remainGlobalCool > 0 ? remainGlobalCool / skillGlobalCool : 0;
}

void EntityMyself::UpdateSkillInfo(uint32_t skillID) {
    if (const Ref<SkillInfo> skill = FindSkillInfo(skillID))
        skill->UpdateData();
}

// The battle conjurant

void EntityMyself::ChangeConjurantInfo() {
    const int32_t id = Player().BattleConjurantEquip;
    // The old one is told before the pointer moves on, and stays in the list. Id 0 means none, and
    // the bar then gets null.
    if (equipedConjurantInfo && equipedConjurantInfo->ID() != id)
        equipedConjurantInfo->Equip(false);
    equipedConjurantInfo = id != 0 ? FindOrAddConjurantInfo(id) : nullptr;
    if (equipedConjurantInfo)
        equipedConjurantInfo->Equip(true);
    if (const auto bar = UISkillQuickSlot::Get())
        bar->SummonConjurant(equipedConjurantInfo);
}

Ref<ConjurantSummonInfo> EntityMyself::FindOrAddConjurantInfo(int32_t id) {
    if (const auto found = std::ranges::find(listConjurantInfo, id, &ConjurantSummonInfo::ID);
        found != listConjurantInfo.end())
        return *found;
    const auto info = SceneObject::Create("ConjurantInfo", Object())->AddComponent<ConjurantSummonInfo>();
    info->SetData(id);
    return listConjurantInfo.emplace_back(info);
}

void EntityMyself::ClearConjurantInfo() {
    DesummonConjurant();
    std::erase_if(listConjurantInfo, [this](const Ref<ConjurantSummonInfo>& info) {
        // The equipped one stays even with its cooldown over, as equipedConjurantInfo still points
        // to it.
        if (info == equipedConjurantInfo || info->RemainTime() > 0)
            return false;
        info->DestroyConjurant();
        info->Object()->Destroy();
        return true;
    });
}

void EntityMyself::UpdateConjurantInfo(int32_t id) {
    for (const Ref<ConjurantSummonInfo>& info : listConjurantInfo)
        if (info->ID() == id)
            info->SetData(id);
}

void EntityMyself::DesummonConjurant() {
    if (equipedConjurantInfo)
        equipedConjurantInfo->Summon(false);
}

void EntityMyself::OnGUICriticalRate() const {
    // The bounds are cumulative, so a kind's chance is its bound less that of the next rarer kind,
    // in hundredths of a percent. Bounds of 200, 700 and 2700 give 2%, 5% and 20%.
    const auto line = [this](std::string_view name, eABILITY ability, int32_t bound, int32_t innerBound) {
        const double percent = (static_cast<double>(bound) - innerBound) / 100;
        DevGui::Label(Format("{0} : {1} ({2}%)", name, GetAbility(ability), percent));
    };
    DevGui::Box([&] {
        const auto [hiper, super, critical] = criticalRate;
        line("Critical Rate", CRITIAL_RATE, critical, super);
        line("Super Rate", SUPER_CRITICAL_RATE, super, hiper);
        line("Hiper Rate", HIPER_CRITICAL_RATE, hiper, 0);
    });
}
