/*
 * Drives one window for the dungeons whose progress is a zone id, together with the rows and cards
 * that show single zones. Opening reads the player's progress, collects the zone ids of the chosen
 * type and lets the reuse container bind its rows through OnResetData. While it is bound, a row
 * ranks its own id against the next stage and may report itself as the first choice; taps return
 * through a callback of the same shape and refresh the rewards. currentZoneType must be set before
 * the plain OnOpen, and _nextStage before rows are bound. The enter button goes by progress, not
 * by the tapped row.
 */
#include "modes/dungeons/InterDungeonNormal.h"

#include "battle/stage/StageManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/pets/InterPet.h"
#include "growth/skills/decks/InterSkillSetting.h"
#include "inventory/slots/ItemSlot.h"
#include "modes/dungeons/InterDungeonList.h"
#include "modes/dungeons/Recommendations.h"
#include "modes/dungeons/UIDungeonSweep.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/Controls.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/panels/UGUIManager.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(UIDungeonStageItem);
DEFINE_TYPE(UIDungeonItem);
DEFINE_TYPE(UIPetStageItem);
DEFINE_TYPE(InterDungeonNormal);

namespace {

constexpr uint32_t kFirstPetStage = 2001;
// Pet ids run on across the chapters as chapter * 10 + stage + 1990: chapter 1 stage 1 is 2001 and
// chapter 2 stage 3 is 2013. It has to agree with kFirstPetStage and with the offsets in the two
// chapter buttons.
constexpr int32_t kPetStagesBase = 1990;
constexpr int32_t kStagesPerChapter = 10;
/// The list's length: the treasure dungeons' rows carry more below them.
constexpr float kTreasureListLength = 348, kListLength = 298;
// Reward rows hold these five as plain amounts, not as item entries; the ids let them pass through
// the same item slots as the listed items.
constexpr int32_t kItemDiamond = 1, kItemGold = 2, kItemEnchantStone = 3, kItemTitleCoin = 16, kItemExp = 99;

// OnOpen reads the progress for these types only; with another type dungeonIndex keeps its former
// value.
bool IsStaged(int32_t type) {
    switch (type) {
    case ZONETYPE_PET_DUNGEON:
    case ZONETYPE_TREASURE_DUNGEON:
    case ZONETYPE_EMBLEM_DUNGEON:
    case ZONETYPE_PATTERN_DUNGEON:
    case ZONETYPE_NEW_TREASURE_DUNGEON: return true;
    default: return false;
    }
}

/// The id that a row of a chapter dungeon has before its chapter: the first stage is this + 1.
int32_t ChapterBase(int32_t type) {
    switch (type) {
    case ZONETYPE_TREASURE_DUNGEON: return 3000;
    case ZONETYPE_EMBLEM_DUNGEON: return 4000;
    case ZONETYPE_PATTERN_DUNGEON: return 5000;
    case ZONETYPE_NEW_TREASURE_DUNGEON: return 23000;
    // 0 doubles as "not a chapter dungeon", which callers test in their if. Pet stages end up here
    // too, as their ids also carry a stage number, so callers handle them before asking.
    default: return 0;
    }
}

std::string_view TitleOf(int32_t type) {
    switch (type) {
    case ZONETYPE_PET_DUNGEON: return "UI_Dungeon_name2";
    case ZONETYPE_TREASURE_DUNGEON: return "UI_Dungeon_name3";
    case ZONETYPE_EMBLEM_DUNGEON: return "UI_Dungeon_name4";
    case ZONETYPE_PATTERN_DUNGEON: return "UI_Dungeon_name5";
    case ZONETYPE_NEW_TREASURE_DUNGEON: return "IG_string_szText_467";
    default: return {};
    }
}

/// The ticket point of a dungeon with sweeps, or -1.
int32_t TicketPoint(int32_t type) {
    switch (type) {
    case ZONETYPE_PET_DUNGEON: return PET_DUNGEON_CLEARTICKET;
    case ZONETYPE_EMBLEM_DUNGEON: return EMBLEM_DUNGEON_TICKET;
    case ZONETYPE_PATTERN_DUNGEON: return PATTERN_DUNGEON_CLEARTICKET;
    // The other results index the player's llPoint, so -1 must be tested before use; OnOpen hides
    // the ticket and the sweep button on it.
    default: return -1;
    }
}

/// The thumbnail of each dungeon, by its place in the template.
int32_t ThumbnailOf(int32_t type) {
    switch (type) {
    case ZONETYPE_PATTERN_DUNGEON: return 0;
    case ZONETYPE_EMBLEM_DUNGEON: return 1;
    case ZONETYPE_PET_DUNGEON: return 2;
    case ZONETYPE_TREASURE_DUNGEON: return 3;
    case ZONETYPE_NEW_TREASURE_DUNGEON: return 4;
    // Matches no index in OnOpen's loop, so every thumbnail is hidden.
    default: return -1;
    }
}

// Gives null when the table has no such id; callers use that to notice the end of a chain or a
// chapter that does not exist.
Shared<_TABLE_ZONE> Zone(int64_t id) {
    return TableManager::instance().mTableZone.Find(id);
}

} // namespace

