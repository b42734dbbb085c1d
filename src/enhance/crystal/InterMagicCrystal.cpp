/*
 * Runs the window where figures are fed to a crystal for experience. Cards are built from the
 * player record, filtered and sorted for the chosen tab, and moved into a registered list whose
 * summed experience drives a preview of level, progress and ability. Two table rows and a flag
 * describe that preview: UpdateExp sets them from the stored crystal, UpdateRegistedExp moves them
 * by the registered sum, and the drawing methods read them, so the ability must be refreshed after
 * the level. Feeding sends the slot ids; the reply is written to the player record first, and the
 * window then rebuilds itself from there.
 */
#include "enhance/crystal/InterMagicCrystal.h"

#include "battle/sound/AudioManager.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/combine/UIGradeSelect.h"
#include "enhance/crystal/UIMagicCrystalSlot.h"
#include "enhance/crystal/UIRelics02Mission.h"
#include "flow/state/GameData.h"
#include "inventory/InterInventory.h"
#include "inventory/pages/UIInventoryFigure.h"
#include "protocol/Enums.h"
#include "protocol/packets/player/RelicPackets.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/RelicData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/animated/ImageFillAnimation.h"
#include "ui/badges/BadgeManager.h"
#include "ui/hints/HelpPopup.h"
#include "ui/lists/UIReuseScrollContainer.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterMagicCrystal);

using namespace Controls;
using namespace Zelqor::Enum;
using Zelqor::Struct::_USER_DATA;

namespace {

/// The figure families, by their equip slot.
constexpr int32_t kFirstFigureSlot = 26;
/// The missions of the first ladder, whose highest completed one multiplies the crystal's ability.
constexpr uint32_t kFirstLadderFrom = 1000;
constexpr uint32_t kFirstLadderTo = 1999;
/// Grade 8 is what the automatic pick starts with.
constexpr int32_t kAutoMask = 128;

_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

// Takes a wide signed value so that callers can ask for one level above or below without checking
// the range. The step below level 0 arrives as -1 and gives null, as does a level without a row.
Shared<_TABLE_RELICS02_INTENSION> Level(int64_t level) {
    if (level < 0 || level > std::numeric_limits<uint32_t>::max())
        return nullptr;
    return TableManager::instance().mTableRelics02Intension.TryGetValue(static_cast<uint32_t>(level));
}

// A missing row counts as threshold 0, so the stretch below the first row is measured from zero.
int64_t ExpOf(const Shared<_TABLE_RELICS02_INTENSION>& row) {
    return row ? row->dwExp : 0;
}

// The table holds the ability in hundredths: a value of 250 gives 2.5.
float AbilityOf(const Shared<_TABLE_RELICS02_INTENSION>& row) {
    return row ? row->fRelicsWeightAbilityValue.At(0) * 0.01f : 0.0f;
}

/// A share of a level that the table can't measure counts as none.
float Progress(int64_t into, int64_t span) {
    return span > 0 ? static_cast<float>(static_cast<double>(into) / static_cast<double>(span)) : 0.0f;
}

Shared<Zelqor::Struct::_RELICS2_DATA> Crystal() {
    return Player().Relics2Data;
}

/// The highest mission of the first ladder that has been claimed.
Shared<_TABLE_RELICS02_MISSION> AppliedMission() {
    // 0 stands for no claimed mission, since the ids that count start at 1000. The caller then
    // gets null and uses a weight of 1.
    uint32_t best = 0;
    for (const auto& mission : Player().Relic2MissionData)
        if (mission && mission->nMissionState == RELICS2MISSION_COMPLETE && mission->nMissionID >= kFirstLadderFrom &&
            mission->nMissionID <= kFirstLadderTo)
            best = std::max(best, mission->nMissionID);
    return best != 0 ? TableManager::instance().mTableRelics02Mission.TryGetValue(best) : nullptr;
}

bool IsEquipped(const _TABLE_ITEM& row, int32_t slotID) {
    // The tabs are indexed from zero by equip slot, so a row of type 26 reads entry 0 and one of
    // type 28 reads entry 2.
    const auto tab = Player().FigureTab.At(row.dwEquipItemType - kFirstFigureSlot);
    return tab && tab->nEquipFigure.Contains(slotID);
}

/// The state that the reply changes, whether or not the window is still there.
void StoreEnchant(const Zelqor::Packet::_PACKET_RESPONSE_RELIC2_ENCHANT& reply) {
    _USER_DATA& player = Player();
    if (reply.MainItem) {
        // A player without a crystal record gets one here, on the first reply that carries the
        // crystal.
        if (!player.Relics2Data)
            player.Relics2Data = MakeShared<Zelqor::Struct::_RELICS2_DATA>();
        player.Relics2Data->nItemID = reply.MainItem->nItemID;
        player.Relics2Data->nLevel = reply.MainItem->nLevel;
        player.Relics2Data->llExp = reply.MainItem->nItemExp;
    }
    // Slot id 0 means no figure, so such materials are left out of the list to remove.
    std::vector<int32_t> consumed;
    for (const auto& material : reply.MaterialItems)
        if (material && material->nSlotID != 0)
            consumed.push_back(material->nSlotID);
    auto& figures = player.FigureData;
    // Walks from the back, because RemoveAt shifts the entries behind the removed one and those
    // have been visited already. Null entries and entries with slot id 0 are dropped on the way.
    for (int32_t i = static_cast<int32_t>(figures.size()) - 1; i >= 0; --i) {
        const auto& figure = figures.At(i);
        const int32_t slotID = figure ? figure->nSlotID : 0;
        const auto used = std::ranges::find(consumed, slotID);
        if (slotID == 0 || used != consumed.end()) {
            // Each consumed id is struck off once it is matched, so one listed id removes one
            // figure.
            if (used != consumed.end())
                consumed.erase(used);
            figures.RemoveAt(i);
        }
    }
    GameData::Inst()->UpdateAbility(reply);
}

} // namespace

