/*
 * Lets the player pick spare gear, previews what it would add to one mercenary or conjurant, and
 * sends it off in a single request. OnOpen binds the trainee's rows and ties each entry of
 * listItemInfo to the player's record of that piece. Clicks then change registedCount in those
 * entries, and UpdateAbility must follow each change, because it derives the bar, the lamps, the
 * stats and the flags that later clicks test. The reply is stored in the player's data first; only
 * then does OnTrained clear the registrations and redraw from the new experience. The trainee's
 * item type decides throughout which tables, item list, tabs and packet are used.
 */
#include "growth/training/InterMercenaryTrain.h"

#include "battle/actors/entities/EntityManager.h"
#include "battle/actors/entities/EntityMyself.h"
#include "core/GameUtils.h"
#include "engine/base/StableSort.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/layout/UIRect.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/InterInventory.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryConjurant.h"
#include "inventory/slots/ItemExpSlot.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/CompanionPackets.h"
#include "protocol/state/player/CompanionData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/animated/ImageFillAnimation.h"
#include "ui/badges/BadgeManager.h"
#include "ui/popups/InterAttention.h"

DEFINE_TYPE(InterMercenaryTrain);

using namespace CompanionRows;
using namespace Controls;
using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
namespace Items = Zelqor::Extensions_Struct;
using Materials = SharedList<Shared<Zelqor::Struct::_MATERIAL_DATA>>;

namespace {

constexpr float kBarWidth = 405;
constexpr float kCommentSeconds = 3;
constexpr int32_t kCommentChoices = 4;
constexpr int32_t kLastStageDigit = 5;
constexpr Color kChanged{0, 1, 0, 1};
constexpr Color kUnchanged{1, 1, 1, 1};
/// A mercenary feeds on the equipment of these slots, a conjurant on the accessories of the others.
constexpr int32_t kLastEquipment = EQUIPSLOT_HELMET;
// CheckLock, IsListed and IsMaterial compare slots against this pair as a range, so they depend on
// the comb, ring and necklace slots lying next to each other in the enum.
constexpr int32_t kFirstAccessory = EQUIPSLOT_COMB1;
constexpr int32_t kLastAccessory = EQUIPSLOT_NEKLACE1;
// Accessories must have exactly this main grade and no stars; equipment may also come from the
// grade below, within kLowerGradeTiers.
constexpr int32_t kTrainingGrade = ITEMGRADE_BLUEGREEN;
/// Of the grade below, these tiers train a mercenary too.
constexpr int32_t kLowerGradeTiers = 3;

// Pairs the slot that OnClickTab puts into selectedTab with the localization key that ShowLabels
// shows on the same toggle.
struct TabLabel {
    int32_t equipSlot;
    std::string_view text;
};
/// By toggle, from the second. A conjurant has no fifth.
constexpr std::array<TabLabel, 4> kMercenaryTabs{
    {{1, "IG_string_szText_4"}, {2, "IG_string_szText_5"}, {3, "IG_string_szText_6"}, {4, "IG_string_szText_7"}}};
// The order follows the toggles and not the slot numbers, so a conjurant's toggle position can't
// be used as an equip slot; OnClickTab has to look it up here.
constexpr std::array<TabLabel, 3> kConjurantTabs{{{EQUIPSLOT_RING1, "IG_string_szText_68"},
                                                  {EQUIPSLOT_NEKLACE1, "IG_string_szText_69"},
                                                  {EQUIPSLOT_COMB1, "IG_string_szText_67"}}};

TableManager& Tables() {
    return TableManager::instance();
}

// Dereferences the user data without a test, so the player's data must be loaded before anything
// here runs.
const Zelqor::Struct::_USER_DATA& Player() {
    return *GameData::Inst()->UserData();
}

bool IsConjurantRow(const _TABLE_ITEM& row) {
    return row.dwItemType == ITEMTYPE_BATTLE_CONJURANT;
}

// Decides once, in OnCreate, which rows become entries of listItemInfo. For equipment one grade
// below kTrainingGrade, a sub grade of 3 still passes and 4 doesn't; at kTrainingGrade itself the
// sub grade isn't looked at.
bool IsMaterial(const _TABLE_ITEM& row) {
    if (row.dwItemType != ITEMTYPE_EQUIP_ITEM)
        return false;
    const int32_t slot = row.dwEquipItemType;
    if (slot >= EQUIPSLOT_WEAPON && slot <= kLastEquipment)
        return row.dwGradeMain == kTrainingGrade ||
               (row.dwGradeMain == kTrainingGrade - 1 && row.dwGradeSub <= kLowerGradeTiers);
    return slot >= kFirstAccessory && slot <= kLastAccessory && row.dwGradeMain == kTrainingGrade &&
           row.dwStarGrade == 0;
}

/// Without wrapping round, however many pieces the records hold.
int64_t SaturatingMultiplyAdd(int64_t sum, int64_t count, int64_t each) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // A count or value of zero or less adds nothing, so a bad record can't lower the sum, and the
    // division below never has a zero divisor.
    if (count <= 0 || each <= 0)
        return sum;
    // Dividing the limit tests for overflow before the multiplication happens. With count 3 and
    // each 4 the limit is far off and the product is 12; a product past the limit is held at it.
    const int64_t product = count > kMost / each ? kMost : count * each;
    return sum > kMost - product ? kMost : sum + product;
}