// A stage row

void UIDungeonStageItem::SetData(const Shared<_TABLE_ZONE>& tblZone, int32_t /*nselect*/, Choice callback,
                                 Choice OnceCallback, uint32_t maxStage, bool bstage) {
    // A row is reused for other zones, so the mark of the last one goes out first. The
    // first-choice callback below may light it again.
    Select->SetActive(false);
    _bEnableZone = false;
    const auto& player = GameData::Inst()->UserData();
    const int32_t progress = Zelqor::Extensions_Struct::GetDungeonIndex(player, tblZone->dwZoneType);
    // Chapter dungeons advance by one id: progress 3004 makes 3005 the next stage. The 64-bit type
    // lets it be compared with the unsigned _nStageItem without a sign conversion.
    int64_t next = static_cast<int64_t>(progress) + 1;
    bool first = false;
    std::string_view key = "UI_Stage3";
    const int32_t type = tblZone->dwZoneType;
    if (type == ZONETYPE_PET_DUNGEON) {
        _nStageItem =
            static_cast<uint32_t>(tblZone->dwZoneChapter * kStagesPerChapter + tblZone->dwZoneStage + kPetStagesBase);
        // The pet window takes the next stage from the table instead of counting. When it is 0,
        // progress + 1 stands: with progress 2050, next is 2051 and row 2050 still ranks as
        // cleared.
        if (InterDungeonNormal::_nextStage != 0)
            next = InterDungeonNormal::_nextStage;
        first = progress == 0 && tblZone->dwZoneChapter == 1 && tblZone->dwZoneStage == 1;
    } else if (const int32_t base = ChapterBase(type)) {
        _nStageItem = static_cast<uint32_t>(tblZone->dwZoneChapter + base);
        // Progress 0 is no zone id, so next would be 1 and match no row of a chapter dungeon; this
        // flag opens the first chapter instead.
        first = progress == 0 && tblZone->dwZoneChapter == 1;
        key = "UI_Dungeon_string17";
    }
    _nUserStage = static_cast<uint32_t>(next);

    // The row at next is open, lower ids are cleared and higher ones locked. With progress 3004,
    // row 3005 is open, 3004 cleared and 3006 locked.
    if (first || _nStageItem == next) {
        Normal->SetActive(true);
        ClearSet(false);
        _bEnableZone = true;
        if (OnceCallback)
            OnceCallback(tblZone, Select, true);
    } else if (_nStageItem < next) {
        ClearSet(true);
        // With the whole dungeon cleared no row is open, so the last stage offers itself as the
        // first choice, with entry off.
        if (_nStageItem == maxStage && OnceCallback)
            OnceCallback(tblZone, Select, false);
    } else {
        Normal->SetActive(false);
        ClearSet(false);
    }
    _tblZone = tblZone;
    textStage->SetText(Localize(key, bstage ? tblZone->dwZoneStage : tblZone->dwZoneChapter));
    ShowRecommendations(tblZone, textHit1, textHit2);
    _callback = std::move(callback);
}