// The figures

int32_t InterMagicCrystal::ItemInfo::Tab() const {
    // Type 26 becomes tab 1, type 27 tab 2 and type 28 tab 3. A card without a row gives 0, the
    // number that UpdateList takes as "all".
    return tblItem ? tblItem->dwEquipItemType - (kFirstFigureSlot - 1) : 0;
}

// The bonus is the base multiplied by the value in the correction row for that enchant: base 100
// with a value of 3 gives 100 + 300 = 400. Without an enchant, or without a row for it, the base
// stands alone. The factors are multiplied as unsigned because signed overflow would be undefined;
// only the sum is 64 bits wide.
int64_t InterMagicCrystal::CardExp(const _TABLE_ITEM& tblItem, int32_t nEnchant) {
    int64_t exp = tblItem.dwegoexp;
    if (nEnchant != 0)
        if (const auto bonus =
                TableManager::instance().mTableRelics02Correct.TryGetValue(static_cast<uint32_t>(nEnchant)))
            // The bonus is the 32-bit product that the server adds.
            exp +=
                static_cast<int32_t>(static_cast<uint32_t>(tblItem.dwegoexp) * static_cast<uint32_t>(bonus->dwValue));
    return exp;
}

void InterMagicCrystal::OnCreate() {
    baseRelicPack->Object()->SetActive(false);
    baseRelicSlot->Object()->SetActive(false);
    // One handler serves both the reset and the update event, as binding a row depends on nothing
    // but its index and the current list. The window reference is tested on each call because the
    // container keeps the handler.
    const auto bindPack = [window = Ref(this)](int32_t index, const Ref<SceneObject>& row) {
        if (window)
            window->BindPack(index, row);
    };
    scrollContainerPack->onResetData = bindPack;
    scrollContainerPack->onUpdateData = bindPack;
    const auto bindSlot = [window = Ref(this)](int32_t index, const Ref<SceneObject>& row) {
        if (window)
            window->BindRegisted(index, row);
    };
    scrollContainerSlot->onResetData = bindSlot;
    scrollContainerSlot->onUpdateData = bindSlot;
    // Without the item row the maximum stays 0, and UpdateExp then treats the crystal as fully
    // grown.
    if (const auto crystal = TableManager::instance().mTableItem.TryGetValue(kCrystalID))
        maxLevel = crystal->dwItemIntensionMax;
    // The marker waits outside the column, so that the steps copied from the first do not carry it too.
    imgCurrentStep->SetParent(Object(), false);
    imgCurrentStep->SetActive(false);
    bool first = true;
    for (const auto& step : TableManager::instance().mTableRelics02Icon.Values()) {
        if (!step)
            continue;
        // The first row uses the template icon itself and later rows get copies beside it, so the
        // column has one icon for each table row, in table order. SetIcon relies on this when it
        // turns a row id into a child index.
        const Ref<Image> icon = first ? imgBaseIcon : Instantiate(imgBaseIcon, trIconList);
        GameData::SetIcon(icon, step->dwIcon);
        first = false;
    }
    if (!expAnimation)
        expAnimation = imgExpProgress.size() > 1 ? imgExpProgress[1]->GetComponent<ImageFillAnimation>() : nullptr;
}