// The reply's count replaces the stored one and is not subtracted from it, so it is taken as what
// remains. Pieces that the player's list doesn't hold are passed over.
void StoreMaterials(const Items::ItemList& owned, const Materials& materials) {
    for (const auto& material : materials)
        if (material && material->nItemID != 0)
            if (const auto item = Items::Find(owned, material->nItemID))
                item->nCount = material->nCount;
}

// Selects the tab that is already selected, which makes an open inventory show the new values.
// With no inventory open it does nothing.
void ShowTrainingOnInventory() {
    if (const Ref<InterInventory> window = UGUIManager::GetOpened<InterInventory>())
        window->OnTab(window->GetTabIndex());
}

// The trainee and the record that carries the expansion level are looked up separately, since the
// reply names them by separate ids. Either part may be absent, and the materials and abilities are
// still stored.
void StoreMercenaryTrained(const _PACKET_RESPONSE_ENCHANT_MERCENARY& reply) {
    const auto& player = GameData::Inst()->UserData();
    if (reply.MainItem)
        if (const auto trainee = Items::Find(player->ItemData, static_cast<int32_t>(reply.MainItem->nItemID)))
            trainee->nItemExp = reply.MainItem->nItemExp;
    // std::exchange stores the new level and returns the old one, so the comparison sees a change
    // only once. Going from 2 to 3 runs the badge checks; a reply that repeats 3 doesn't.
    if (reply.Mercenary)
        if (const auto first = Items::Find(player->ItemData, reply.Mercenary->nItemID);
            first && std::exchange(first->nExpansionLevel, reply.Mercenary->nExpansionLevel) !=
                         reply.Mercenary->nExpansionLevel) {
            BadgeManager::InstanceCheck("UIInventoryMercenary.BadgeCheckMercenaryRescue");
            BadgeManager::InstanceCheck("UIInventoryMercenary.BadgeCheckMercenaryOptionChange");
        }
    StoreMaterials(player->ItemData, reply.MaterialItems);
    GameData::Inst()->UpdateAbility(reply);
    ShowTrainingOnInventory();
}

// A conjurant's experience sits in its own held record, while its expansion level belongs to the
// group of its kind, found by the distance of its equip slot from the first conjurant slot.
void StoreConjurantTrained(int32_t equipSlot, const _PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT& reply) {
    const auto& player = GameData::Inst()->UserData();
    if (reply.MainItem)
        if (const auto trainee = HeldConjurant(static_cast<int32_t>(reply.MainItem->nItemID))) {
            trainee->llExp = reply.MainItem->nItemExp;
            // The player's entity may not exist at this moment; the stored experience doesn't
            // depend on it.
            if (const Ref<EntityMyself> hero = EntityManager::FindMyself())
                hero->UpdateConjurantInfo(trainee->nItemID);
        }
    // A kind out of range has no group to write to.
    const auto group = player->BattleConjurantData.At(WrappingSub(equipSlot, int32_t{EQUIPSLOT_BATTLE_CONJURANT_RAGE}));
    // The group is tested before the exchange, so a kind without one is never written to. As for a
    // mercenary, the badges are checked only if the level differs from the stored one.
    if (reply.BattleConjurant && group &&
        std::exchange(group->nExpansionLevel, reply.BattleConjurant->nExpansionLevel) !=
            reply.BattleConjurant->nExpansionLevel) {
        BadgeManager::InstanceCheck("UIInventoryConjurant.BadgeCheckConjurantRescue");
        BadgeManager::InstanceCheck("UIInventoryConjurant.BadgeCheckConjurantOptionChange");
    }
    // A conjurant's materials are accessories and live in AccData, the same list that OnOpen reads
    // for it; a mercenary's live in ItemData.
    StoreMaterials(player->AccData, reply.MaterialItems);
    GameData::Inst()->UpdateAbility(reply);
    ShowTrainingOnInventory();
}

} // namespace