void UIDungeonStageItem::OnClick() {
    if (_callback)
        _callback(_tblZone, Select, _bEnableZone);
    // Comes after the callback because the window hides the previously chosen mark there, which on
    // a second tap is this very one.
    Select->SetActive(true);
}

void UIDungeonStageItem::ClearSet(bool active) {
    Clear->SetActive(active);
    _objClear->SetActive(active);
    _objText->SetActive(!active);
}

// A zone card

void UIDungeonItem::SetData(const Shared<_TABLE_ZONE>& tblZone, Callback<uint32_t> callback) {
    _tblZone = tblZone;
    _callback = std::move(callback);
    GameUtils::SetActive(itempopup, false);
    textTitle->SetText(tblZone->ZoneName());
    ShowRecommendations(tblZone, textHit1, textHit2);
    for (const auto& slot : itemSlot)
        GameUtils::SetActive(slot, false);
    // A card can be filled again, so the fixed slots restart at 0 and the copies from the last
    // fill go. Only active children are destroyed, which spares an inactive template kept in the
    // same container.
    usedSlots = 0;
    if (trContainer)
        for (const auto& child : trContainer->Children())
            if (child->ActiveSelf())
                child->DestroyNow();

    if (const auto reward = TableManager::instance().mTableZoneReward.Find(tblZone->dwClearReward)) {
        if (reward->dwDiamond >= 1)
            SetRewardItemData(kItemDiamond, reward->dwDiamond);
        if (reward->dwGold >= 1)
            SetRewardItemData(kItemGold, reward->dwGold);
        if (reward->dwExp >= 1)
            SetRewardItemData(kItemExp, reward->dwExp);
        if (reward->dwRewardEnchant >= 1)
            SetRewardItemData(kItemEnchantStone, reward->dwRewardEnchant);
        if (reward->dwTitleCoin >= 1)
            SetRewardItemData(kItemTitleCoin, reward->dwTitleCoin);
        for (const auto& item : reward->dwReward)
            if (item.count >= 1)
                SetRewardItemData(item.ItemId, item.count);
        // Pet cards clear the fixed slots filled above and show just the second reward entry in
        // the first of them; the size test guards At(1). Copies already made in trContainer stay.
        if (tblZone->dwZoneType == ZONETYPE_PET_DUNGEON) {
            for (const auto& slot : itemSlot)
                GameUtils::SetActive(slot, false);
            if (reward->dwReward.size() > 1 && !itemSlot.empty() && itemSlot[0]) {
                const auto second = reward->dwReward.At(1);
                itemSlot[0]->Object()->SetActive(true);
                itemSlot[0]->SetTableCount(second.ItemId, second.count);
            }
        }
    }

    const int32_t type = tblZone->dwZoneType;
    const int32_t progress = Zelqor::Extensions_Struct::GetDungeonIndex(GameData::Inst()->UserData(), type);
    // The button opens only where dw_Condition equals this index. The enchant dungeon uses the
    // progress as it is; the types from pet to pattern use one less, with 0 as the floor, so
    // progress 0 and 1 both give 0. The range test depends on the order of the enum's values.
    int32_t index = 0;
    if (type == ZONETYPE_ENCHANT_DUNGEON)
        index = std::max(progress, 0);
    else if (type >= ZONETYPE_PET_DUNGEON && type <= ZONETYPE_PATTERN_DUNGEON)
        index = std::max(progress - 1, 0);
    if (btnEnter)
        btnEnter->SetInteractable(tblZone->dw_Condition == index);
    Controls::SetText(textEnterbtn,
                      Localize(tblZone->dw_Condition < index ? "IG_string_szText_186" : "UI_Dungeon_string22"));
    Log::Info("tblZone.dw_Condition {0}   dwZoneType {1}    curDungeonIndex {2}", tblZone->dw_Condition,
              EnumName(static_cast<eZONETYPE>(type)), index);
}

