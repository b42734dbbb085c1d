/*
 * Draws the cards of one tab group as a scrolling list with reused cells. SetGroup collects the
 * keys of the cards to show, finds the card to stop at and reloads; the list view then asks the
 * adapter for heights and cells, and each cell looks its card up by key and fills its goal rows.
 * Fold states and filtered lists live in the shared cards, not in the cells, so they survive
 * reuse. The height computed for a card and the rows drawn in it must follow the same count.
 */
#include "quests/guide/UIContentsGuide.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"
#include "ui/Controls.h"
#include "ui/buttons/ButtonPrice.h"

DEFINE_TYPE(ContentsGuideSubItem);
DEFINE_TYPE(ContentsGuideItem);
DEFINE_TYPE(ContentsGuideScroller);
DEFINE_TYPE(UIContentsGuide);

using namespace Zelqor::Enum;

namespace {

/// Where the goal's text begins, with and without its icon.
constexpr float kTextLeftWithIcon = 60;
constexpr float kTextLeft = 20;
/// How far below the top of the view the card to show is placed.
constexpr float kJumpMargin = 20;

int32_t StateOf(uint32_t goal) {
    return Zelqor::Extensions_Struct::FindRewardState(GameData::Inst()->UserData()->GuideQuestData, goal);
}

// Gives null once the cards are dropped, so a cell that outlives them draws nothing and folds
// nothing. Look the card up each time instead of storing the pointer.
InterContentsGuide::GroupData* GroupOf(const InterContentsGuide::GroupKey& key) {
    return InterContentsGuide::CardGroups ? InterContentsGuide::CardGroups->Find(key) : nullptr;
}

} // namespace

// A goal's row

void ContentsGuideSubItem::OnCreate() {
    buttonReward->onButton = [self = Ref(this)](const Ref<ButtonPrice>&) {
        if (self)
            self->OnReward();
    };
}

void ContentsGuideSubItem::SetData(const _TABLE_CONTENTS_GUIDE& tbl, const InterContentsGuide::GroupData& groupData,
                                   int32_t state) {
    contentsGuideID = tbl.dwID;
    // A folded card hides its rows and skips the rest; their texts and icons are filled when the
    // card is drawn again unfolded.
    Object()->SetActive(!groupData.fold);
    if (groupData.fold)
        return;
    textSubTitle->SetText(tbl.Mission());
    const int32_t item = tbl.dwRewardItemIndex.At(0);
    const int64_t count = tbl.dwRewardItemValue.At(0);
    switch (state) {
    case GUIDEQUESTSTATE_NONE: buttonReward->SetPrice(true, false, false, item, count, false, false, false); break;
    case GUIDEQUESTSTATE_REGIST: buttonReward->SetPrice(true, true, false, item, count, false, false, false); break;
    case GUIDEQUESTSTATE_COMPLETE:
        buttonReward->SetText(false, false, true, Localize("UI_InGame_ContentsGuide_05"));
        break;
    // A goal without a record arrives as -1 and gets an empty label.
    default: buttonReward->SetText(false, false, true, ""); break;
    }
    const bool pictured = tbl.dwIcon > 0;
    GameUtils::SetActive(icon, pictured);
    if (pictured)
        GameData::SetIcon(icon, tbl.dwIcon);
    const Vec2 offset = textSubTitle->Box().OffsetMin();
    // The left edge is set in both cases because the row is reused: after a goal with an icon, one
    // without must move back from 60 to 20. The vertical offset stays as it is.
    textSubTitle->Box().SetOffsetMin(Vec2(pictured ? kTextLeftWithIcon : kTextLeft, offset.y));
    Controls::SetText(log, "");
}

void ContentsGuideSubItem::OnReward() {
    if (InterContentsGuide::IsClaiming())
        return;
    // The button goes at once, before the reply. Unlike claim-all, this leaves the goal's record
    // as it is, so a refusal has no record to restore.
    GameUtils::SetActive(buttonReward->button, false);
    SharedList<uint32_t> goals;
    goals.Add(contentsGuideID);
    InterContentsGuide::Send_GuideQuestReward(goals);
}

// A card

void ContentsGuideItem::SetGroupData(const InterContentsGuide::GroupKey& key) {
    groupKey = key;
    InterContentsGuide::GroupData* group = GroupOf(key);
    if (!group)
        return;
    auto& table = TableManager::instance().mTableContentsGuide;
    // The title comes from the card's first goal in the table, not from the filtered list, so a
    // filter can't change it.
    const Shared<_TABLE_CONTENTS_GUIDE> first =
        group->contents.empty() ? nullptr : table.Find(group->contents.front().first);
    textTitle->SetText(first ? first->Card() : "");
    int32_t claimable = 0;
    int32_t claimed = 0;
    // Goals beyond the card's rows are left out.
    const size_t shown = std::min(group->list.size(), contentsGuideSubItems.size());
    for (size_t place = 0; place < shown; ++place) {
        const Shared<_TABLE_CONTENTS_GUIDE> row = table.Find(group->list[place]);
        if (!row || !contentsGuideSubItems[place])
            continue;
        // The state is counted for folded cards too, so the reward mark is right while the rows
        // are hidden.
        const int32_t state = StateOf(row->dwID);
        contentsGuideSubItems[place]->SetData(*row, *group, state);
        claimable += state == GUIDEQUESTSTATE_REGIST ? 1 : 0;
        claimed += state == GUIDEQUESTSTATE_COMPLETE ? 1 : 0;
    }
    // A reused cell may have drawn a longer card before, so the leftover rows are hidden.
    for (size_t place = shown; place < contentsGuideSubItems.size(); ++place)
        GameUtils::SetActive(contentsGuideSubItems[place], false);
    toggleFold->SetIsOnSilently(group->fold);
    toggleReward->SetIsOnSilently(claimable > 0);
    // The mark disappears once all drawn goals are claimed: 3 of 3 hides it, 2 of 3 keeps it,
    // switched on only if a goal can be claimed.
    GameUtils::SetActive(toggleReward, claimed != static_cast<int32_t>(shown));
}