// A kind of piece

int64_t InterMercenaryTrain::ItemInfo::Owned() const {
    // A kind without a record counts as none owned, and a negative count is raised to 0, so the
    // subtractions of registedCount start from a sane number.
    return itemData ? std::max<int64_t>(itemData->nCount, 0) : 0;
}

// Needs itemData to be set first, as a kind that isn't owned is never locked. The list slot may
// not have been made yet; UpdateItemList passes the flag on when it makes one.
void InterMercenaryTrain::ItemInfo::CheckLock() {
    const int32_t slot = tblItem->dwEquipItemType;
    locked = itemData && slot >= kFirstAccessory && slot <= kLastAccessory &&
             Player().nLockList.Contains(static_cast<int32_t>(id));
    if (expSlot)
        expSlot->Lock(locked);
}

// Capped at what is owned: with 3 owned and 3 registered, another call leaves 3.
void InterMercenaryTrain::ItemInfo::Regist() {
    registedCount = std::min(registedCount + 1, Owned());
    UpdateCount();
}

void InterMercenaryTrain::ItemInfo::Unregist() {
    registedCount = std::max<int64_t>(registedCount - 1, 0);
    UpdateCount();
}

// Clearing the reference matters as much as destroying the object, because ShowRegisted makes a
// new slot only when there is none.
void InterMercenaryTrain::ItemInfo::DeleteItemSlot() {
    if (itemSlot) {
        itemSlot->Object()->SetActive(false);
        itemSlot->Object()->Destroy();
    }
    itemSlot = {};
}

// The order decides the answer. With nothing owned, 0 >= 0 would also pass the second test, so
// that case comes first; the lock comes last, so a locked kind with no pieces left is reported as
// used up and not as locked.
InterMercenaryTrain::ItemInfo::Registrable InterMercenaryTrain::ItemInfo::EnableRegist() const {
    if (Owned() == 0)
        return kNoneOwned;
    if (registedCount >= Owned())
        return kAllRegistered;
    return locked ? kLocked : kRegistrable;
}

// Each slot is optional: the registered one exists only while the kind is registered, the list one
// from the first UpdateItemList on. One shows the registered count, the other what is left, so
// together they add up to Owned().
void InterMercenaryTrain::ItemInfo::UpdateCount() {
    if (itemSlot)
        SetText(itemSlot->textCount, GameUtils::GetDigitNumber(registedCount));
    if (expSlot)
        expSlot->SetCount(Owned() - registedCount);
}

// The window

float InterMercenaryTrain::BonusLampPosition(int32_t bonusEXP, int32_t totalEXP) {
    // Widened to 64 bits before multiplying, then divided as integers, so the lamp lands on a
    // whole unit: 500 of 2000 gives 202500 / 2000, which is 101 and not 101.25.
    return totalEXP != 0 ? static_cast<float>(int64_t{bonusEXP} * static_cast<int64_t>(kBarWidth) / totalEXP) : 0;
}

float InterMercenaryTrain::FillOf(int64_t experience, int64_t total) {
    return total != 0 ? static_cast<float>(static_cast<double>(experience) / static_cast<double>(total)) : 0;
}

void InterMercenaryTrain::OnCreate() {
    random = RandomStream(static_cast<uint64_t>(Time::FrameCount()));
    // The second image shows the previewed experience and is the one that animates; an animation
    // already on it is reused.
    expAnimation = imgExpProgress.at(1)->GetComponent<ImageFillAnimation>();
    if (!expAnimation)
        expAnimation = imgExpProgress.at(1)->Object()->AddComponent<ImageFillAnimation>();
    expAnimation->baseOne = true;
    // These two are the templates that UpdateItemList and ShowRegisted copy, so they stay hidden
    // themselves.
    SetActive(baseExpItem, false);
    SetActive(baseItem, false);
    // Filled once for both sorts of trainee. Later opens only change the player's record, the
    // count and the lock of each entry, which lets the list slots be reused.
    for (const Shared<_TABLE_ITEM>& row : Tables().mTableItem.Values())
        if (IsMaterial(*row))
            listItemInfo.try_emplace(row->dwID, ItemInfo{.id = row->dwID, .tab = row->dwEquipItemType, .tblItem = row});
}