// Makes new card objects from the player record, all unregistered. Cards in the registered list
// from before are then different objects from those on show, so callers must empty that list as
// well, and must call UpdateList to show the result.
void InterMagicCrystal::SetList() {
    listAllItemInfo.clear();
    const auto& locks = Player().nFigureLockList;
    for (const auto& figure : Player().FigureData) {
        if (!figure)
            continue;
        const auto row = TableManager::instance().mTableItem.TryGetValue(figure->nItemID);
        if (!row)
            continue;
        auto info = MakeShared<ItemInfo>();
        info->id = figure->nSlotID;
        info->exp = CardExp(*row, figure->nEnchant);
        info->tblItem = row;
        info->itemData = figure;
        info->locked = locks.Contains(figure->nSlotID);
        info->equiped = IsEquipped(*row, figure->nSlotID);
        listAllItemInfo.push_back(info);
    }
}

// Leaves equipped figures out. Tab 0 takes every type, and tab 1 takes type 1 + 26 - 1 = 26. The
// cards kept are shared with listAllItemInfo, so a registered flag set on one is seen through
// either list.
void InterMagicCrystal::UpdateList(int32_t tab) {
    if (!IsOpened())
        return;
    listItemInfo.clear();
    for (const Info& card : listAllItemInfo)
        if (!card->equiped && (tab == 0 || card->tblItem->dwEquipItemType == tab + kFirstFigureSlot - 1))
            listItemInfo.push_back(card);
    // Unlocked cards come before locked ones, then lower grades, then lower enchants; ties keep
    // the order of the player record. The automatic pick walks this list, so it uses up the lowest
    // grades first.
    StableSort(listItemInfo, [](const Info& a, const Info& b) {
        return std::tuple(a->locked, a->tblItem->dwGradeMain, a->itemData->nEnchant) <
               std::tuple(b->locked, b->tblItem->dwGradeMain, b->itemData->nEnchant);
    });
    // Rounds up, so that a partly filled last row is shown: 9 cards give (9 + 3) / 4 = 3 rows.
    const int32_t rows = (static_cast<int32_t>(listItemInfo.size()) + kCardsPerRow - 1) / kCardsPerRow;
    if (!setData) {
        scrollContainerPack->SetItemCount(rows, 0);
        setData = true;
    } else {
        scrollContainerPack->SetItemCount(rows);
    }
    scrollContainerPack->ScrollTo(0);
}

Callback<const InterMagicCrystal::Info&> InterMagicCrystal::CellClick(bool registSlot) {
    return registSlot ? Bind(this, &InterMagicCrystal::OnClickRegistedRelic)
                      : Bind(this, &InterMagicCrystal::OnClickRelic);
}

