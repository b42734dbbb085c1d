#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/UIItemEnchnat.h"
#include "enhance/combine/UICombinePet.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/StarEffect.h"
#include "enhance/stars/UIItemUpgradeStar.h"
#include "flow/state/GameData.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "growth/pets/PetWindows.h"
#include "growth/pets/UIPet.h"
#include "growth/pets/UIPetSoul.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/details/ItemInfoEquip.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Enums.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/EquipmentSets.h"
#include "protocol/state/player/ItemData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/EnhanceRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

using namespace Controls;
using namespace Zelqor::Enum;
namespace Items = Zelqor::Extensions_Struct;

/// The equipment part of the pet window's details: a pet's abilities and what its enchant keeps, and its place in the
/// active deck, its options, stars and star enchant.
class ItemInfoEquipPet : public ItemInfoEquip {
public:
    void Init() override;
    void SetItemData() override;
    /// 0 the pet's abilities at its stars, 1 what its enchant level keeps for good.
    void UpdateAbility(int32_t type) override;

    /// Puts the pet into the first empty place of the active deck.
    void OnEquipPet();
    void OnUnequipPet();
    /// The pet's next star enchant, once it has six stars.
    void OnEnchnatPet();
    void OnOptionPet();
    void OnGradeUpPet();
    void OnMixPet();

protected:
    void OnCreate() override;

private:
    /// Whether the shown pet is one that can be placed in a deck.
    bool IsPlaceable() const;
    void SendDeck(const SharedList<int32_t>& deck);
    void ShowKeptAbilities();
    void OnEnchantConfirmed(const Shared<_TABLE_ITEM_INTENSION_PET>& next);
    void OnEnchanted();

    /// Shown in place of the star enchant once the pet has every level.
    Ref<SceneObject> enchnatMax;
    /// Played on the star that was just enchanted.
    Ref<ParticleSystem> particle;

    REFLECT(ItemInfoEquipPet, ItemInfoEquip, FIELDS(enchnatMax, particle),
            OPERATIONS(OnEquipPet, OnUnequipPet, OnEnchnatPet, OnOptionPet, OnGradeUpPet, OnMixPet));
};

DEFINE_TYPE(ItemInfoEquipPet);

namespace {

constexpr int32_t kMaxStars = 6;
constexpr int32_t kMaxEnchant = 6;
/// The enchant of six-star pets opens with this condition.
constexpr uint32_t kPetEnchantOpen = 10019;
constexpr int32_t kStarStep = 1000;
/// The row of the first enchant level lies this far above the pet's own row.
constexpr int32_t kFirstEnchantRow = 7000;
constexpr std::string_view kEmptySlotKey = "UIPet.BadgeCheckEmptySlot.0";

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

template <class Row>
Shared<Row> RowOf(TableCache<uint32_t, Row>& table, int64_t id) {
    return id > 0 && id <= std::numeric_limits<uint32_t>::max() ? table.Find(static_cast<uint32_t>(id)) : nullptr;
}

void Offer(const Ref<Button>& button) {
    SetActive(button, true);
    if (button)
        button->SetInteractable(true);
}

/// Whether the player can pay a cost of the enchant rows, which is always in points.
bool Affords(const _MATERIAL_DATA& cost) {
    return cost.dwItemID == 0 || Player()->llPoint.At(TableHelper::ItemPoint(cost.dwItemID)) >= cost.dwCount;
}

Ref<InterPet> Window() {
    return UGUIManager::GetOpened<InterPet>();
}

/// Redraws the deck's places and the pet list, where the window shows them.
void RedrawPets() {
    if (const Ref<InterPet> window = Window())
        window->uiInventoryPet->UpdateData(true, true);
}

} // namespace

