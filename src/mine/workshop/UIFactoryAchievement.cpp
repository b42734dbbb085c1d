/*
 * Turns the craft quest table into quest chains for one workshop and draws each chain as a single
 * row that shows its current quest. SetData links the quests of a chain into a list whose entries
 * share the player's own records, so a changed record shows at the next sort and reload without a
 * rebuild. A claim goes from the row's button to the request; the reply marks the record as
 * claimed and calls back into the tab, which then sorts, redraws and refreshes its badges and
 * bonuses. The quest id lists are kept between calls, so the tables must be loaded before the
 * first lookup.
 */
#include "mine/workshop/UIFactoryAchievement.h"

#include "core/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/InterMineFactory.h"
#include "net/PacketManager.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "ui/StoreReply.h"
#include "ui/lists/StepScroller.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;
using GameUtils::SetActive;

DEFINE_TYPE(UIFactoryAchievement);
DEFINE_TYPE(AchievementCellView);

namespace {

// The base value of an ability rate. UpdateAbility lists just what lies above it, so a stored
// 10250 is shown as 250 and a stored 10000 is left out.
constexpr int64_t kFullRate = 10000;
constexpr int32_t kLeastCellSize = 150;
// Indexed by the workshop's enum value; SetData checks the range first and keeps the present icon
// for a value outside it.
constexpr std::array<std::string_view, 3> kBuildings{"IconBuilding02", "IconBuilding03", "IconBuilding04"};

const Shared<_USER_DATA>& Player() {
    return GameData::Inst()->UserData();
}

// Gives the live record rather than a snapshot: the claim reply writes the new state through this
// pointer. Null without player data, so callers test the result.
Shared<_ARCANA_QUEST_DATA> QuestRecord(uint32_t questID) {
    const auto& player = Player();
    return player ? Extensions_Struct::Find(player->ArcanaQuestData, questID) : nullptr;
}

// The cast comes before the division, so 3 of 4 gives 0.75 and not 0. The result is not clamped: a
// counter of 12 for a target of 10 gives 1.2.
float Share(int32_t counter, int32_t target) {
    return target != 0 ? static_cast<float>(counter) / static_cast<float>(target) : 0.f;
}

} // namespace

// A quest of a chain

const UIFactoryAchievement::FactoryData& UIFactoryAchievement::FactoryData::Cur() const {
    const FactoryData* entry = this;
    // Steps on only past a claimed quest that has a successor. In a chain of claimed, claimed,
    // claimable it stops at the third; a quest without a record also stops it, even if later ones
    // have records.
    while (entry->next && entry->questData && entry->questData->nQuestState == ARCANAQUESTSTATE_COMPLETE)
        entry = entry->next.Get();
    return *entry;
}

const UIFactoryAchievement::FactoryData& UIFactoryAchievement::FactoryData::Last() const {
    const FactoryData* entry = this;
    while (entry->next)
        entry = entry->next.Get();
    return *entry;
}

void UIFactoryAchievement::FactoryData::Next(const Callback<const FactoryData&>& action) const {
    for (const FactoryData* entry = this; entry; entry = entry->next.Get())
        action(*entry);
}

// Judges the chain by its current quest, not by its head. Since Cur passes claimed quests while
// there is a next one, the claimed state comes out only when the whole chain is done, which puts
// finished chains below the claimable ones and those in progress.
int32_t UIFactoryAchievement::FactoryData::SortState() const {
    const FactoryData& current = Cur();
    if (!current.questData)
        return ARCANAQUESTSTATE_NONE;
    return current.questData->nQuestState == ARCANAQUESTSTATE_REGIST ? -1 : ToInt(current.questData->nQuestState);
}

int32_t UIFactoryAchievement::FactoryData::Counter(int32_t index) const {
    // The size check also guards the index: with exactly two counters, the 0 and 1 passed by the
    // getters below are both valid.
    return questData && questData->nCount.Count() == 2 ? questData->nCount.At(index) : 0;
}

std::string UIFactoryAchievement::FactoryData::GetClearCount0() const {
    return Format("{0}/{1}", Counter(0), tbl ? tbl->dwQuestClearCount_1 : 0);
}

std::string UIFactoryAchievement::FactoryData::GetClearCount1() const {
    return Format("{0}/{1}", Counter(1), tbl ? tbl->dwQuestClearCount_2 : 0);
}

float UIFactoryAchievement::FactoryData::GetClearPercent0() const {
    return questData && tbl ? Share(Counter(0), tbl->dwQuestClearCount_1) : 0.f;
}