void InterMagicCrystal::BindPack(int32_t index, const Ref<SceneObject>& row) {
    const auto pack = row ? row->GetComponent<UIMagicCrystalPack>() : nullptr;
    if (!pack || index < 0)
        return;
    // With 9 cards, row 2 starts at card 8 and holds 1. A row past the end gets an empty span; its
    // start is clamped to the list size because subspan must not begin beyond the end.
    const size_t from = static_cast<size_t>(index) * kCardsPerRow;
    const size_t count = from < listItemInfo.size() ? std::min<size_t>(kCardsPerRow, listItemInfo.size() - from) : 0;
    pack->SetData(std::span(listItemInfo).subspan(std::min(from, listItemInfo.size()), count), false, CellClick(false));
}

void InterMagicCrystal::BindRegisted(int32_t index, const Ref<SceneObject>& row) {
    const auto cell = row ? row->GetComponent<UIMagicCrystalSlot>() : nullptr;
    if (cell && index >= 0 && index < std::ssize(listRegistedItem))
        cell->SetData(listRegistedItem[index], true, CellClick(true));
}

// Opening and closing

void InterMagicCrystal::OnOpen() {
    InterBase::OnOpen();
    // A pick left open when the window was closed without the back key (a zone change closes every window) is gone.
    if (uiGradeSelect)
        uiGradeSelect->OnClose();
    enchanted = false;
    SetList();
    if (!tglTab.empty() && tglTab.front()->IsOn())
        OnClickTab(0);
    else if (!tglTab.empty())
        tglTab.front()->SetIsOn(true);
    // Must precede the updates below: with the registered sum at 0, UpdateExp shows the stored
    // level and UpdateRegistedExp leaves it alone. UpdateAbility comes after them because it reads
    // the steps that they set.
    ClearRegistration();
    UpdateExp();
    UpdateRegistedExp();
    UpdateAbility();
    SetIcon(StoredLevel());
    uiRelics02Mission->Object()->SetActive(false);
    SetActive(txtNumRegistedRelic, false);
}

void InterMagicCrystal::OnClose() {
    InterBase::OnClose();
    // Reading and clearing the flag in one go means that the inventory is requested once after a
    // feeding, and not at all when nothing was fed.
    if (!std::exchange(enchanted, false))
        return;
    // The answer comes after this window has closed, so the handler captures nothing and looks up
    // the inventory window when it runs.
    InterInventory::Send_InventoryInfo([](bool /*ok*/) {
        if (const Ref<InterInventory> inventory = UGUIManager::GetOpened<InterInventory>())
            inventory->uiInventoryFigure->UpdateData(false, true, true);
        for (const std::string_view key : {"InterInventory.BadgeCheckInven.1026", "InterInventory.BadgeCheckInven.1027",
                                           "InterInventory.BadgeCheckInven.1028"})
            BadgeManager::InstanceCheckMethodName(key);
    });
}

void InterMagicCrystal::UpdateMission(uint32_t missionID) {
    // A hidden panel is skipped.
    if (uiRelics02Mission->Object()->ActiveSelf())
        uiRelics02Mission->UpdateList(missionID);
}

void InterMagicCrystal::MissionChanged(uint32_t missionID) {
    if (const Ref<InterMagicCrystal> window = UGUIManager::GetOpened<InterMagicCrystal>())
        window->UpdateMission(missionID);
}

// Tabs

void InterMagicCrystal::OnClickTab0(bool on) {
    if (on)
        OnClickTab(0);
}

void InterMagicCrystal::OnClickTab1(bool on) {
    if (on)
        OnClickTab(1);
}

void InterMagicCrystal::OnClickTab2(bool on) {
    if (on)
        OnClickTab(2);
}

void InterMagicCrystal::OnClickTab3(bool on) {
    if (on)
        OnClickTab(3);
}

void InterMagicCrystal::OnClickTab(int32_t tab) {
    // Remembered so that OnEnchanted can refill the same tab after a feeding.
    currentTab = tab;
    UpdateList(tab);
}

// The level

int32_t InterMagicCrystal::StoredLevel() {
    const auto crystal = Crystal();
    return crystal ? crystal->nLevel : 0;
}

int32_t InterMagicCrystal::CurrentLevel() const {
    return std::min(StoredLevel(), maxLevel);
}

