/*
 * Previews enchant levels on the panel's private copy of an item and has the server carry them
 * out. Each press tick raises the copy's level and adds its price to totalCost, while the player's
 * own record stays as it was. The release sends the difference between the two levels as one
 * request. The reply is stored in the player's data, and OnUpgraded then copies the owned record
 * afresh, which clears the preview. Expansion goes the same way, but spends materials and has no
 * preview.
 */
#include "enhance/UIItemEnchnat.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "flow/state/GameData.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "inventory/slots/ItemSlotThin.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/packets/player/ItemPackets.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/CurrentPlayer.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/StoreReply.h"
#include "ui/StoredChoice.h"
#include "ui/pointer/PressTicEvent.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/InterWait.h"

DEFINE_TYPE(UIItemEnchnat);

using namespace Zelqor;

namespace {

constexpr std::string_view kScaleKey = "Enchnat";
constexpr std::array kScales{1, 10, 50};
constexpr int32_t kLastGradeWithoutOptions = 5;

int64_t Owned(int32_t itemID) {
    return Extensions_Struct::GetItemCount(GameData::Inst()->UserData(), itemID);
}

/// In red if it is too little.
std::string OwnedText(int64_t owned, int64_t needed) {
    return Format("<color=\"{0}\">{1}</color>", owned < needed ? "red" : "white", GameUtils::GetUnitNumber(owned));
}

// An item ID of 0 means that no such material is needed: the slot is hidden and its count text
// left alone.
void ShowMaterial(const Ref<ItemSlotThin>& slot, int32_t itemID, int64_t needed) {
    GameUtils::SetActive(slot, itemID > 0);
    slot->SetTable(itemID, needed);
    if (itemID > 0)
        slot->textCount->SetText(
            Format("{0}\n/ {1}", OwnedText(Owned(itemID), needed), GameUtils::GetUnitNumber(needed)));
}

// A missing option, or one with index 0, still adds its line, with zeros and without a grade, so
// an opened but empty option stays visible.
void AddOption(AbilityScroll& lines, const Shared<Struct::_RANDOM_ABILITY>& option) {
    const Ref<AbilityValue> line = lines.AddAbility(option ? option->nIndex : 0, option ? option->nPoint : 0, 0);
    if (line && option && option->nIndex != 0)
        line->SetGrade(option->nGrade);
}

void TellShortage() {
    InterAttention::Set(Localize("IG_string_szText_110"), /*showfx=*/true);
}

bool IsEnchanting() {
    return Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_ENCHANT_ITEM>();
}

// An invalid item leaves the list untouched, so a reply can be merged into both the item and the
// accessory list even if it carries an item for just one.
void MergeItem(Extensions_Struct::ItemList& list, const Shared<Struct::_ITEM_DATA>& item) {
    if (!Extensions_Struct::IsValid(item))
        return;
    item->Safety();
    Extensions_Struct::UpdateItemData(list, item);
}

void StoreEnchanted(const Packet::_PACKET_RESPONSE_ENCHANT_ITEM& reply) {
    const auto& player = GameData::Inst()->UserData();
    Extensions_Packet::UpdatePoint(player, reply.llPoint);
    MergeItem(player->ItemData, reply.ItemData);
    MergeItem(player->AccData, reply.AccData);
    StoreIfSent(player->nTotalEnchant, reply.nTotalEnchant);
    GameData::Inst()->UpdateAbility(reply);
}

void StoreExpanded(const Packet::_PACKET_RESPONSE_EXPENSION_ITEM& reply) {
    const auto& player = GameData::Inst()->UserData();
    Extensions_Struct::Safety(reply.ItemData);
    Extensions_Struct::UpdateItemData(player->ItemData, reply.ItemData);
    StoreIfSent(player->llPoint, reply.llPoint);
}

} // namespace

void UIItemEnchnat::OnCreate() {
    pressTicEvent->onPressTic = Bind(this, &UIItemEnchnat::OnPressTic);
    pressTicEvent->onPressDone = Bind(this, &UIItemEnchnat::OnPressDone);
    // The stored choice is an index into kScales, not a step: index 2 means 50 levels a tick. The
    // toggles must therefore match kScales in number and order.
    stepScale = kScales.at(RestoreChoice(kScaleKey, toggleScale));
}

// An expansion level of 0 from the table means that no cap applies, so the item's own maximum
// takes over.
int32_t UIItemEnchnat::Cap() const {
    const int32_t cap = tblItemAbility->GetExpansionLevel(itemNode->nExpansionLevel);
    return cap != 0 ? cap : tblItem->dwItemIntensionMax;
}