// A null row clears the trainee and stops, which leaves UpdateLanguage with nothing to do and
// IsConjurant false. Otherwise the ability row has to be found before the lamps are placed, since
// their positions are shares of its total.
void InterMercenaryTrain::OnOpen(Shared<_TABLE_ITEM> tbl) {
    InterBase::OnOpen();
    tblTrainee = std::move(tbl);
    mercenaryID = tblTrainee ? tblTrainee->dwID : 0;
    tblMercenaryAbility = nullptr;
    tblConjurantAbility = nullptr;
    if (!tblTrainee)
        return;
    if (IsConjurantRow(*tblTrainee))
        tblConjurantAbility = Tables().mTableConjurantAbility.Find(tblTrainee->dwItemAbilityIndex);
    else
        tblMercenaryAbility = Tables().mTableMercenaryAbility.Find(tblTrainee->dwItemAbilityIndex);
    PlaceBonusLamps();
    ShowLabels();
    txtComment->SetText("");
    itemMercenary->SetTable(tblTrainee);

    const bool conjurant = IsConjurant();
    // Registrations from an earlier trainee are dropped before anything is drawn. The record must
    // be set before CheckLock reads it.
    for (auto& [id, info] : listItemInfo) {
        info.DeleteItemSlot();
        info.registedCount = 0;
        info.itemData = Items::Find(conjurant ? Player().AccData : Player().ItemData, static_cast<int32_t>(id));
        info.CheckLock();
    }
    UpdateComment(kIdle);

    // A toggle that is already on would not change, so its work is done here directly; otherwise
    // switching it on is relied on to reach OnClickTab. The effect toggles below follow the same
    // pattern.
    if (toggles.at(0)->IsOn()) {
        selectedTab = 0;
        UpdateItemList();
    } else {
        toggles[0]->SetIsOn(true);
    }
    if (tglEffect.at(0)->IsOn()) {
        selectedEffect = 0;
        UpdateAbility(false);
    } else {
        tglEffect[0]->SetIsOn(true);
    }
}

// Only texts and drawings are redone; the registered counts stay as they are.
void InterMercenaryTrain::UpdateLanguage() {
    if (!tblTrainee)
        return;
    ShowLabels();
    UpdateComment(kIdle);
    for (auto& [id, info] : listItemInfo)
        if (info.expSlot)
            info.expSlot->SetTable(info.tblItem);
    UpdateItemList();
    UpdateAbility(false);
}

bool InterMercenaryTrain::IsConjurant() const {
    return tblTrainee && IsConjurantRow(*tblTrainee);
}

int32_t InterMercenaryTrain::AbilityIndex() const {
    return tblTrainee ? tblTrainee->dwItemAbilityIndex : 0;
}

// Looked up anew at each call, so the value is current as soon as a reply has been stored. A
// trainee that the player doesn't hold has 0.
int64_t InterMercenaryTrain::TraineeExp() const {
    const auto id = static_cast<int32_t>(mercenaryID);
    if (IsConjurant()) {
        const auto held = HeldConjurant(id);
        return held ? held->llExp : 0;
    }
    const auto owned = OwnedMercenary(id);
    return owned ? owned->nItemExp : 0;
}

// OnOpen sets at most one of the two rows. With neither the total is 0, and UpdateAbility then
// treats the bar as full.
int32_t InterMercenaryTrain::TotalExp() const {
    return tblMercenaryAbility   ? tblMercenaryAbility->dwTotalEXP
           : tblConjurantAbility ? tblConjurantAbility->dwTotalEXP
                                 : 0;
}

// The bonus rows follow the trainee's own ability row from the second place after it: for ability
// index 100, bonus 0 is row 102 and bonus 3 is row 105. An empty result makes the callers skip
// that lamp.
std::optional<int32_t> InterMercenaryTrain::BonusExp(int32_t bonus) const {
    const int64_t key = int64_t{AbilityIndex()} + 2 + bonus;
    if (tblConjurantAbility)
        if (const auto row = Tables().mTableConjurantAbility.Find(key))
            return row->dwBonusEXP;
    if (tblMercenaryAbility)
        if (const auto row = Tables().mTableMercenaryAbility.Find(key))
            return row->dwBonusEXP;
    return std::nullopt;
}