float UIFactoryAchievement::FactoryData::GetClearPercent1() const {
    return questData && tbl ? Share(Counter(1), tbl->dwQuestClearCount_2) : 0.f;
}

// The tab

const std::vector<uint32_t>& UIFactoryAchievement::GetQuestTableList(int32_t workShop, int32_t questGroup) {
    const auto key = std::make_pair(workShop, questGroup);
    // An iterator test, not a test for an empty list: a pair that matched no quest is also
    // remembered and is not scanned for again.
    if (const auto found = dicQuestList.find(key); found != dicQuestList.end())
        return found->second;
    // References into a std::map stay valid when other keys are added, so callers may keep the
    // returned list while further pairs are looked up.
    std::vector<uint32_t>& list = dicQuestList[key];
    auto& table = TableManager::instance().mTableCraftQuest;
    for (const uint32_t id : table.Keys().ToVector()) {
        const auto row = table.Find(id);
        // The id carries the workshop in the digits above the last four, offset by 7: id 70101 /
        // 10000 is 7, which belongs to workshop 0, and 80101 belongs to workshop 1. The sum is
        // widened to 64 bits so that signed and unsigned values compare correctly.
        if (row && row->dwQuestType == QUESTTYPE_ARCANA && row->dwQuestGroup == questGroup &&
            static_cast<int64_t>(row->dwID / 10000) == int64_t{workShop} + 7)
            list.push_back(row->dwID);
    }
    return list;
}

void UIFactoryAchievement::LateRefresh() {
    // The window may be closed when this runs; the badge check after the block is made either way.
    if (const auto window = InterMineFactory::Opened()) {
        window->UpdateAchievement();
        window->BadgeCheckAchievementReward();
    }
    BadgeManager::InstanceCheck("InterMineMap.BadgeCheckWorkShop");
}

// One condition and one reward add up to 65 + 50 + 26 = 141, which is raised to the least size of
// 150; two of both give 217.
int32_t UIFactoryAchievement::CellSize(const _TABLE_CRAFTQUEST& row) {
    int32_t size = 65;
    size += row.dwQuestClearType_1 != 0 ? 50 : 0;
    size += row.dwQuestClearType_2 != 0 ? 50 : 0;
    size += row.dwQuestReward_1 != 0 ? 26 : 0;
    size += row.dwQuestReward_2 != 0 ? 26 : 0;
    return std::max(size, kLeastCellSize);
}

const std::vector<Shared<UIFactoryAchievement::FactoryData>>& UIFactoryAchievement::Roots(int32_t index) const {
    // The function returns a reference, so the empty result needs storage that outlives the call.
    static const std::vector<Shared<FactoryData>> none;
    return InRange(index, roots.size()) ? roots[static_cast<size_t>(index)] : none;
}

void UIFactoryAchievement::OnCreate() {
    // The scroller asks for count, size and content separately, and each answer reads the roots of
    // the current tab, so a tab change needs nothing but a reload. The two lambdas test their
    // reference to the tab before using it.
    stepScroller->onCount = [self = Ref(this)] {
        return self ? static_cast<int32_t>(self->Roots(self->tab).size()) : 0;
    };
    stepScroller->onCellSize = [self = Ref(this)](int32_t row) {
        const auto& heads = self ? self->Roots(self->tab) : std::vector<Shared<FactoryData>>{};
        // The height is that of the quest being shown, not of the chain's head, because quests of
        // one chain can differ in conditions and rewards. It must pick the same entry as DrawRow.
        return InRange(row, heads.size()) ? static_cast<float>(heads[static_cast<size_t>(row)]->Cur().cellSize)
                                          : static_cast<float>(kLeastCellSize);
    };
    stepScroller->onDrawRow = Bind(this, &UIFactoryAchievement::DrawRow);
}

void UIFactoryAchievement::OnEnable() {
    // SortReloadData skips the drawing while the tab is hidden, so data set in that time reaches
    // the screen here.
    SortReloadData();
    UpdateBadge();
}

void UIFactoryAchievement::DrawRow(const Ref<StepCellView>& cell, int32_t row) {
    const auto view = cell.As<AchievementCellView>();
    const auto& heads = Roots(tab);
    if (!view || !InRange(row, heads.size()))
        return;
    // Set at each draw, before the row can be claimed. After a claim the sort comes first, since
    // the chain may move on to its next quest and change its place; the bonuses are redrawn
    // because the reward may have raised one.
    view->onRequestReload = [self = Ref(this)] {
        if (!self)
            return;
        self->SortReloadData();
        self->UpdateBadge();
        self->UpdateAbility();
    };
    view->SetData(workShop, row, heads[static_cast<size_t>(row)]->Cur());
}