// Below the maximum, tblEnchantStep is the level reached and tblNextStep the one above. At the
// maximum the pair sits one lower: tblNextStep is the top level itself and tblEnchantStep the one
// beneath it. Code that reads either row has to look at isMaxLevel first.
int32_t InterMagicCrystal::PreviewLevel() const {
    if (isMaxLevel)
        return tblNextStep ? static_cast<int32_t>(tblNextStep->dwID) : CurrentLevel();
    return tblEnchantStep ? static_cast<int32_t>(tblEnchantStep->dwID) : 0;
}

// Sets the steps from the stored crystal and so discards any preview. Experience and thresholds
// are running totals, not amounts per level.
void InterMagicCrystal::UpdateExp() {
    const auto crystal = Crystal();
    const int32_t nLevel = crystal ? crystal->nLevel : 0;
    const int64_t llExp = crystal ? crystal->llExp : 0;
    const int32_t level = std::min(nLevel, maxLevel);
    tblEnchantStep = Level(level);
    tblNextStep = Level(int64_t{level} + 1);
    float progress = 0;
    if (tblNextStep && nLevel < maxLevel) {
        isMaxLevel = false;
        // With level 3 at 300, level 4 at 500 and 350 stored, this is (350 - 300) / (500 - 300) =
        // 0.25.
        progress = Progress(llExp - ExpOf(tblEnchantStep), ExpOf(tblNextStep) - ExpOf(tblEnchantStep));
    } else {
        // Also taken when the table has no row for the next level. Progress is now the surplus
        // over the top threshold, measured against the width of the last step; the bar itself is
        // drawn full.
        isMaxLevel = true;
        tblNextStep = Level(level);
        tblEnchantStep = Level(int64_t{level} - 1);
        if (tblNextStep)
            progress = Progress(llExp - ExpOf(tblNextStep), ExpOf(tblNextStep) - ExpOf(tblEnchantStep));
    }
    txtCurrentLevel->SetText(Localize("IG_string_szText_17", level));
    if (!imgExpProgress.empty()) {
        SetActive(imgExpProgress[0], true);
        imgExpProgress[0]->SetFillAmount(isMaxLevel ? 1.0f : progress);
    }
    if (imgExpProgress.size() > 1)
        SetActive(imgExpProgress[1], false);
    if (expAnimation)
        expAnimation->SetValue(static_cast<float>(level) + progress, false);
    txtProgress->SetText(Format("{0}/{1}", llExp, ExpOf(tblNextStep)));
}

// Moves the steps from where they stand, so UpdateExp must have set them before. With thresholds
// 300, 500 and 800 for levels 3 to 5, a stored 350 and 500 registered make 850: the first loop
// passes 500, then 800, and reaches level 5. A sum of 0 returns at once without undoing an earlier
// preview; callers that may have emptied the registration call UpdateExp instead.
void InterMagicCrystal::UpdateRegistedExp(bool draw) {
    if (registedExp == 0)
        return;
    const auto crystal = Crystal();
    const int32_t nLevel = crystal ? crystal->nLevel : 0;
    const int64_t total = (crystal ? crystal->llExp : 0) + registedExp;
    while (!isMaxLevel && tblNextStep && total >= tblNextStep->dwExp) {
        // There is no step above the maximum level or above the last row. The steps then stay as
        // they are, which leaves the top level in tblNextStep as PreviewLevel expects.
        const auto above = std::cmp_less(tblNextStep->dwID, maxLevel) ? Level(int64_t{tblNextStep->dwID} + 1) : nullptr;
        if (!above) {
            isMaxLevel = true;
            break;
        }
        tblEnchantStep = tblNextStep;
        tblNextStep = above;
    }
    // Taking a card back can drop the total below the top threshold. The flag has to fall here,
    // since the loop below moves only the steps: from 850 down to 400 in the example, with level 5
    // as the maximum, it clears the flag and then steps back to level 3.
    if (isMaxLevel && tblNextStep && total < tblNextStep->dwExp && std::cmp_less_equal(tblNextStep->dwID, maxLevel))
        isMaxLevel = false;
    while (tblEnchantStep && total < tblEnchantStep->dwExp) {
        tblNextStep = tblEnchantStep;
        tblEnchantStep = Level(int64_t{tblEnchantStep->dwID} - 1);
    }
    if (draw)
        ShowRegistedExp(nLevel, total);
}