void InterMercenaryTrain::PlaceBonusLamps() {
    // The last lamp keeps its place at the end of the bar.
    for (int32_t i = 0; i < std::min<int32_t>(3, std::ssize(goBonusLamp)); ++i) {
        const std::optional<int32_t> needed = BonusExp(i);
        const Ref<SceneObject> lamp = goBonusLamp[static_cast<size_t>(i)];
        if (!needed || !lamp || !lamp->Parent())
            continue;
        // It is the lamp's parent that moves, and only sideways; its height stays as laid out. The
        // lamp itself is switched on and off by UpdateAbility.
        const Ref<UIRect> place = UIRect::Of(lamp->Parent());
        place->SetAnchoredPosition({BonusLampPosition(*needed, TotalExp()), place->AnchoredPosition().y});
    }
}

void InterMercenaryTrain::ShowLabels() {
    const bool conjurant = IsConjurant();
    txtTitle->SetText(Localize(conjurant ? "UI_BattleConjurant11" : "UI_mercenary10"));
    txtName->SetText(Format("{0} : {1}", TableHelper::GetMercenaryCompany(tblTrainee), tblTrainee->ItemName()));
    txtHelp->SetText(Localize(conjurant ? "UI_BattleConjurant14" : "UI_mercenary14"));
    // Position 0 is the tab for all kinds and keeps its text. The bound of 5 also keeps i - 1
    // inside kMercenaryTabs.
    for (size_t i = 1; i < std::min(txtToggle.size(), size_t{5}); ++i) {
        const std::string_view label =
            conjurant ? (i <= kConjurantTabs.size() ? kConjurantTabs[i - 1].text : "") : kMercenaryTabs[i - 1].text;
        if (!label.empty())
            txtToggle[i]->SetText(Localize(label));
    }
    // The fifth toggle, at index 4, has no entry in kConjurantTabs, so it is hidden for a
    // conjurant instead of being relabelled.
    if (toggles.size() > kMercenaryTabs.size())
        SetActive(toggles[kMercenaryTabs.size()], !conjurant);
    txtEffect.at(0)->SetText(Localize(conjurant ? "UI_BattleConjurant5" : "UI_mercenary6"));
    if (txtEffect.size() > 1 && conjurant)
        txtEffect[1]->SetText(Localize("UI_BattleConjurant6"));
    if (tglEffect.size() > 1)
        SetActive(tglEffect[1], conjurant);
}

// Tab 0 still filters: it lists the whole range of slots that suits the trainee, because
// listItemInfo holds the materials of both sorts.
bool InterMercenaryTrain::IsListed(const ItemInfo& info) const {
    if (selectedTab != 0)
        return info.tab == selectedTab;
    return IsConjurant() ? info.tab >= kFirstAccessory && info.tab <= kLastAccessory
                         : info.tab >= EQUIPSLOT_WEAPON && info.tab <= kLastEquipment;
}

// Slots are made on first use and afterwards only shown or hidden, so changing tabs keeps them and
// the registered counts. The remaining count is set again each time because the records may have
// changed since the slot was made.
void InterMercenaryTrain::UpdateItemList() {
    for (auto& [id, info] : listItemInfo) {
        if (!info.expSlot) {
            info.expSlot = Instantiate(baseExpItem, trListItem);
            info.expSlot->Object()->SetName(FormatValue(id));
            info.expSlot->SetTable(info.tblItem);
            info.expSlot->Lock(info.locked);
            info.expSlot->onClickSlot = Bind(this, &InterMercenaryTrain::OnClickItem);
        }
        info.expSlot->SetCount(info.Owned() - info.registedCount);
        SetActive(info.expSlot, IsListed(info));
    }
}

void InterMercenaryTrain::OnTabToggle(int32_t position, bool isOn) {
    if (isOn)
        OnClickTab(position);
}

// Turns a toggle position into an equip slot. Toggle 1 gives slot 1 for a mercenary but
// EQUIPSLOT_RING1 for a conjurant; a position outside the table gives 0, which lists all that
// suits the trainee.
void InterMercenaryTrain::OnClickTab(int32_t tab) {
    if (IsConjurant())
        selectedTab =
            tab >= 1 && tab <= std::ssize(kConjurantTabs) ? kConjurantTabs[static_cast<size_t>(tab - 1)].equipSlot : 0;
    else
        selectedTab =
            tab >= 1 && tab <= std::ssize(kMercenaryTabs) ? kMercenaryTabs[static_cast<size_t>(tab - 1)].equipSlot : 0;
    UpdateItemList();
}