void ItemInfoEquipPet::OnCreate() {
    particle->Object()->SetActive(false);
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

void ItemInfoEquipPet::Init() {
    abilityScroll->Clear();
    uiItemInfo = GetComponentInParent<UIItemInfo>();
}

void ItemInfoEquipPet::SetItemData() {
    Object()->SetActive(true);
    goButtons->SetActive(true);
    SetActive(textNeedCondition, false);
    SetActive(goHelpMiracle, false);
    for (const Ref<Button>& button : {btnEquip, btnUnequip, btnOption, btnEnchnat, btnGradeUpAccessory,
                                      btnEnchnatAccessory, btnMix, btnMixAuto, btnPotentiality})
        SetActive(button, false);
    SetActive(enchnatMax, false);
    if (texTabs.size() > kSetTab) {
        texTabs[kBaseTab]->SetText(Localize("IG_string_szText_2"));
        texTabs[kSetTab]->SetText(Localize("IG_Guardian_2"));
    }
    for (const Ref<SceneObject>& mark : {goOptionNew, goGradeUpAccessoryNew, goEnchnatAccessoryNew})
        SetActive(mark, false);
    if (!tbl())
        return;
    equipSlot = tbl()->dwEquipItemType;
    UpdateAbility(tabs.size() > kSetTab && tabs[kSetTab]->IsOn() ? kSetTab : kBaseTab);
    // Any pet of the family can be combined, owned or not.
    SetActive(btnMix, true);
    if (btnMix)
        btnMix->SetInteractable(tbl()->IsEnableGrade());
    if (!itemData())
        return;
    const bool equipped = Items::IsEquipPet(Player(), itemData()->nItemID);
    Offer(equipped ? btnUnequip : btnEquip);
    Offer(btnOption);
    Offer(btnGradeUpAccessory);
    if (itemData()->nStarGradeLevel >= kMaxStars && TableHelper::CheckCondition(kPetEnchantOpen)) {
        const bool top = itemData()->nEnchant >= kMaxEnchant;
        if (!top)
            Offer(btnEnchnatAccessory);
        SetActive(enchnatMax, top);
    }
    uiItemInfo->itemSlot->Equip(equipped);
    bool isNew = false, better = false, option = false, starGradeUp = false, starEnchant = false;
    TableHelper::isRedDot(itemData(), isNew, better, option, starGradeUp, starEnchant);
    SetActive(goOptionNew, option);
    SetActive(goGradeUpAccessoryNew, starGradeUp);
    SetActive(goEnchnatAccessoryNew, starEnchant);
}

// The abilities

void ItemInfoEquipPet::UpdateAbility(int32_t type) {
    abilityScroll->Clear();
    if (!tbl())
        return;
    if (type == kSetTab) {
        ShowKeptAbilities();
    } else if (tbl()->dwItemAbilityIndex != 0) {
        const auto add = [list = abilityScroll](int32_t ability, double value) {
            list->AddAbilityInven(ability, value);
        };
        if (itemData())
            TableHelper::GetAbilityPet(itemData()->nItemID, itemData()->nStarGradeLevel, add);
        else
            TableHelper::GetAbility(static_cast<int32_t>(tbl()->dwID), add);
    }
    if (abilityScroll->GetCount() == 0)
        abilityScroll->SetText(Localize("UI_NoContent"));
}

/// What the pet's enchant level keeps even when it is not in the deck; before the first level, that level's as a
/// preview.
void ItemInfoEquipPet::ShowKeptAbilities() {
    const int32_t enchant = itemData() ? itemData()->nEnchant : 0;
    const bool enchanted = itemData() && itemData()->nStarGradeLevel >= kMaxStars && enchant >= 1;
    const int64_t rowID = enchanted
                              ? int64_t{itemData()->nItemID} + int64_t{enchant} * kStarStep + kMaxStars * kStarStep
                              : int64_t{tbl()->dwID} + kFirstEnchantRow;
    TableManager& tables = TableManager::instance();
    const auto row = RowOf(tables.mTableItem, rowID);
    const auto abilities = row ? tables.mTableItemAbility.Find(row->dwItemAbilityIndex) : nullptr;
    const auto kept = abilities ? RowOf(tables.mTableItemBuff, abilities->dwKeepAbilityID) : nullptr;
    if (!kept)
        return;
    for (int32_t i = 0; i < kept->dwabilityIndex.Count(); ++i) {
        const int32_t ability = kept->dwabilityIndex[i];
        if (ability == 0)
            continue;
        const Ref<AbilityValue> line = abilityScroll->AddAbility(ability, kept->dwabilitycount.At(i), 0);
        // An ability without an order row has no line to grey.
        if (!enchanted && line) {
            line->textValue->SetColor(AbilityValue::colorPossible);
            SetActive(line->imageLock, true);
        }
    }
    if (!enchanted && abilityScroll->GetCount() > 0) {
        abilityScroll->SetText(Localize("IG_string_szText_473"));
        abilityScroll->SetTextToggle(false, false);
    }
}

// The deck

bool ItemInfoEquipPet::IsPlaceable() const {
    return tbl() && itemData() &&
           (tbl()->dwItemType == ITEMTYPE_EQUIP_ITEM || tbl()->dwItemType == ITEMTYPE_ABILITY_ITEM);
}

void ItemInfoEquipPet::OnEquipPet() {
    if (!IsPlaceable() || Items::IsEquipPet(Player(), itemData()->nItemID))
        return;
    SharedList<int32_t> deck = PetDecks::CopyActiveDeck();
    if (!deck.TrySet(deck.IndexOf(0), itemData()->nItemID)) {
        MessageBox::Set(Localize("IG_string_szText_237"));
        return;
    }
    SendDeck(deck);
}

void ItemInfoEquipPet::OnUnequipPet() {
    if (!IsPlaceable())
        return;
    SharedList<int32_t> deck = PetDecks::CopyActiveDeck();
    if (deck.TrySet(deck.IndexOf(itemData()->nItemID), 0))
        SendDeck(deck);
}

/// The screen follows the deck only once the server has answered.
void ItemInfoEquipPet::SendDeck(const SharedList<int32_t>& deck) {
    UIPet::Send_PetEquip(Player()->nPetPreset, deck, [panel = uiItemInfo](bool /*succeeded*/) {
        RedrawPets();
        if (panel)
            panel->ResetData();
        InterPet::BadgeAllCheck(0);
        BadgeManager::InstanceCheck(kEmptySlotKey);
    });
}

// The star enchant

void ItemInfoEquipPet::OnEnchnatPet() {
    if (!itemData())
        return;
    const auto next = RowOf(TableManager::instance().mTableItemIntensionPet,
                            int64_t{itemData()->nItemID} * 1000 + itemData()->nEnchant + 1);
    if (!next)
        return;
    std::vector<MessageBox::MessageData::NeededItem> costs;
    for (int32_t i = 0; i < 2; ++i)
        if (const auto cost = next->Material.At(i); cost.dwItemID != 0)
            costs.push_back({.itemId = cost.dwItemID, .count = cost.dwCount});
    MessageBox::Set(MessageBox::MessageData{
        .title = Localize("IG_string_szText_22"),
        .message = Localize("IG_string_szText_63"),
        .callback =
            [panel = Ref(this), next](bool ok) {
                if (ok && panel)
                    panel->OnEnchantConfirmed(next);
            },
        .state = MessageBox::BS_OKCANCEL,
        .needItems = std::move(costs),
    });
}

void ItemInfoEquipPet::OnEnchantConfirmed(const Shared<_TABLE_ITEM_INTENSION_PET>& next) {
    if (!itemData())
        return;
    if (!Affords(next->Material.At(0)) || !Affords(next->Material.At(1))) {
        MessageBox::Set(Localize("UI_summonstore_szText33"));
        return;
    }
    // A refusal leaves the overlay to its time-out.
    InterWait::Show(true);
    if (!UIItemEnchnat::Send_EnchantItem(itemData()->nItemID, 1, Bind(this, &ItemInfoEquipPet::OnEnchanted)))
        InterWait::Show(false);
}

void ItemInfoEquipPet::OnEnchanted() {
    InterWait::Show(false);
    if (!tbl())
        return;
    const int32_t tabType = tbl()->TabType();
    uiItemInfo->ResetData();
    SetActive(goEnchnatAccessoryNew, uiItemInfo->itemSlot->bStarEnchant);
    InterPet::BadgeAllCheck(tabType);
    RedrawPets();
    StarEffect::PlayOn(particle, uiItemInfo->itemSlot->GetStar_LastEnchant());
}

// The other windows

void ItemInfoEquipPet::OnOptionPet() {
    const Ref<UIItemOption> options = itemData() && tbl() ? PetWindows::Options() : Ref<UIItemOption>();
    if (!options)
        return;
    options->OnOpen(itemData()->nItemID);
    options->onClosing = [details = Ref(this), tabType = tbl()->TabType()](int32_t) {
        if (details && details->uiItemInfo)
            details->uiItemInfo->ResetData();
        BadgeManager::InstanceCheck(Format("InterPet.BadgeCheckInven.{0}", tabType));
    };
}

void ItemInfoEquipPet::OnGradeUpPet() {
    if (!itemData())
        return;
    if (const Ref<UIItemUpgradeStar> window = PetWindows::GradeUp())
        window->OnOpen(itemData()->nItemID);
}

void ItemInfoEquipPet::OnMixPet() {
    const Ref<UICombinePet> screen = tbl() ? PetWindows::Combine() : Ref<UICombinePet>();
    if (!screen)
        return;
    screen->onClosing = [] {
        if (const Ref<InterPet> window = Window()) {
            window->uiInventoryPetSoul->UpdateData();
            window->uiInventoryPet->UpdateData(true, true);
            window->uiItemInfo->ResetData();
        }
        BadgeManager::InstanceCheckMethodName("InterPet");
    };
    screen->OnOpen();
}