// The player's stones don't change until the reply is stored, so what the preview has spent is
// taken off here.
int64_t UIItemEnchnat::StonesLeft() const {
    return CurrentPlayer().llPoint.At(Enum::ENCHANT_STONE) - totalCost;
}

// Drawing

void UIItemEnchnat::UpdateItemData() {
    UIItemUpgrade::UpdateItemData();
    abilityScroll1->Clear();
    abilityScroll2->Clear();
    tblintension = TableManager::instance().mTableItemIntensionWep.Find(itemNode->nItemID);
    // The copy has just been replaced, so its preview is gone. Keeping the old sum after a reply
    // would take the same stones off twice.
    totalCost = 0;
}

void UIItemEnchnat::UpdateData() {
    if (!HasRows())
        return;
    const int32_t level = itemNode->nEnchant;
    const bool hasNext = level < tblItem->dwItemIntensionMax;
    const bool hasOptionGrade = tblItem->dwGradeMain > kLastGradeWithoutOptions;
    const bool hasOptions = hasOptionGrade && tblItemAbility->dwRanAbilityMaxCount > 0;
    // The expansion cap counts here only for items that can have random options; others are drawn
    // up to the table's maximum.
    const int32_t maxLevel = hasOptions ? Cap() : tblItem->dwItemIntensionMax;

    textEnchnat->SetText(Localize("IG_string_szText_17", level));
    ShowStats(maxLevel, hasNext);
    goAbilityScroll2->SetActive(hasOptionGrade);
    if (hasOptionGrade)
        ShowOptions();
    // With a cap of 20 and a maximum of 30, level 20 is due for expansion. At level 30 it is not,
    // as nothing lies beyond.
    ShowExpansion(level == maxLevel && level != tblItem->dwItemIntensionMax);
    ShowCost(maxLevel);
    goEnchnatMax->SetActive(!hasNext);
    // Last, since hiding the button ends its press.
    GameUtils::SetActive(btnEnchnat, hasNext);
}

void UIItemEnchnat::ShowStats(int32_t maxLevel, bool hasNext) {
    abilityScroll1->Clear();
    // The preview stops at the limit: level 18 with a step of 10 and a maxLevel of 20 compares 18
    // with 20, not with 28.
    const int32_t nextLevel = std::min(WrappingAdd(itemNode->nEnchant, stepScale), maxLevel);
    TableHelper::GetAbilityEnchantWepNext(tblItemAbility, tblintension, itemNode->nEnchant, nextLevel,
                                          [&](int32_t ability, double now, double next) {
                                              abilityScroll1->AddAbility(ability, now, hasNext ? next : 0);
                                          });
}

void UIItemEnchnat::ShowOptions() {
    abilityScroll2->Clear();
    // With no options allowed, this text is all that shows, since the loop below then has no
    // rounds.
    if (tblItemAbility->dwRanAbilityMaxCount <= 0)
        abilityScroll2->AddString(Localize("IG_string_szText_188"));
    const auto& openingLevels = tblItemAbility->dwRanAbilityconditionID;
    for (int32_t i = 0; i < std::min(tblItemAbility->dwRanAbilityMaxCount, openingLevels.Count()); ++i) {
        const int32_t opensAt = openingLevels[i];
        if (opensAt == 0)
            continue;
        // Reaching the cap is not enough: the line opens with the expansion.
        if (itemNode->nEnchant < opensAt || (itemNode->nEnchant == opensAt && opensAt == Cap()))
            abilityScroll2->SetAbilityNeedLevel(Localize("IG_string_szText_64", opensAt));
        else
            AddOption(*abilityScroll2, itemNode->RandomAbility.At(i));
    }
}

void UIItemEnchnat::ShowExpansion(bool isDue) {
    // No needs come back either when no expansion is due or when the table has none for this
    // expansion level; both hide the section.
    const auto needs = isDue ? tblintension->GetExpansionItem(itemNode->nExpansionLevel) : std::nullopt;
    goExpansion->SetActive(needs.has_value());
    if (!needs)
        return;
    ShowMaterial(itemSlots[0], needs->dwItemID1, needs->dwCount1);
    ShowMaterial(itemSlots[1], needs->dwItemID2, needs->dwCount2);
}

