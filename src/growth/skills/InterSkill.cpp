/*
 * Drives the skill window: opening picks a tab, the list draws that tab's skills, and a tapped
 * slot becomes the selected skill, whose state decides which one of five growth buttons is
 * offered. The buttons send a request or open a popup. The selection lives in `selectedSkill` and,
 * for each tab, in `selected`; both are reset on opening. The static methods need no open window:
 * they redraw after a change of stock, step the popups from skill to skill and answer the red dot
 * checks.
 */
#include "growth/skills/InterSkill.h"

#include "battle/hud/InterInGame.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "flow/state/GameData.h"
#include "growth/skills/SkillRequests.h"
#include "growth/skills/SkillSlot.h"
#include "growth/skills/UISkillList.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "growth/skills/decks/UISkillQuickSlot.h"
#include "growth/skills/details/UISkillInfo.h"
#include "growth/skills/upgrade/UISkillEnchant.h"
#include "growth/skills/upgrade/UISkillTranscend.h"
#include "protocol/Extensions_Struct.h"
#include "tables/TableManager.h"
#include "ui/Controls.h"

DEFINE_TYPE(InterSkill);

using namespace Zelqor::Extensions_Struct;
using Controls::SetActive;

namespace {

// The button is shown even if it can't be pressed. `isPossible` decides only the red dot, so a
// step that can't be paid yet may still be pressed.
void Offer(const Ref<Button>& button, bool isUsable, const Ref<SceneObject>& redDot, bool isPossible) {
    SetActive(button, true);
    button->SetInteractable(isUsable);
    redDot->SetActive(isPossible);
}

template <class Panel>
void CloseIfOpen() {
    if (const auto panel = UGUIManager::GetOpened<Panel>())
        panel->OnClose();
}

// Closes both popups, whichever is asked for, so that the one for the last skill is gone before
// the new one opens.
template <class Popup>
void SwitchToPopup(uint32_t skillID) {
    CloseIfOpen<UISkillEnchant>();
    CloseIfOpen<UISkillTranscend>();
    SkillPopup::OpenFor<Popup>(skillID);
}

/// The ids of all skills in the table that share a tab with this one, in the order of the list.
std::vector<uint32_t> FamilyOf(const _TABLE_SKILL& skill) {
    // TabOf() gives every row a tab, so rows of group 0 must be filtered out here.
    std::vector<std::pair<int32_t, uint32_t>> places;
    for (const Shared<_TABLE_SKILL>& row : TableManager::instance().mTableSkill.Values())
        if (row->dwGroup != 0 && TabOf(*row) == TabOf(skill))
            places.emplace_back(row->dwSlot, row->dwID);
    // Sorts by slot, then by id: (2, 101), (1, 205), (2, 100) end up as 205, 100, 101.
    std::ranges::sort(places);
    std::vector<uint32_t> family;
    for (const auto& [slot, id] : places)
        family.push_back(id);
    return family;
}

/// Whether `holds(skill, tab)` for any of the skills and any of the tabs.
bool AnySkill(const BadgeManager::Arguments& tabs, const auto& holds) {
    // Gathered once for all tabs. Without arguments the answer is false; an argument that yields
    // no number stands for the active skills.
    const std::vector<OwnedSkill> skills = OwnedSkill::All();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const int32_t tab = BadgeManager::IntArgument(tabs, i).value_or(kActiveSkills);
        if (std::ranges::any_of(skills, [&](const OwnedSkill& skill) { return holds(skill, tab); }))
            return true;
    }
    return false;
}

} // namespace

void InterSkill::OnCreate() {
    uiSkillList->onClickSlot = Bind(this, &InterSkill::OnSelectSkill);
}

// Opening and closing

void InterSkill::OnOpen() {
    OnOpenTab(kActiveSkills);
}

void InterSkill::OnOpen(uint32_t skillID) {
    const auto row = TableManager::instance().mTableSkill.Find(skillID);
    OnOpenTab(row ? TabOf(*row) : kActiveSkills);
}