void InterMercenaryTrain::OnClickEffect00(bool isOn) {
    if (isOn)
        OnClickEffect(0);
}

void InterMercenaryTrain::OnClickEffect01(bool isOn) {
    if (isOn)
        OnClickEffect(1);
}

void InterMercenaryTrain::OnClickEffect(int32_t tab) {
    selectedEffect = tab;
    UpdateAbility(false);
}

// Registering

void InterMercenaryTrain::ShowRegisted(ItemInfo& info) {
    // A kind has one registered slot however many pieces are registered; further clicks only raise
    // its count.
    if (info.itemSlot)
        return;
    info.itemSlot = Instantiate(baseItem, trRegistedItem);
    info.itemSlot->Object()->SetName(FormatValue(info.id));
    info.itemSlot->SetTable(info.tblItem);
    info.itemSlot->onClickSlot = Bind(this, &InterMercenaryTrain::OnClickRegisted);
    SetActive(info.itemSlot, true);
}

// Nothing can be added while registed is 2, as the bar is already full. That flag is only as fresh
// as the last UpdateAbility, hence the call at the end.
void InterMercenaryTrain::OnClickItem(uint32_t id) {
    const auto found = listItemInfo.find(id);
    if (registed == 2 || found == listItemInfo.end())
        return;
    ItemInfo& info = found->second;
    const ItemInfo::Registrable registrable = info.EnableRegist();
    if (registrable == ItemInfo::kNoneOwned || registrable == ItemInfo::kAllRegistered)
        return InterAttention::Set(Localize("UI_mercenary_Message1"));
    if (registrable == ItemInfo::kLocked)
        return InterAttention::Set(Localize("UI_BattleConjurant_Message1"));
    // The slot has to exist before Regist, which writes the new count into it.
    ShowRegisted(info);
    info.Regist();
    UpdateAbility(true);
}

// Finds the kind by the slot that was clicked. Taking back the last piece removes the slot, and
// the comment changes only once no kind has anything registered.
void InterMercenaryTrain::OnClickRegisted(const Ref<ItemSlot>& itemSlot) {
    const auto found =
        std::ranges::find_if(listItemInfo, [&](const auto& entry) { return entry.second.itemSlot == itemSlot; });
    if (found == listItemInfo.end())
        return;
    ItemInfo& info = found->second;
    info.Unregist();
    if (info.registedCount == 0)
        info.DeleteItemSlot();
    UpdateAbility(true);
    if (std::ranges::none_of(listItemInfo, [](const auto& entry) { return entry.second.registedCount > 0; }))
        UpdateComment(kUnregistered);
}

void InterMercenaryTrain::OnClickAutoRegist() {
    if (registed == 2) {
        InterAttention::Set(Localize(enchantMax ? "UI_train_auto_at_cap" : "UI_train_auto_full"));
        return;
    }
    // Starts from the present experience plus what is already registered by hand, so the automatic
    // choice only fills the gap that is left.
    const int64_t total = TotalExp();
    int64_t reached = std::max<int64_t>(TraineeExp(), 0);
    for (const auto& [id, info] : listItemInfo)
        reached = SaturatingMultiplyAdd(reached, info.registedCount, info.tblItem->dwegoexp);
    bool registered = false;
    // The pointers stay valid because nothing is inserted into or erased from the map here. The
    // stable sort keeps kinds of equal value in order of item id.
    std::vector<ItemInfo*> richestFirst;
    for (auto& [id, info] : listItemInfo)
        richestFirst.push_back(&info);
    StableSort(richestFirst,
               [](const ItemInfo* x, const ItemInfo* y) { return x->tblItem->dwegoexp > y->tblItem->dwegoexp; });
    // The first kind that can give is taken until it has nothing left to give or the bar is full, so each is
    // registered at once. A kind that gives nothing would never fill the bar.
    for (ItemInfo* info : richestFirst) {
        const int64_t each = info->tblItem->dwegoexp;
        if (reached >= total)
            break;
        if (each <= 0 || !IsListed(*info) || info->EnableRegist() != ItemInfo::kRegistrable)
            continue;
        // Rounds up to the fewest pieces that fill the bar. With a total of 1000, 250 reached and
        // 200 each, (750 + 199) / 200 gives 4, which reaches 1050. If only 3 are left, those bring
        // 850 and the next kind covers the rest.
        const int64_t needed = (total - reached + each - 1) / each;
        const int64_t taken = std::min(needed, info->Owned() - info->registedCount);
        ShowRegisted(*info);
        info->registedCount += taken;
        info->UpdateCount();
        reached = SaturatingMultiplyAdd(reached, taken, each);
        registered = registered || taken > 0;
    }
    if (!registered)
        InterAttention::Set(Localize("UI_train_auto_nothing"));
    UpdateAbility(true);
}