void UIItemEnchnat::ShowCost(int32_t maxLevel) {
    // At the maximum or an expansion's cap the next step costs nothing, which is no price to show.
    goCost->SetActive(itemNode->nEnchant < maxLevel);
    const int64_t cost = tblintension->GetEnchantCost(itemNode->nEnchant, stepScale, maxLevel);
    textCost->SetText(Format("{0} / {1}", OwnedText(StonesLeft(), cost), GameUtils::GetDigitNumber(cost)));
    GameData::SetIcon(iconCost, TableHelper::PointIconID(Enum::ENCHANT_STONE));
}

// Controls

void UIItemEnchnat::OnStepScale(int32_t index) {
    StoreChoice(kScaleKey, index);
    stepScale = kScales.at(index);
    UpdateData();
}

bool UIItemEnchnat::OnPressTic() {
    // False means that this tick added no level. Ticks are refused while a request is unanswered,
    // because its reply redraws from the owned record and would drop levels added meanwhile.
    if (!HasRows() || IsEnchanting() || itemNode->nEnchant >= std::min(Cap(), tblItem->dwItemIntensionMax))
        return false;
    // The last step shrinks to fit: with a step of 50, level 35 and a cap of 40, it adds 5. The
    // subtraction is done in 64 bits, so it can't overflow before the smaller value is taken.
    const auto step = static_cast<int32_t>(std::min<int64_t>(stepScale, int64_t{Cap()} - itemNode->nEnchant));
    const int64_t cost = tblintension->GetEnchantCost(itemNode->nEnchant, step, Cap());
    // Earlier ticks count too: with 100 stones owned and 60 spent in the preview, a step costing
    // 50 is refused, as 40 are left.
    if (cost > StonesLeft()) {
        TellShortage();
        UpdateData();
        return false;
    }
    itemNode->nEnchant = std::max(itemNode->nEnchant + step, 0);
    totalCost += cost;
    if (particle)
        particle->Play();
    AudioManager::PlayEffect("ui_enchant_01");
    UpdateData();
    return true;
}

void UIItemEnchnat::OnPressDone() {
    const auto owned = FindOwned(itemNode->nItemID);
    // Nothing is sent if the preview added no level or the item is no longer owned.
    if (!tblItem || !owned || itemNode->nEnchant <= owned->nEnchant || IsEnchanting())
        return;
    InterWait::Show(true);
    // A refusal leaves the preview, and the next release asks for all of it again.
    if (!Send_EnchantItem(itemNode->nItemID, WrappingSub(itemNode->nEnchant, owned->nEnchant),
                          Bind(this, &UIItemEnchnat::OnUpgraded)))
        InterWait::Show(false);
}

void UIItemEnchnat::OnExpansion() {
    // Expansion is allowed only when the level is exactly the one the table gives for the current
    // expansion level.
    if (!HasRows() || tblItemAbility->GetExpansionLevel(itemNode->nExpansionLevel) != itemNode->nEnchant)
        return;
    const auto needs = tblintension->GetExpansionItem(itemNode->nExpansionLevel);
    if (!needs)
        return;
    const auto lacks = [](int32_t itemID, int32_t count) { return Owned(itemID) < count; };
    // The second material is optional and is checked only if it has an ID.
    if (lacks(needs->dwItemID1, needs->dwCount1) || (needs->dwItemID2 != 0 && lacks(needs->dwItemID2, needs->dwCount2)))
        TellShortage();
    else
        Send_ExpensionItem(itemNode->nItemID, Bind(this, &UIItemEnchnat::OnUpgraded));
}

// Relies on the reply having been stored first, since it draws from the player's record. ShowItem
// also resets totalCost by way of UpdateItemData.
void UIItemEnchnat::OnUpgraded() {
    InterWait::Show(false);
    ShowItem(FindOwned(itemNode->nItemID));
}

// Requests

bool UIItemEnchnat::Send_EnchantItem(int32_t nItemID, int32_t nCount, Callback<> response) {
    if (IsEnchanting())
        return false;
    Network::Packets().Send_EnchantItem(StoreReply(&StoreEnchanted, IfSucceeded(response)), nItemID, nCount);
    return true;
}

bool UIItemEnchnat::Send_ExpensionItem(int32_t nItemID, Callback<> response) {
    if (Network::Packets().IsAwaiting<Packet::_PACKET_REQUEST_EXPENSION_ITEM>())
        return false;
    // Unlike Send_EnchantItem, this handles the wait overlay itself. It comes down on success and
    // failure alike, before the response runs.
    InterWait::Show(true);
    const auto answered = [response](bool succeeded) {
        InterWait::Show(false);
        if (succeeded)
            response();
    };
    Network::Packets().Send_ExpensionItem(StoreReply(&StoreExpanded, answered), nItemID);
    return true;
}