// Fills two displays side by side, whichever the card has: a copy of itembase in the container and
// the next fixed slot. usedSlots moves on even past the end or over a null slot, so surplus
// rewards appear only as copies.
void UIDungeonItem::SetRewardItemData(int32_t id, int64_t count) {
    if (trContainer && itembase) {
        const Ref<ItemSlot> slot = Instantiate(itembase, trContainer);
        slot->Object()->SetActive(true);
        slot->Object()->SetName(std::to_string(id));
        slot->SetTableCount(id, count);
    }
    if (usedSlots < itemSlot.size() && itemSlot[usedSlots]) {
        itemSlot[usedSlots]->Object()->SetActive(true);
        itemSlot[usedSlots]->SetTableCount(id, count);
    }
    ++usedSlots;
}

void UIDungeonItem::OnClickEnter() {
    if (_callback && _tblZone)
        _callback(_tblZone->dwID);
}

void UIDungeonItem::OnClickItemView() {
    if (itempopup)
        itempopup->SetActive(!itempopup->ActiveSelf());
}

// A pet stage row

void UIPetStageItem::SetData(const Shared<_TABLE_ZONE>& tblZone, Callback<Shared<_TABLE_ZONE>> callback) {
    _tblZone = tblZone;
    textStage->SetText(Localize("UI_Stage3", tblZone->dwZoneStage));
    ShowRecommendations(tblZone, textHit1, textHit2);
    _callback = std::move(callback);
}

// Passes the zone on without a test of progress; whether the stage is open is left to the
// callback.
void UIPetStageItem::OnClick() {
    if (_callback)
        _callback(_tblZone);
}

// The window

void InterDungeonNormal::OnCreate() {
    // Both container events share one binder, since OnResetData works out a row from its index
    // alone.
    uiContainer->onResetData = [this](int32_t index, Ref<SceneObject> row) { OnResetData(index, row); };
    uiContainer->onUpdateData = [this](int32_t index, Ref<SceneObject> row) { OnResetData(index, row); };
    // The template is also the first reward slot, so it stays hidden until a reward fills it.
    itemReward->Object()->SetActive(false);
    textStageInfo->SetText(Localize("UI_Dungeon_string42"));
    InterBase::OnCreate();
}

void InterDungeonNormal::OnOpen(int32_t zoneType) {
    currentZoneType = zoneType;
    OnOpen();
}