void InterMagicCrystal::ShowRegistedExp(int32_t nLevel, int64_t total) {
    const int32_t preview = PreviewLevel();
    // At the maximum the surplus is counted from the top level's own threshold, otherwise from
    // that of the level reached.
    const int64_t into = total - (isMaxLevel ? ExpOf(tblNextStep) : ExpOf(tblEnchantStep));
    const int64_t span = tblEnchantStep ? ExpOf(tblNextStep) - tblEnchantStep->dwExp : 0;
    const int32_t level = std::min(nLevel, maxLevel);
    txtCurrentLevel->SetText(level == preview ? Localize("IG_string_szText_17", preview)
                                              : Localize("UI_crystal_level_up", level, preview));
    // The stored fill belongs to the stored level, so it is hidden as soon as the preview moves to
    // another one.
    if (!imgExpProgress.empty())
        SetActive(imgExpProgress[0], preview == nLevel);
    if (imgExpProgress.size() > 1)
        SetActive(imgExpProgress[1], true);
    // The animation takes level and fraction as one number: level 5 with a quarter of the step
    // done is 5.25.
    if (expAnimation)
        expAnimation->SetValue(static_cast<float>(preview) + Progress(into, span), true);
    txtProgress->SetText(Format("{0}/{1}", total, ExpOf(tblNextStep)));
}

// The ability

std::string InterMagicCrystal::AbilityLine(int32_t index) const {
    const Ref<Text> line = index >= 0 && index < std::ssize(txtAbility) ? txtAbility[index] : nullptr;
    return line ? std::string(line->GetText()) : std::string();
}

// The mission weight is in ten-thousandths, so 12000 gives 1.2, and a base of 5 then totals 6.
// Both come from the player record and the tables, while the preview comes from the steps.
void InterMagicCrystal::UpdateAbility() {
    const auto mission = AppliedMission();
    const float weight = mission ? static_cast<float>(mission->dwRelicsWeightWeight) * 0.0001f : 1.0f;
    const auto current = Level(CurrentLevel());
    const float base = AbilityOf(current);
    const auto previewed = isMaxLevel ? tblNextStep : tblEnchantStep;
    // When the current level has no row there is no id to compare, so the ability counts as raised
    // once registered experience has reached a first step.
    const bool raised =
        current ? previewed && current->dwID < previewed->dwID : registedExp > 0 && static_cast<bool>(tblEnchantStep);
    std::array<std::string, 3> lines;
    if (raised) {
        const float next = AbilityOf(previewed);
        lines[0] = Localize("UI_crystal_ability_up", base, next);
        lines[2] = Localize("UI_crystal_ability_up", weight * base, weight * next);
    } else {
        lines[0] = Localize("IG_string_szText_122", base);
        lines[2] = Localize("IG_string_szText_122", weight * base);
    }
    lines[1] = Localize("UI_Relics02_szText_010", mission ? mission->dwTabValue : 0, weight);
    for (size_t i = 0; i < txtAbility.size() && i < lines.size(); ++i)
        txtAbility[i]->SetText(lines[i]);
    SetActive(txtNoneRegistedRelic, listRegistedItem.empty());
}

