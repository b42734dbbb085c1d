/*
 * Shows the steps of the rush with their rewards and recommended figures, and starts a run from
 * the player's record. OnOpen turns the record into a step and remembers that step's starting
 * kills. UpdateSetp draws whichever step is browsed, while EnterZone works from the remembered
 * start, so paging does not change where a run begins. GetStage fills _zoneRewardIndex and has to
 * run before that index is read. The static reward helpers also serve the daily reward popup.
 */
#include "modes/rush/InterDungeonBreak.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/rush/InterDungeonDailyReward.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/hints/HelpPopup.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterDungeonBreak);

namespace {

// The value is a number of kills, not a step: it is matched against the kill ranges of the steps.
int32_t RushRecord() {
    return Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), ZONETYPE_RUSH_DUNGEON);
}

// Both ends belong to the range: one from 101 to 200 holds 101 and 200, but not 201.
bool Holds(const _TABLE_ZONEBREAKTHROUGHSTEP& step, int64_t kills) {
    return step.dwKillcountMin <= kills && kills <= step.dwKillcountMax;
}

// Only a negative comparison gives red, so a result of zero is shown as enough.
Color AgainstPlayer(int32_t ability, int64_t recommended) {
    return GameData::Inst()->CompareAbility(ability, recommended) < 0 ? Color::Red() : Color::Green();
}

} // namespace

// What a step gives

void InterDungeonBreak::ForEachReward(const _TABLE_ZONEBREAKTHROUGHSTEP& step, uint32_t zoneRewardIndex,
                                      const Callback<int32_t, int64_t>& action) {
    const std::array<std::pair<int32_t, int64_t>, 5> own{{
        {2, step.dwGold_Multiple},
        {99, step.dwCharacterEXP_Multiple},
        {3, step.dwRewardEnchant},
        {step.dwRewardID, step.dwRewardCount},
        {step.dwRewardID2, step.dwRewardCount2},
    }};
    // Only the count decides here: a reward with a count of 0 is left out whatever its id.
    for (const auto& [id, count] : own)
        if (count > 0)
            action(id, count);
    const auto reward =
        zoneRewardIndex != 0 ? TableManager::instance().mTableZoneReward.Find(zoneRewardIndex) : nullptr;
    if (!reward)
        return;
    const std::array<int32_t, 2> multipliers{step.dwBigReward_Num, step.dwAccReward_Num};
    // The multipliers pair with the row's items by position. A row without a first item ends the
    // loop before the second is looked at.
    for (size_t i = 0; i < multipliers.size(); ++i) {
        if (!reward->dwReward.Has(static_cast<int32_t>(i)))
            break;
        const auto& item = reward->dwReward[static_cast<int32_t>(i)];
        // Widened before the product, which could exceed 32 bits. An item count of 3 with a
        // multiplier of 4 hands on 12, and a multiplier of 0 drops the item.
        const int64_t count = int64_t{item.count} * multipliers[i];
        if (item.ItemId > 0 && count > 0)
            action(item.ItemId, count);
    }
}

void InterDungeonBreak::ShowRewards(const _TABLE_ZONEBREAKTHROUGHSTEP& step, uint32_t zoneRewardIndex,
                                    const Ref<ItemSlot>& original, const Ref<SceneObject>& parent) {
    // The old slots go first, or each step browsed would add its rewards to those of the one
    // before.
    GameUtils::DestroyActiveChild(parent);
    // Capturing by reference holds because ForEachReward runs the action before it returns and
    // does not keep it.
    ForEachReward(step, zoneRewardIndex, [&original, &parent](int32_t id, int64_t count) {
        const Ref<ItemSlot> slot = Instantiate(original, parent);
        slot->Object()->SetName(std::to_string(id));
        slot->Object()->SetActive(true);
        slot->SetTableCount(id, count);
    });
}