void InterDungeonNormal::OnOpen() {
    const auto& player = GameData::Inst()->UserData();
    if (IsStaged(currentZoneType))
        dungeonIndex = Zelqor::Extensions_Struct::GetDungeonIndex(player, currentZoneType);
    InterBase::OnOpen();
    // Each opening starts with the pass off, and SetAuto has to follow so that the icons show it.
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(false);
    SetAuto();
    const bool isTreasure =
        currentZoneType == ZONETYPE_TREASURE_DUNGEON || currentZoneType == ZONETYPE_NEW_TREASURE_DUNGEON;
    uiContainer->SetSize(isTreasure ? kTreasureListLength : kListLength);

    const bool isPet = currentZoneType == ZONETYPE_PET_DUNGEON;
    if (isPet) {
        if (dungeonIndex == 0) {
            _nextStage = static_cast<int32_t>(kFirstPetStage);
            _curChapter = 1;
        } else if (const auto progress = Zone(dungeonIndex)) {
            // The next stage may lie in the following chapter: when 2010 leads to 2011, the list
            // opens on chapter 2. At the end of the chain there is no such zone, and the chapter
            // of the last cleared stage is kept.
            _nextStage = static_cast<int32_t>(progress->dwNextStage);
            const auto next = Zone(_nextStage);
            _curChapter = (next ? next : progress)->dwZoneChapter;
        }
    }
    // Has to be set before SetItemCount, so that the first row to report itself while being bound
    // becomes the selection.
    _bFirst = true;
    RebuildRows();
    if (!setData) {
        setData = true;
        uiContainer->SetItemCount(static_cast<int32_t>(listZone.size()), 0);
    } else {
        uiContainer->SetItemCount(static_cast<int32_t>(listZone.size()));
    }

    const int32_t ticket = TicketPoint(currentZoneType);
    GameUtils::SetActive(goTicket, ticket >= 0);
    btnSweep->Object()->SetActive(ticket >= 0);
    if (ticket >= 0) {
        GameData::SetIcon(_Ticket, TableHelper::GetTicketIcon(currentZoneType));
        textTicket->SetText(std::to_string(player->llPoint.At(ticket)));
        // With progress 0 no stage has been cleared, so there is nothing to sweep.
        btnSweep->SetInteractable(dungeonIndex > 0);
    }
    const std::string title = Localize(TitleOf(currentZoneType));
    textTitle->SetText(title);
    if (!isPet)
        textChapter->SetText(title);
    int64_t row = 0;
    if (isPet) {
        // The pet list holds one chapter, so the row follows from the id's last digit: stage 2013
        // gives 3 - 1 = row 2. After the last stage the target stays on it.
        const int64_t target = static_cast<uint32_t>(dungeonIndex) < _maxstage ? _nextStage : _maxstage;
        row = target % kStagesPerChapter - 1;
    } else {
        // Rows count from 0, so the last three digits of the cleared id already name the row after
        // it: 3004 gives row 4, which is stage 3005. Once all is cleared there is no such row, and
        // taking 1 off lands on the last.
        row = dungeonIndex % 1000 - (static_cast<uint32_t>(dungeonIndex) >= _maxstage ? 1 : 0);
    }
    if (row >= 0)
        uiContainer->ScrollTo(static_cast<int32_t>(row));

    goChapter[0]->SetActive(!isPet);
    goChapter[1]->SetActive(isPet);
    const int32_t thumbnail = ThumbnailOf(currentZoneType);
    for (size_t i = 0; i < imgThumbnail.size(); ++i)
        imgThumbnail[i]->Object()->SetActive(static_cast<int32_t>(i) == thumbnail);
}

// _maxstage is set outside the chapter test, so it ends as the last id of the whole dungeon even
// when the list holds one pet chapter. This, like the scrolling by row number, counts on the table
// yielding its zones in ascending order.
void InterDungeonNormal::RebuildRows() {
    listZone.clear();
    for (const auto& zone : TableManager::instance().mTableZone.Values()) {
        if (zone->dwZoneType != currentZoneType)
            continue;
        if (currentZoneType != ZONETYPE_PET_DUNGEON || zone->dwZoneChapter == _curChapter)
            listZone.push_back(zone->dwID);
        _maxstage = zone->dwID;
    }
    Log::Info("listZone Count {0}", listZone.size());
}

void InterDungeonNormal::OnResetData(int32_t index, const Ref<SceneObject>& row) {
    // listZone is rebuilt before the container learns its new length, so an index beyond it leaves
    // the row as it was.
    if (index < 0 || static_cast<size_t>(index) >= listZone.size() || !row)
        return;
    const auto item = row->GetComponent<UIDungeonStageItem>();
    const auto zone = Zone(listZone[index]);
    if (!item || !zone)
        return;
    item->SetData(
        zone, 0,
        [this](const Shared<_TABLE_ZONE>& tapped, Ref<SceneObject> mark, bool enter) {
            OnClickDungeonItem(tapped, mark, enter);
        },
        [this](const Shared<_TABLE_ZONE>& tapped, Ref<SceneObject> mark, bool enter) {
            OnFirstClickDungeonItem(tapped, mark, enter);
        },
        _maxstage, currentZoneType == ZONETYPE_PET_DUNGEON);
}

void InterDungeonNormal::OnFirstClickDungeonItem(const Shared<_TABLE_ZONE>& zone, const Ref<SceneObject>& mark,
                                                 bool enter) {
    // Rows report again whenever they are bound, also while scrolling. Only the first report after
    // opening counts, so a later one cannot undo the player's own choice.
    if (!_bFirst)
        return;
    SetButton(enter);
    _bFirst = false;
    _preSelectItem = mark;
    if (mark)
        mark->SetActive(true);
    UpdateClearReward(zone);
}