// Searches from the back for the last row whose starting level is not above this one, which needs
// the table in ascending order: with starts 1, 10 and 20, level 15 takes the row of 10. A level
// below them all changes nothing.
void InterMagicCrystal::SetIcon(int32_t level) {
    std::vector<Shared<_TABLE_RELICS02_ICON>> steps;
    for (const auto& step : TableManager::instance().mTableRelics02Icon.Values())
        if (step)
            steps.push_back(step);
    const auto step = std::ranges::find_if(steps.rbegin(), steps.rend(),
                                           [&](const auto& row) { return level >= row->dwIGRelics02intensionID; });
    if (step == steps.rend())
        return;
    GameData::SetIcon(imgIconBig, (*step)->dwMainImg);
    // Row ids count from 1 and children from 0. The marker is hung inside the chosen icon, not in
    // the column, so it doesn't shift these indexes.
    const int64_t index = int64_t{(*step)->dwID} - 1;
    const auto& children = trIconList->Children();
    if (index >= 0 && index < std::ssize(children)) {
        imgCurrentStep->SetParent(children[index], false);
        imgCurrentStep->SetLocalPosition({});
        imgCurrentStep->SetActive(true);
        // The column follows the crystal's growth: the current step is brought into view.
        if (const Ref<ScrollView> column = trIconList->GetComponentInParent<ScrollView>()) {
            const Ref<UIRect> step = UIRect::Of(children[index]);
            step->LayOutNow();
            column->Reveal(*step);
        }
    }
}

// Registering

void InterMagicCrystal::Regist(const Info& card) {
    card->registed = true;
    listRegistedItem.push_back(card);
    registedExp += card->exp;
}

void InterMagicCrystal::OnClickRelic(const Info& card) {
    if (!card)
        return;
    // Tested before the maximum, so that a registered card can still be taken back when no more
    // can be added.
    if (card->registed) {
        OnClickRegistedRelic(card);
        return;
    }
    if (card->locked) {
        InterAttention::Set(Localize("UI_Relics02_szText_014"));
        return;
    }
    if (isMaxLevel || card->equiped || std::ranges::find(listRegistedItem, card) != listRegistedItem.end())
        return;
    // The confirmation may be answered later, so the window and the flag are tested again before
    // the card is counted.
    const auto regist = [window = Ref(this), card] {
        if (!window || card->registed)
            return;
        window->Regist(card);
        window->scrollContainerPack->UpdateData(-1);
        window->scrollContainerSlot->SetItemCount(static_cast<int32_t>(window->listRegistedItem.size()));
        window->UpdateRegistedExp();
        window->UpdateAbility();
    };
    // An enchanted figure needs the player's consent before it becomes material; others are
    // registered at once.
    if (card->itemData->nEnchant > 0)
        MessageBox::Confirm(Localize("IG_string_szText_463"), regist);
    else
        regist();
}

void InterMagicCrystal::OnClickRegistedRelic(const Info& card) {
    if (!card || !card->registed)
        return;
    card->registed = false;
    scrollContainerPack->UpdateData(-1);
    std::erase(listRegistedItem, card);
    scrollContainerSlot->SetItemCount(static_cast<int32_t>(listRegistedItem.size()));
    registedExp -= card->exp;
    // With nothing left, UpdateRegistedExp would return early and leave the old preview standing,
    // so the stored level is restored instead.
    if (registedExp <= 0)
        UpdateExp();
    else
        UpdateRegistedExp();
    UpdateAbility();
}

void InterMagicCrystal::ClearRegistration() {
    // The cards outlive this list in the candidate list, so their flags must be cleared before it
    // is emptied. Callers redraw the candidates.
    for (const Info& card : listRegistedItem)
        card->registed = false;
    listRegistedItem.clear();
    registedExp = 0;
    scrollContainerSlot->SetItemCount(0, 0);
}

void InterMagicCrystal::OnClickReset() {
    if (listRegistedItem.empty())
        return;
    ClearRegistration();
    scrollContainerPack->UpdateData(-1);
    UpdateExp();
    UpdateAbility();
}

void InterMagicCrystal::OnClickAuto() {
    uiGradeSelect->ShowBlueGreen(true);
    uiGradeSelect->Object()->SetActive(true);
    uiGradeSelect->OnOpen(Localize("UI_mercenary18"), Localize("UI_Relics02_szText_017"), Localize("UI_mercenary18"),
                          kAutoMask, Bind(this, &InterMagicCrystal::OnAutoChosen));
}