// The registered slots are removed before UpdateCount, so only the list slots get a new number.
// UpdateAbility then brings the flags in line with the empty registration.
void InterMercenaryTrain::ResetRegistrations() {
    for (auto& [id, info] : listItemInfo) {
        info.registedCount = 0;
        info.DeleteItemSlot();
        info.UpdateCount();
    }
    UpdateAbility(false);
}

void InterMercenaryTrain::OnClickReset() {
    if (enchantMax)
        return;
    // Has to look before ResetRegistrations, which sets the counts to 0.
    if (std::ranges::any_of(listItemInfo, [](const auto& entry) { return entry.second.registedCount > 0; }))
        UpdateComment(kUnregistered);
    ResetRegistrations();
}

// The preview

void InterMercenaryTrain::UpdateAbility(bool bAni) {
    // These two flags and enchantMax are set nowhere else, so they are worked out from scratch
    // each time.
    registed = 0;
    registBonus = false;
    const int64_t experience = TraineeExp();
    const int64_t total = TotalExp();
    imgExpProgress.at(0)->SetFillAmount(FillOf(experience, total));

    int64_t sum = 0;
    for (const auto& [id, info] : listItemInfo)
        if (info.registedCount > 0) {
            sum = SaturatingMultiplyAdd(sum, info.registedCount, info.tblItem->dwegoexp);
            registed = 1;
        }
    // Used as an addition that can't overflow: one times the sum. What is shown is then cut to the
    // total, however much is registered beyond it.
    int64_t shown = SaturatingMultiplyAdd(experience, 1, sum);
    if (shown >= total) {
        registed = 2;
        shown = total;
    }
    // Separates a trainee that is full already from one that the registered pieces would fill.
    // Only the former makes OnClickReset do nothing.
    enchantMax = registed == 2 && sum == 0;

    if (!bAni)
        imgExpProgress.at(1)->SetFillAmount(FillOf(shown, total));
    expAnimation->SetValue(FillOf(shown, total), bAni);
    txtProgress->SetText(Format("{0} / {1}", shown, total));
    SetActive(goNoRegistedItem, sum <= 0);

    for (int32_t i = 0; i < std::min<int32_t>(kBonusRows, std::ssize(goBonusLamp)); ++i) {
        const std::optional<int32_t> needed = BonusExp(i);
        if (!needed)
            continue;
        const bool lit = shown >= *needed;
        SetActive(goBonusLamp[static_cast<size_t>(i)], lit);
        // Only a bonus newly reached counts. If it asks for 500, going from 400 to 600 sets the
        // flag; a trainee that already has 500 lights the lamp without setting it.
        registBonus = registBonus || (lit && experience < *needed);
    }
    ShowAbilities(shown, sum);
    // Depends on the experience and not on the pieces, so pieces worth nothing don't enable
    // training by themselves.
    btnTrain->SetInteractable(sum != 0);
}

void InterMercenaryTrain::ShowAbilities(int64_t shown, int64_t sum) {
    abilityScroll->Clear();
    if (IsConjurant()) {
        const Growth<_TABLE_CONJURANT_ABILITY> growth = ConjurantGrowth(AbilityIndex());
        // Passes both the row reached with the registered pieces and the one reached now, along
        // with whether anything would be gained.
        UIInventoryConjurant::SetInfoToAbilityScroll(*abilityScroll, selectedEffect, growth.base, growth.increment,
                                                     shown / kConjurantStep, growth.Reached(shown), sum > 0,
                                                     growth.Reached(TraineeExp()));
        return;
    }
    const Growth<_TABLE_MERCENARY_ABILITY> growth = MercenaryGrowth(AbilityIndex());
    // The scroll has been cleared by now, so a missing row leaves it empty instead of showing the
    // last trainee's stats.
    if (!growth.base || !growth.increment)
        return;
    const Shared<_TABLE_MERCENARY_ABILITY> bonus = growth.Reached(shown);
    // An ability id of 0 marks an unused place in the row and is skipped. The values include the
    // previewed experience, and the colour tells whether any of it comes from registered pieces.
    for (int32_t i = 0; i < growth.base->Ability.Count(); ++i)
        if (const int32_t ability = growth.base->Ability[i].dwID; ability != 0)
            abilityScroll->AddAbility(TableHelper::FindAbilityOrder(ability),
                                      static_cast<double>(MercenaryValue(growth, i, shown, bonus)),
                                      sum > 0 ? kChanged : kUnchanged);
}