void InterDungeonNormal::OnClickDungeonItem(const Shared<_TABLE_ZONE>& zone, const Ref<SceneObject>& mark, bool enter) {
    SetButton(enter);
    // Just the old mark goes out here; the tapped row lights its own once this returns.
    if (_preSelectItem)
        _preSelectItem->SetActive(false);
    _preSelectItem = mark;
    UpdateClearReward(zone);
}

void InterDungeonNormal::SetButton(bool enable) {
    btnEnter->SetInteractable(enable);
}

// Without a reward row this returns early, and the rewards, texts and recommendations of the
// former zone stay on screen.
void InterDungeonNormal::UpdateClearReward(const Shared<_TABLE_ZONE>& zone) {
    const auto reward = TableManager::instance().mTableZoneReward.Find(zone->dwClearReward);
    if (!reward)
        return;
    size_t used = 0;
    const auto add = [&](int32_t id, int64_t count) { SetRewardItemData(used++, id, count); };
    if (reward->dwDiamond > 0)
        add(kItemDiamond, reward->dwDiamond);
    if (reward->dwGold > 0)
        add(kItemGold, reward->dwGold);
    if (reward->dwExp > 0)
        add(kItemExp, reward->dwExp);
    if (reward->dwRewardEnchant > 0)
        add(kItemEnchantStone, reward->dwRewardEnchant);
    // List entries are judged by their id, not their amount, so one with a count of 0 still takes
    // a slot.
    for (const auto& item : reward->dwReward)
        if (item.ItemId != 0)
            add(item.ItemId, item.count);
    // Fetched after the filling so that new copies are included. Three rewards use the template
    // and two copies; a following zone with two rewards hides the third slot and keeps it for
    // later.
    const auto slots = RewardSlots();
    for (size_t i = used; i < slots.size(); ++i)
        slots[i]->Object()->SetActive(false);

    ShowRecommendations(zone, textHit1, textHit2);
    textDungeonNumber->SetText(currentZoneType == ZONETYPE_PET_DUNGEON
                                   ? Localize("UI_Dungeon_string44", zone->dwZoneChapter, zone->dwZoneStage)
                                   : Localize("UI_Dungeon_string43", zone->dwZoneChapter));
    textChapter2->SetText(Localize("UI_Dungeon_string1", std::to_string(zone->dwZoneChapter)));
    textChapterDesc->SetText(zone->ZoneName());
}

std::vector<Ref<ItemSlot>> InterDungeonNormal::RewardSlots() const {
    // The template is the first slot; copies of it are made as more are needed.
    return trClearReward->GetComponentsInChildren<ItemSlot>(Inactive::Include);
}

void InterDungeonNormal::SetRewardItemData(size_t slot, int32_t id, int64_t count) {
    // Looked up on each call, because a copy made for the previous reward has to count as a slot
    // now.
    const auto slots = RewardSlots();
    const Ref<ItemSlot> target = slot < slots.size() ? slots[slot] : Instantiate(itemReward, trClearReward);
    target->Object()->SetActive(true);
    target->Object()->SetName(std::to_string(id));
    target->SetTableCount(id, count);
}

void InterDungeonNormal::OnClickNextChapter() {
    // Looks up the first stage of the following chapter: from chapter 1 that is 10 + 2001 = 2011.
    // _curChapter changes only if the zone exists, and before SetChapter, whose RebuildRows
    // filters by it.
    if (const auto zone = Zone(_curChapter * kStagesPerChapter + 2001)) {
        ++_curChapter;
        SetChapter(zone);
    }
}

void InterDungeonNormal::OnClickPrevChapter() {
    // The first stage of the chapter before: from chapter 2 that is 20 + 1981 = 2001. From chapter
    // 1 it would be 1991, below the first pet stage.
    if (const auto zone = Zone(_curChapter * kStagesPerChapter + 1981)) {
        --_curChapter;
        SetChapter(zone);
    }
}