// Looks only at the cards of the current tab. Enchanted figures are passed over, as no
// confirmation is asked here.
void InterMagicCrystal::OnAutoChosen(const std::vector<uint8_t>& flags, int32_t /*mask*/) {
    const size_t before = listRegistedItem.size();
    for (const Info& card : listItemInfo) {
        if (isMaxLevel)
            break;
        const int32_t grade = card->tblItem->dwGradeMain;
        // Grade 1 reads the first flag and grade 8 reads flags[7]; a grade outside the list counts
        // as not ticked.
        const bool ticked = grade >= 1 && std::cmp_less_equal(grade, flags.size()) && flags[grade - 1] != 0;
        if (card->registed || card->equiped || card->locked || !ticked || card->itemData->nEnchant > 0 ||
            std::ranges::find(listRegistedItem, card) != listRegistedItem.end())
            continue;
        Regist(card);
        // The level moves with each card; it is drawn once, at the end.
        UpdateRegistedExp(false);
    }
    UpdateRegistedExp();
    UpdateAbility();
    if (listRegistedItem.size() != before) {
        scrollContainerPack->UpdateData(-1);
        scrollContainerSlot->SetItemCount(static_cast<int32_t>(listRegistedItem.size()));
    }
    uiGradeSelect->OnClose();
}

// Feeding

void InterMagicCrystal::OnClickEnchant() {
    if (registedExp <= 0 || listRegistedItem.empty())
        return;
    auto materials = SharedList<int32_t>::Make();
    for (const Info& card : listRegistedItem)
        materials.Add(card->id);
    const auto crystal = Crystal();
    // The level is taken before sending, because the reply overwrites the stored one before this
    // callback runs.
    Send_Relic2Enchant(materials, [window = Ref(this), before = crystal ? crystal->nLevel : 0](bool succeeded) {
        if (window)
            window->OnEnchanted(succeeded, before);
    });
}

void InterMagicCrystal::OnEnchanted(bool succeeded, int32_t levelBefore) {
    // A refusal leaves the registration as it was.
    if (!succeeded)
        return;
    enchanted = true;
    const auto crystal = Crystal();
    const int32_t level = crystal ? crystal->nLevel : 0;
    if (level != levelBefore && fxLevelup) {
        fxLevelup->Object()->SetActive(true);
        fxLevelup->Play();
    }
    // By now the player record holds the fed crystal and has lost the consumed figures. The
    // registration is emptied first, then the cards are rebuilt, then the tab is refilled from
    // them, and last the level and ability are drawn.
    listRegistedItem.clear();
    registedExp = 0;
    scrollContainerSlot->SetItemCount(0, 0);
    SetList();
    UpdateList(currentTab);
    UpdateExp();
    UpdateRegistedExp();
    UpdateAbility();
    SetIcon(StoredLevel());
    if (fxSuccess) {
        fxSuccess->Object()->SetActive(true);
        fxSuccess->Play();
    }
    AudioManager::PlayEffect("ui_treasure_01");
}

bool InterMagicCrystal::Send_Relic2Enchant(const SharedList<int32_t>& materials, Callback<bool> response) {
    using Zelqor::Packet::_PACKET_REQUEST_RELIC2_ENCHANT;
    using Zelqor::Packet::_PACKET_RESPONSE_RELIC2_ENCHANT;
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_RELIC2_ENCHANT>())
        return false;
    // A refusal is shown by the network layer and counts as no error.
    const auto answer = HandleReply([response](const _PACKET_RESPONSE_RELIC2_ENCHANT& reply) {
        // The record is updated before the callback, so the callback can read the new level. It
        // runs here even if the window has gone.
        if (reply.nReturnCode > 0)
            StoreEnchant(reply);
        response(reply.nReturnCode > 0);
    });
    Network::Packets().Send_Relic2Enchant(answer, kCrystalID, materials);
    return true;
}

void InterMagicCrystal::OnClickReclis02Mission() {
    // A claimed reward can change which mission multiplies the ability, so the lines are worked
    // out again.
    uiRelics02Mission->Open([window = Ref(this)](bool recievedReward) {
        if (recievedReward && window)
            window->UpdateAbility();
    });
}

void InterMagicCrystal::OnClickHelp() {
    ShowHelpPopup("UI_Relics02_szText_005");
}