// Rounds the player's highest zone down to a bracket. Chapter 3 stage 30 gives "3-25" and zone
// 302501. Chapter 3 stage 10 lies below its chapter's first bracket, so it falls back to "2-50"
// and zone 205001.
std::pair<std::string, uint32_t> InterDungeonBreak::StageBracket() {
    const auto cleared = TableManager::instance().mTableZone.Find(static_cast<uint32_t>(CurrentPlayer().nMaxZone));
    if (!cleared)
        return {};
    int32_t chapter = cleared->dwZoneChapter;
    const int32_t stage = cleared->dwZoneStage;
    int32_t bracket = 0;
    // Chapter 1 has no earlier chapter to fall back to, so its stages below 25 take bracket 1:
    // stage 10 gives "1-1" and zone 100101.
    if (chapter == 1)
        bracket = stage >= 25 ? 25 : 1;
    else if (stage == 50)
        bracket = 50;
    else if (stage >= 25 && stage < 50)
        bracket = 25;
    else if (stage > 50)
        bracket = stage;
    else {
        bracket = 50;
        --chapter;
    }
    const auto zone = static_cast<uint32_t>(chapter * 100000 + bracket * 100 + 1);
    return {Format("{0}-{1}", chapter, bracket), zone};
}

// The window

void InterDungeonBreak::OnCreate() {
    textTitle->SetText(Localize("UI_Dungeon_name6"));
    // The template stays hidden, and ShowRewards switches on each copy that it makes.
    GameUtils::SetActive(itemReward, false);
    InterBase::OnCreate();
}

void InterDungeonBreak::OnOpen() {
    rushDungeonIndex = RushRecord();
    InterBase::OnOpen();
    const auto& player = CurrentPlayer();
    // A claim needs both: nothing claimed yet, and a record above zero.
    btnDailyReward->SetInteractable(player.nDailyRushDungeonReward == 0 && rushDungeonIndex > 0);

    const auto& steps = TableManager::instance().mTableZonebreakthroughstep.Values();
    // Zero marks that no step has been found, which the fallback below tests. It also drops the
    // step browsed in an earlier opening.
    _curStep = 0;
    if (const auto step = steps.Find([this](const auto& row) { return Holds(*row, rushDungeonIndex); })) {
        _curStep = step->dwStep;
        UpdateSetp(_curStep);
        _startkillcount = step->dwStartKillCount;
    }
    // The number of rows doubles as the number of the last step, which relies on the steps being
    // numbered from 1 without gaps.
    _MaxStep = steps.Count();
    if (_curStep == 0) {
        // No step holds the record: the page, and an entry, take the last step.
        for (const auto& step : steps)
            if (step->dwStep == _MaxStep) {
                _curStep = step->dwStep;
                UpdateSetp(_curStep);
                _startkillcount = step->dwStartKillCount;
            }
    }
}

void InterDungeonBreak::UpdateSetp(int32_t n) {
    scroll->SetHorizontalNormalizedPosition(0);
    auto& tables = TableManager::instance();
    for (const auto& step : tables.mTableZonebreakthroughstep.Values()) {
        if (step->dwStep != n)
            continue;
        textDungeonStep->SetText(Localize("UI_ego_szText2", step->dwStep));
        textReqScore->SetText(Format("{0}~{1}", step->dwKillcountMin, step->dwKillcountMax));
        textHighScore->SetText(Format("{0}", rushDungeonIndex));
        // Must come before ShowRewards: GetStage sets the _zoneRewardIndex that is passed there.
        textRewardStage->SetText(GetStage());
        ShowRewards(*step, _zoneRewardIndex, itemReward, trClearReward);
        if (const auto zone = tables.mTableZone.Find(static_cast<uint32_t>(step->dwStageZone_ID) + 1)) {
            const int64_t pen = zone->Recommendations.At(ZONERECOMMEND_PEN);
            const int64_t hit = zone->Recommendations.At(ZONERECOMMEND_HIT);
            textHit1->SetText(Localize("UI_Stage9", pen));
            textHit1->SetColor(AgainstPlayer(PENETRATION, pen));
            textHit2->SetText(Localize("UI_Stage10", hit));
            textHit2->SetColor(AgainstPlayer(HIT, hit));
        } else {
            // No figures to recommend: none of another step's stay on the page.
            textHit1->SetText({});
            textHit2->SetText({});
        }
    }
}