// Training

void InterMercenaryTrain::OnClickTrain() {
    // Collects from all kinds and not just the tab shown, so pieces registered under another tab
    // are sent too.
    Materials materials = Materials::Make();
    for (const auto& [id, info] : listItemInfo)
        if (info.registedCount > 0)
            materials.Add(MakeShared<Zelqor::Struct::_MATERIAL_DATA>(
                Zelqor::Struct::_MATERIAL_DATA{.nItemID = static_cast<int32_t>(id), .nCount = info.registedCount}));
    if (materials.empty())
        return;
    // The registrations stay in place until the reply reaches OnTrained. If a request is already
    // out, nothing is sent and they are simply kept.
    SendRequestEnchant(mercenaryID, materials, Bind(this, &InterMercenaryTrain::OnTrained));
}

bool InterMercenaryTrain::SendRequestEnchant(uint32_t itemID, const Materials& materials, Callback<bool> ret) {
    const Shared<_TABLE_ITEM> row = Tables().mTableItem.Find(itemID);
    if (row && IsConjurantRow(*row)) {
        if (Network::Packets().IsAwaiting<_PACKET_REQUEST_BATTLE_CONJURANT_ENCHANT>())
            return false;
        // The slot is copied into the handler because the reply arrives after this function has
        // returned; StoreConjurantTrained needs it to find the group.
        const auto store = [slot = row->dwEquipItemType](const _PACKET_RESPONSE_BATTLE_CONJURANT_ENCHANT& reply) {
            StoreConjurantTrained(slot, reply);
        };
        Network::Packets().Send_BattleConjurant_Enchant(StoreReply(store, ret), itemID, materials);
        return true;
    }
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_ENCHANT_MERCENARY>())
        return false;
    Network::Packets().Send_ReqEnchantMercenary(StoreReply(&StoreMercenaryTrained, ret), itemID, materials);
    return true;
}

void InterMercenaryTrain::OnTrained(bool succeeded) {
    if (succeeded && fxEnchant)
        fxEnchant->Play();
    // Must be read before the reset, which runs UpdateAbility with nothing registered and so
    // clears registBonus. The comment comes after the reset because it reads the enchantMax that
    // the reset has just refreshed.
    const bool passedBonus = registBonus;
    ResetRegistrations();
    UpdateComment(passedBonus ? kTrainedPastBonus : kTrained);
}

// The comment

void InterMercenaryTrain::UpdateComment(Comment state) {
    // -1 stops a countdown left over from an earlier comment, so the idle text isn't set again
    // needlessly.
    resetComment = -1;
    if (state == kIdle)
        return txtComment->SetText(Localize("UI_mercenary30"));
    resetComment = kCommentSeconds;
    if (state == kUnregistered)
        return txtComment->SetText(Localize("UI_mercenary31"));
    // Ids count up by stage in their last digit: 1013 looks up 1014, while 1015 is the last stage
    // and has no next.
    const Shared<_TABLE_ITEM> next =
        mercenaryID % 10 != kLastStageDigit ? Tables().mTableItem.Find(int64_t{mercenaryID} + 1) : nullptr;
    // A full trainee with a next stage gets a comment that names it. The countdown is stopped, so
    // this text stays until the comment is next updated.
    if (enchantMax && next) {
        resetComment = -1;
        return txtComment->SetText(Localize("UI_mercenary29", next->ItemName()));
    }
    // The two sets of keys start four apart, which matches kCommentChoices; changing that number
    // alone would let the first set run into the second.
    const int32_t first = state == kTrained ? 21 : 25;
    txtComment->SetText(Localize(Format("UI_mercenary{0}", first + random.Range(0, kCommentChoices))));
}

void InterMercenaryTrain::OnUpdate() {
    if (resetComment < 0)
        return;
    resetComment -= Time::Delta();
    // Handled in the same frame that the time runs out. With 0.01 left and a frame of 0.016 the
    // value is already negative, and the next call would take that for no countdown at all.
    if (resetComment <= 0)
        UpdateComment(kIdle);
}