// The old selection must go before OnSkillTab() runs, which hands the tab's remembered id to the
// list. An index outside the tabs falls back to the active skills.
void InterSkill::OnOpenTab(int32_t index) {
    InterBase::OnOpen();
    InterInGame::SetMainToggle(InterInGame::kSkill, true);
    selected.clear();
    selectedSkill = nullptr;
    const int32_t tab = InRange(index, tglTab.size()) ? index : kActiveSkills;
    // Silently, because OnSkillTab() is called directly on the next line.
    tglTab[tab]->SetIsOnSilently(true);
    OnSkillTab(tab);
    CheckNewQuickSlot();
}

void InterSkill::OnClose() {
    InterBase::OnClose();
    InterInGame::SetMainToggle(InterInGame::kSkill, false);
    CloseIfOpen<InterSkillSetting>();
}

// Drawing

void InterSkill::OnSkillTab(int32_t index) {
    selectedTab = index;
    UpdateData(true);
}

// A tab without a selection has no entry in the map yet; the subscript then adds one, and the list
// gets 0 as the id.
void InterSkill::UpdateData(bool resetScroll) {
    uiSkillList->SetList(selectedTab, selected[selectedTab], true, resetScroll);
}

void InterSkill::CheckNewQuickSlot() {
    goMarkNewQuickSlot->SetActive(UISkillQuickSlot::OpenQuickSlot);
}

// Keeps the record for the buttons and the id for the tab, so that UpdateData() can hand it to the
// list again. A slot without a record or row leaves the selection as it was.
void InterSkill::OnSelectSkill(Ref<SkillSlot> skillSlot) {
    const OwnedSkill skill = OwnedSkill::Of(skillSlot->skillData);
    if (!skill)
        return;
    selectedSkill = skill.record;
    selected[selectedTab] = skill.row->dwID;
    uiSkillInfo->SetSkillData(skill.record);
    SetActive(btnSetting, !skill.IsPassive());
    OfferNextStep(skill);
}

// Hides all five buttons, then one branch brings one back. The order matters: a skill at its limit
// must reach the exceeding steps before transcend and enchant are looked at, and passive skills
// skip that branch. If the next transcend asks for level 20, level 19 is offered an enchant and
// level 20 the transcend.
void InterSkill::OfferNextStep(const OwnedSkill& skill) {
    for (const Ref<Button>& button : {btnActivate, btnEnchant, btnTranscend, btnExceedLimits, btnExceedEnchant})
        SetActive(button, false);

    if (!skill.IsActivated()) {
        const bool canActivate = EnableSkillActivate(skill.record);
        Offer(btnActivate, canActivate, goMarkNewActive, canActivate);
    } else if (skill.IsAtLimit() && !skill.IsPassive()) {
        OfferExceed(skill);
    } else if (skill.IsTranscendDue()) {
        Offer(btnTranscend, true, goMarkNewTranscend, EnableSkillTranscend(skill.record));
    } else {
        OfferEnchant(skill);
    }
}

void InterSkill::OfferEnchant(const OwnedSkill& skill) {
    if (skill.NextRuneEnchant()) {
        Offer(btnEnchant, true, goMarkNewEnchant, EnableSkillEnchantRS(skill.record));
        return;
    }
    // At the end of the table `next` is null, so it is tested before its price is read, and the
    // button can't be pressed. A price of 20 is met by a stock of 20, not by 19.
    const auto next = skill.NextEnchant();
    const bool canPay = next && GetItemCount(GameData::Inst()->UserData(), next->dwResourceID) >= next->dwResourceCount;
    Offer(btnEnchant, static_cast<bool>(next), goMarkNewEnchant, canPay);
}

// The very end is tested first, since IsLimitDue() holds there too. Limit 0 leads to a new limit,
// limit 2 with level 4 to a level, limit 2 with level 10 to a new limit, and limit 5 with level 10
// to a disabled button.
void InterSkill::OfferExceed(const OwnedSkill& skill) {
    const bool isLastLimit = skill.record->nLimit >= OwnedSkill::kTopLimit;
    if (isLastLimit && skill.record->nLimitLevel >= OwnedSkill::kTopLimitLevel)
        Offer(btnExceedEnchant, false, goMarkNewExceedEnchant, false);
    else if (skill.IsLimitDue())
        Offer(btnExceedLimits, true, goMarkNewExceedLimits, EnableSkillExceedLimits(skill.record));
    else
        Offer(btnExceedEnchant, true, goMarkNewExceedEnchant, EnableSkillExceedEnchant(skill.record));
}

// Buttons