// Besides returning the bracket's text, stores its zone for the reward lookups. Both follow from
// the player's highest zone, not from the step on the page.
std::string InterDungeonBreak::GetStage() {
    auto [text, zone] = StageBracket();
    _zoneRewardIndex = zone;
    return text;
}

void InterDungeonBreak::SetRewardItemData(int32_t id, int64_t count) {
    const Ref<ItemSlot> slot = Instantiate(itemReward, trClearReward);
    slot->Object()->SetName(std::to_string(id));
    slot->Object()->SetActive(true);
    slot->SetTableCount(id, count);
}

void InterDungeonBreak::EnterZone() {
    const auto& player = CurrentPlayer();
    auto& tables = TableManager::instance();
    const auto here = tables.mTableZone.Find(static_cast<uint32_t>(player.nZone));
    // Only a current zone known to be something other than a field refuses the entry; a zone
    // without a row lets it through.
    if (here && here->dwZoneType != ZONETYPE_FIELD) {
        MessageBox::Set(Localize("UI_Dungeon_string41"), {}, 0, MessageBox::BS_OK, Localize("UI_message_1"));
        return;
    }
    // A run that was left is over even when no step holds the start, and nothing is entered then.
    _Exit = false;
    _InitTime = false;
    const int32_t start = _startkillcount;
    // Looks up the step by the kills remembered in OnOpen, then starts the counter at that step's
    // own start.
    const auto step =
        tables.mTableZonebreakthroughstep.Values().Find([start](const auto& row) { return Holds(*row, start); });
    if (!step)
        return;
    StartRun(static_cast<uint32_t>(step->dwStageZone_ID), step->dwStartKillCount);
    // Comes after StartRun, which has set the kill counter by then.
    if (const auto hud = InterInGame::Find())
        hud->ShowKillCount();
}

// Handed to the daily reward popup as its callback, so the button goes out here once the claim
// succeeds there.
void InterDungeonBreak::UpdateBtnReward() {
    btnDailyReward->SetInteractable(false);
}

// Either callback may run after the window has gone, so each tests its reference first. The
// dungeon list is closed even then.
void InterDungeonBreak::OnClickEnter() {
    const auto enter = [window = Ref(this)] {
        if (window)
            window->EnterZone();
    };
    const auto close = [window = Ref(this)] {
        if (window)
            window->OnClose();
        if (const auto menu = UGUIManager::GetOpened<InterDungeonList>())
            menu->OnClose();
    };
    InterDungeonList::EnterDungeon(ZONETYPE_RUSH_DUNGEON, enter, close);
}

void InterDungeonBreak::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(ZONETYPE_RUSH_DUNGEON);
}

// The number changes before the page is drawn from it, and the guard keeps it from falling below
// 1.
void InterDungeonBreak::OnClickPreStep() {
    if (_curStep > 1)
        UpdateSetp(--_curStep);
}

void InterDungeonBreak::OnClickNextStep() {
    if (_curStep < _MaxStep)
        UpdateSetp(++_curStep);
}

// Offers the reward of the step that holds the record, whichever step is being browsed. When no
// step holds it, no popup opens.
void InterDungeonBreak::OnDailyReward() {
    for (const auto& step : TableManager::instance().mTableZonebreakthroughstep.Values()) {
        if (!Holds(*step, rushDungeonIndex))
            continue;
        // Kept as a statement of its own: C++ does not fix the order in which arguments are
        // evaluated, and _zoneRewardIndex must be read after GetStage has set it.
        const std::string stage = GetStage();
        if (const auto popup = UGUIManager::GetUI<InterDungeonDailyReward>())
            popup->OpenDailyReward(step->dwStep, _zoneRewardIndex, stage,
                                   Bind(this, &InterDungeonBreak::UpdateBtnReward));
    }
}

void InterDungeonBreak::OnClickHelp() {
    ShowHelpPopup("UI_Info_dungeon_szText_1");
}