void ContentsGuideItem::OnFold() {
    // A toggle that is not visible must not fold the card.
    if (!toggleFold->Object()->ActiveInHierarchy())
        return;
    if (InterContentsGuide::GroupData* group = GroupOf(groupKey)) {
        // The flag belongs to the shared card, so the list has to reload afterwards: the height of
        // the cell depends on it.
        group->fold = !group->fold;
        onRequestRefresh();
    }
}

// The list's adapter

void ContentsGuideScroller::OnCreate() {
    Scroller();
    heightCell = baseCell->Box().Height();
    const auto& rows = baseCell->contentsGuideSubItems;
    // Each goal row takes its own height plus 4, so a row of 36 counts as 40. A card without rows
    // gives 4, which is later multiplied by zero rows.
    heightCellSub = (rows.empty() || !rows.front() ? 0 : UIRect::Of(rows.front()->Object())->Height()) + 4;
    baseCell->Object()->SetActive(false);
}

Ref<ListView> ContentsGuideScroller::Scroller() {
    // Looked up on first use, so a caller that comes before OnCreate still gets a list with its
    // source set.
    if (!scroller) {
        scroller = GetComponent<ListView>();
        scroller->SetSource(this);
    }
    return scroller;
}

int32_t ContentsGuideScroller::GetNumberOfCells(ListView&) {
    return static_cast<int32_t>(groupKeys.size());
}

float ContentsGuideScroller::GetCellViewSize(ListView&, int32_t dataIndex) {
    const InterContentsGuide::GroupData* group =
        InRange(dataIndex, groupKeys.size()) ? GroupOf(groupKeys[static_cast<size_t>(dataIndex)]) : nullptr;
    // A folded or unknown card has the bare card height. With a height of 100 and 40 per row,
    // three listed goals make 220.
    if (!group || group->fold)
        return heightCell;
    const size_t rows = std::min(group->list.size(), baseCell->contentsGuideSubItems.size());
    return heightCell + heightCellSub * static_cast<float>(rows);
}

Ref<ListCell> ContentsGuideScroller::GetCellView(ListView& view, int32_t dataIndex, int32_t) {
    const Ref<ContentsGuideItem> card = view.TakeCell(baseCell);
    card->Object()->SetName(Format("Cell {0}", dataIndex));
    // The template was switched off in OnCreate, so the cell taken from it is switched on here.
    card->Object()->SetActive(true);
    if (InRange(dataIndex, groupKeys.size()))
        onSetData(card, groupKeys[static_cast<size_t>(dataIndex)]);
    return card;
}

void ContentsGuideScroller::ReloadData(float scrollPositionFactor) {
    Scroller()->ReloadData(scrollPositionFactor);
}

void ContentsGuideScroller::ReloadDataKeepPosition() {
    Scroller()->ReloadDataKeepPosition();
}

void ContentsGuideScroller::RefreshActiveCellViews() {
    Scroller()->RefreshActiveCellViews();
}

// The list

void UIContentsGuide::OnCreate() {
    scroller->onSetData = Bind(this, &UIContentsGuide::OnSetData);
}

void UIContentsGuide::OnSetData(const Ref<ContentsGuideItem>& card, const InterContentsGuide::GroupKey& key) {
    // The refresh callback is set before the card is filled, as OnFold calls it without a check.
    // Its reload keeps the position, so folding a card doesn't send the player to the stop card.
    card->onRequestRefresh = [list = scroller]() {
        if (list)
            list->ReloadDataKeepPosition();
    };
    card->SetGroupData(key);
}

void UIContentsGuide::SetGroup(int32_t group, bool forceFoldout) {
    tabGroup = group;
    InterContentsGuide::InitCardGroups();
    std::vector<InterContentsGuide::GroupKey> keys;
    for (InterContentsGuide::GroupData& data : *InterContentsGuide::CardGroups) {
        // Cards that the filter emptied are left out, so the places in groupKeys are the list's
        // row numbers. GetStopIndex relies on that for its results.
        if (data.groupKey.first != tabGroup || data.list.empty())
            continue;
        if (forceFoldout)
            data.fold = false;
        keys.push_back(data.groupKey);
    }
    scroller->groupKeys = std::move(keys);
    // The stop indices must match the new keys before the reload uses them to choose the position.
    UpdateStopIndex();
    ReloadAtJumpIndex();
}

void UIContentsGuide::UpdateStopIndex() {
    const InterContentsGuide::StopIndex stop = InterContentsGuide::GetStopIndex(scroller->groupKeys);
    noneIndex = stop.noneIndex;
    rewardIndex = stop.rewardIndex;
    contentsCount = stop.contentsCount;
}

// A card with something to claim wins over one with an unreached goal. With neither, six cards
// give 6, one past the last row, so the result can't be used as an index into groupKeys.
int32_t UIContentsGuide::JumpIndex() const {
    if (rewardIndex != -1)
        return rewardIndex;
    return noneIndex != -1 ? noneIndex : contentsCount;
}

void UIContentsGuide::ReloadAtJumpIndex() {
    const Ref<ListView> view = scroller->Scroller();
    // The reload comes first, because row positions depend on the new cards and folds.
    view->ReloadData(0);
    // A row at 500 scrolls to 480; one at 10 would give -10 and is held at 0. The upper bound
    // stops at the end of the list.
    view->SetScrollPosition(Clamp(view->RowPosition(JumpIndex()) - kJumpMargin, 0.0f, view->ScrollSize()));
}