void InterSkill::OnClickActivate() {
    if (selectedSkill)
        SkillRequests::RequestSkillActivate(selectedSkill->nSkillID, Bind(this, &InterSkill::OnActivated));
}

// By now a success is stored in the record, so a redraw is enough, and the list stays where it is
// scrolled. A failure leaves the window alone.
void InterSkill::OnActivated(bool succeeded) {
    if (succeeded)
        UpdateData(false);
}

void InterSkill::OnClickEnchant() {
    if (selectedSkill)
        SkillPopup::OpenFor<UISkillEnchant>(selectedSkill->nSkillID);
}

void InterSkill::OnClickTranscend() {
    if (selectedSkill)
        SkillPopup::OpenFor<UISkillTranscend>(selectedSkill->nSkillID);
}

void InterSkill::OnClickSetting() {
    UGUIManager::Open<InterSkillSetting>(selectedTab);
}

void InterSkill::StockChanged() {
    // What the player reads and where the list is scrolled stay as they are.
    if (const auto window = UGUIManager::GetOpened<InterSkill>()) {
        window->uiSkillList->RedrawCells();
        // Perhaps nothing is selected; Of() turns the null record into a skill that tests false.
        if (const OwnedSkill skill = OwnedSkill::Of(window->selectedSkill))
            window->OfferNextStep(skill);
    }
    if (const auto popup = UGUIManager::GetOpened<UISkillEnchant>())
        popup->UpdateData();
    if (const auto popup = UGUIManager::GetOpened<UISkillTranscend>())
        popup->UpdateData();
}

// Tries each skill of the tab once. From b in a, b, c, d, next tries c, d, a, b, and previous, on
// the reversed list, a, d, c, b. If only the skill itself qualifies, its popup opens anew; if none
// does, the open popup stays.
void InterSkill::SelectSkillOnPopup(Direction type, const Shared<_TABLE_SKILL>& tblSkill) {
    if (!tblSkill)
        return;
    std::vector<uint32_t> family = FamilyOf(*tblSkill);
    if (type == kPrevious)
        std::ranges::reverse(family);
    // Once round, ending with the skill itself.
    if (const auto own = std::ranges::find(family, tblSkill->dwID); own != family.end())
        std::ranges::rotate(family, own + 1);

    for (const uint32_t skillID : family) {
        const OwnedSkill skill = OwnedSkill::Find(skillID);
        if (!skill || !skill.IsActivated())
            continue;
        // Asked before the enchant, as in OfferNextStep(), because a skill due for a transcend may
        // have a next enchant row too.
        if (skill.IsTranscendDue())
            return SwitchToPopup<UISkillTranscend>(skillID);
        if (skill.NextRuneEnchant() || (skill.Tab() == kActiveSkills && skill.NextEnchant()))
            return SwitchToPopup<UISkillEnchant>(skillID);
    }
}

// Red dots

bool InterSkill::BadgeCheckSkillActive(const BadgeManager::Arguments& arguments) {
    return AnySkill(arguments, [](const OwnedSkill& skill, int32_t tab) {
        return skill.Tab() == tab && EnableSkillActivate(skill.record);
    });
}

bool InterSkill::BadgeCheckSkillEnchant(const BadgeManager::Arguments& arguments) {
    return AnySkill(arguments, [](const OwnedSkill& skill, int32_t tab) {
        return skill.Tab() == tab && (skill.IsRune() ? EnableSkillEnchantRS : EnableSkillEnchant)(skill.record);
    });
}

bool InterSkill::BadgeCheckSkillTranscend(const BadgeManager::Arguments& arguments) {
    // Here runes count among the active skills.
    return AnySkill(arguments, [](const OwnedSkill& skill, int32_t tab) {
        return (skill.IsPassive() ? kPassiveSkills : kActiveSkills) == tab && EnableSkillTranscend(skill.record);
    });
}

// Takes no tabs, since only active skills count. A new limit and a level within one share this
// dot.
bool InterSkill::BadgeCheckSkillExceedLimits() {
    return std::ranges::any_of(OwnedSkill::All(), [](const OwnedSkill& skill) {
        return skill.Tab() == kActiveSkills &&
               (EnableSkillExceedLimits(skill.record) || EnableSkillExceedEnchant(skill.record));
    });
}