void UIFactoryAchievement::SetData(eARCANAWORKSHOP value) {
    workShop = value;
    if (InRange(value, kBuildings.size()))
        GameData::SetAtlasImage(icon, "Mine", kBuildings[static_cast<size_t>(value)]);
    UpdateAbility();

    // Both containers hold the same entries: the map finds a chain's head by its key, the roots
    // keep the heads in display order. They must be cleared together, or new quests would be
    // appended to chains that no tab shows.
    factoryDatas.clear();
    for (auto& heads : roots)
        heads.clear();
    auto& table = TableManager::instance().mTableCraftQuest;
    for (size_t group = 0; group < kQuestGroups.size(); ++group) {
        for (const uint32_t id : GetQuestTableList(value, kQuestGroups[group])) {
            const auto row = table.Find(id);
            if (!row)
                continue;
            auto entry = MakeShared<FactoryData>();
            entry->tbl = row;
            entry->questData = QuestRecord(id);
            entry->cellSize = CellSize(*row);
            // Ids that differ in the last two digits form one chain: 70101 and 70102 both give
            // 701. The first met becomes the head and the others follow in table order, so that
            // order decides which quest comes next.
            const uint32_t chain = id / 100;
            // The map spans the three groups. A chain already begun in an earlier group is
            // extended there and gets no second row.
            if (const auto found = factoryDatas.find(chain); found != factoryDatas.end()) {
                FactoryData* last = found->second.Get();
                while (last->next)
                    last = last->next.Get();
                last->next = entry;
            } else {
                factoryDatas.emplace(chain, entry);
                roots[group].push_back(entry);
            }
        }
    }
    SortReloadData();
}

void UIFactoryAchievement::UpdateData() {
    SetData(workShop);
}

void UIFactoryAchievement::SortReloadData() {
    // Equal states fall back to the head's id, which keeps the order steady between reloads. The
    // row is read without a test because SetData makes no entry without one.
    if (InRange(tab, roots.size()))
        StableSort(roots[static_cast<size_t>(tab)], [](const auto& a, const auto& b) {
            const int32_t left = a->SortState(), right = b->SortState();
            return left != right ? left < right : a->tbl->dwID < b->tbl->dwID;
        });
    // A hidden tab draws when it shows.
    if (Object()->ActiveInHierarchy())
        stepScroller->ReloadData();
}

void UIFactoryAchievement::UpdateBadge() {
    bool any = false;
    for (size_t group = 0; group < kQuestGroups.size(); ++group) {
        const bool lit = InterMineMap::BadgeCheckAchievementReward(workShop, kQuestGroups[group]);
        // There may be fewer marks than groups; a group without its own mark still counts towards
        // the window's.
        if (group < goNew.size())
            SetActive(goNew[group], lit);
        any = any || lit;
    }
    if (const auto window = InterMineFactory::Opened())
        window->UpdateNew(2, any);
}

void UIFactoryAchievement::UpdateAbility() {
    abilityScroll->Clear();
    bool added = false;
    const auto& player = Player();
    for (const int32_t element : abilityIndex) {
        const int64_t value = player ? player->llAbility.At(element) : 0;
        // Without player data each value is 0, so nothing is added and the text for an empty list
        // shows. The scroll takes the index plus one: entry 239 of the abilities is passed as 240.
        if (value > kFullRate) {
            abilityScroll->AddAbility(element + 1, static_cast<double>(value - kFullRate), 0);
            added = true;
        }
    }
    SetActive(textEmptyAbility, !added);
}

// An index outside the groups does no harm: the sort is skipped and Roots gives an empty list.
void UIFactoryAchievement::SetTab(int32_t value) {
    tab = value;
    SortReloadData();
}

void UIFactoryAchievement::OnTab0(bool bToggle) {
    // Acts on switching on alone; reacting to the switch off as well would sort and reload a
    // second time.
    if (bToggle)
        SetTab(0);
}

void UIFactoryAchievement::OnTab1(bool bToggle) {
    if (bToggle)
        SetTab(1);
}

void UIFactoryAchievement::OnTab2(bool bToggle) {
    if (bToggle)
        SetTab(2);
}