// Picks the stage to describe and scroll to. Ids are grouped by id / 10: with next stage 2013 and
// the zone 2011 passed in, both give 201 and 2013 is taken. If nothing matches, the passed zone
// itself is used.
void InterDungeonNormal::SetChapter(const Shared<_TABLE_ZONE>& zone) {
    const uint32_t chapterOf = zone->dwID / kStagesPerChapter;
    Shared<_TABLE_ZONE> target;
    if (chapterOf == _maxstage / kStagesPerChapter && static_cast<uint32_t>(dungeonIndex) >= _maxstage)
        target = Zone(_maxstage);
    else if (chapterOf == static_cast<uint32_t>(_nextStage) / kStagesPerChapter)
        target = Zone(_nextStage);
    else
        target = zone;
    if (!target)
        return;
    RebuildRows();
    uiContainer->SetItemCount(static_cast<int32_t>(listZone.size()));
    // Called directly because rows no longer select themselves once the first choice after opening
    // has been made.
    UpdateClearReward(target);
    const int32_t row = static_cast<int32_t>(target->dwID % kStagesPerChapter) - 1;
    if (row >= 0)
        uiContainer->ScrollTo(row);
}

void InterDungeonNormal::OnClickAuto() {
    if (StageManager::Inst)
        StageManager::Inst->SetDungeonPass(!StageManager::Inst->DungeonPass());
    SetAuto();
}

void InterDungeonNormal::SetAuto() {
    // Without a StageManager the pass counts as off.
    const bool on = StageManager::Inst && StageManager::Inst->DungeonPass();
    objAuto[0]->SetActive(!on);
    objAuto[1]->SetActive(on);
}

void InterDungeonNormal::OnClickEquipSkill() {
    if (const auto editor = UGUIManager::GetUI<InterSkillSetting>())
        editor->Open(static_cast<eZONETYPE>(currentZoneType));
}

void InterDungeonNormal::OnClickSweep() {
    // The pet inventory is requested after a sweep of whichever dungeon is shown, and even when
    // the window is gone; only the refresh of the window depends on the Ref still being set.
    uiSweep->SetData(static_cast<uint32_t>(dungeonIndex), [window = Ref(this)] {
        // A sweep of the pet dungeon brings pets and soul stones.
        InterPet::Send_InventoryInfo([](int32_t /*changed*/) { InterPet::BadgeAllCheck(0); });
        if (window)
            window->UpdateData();
    });
}

void InterDungeonNormal::UpdateData() {
    if (const int32_t ticket = TicketPoint(currentZoneType); ticket >= 0)
        textTicket->SetText(std::to_string(CurrentPlayer().llPoint.At(ticket)));
    uiSweep->UpdateData();
}

// Works out the target from the progress; the selected row merely decides whether the button can
// be pressed. _nZoneId must be stored before EnterFrom, as EnterZone reads it.
void InterDungeonNormal::OnClickEnter() {
    if (InterDungeonList::RefuseInRaidParty())
        return;
    if (currentZoneType == ZONETYPE_PET_DUNGEON) {
        // A pet window without a progress row has no stage of its own to enter: not another dungeon's.
        if (dungeonIndex == 0)
            _nZoneId = kFirstPetStage;
        else if (const auto progress = Zone(dungeonIndex))
            _nZoneId = progress->dwNextStage;
        else
            _nZoneId = 0;
    } else if (const int32_t base = ChapterBase(currentZoneType)) {
        // With progress 0 the pattern dungeon starts at 5001; progress 5007 leads to 5008.
        _nZoneId = static_cast<uint32_t>(dungeonIndex == 0 ? base + 1 : dungeonIndex + 1);
    }
    // Past the last stage the id computed above has no row, so the click ends here.
    if (!Zone(_nZoneId))
        return;
    InterDungeonList::EnterFrom<InterDungeonList>(*this, currentZoneType);
}

void InterDungeonNormal::EnterZone() {
    InterDungeonList::ChangeToDungeonZone(_nZoneId);
}