void UIFactoryAchievement::OnHelp() {
    MessageBox::Set({.title = Localize("UI_Info_szText_1"),
                     .message = Localize("UI_Craft_Achieve_00009"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left});
}

// A row

void AchievementCellView::SetData(eARCANAWORKSHOP shop, int32_t row,
                                  const UIFactoryAchievement::FactoryData& factoryData) {
    workShop = shop;
    index = row;
    // Without a table row the cell keeps what it last drew, its quest id included.
    if (!factoryData.tbl)
        return;
    const _TABLE_CRAFTQUEST& tbl = *factoryData.tbl;
    questID = tbl.dwID;
    textName->SetText(tbl.AchieveName01());

    const auto drawCondition = [this](size_t condition, std::string_view title, const std::string& count, float share) {
        // A condition without widgets in the layout is skipped.
        if (condition >= titleData.size())
            return;
        const TitleData& entry = titleData[condition];
        SetActive(entry.go, true);
        entry.textTitle->SetText(title);
        entry.textValue->SetText(count);
        entry.slider->SetValueSilently(share);
    };
    // Two conditions share one text, split at the line break: in "Make\nSell" the break is at 4,
    // so the first title is the first four characters and the second starts at 5. Without a break
    // the whole text goes to the first and the second title is blank. The string is held in a
    // local because the views point into it.
    if (tbl.dwQuestClearType_2 != 0) {
        const std::string titles = tbl.AchieveName02();
        const size_t breakAt = titles.find('\n');
        drawCondition(0, std::string_view(titles).substr(0, breakAt), factoryData.GetClearCount0(),
                      factoryData.GetClearPercent0());
        drawCondition(1,
                      breakAt == std::string::npos ? std::string_view() : std::string_view(titles).substr(breakAt + 1),
                      factoryData.GetClearCount1(), factoryData.GetClearPercent1());
    } else {
        drawCondition(0, tbl.AchieveName02(), factoryData.GetClearCount0(), factoryData.GetClearPercent0());
        if (titleData.size() > 1)
            SetActive(titleData[1].go, false);
    }

    if (!textReward.empty())
        textReward[0]->SetText(TableHelper::AbilityNameValue(tbl.dwQuestReward_1, tbl.dwQuestRewardCount_1));
    if (textReward.size() > 1) {
        SetActive(textReward[1], tbl.dwQuestReward_2 != 0);
        if (tbl.dwQuestReward_2 != 0)
            textReward[1]->SetText(TableHelper::AbilityNameValue(tbl.dwQuestReward_2, tbl.dwQuestRewardCount_2));
    }

    // Cells are drawn again for other quests, so effects, holder and button are first put back to
    // their resting state. A quest without a record, or still in progress, ends that way. A
    // claimed one shows the holder with a dead button; a claimable one adds the effects and a live
    // button.
    for (const auto& fx : goRewardFx)
        SetActive(fx, false);
    const Ref<SceneObject> holder = btnReward->Object()->Parent();
    holder->SetActive(false);
    btnReward->SetInteractable(false);
    if (!factoryData.questData)
        return;
    switch (factoryData.questData->nQuestState) {
    case ARCANAQUESTSTATE_COMPLETE: holder->SetActive(true); break;
    case ARCANAQUESTSTATE_REGIST:
        holder->SetActive(true);
        for (const auto& fx : goRewardFx)
            SetActive(fx, true);
        btnReward->SetInteractable(true);
        break;
    default: break;
    }
}

void AchievementCellView::OnReward() {
    Log::Info("OnReward {0}", questID);
    if (!QuestRecord(questID))
        return;
    // The row may be gone when the reply comes, hence the test of the reference.
    Send_ArcanaQuestReward(questID, [self = Ref(this)] {
        if (self)
            self->onRequestReload();
    });
}

void AchievementCellView::Send_ArcanaQuestReward(uint32_t questID, Callback<> response) {
    // The order matters: the response sorts and redraws from the record, so the state has to be
    // written before it runs, or the row would still offer the claimed quest. The record is looked
    // up again here instead of being captured, as the player data may have changed while waiting.
    const auto store = [questID, response](const _PACKET_RESPONSE_ARCANA_QUEST_REWARD& reply) {
        GameData::Inst()->UpdateAbility(reply);
        if (const auto record = QuestRecord(questID))
            record->nQuestState = ARCANAQUESTSTATE_COMPLETE;
        InterAttention::Set(Localize("UI_Craft_Achieve_00008"));
        response();
        InterMineMap::Send_LoadArcana();
    };
    Network::Packets().Send_ArcanaQuestReward(StoreReply(store), static_cast<int32_t>(questID));
}
