// The star windows of pets: the grade-up of one pet, and the browser of what a pet grants at every level.

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/world/particles/ParticleSystem.h"
#include "enhance/options/UIItemOption.h"
#include "enhance/stars/StarEffect.h"
#include "enhance/stars/UIItemGradeUpAccessory.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/ItemNode.h"
#include "growth/pets/InterPet.h"
#include "growth/pets/PetDecks.h"
#include "growth/pets/PetWindows.h"
#include "growth/pets/UIPet.h"
#include "growth/stats/AbilityScroll.h"
#include "inventory/details/UIItemInfo.h"
#include "inventory/grids/Inventory2.h"
#include "inventory/slots/ItemSlot.h"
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
#include "ui/buttons/ButtonText.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterWait.h"
#include "ui/popups/MessageBox.h"

using namespace Controls;
using Zelqor::Struct::_ITEM_DATA;
namespace Items = Zelqor::Extensions_Struct;

/// Gives a pet its next star for its soul stones.
class UIItemGradeUpPet : public UIItemGradeUpAccessory {
public:
    using UIItemUpgradeStar::OnOpen;

    /// `nItemID` is the pet's base id; the row is that of `starGrade` stars.
    void OnOpen(int32_t nItemID, int32_t starGrade, int32_t enchant) override;
    /// Hides the window, and has the pet window show the pet's new state.
    void OnClose() override;
    void OnPre() override;
    void OnNext() override;
    void OnStarInfo() override;
    void OnOption() override;
    void OnGradeup() override;

protected:
    void EquipAbility() override;
    void EnchnatAbility() override;
    void EquipSetAbility() override;

private:
    /// The pet before or after this one in the pet window's list.
    Shared<ItemNode> FindNeighbour(int32_t direction) const;
    // `next` is the row of the star to be gained, with the soul stone and its price; `petID` is
    // the pet's base id.
    void OnConfirmed(const Shared<_TABLE_ITEM_STARGRADE>& next, int32_t petID);
    void OnGradedUp(int32_t petID, bool succeeded);

    REFLECT(UIItemGradeUpPet, UIItemGradeUpAccessory);
};

/// What a pet grants at any star and enchant level. It steps through them on its own copy of the pet, and sends
/// nothing.
class UIItemUpgradePetInfo : public UIItemGradeUpPet {
public:
    void OnGradeUpPre();
    void OnGradeUpNext();
    void OnEnchnatPre();
    void OnEnchnatNext();

protected:
    void OnCreate() override;
    void EnchnatAbility() override;
    void UpdateCondition() override;

private:
    void Step(int32_t stars, int32_t enchant);

    Ref<Button> buttonGradeUpPre;
    Ref<Button> buttonGradeUpNext;
    Ref<Button> buttonEnchnatPre;
    Ref<Button> buttonEnchnatNext;

    REFLECT(UIItemUpgradePetInfo, UIItemGradeUpPet,
            FIELDS(buttonGradeUpPre, buttonGradeUpNext, buttonEnchnatPre, buttonEnchnatNext),
            OPERATIONS(OnGradeUpPre, OnGradeUpNext, OnEnchnatPre, OnEnchnatNext));
};

DEFINE_TYPE(UIItemGradeUpPet);
DEFINE_TYPE(UIItemUpgradePetInfo);

namespace {

constexpr int32_t kMaxStars = 6;
// The id distance between two stars of a pet: 101005 without stars becomes 104005 with three.
constexpr int32_t kStarStep = 1000;
constexpr int32_t kPetBase = 101000;

// Takes 64 bits so that a sum of ids can be checked against the table's 32-bit range before it is
// narrowed. Zero, negative and too large ids give null.
template <class Row>
Shared<Row> RowOf(TableCache<uint32_t, Row>& table, int64_t id) {
    return id > 0 && id <= std::numeric_limits<uint32_t>::max() ? table.Find(static_cast<uint32_t>(id)) : nullptr;
}

const Items::User& Player() {
    return GameData::Inst()->UserData();
}

Ref<InterPet> Window() {
    return UGUIManager::GetOpened<InterPet>();
}

// Gives 0 when there is no row, which callers take as no pet.
int32_t BaseOf(const Shared<_TABLE_ITEM>& row) {
    return row ? TableHelper::GetPetBaseItem(static_cast<int32_t>(row->dwID)) : 0;
}

// isRedDot fills five flags at once; only the one for a possible star matters here.
bool StarGradeUpFlag(const Shared<_ITEM_DATA>& item) {
    bool isNew = false, better = false, option = false, starGradeUp = false, starEnchant = false;
    TableHelper::isRedDot(item, isNew, better, option, starGradeUp, starEnchant);
    return starGradeUp;
}

/// One line for each ability of what the row's enchant keeps.
void AddKept(const Ref<AbilityScroll>& list, const Shared<_TABLE_ITEM>& row) {
    TableManager& tables = TableManager::instance();
    const auto abilities = row ? tables.mTableItemAbility.Find(row->dwItemAbilityIndex) : nullptr;
    // Two lookups lead from the item to its abilities and on to the buff that they keep. A missing
    // row, or a keep id of 0, adds no line.
    const auto kept = abilities ? RowOf(tables.mTableItemBuff, abilities->dwKeepAbilityID) : nullptr;
    for (int32_t i = 0; kept && i < kept->dwabilityIndex.Count(); ++i)
        if (kept->dwabilityIndex[i] != 0)
            list->AddAbility(kept->dwabilityIndex[i], kept->dwabilitycount.At(i), 0);
}

} // namespace

// The grade-up

void UIItemGradeUpPet::OnOpen(int32_t nItemID, int32_t starGrade, int32_t /*enchant*/) {
    // Pet 101005 with two stars asks for row 101005 + 2 * 1000 = 103005. If that row cannot be
    // shown, the rest is left as it was.
    if (!ShowRow(int64_t{nItemID} + int64_t{starGrade} * kStarStep, nItemID))
        return;
    ShowStars(!Items::IsValid(itemNode()) || itemNode()->nStarGradeLevel == 0);
    // The buttons use the same search as OnPre() and OnNext(), so one that can be pressed had a
    // neighbour when it was drawn.
    preBtn->SetInteractable(FindNeighbour(-1) != nullptr);
    nextBtn->SetInteractable(FindNeighbour(+1) != nullptr);
    ShowLists();
}

Shared<ItemNode> UIItemGradeUpPet::FindNeighbour(int32_t direction) const {
    const Ref<InterPet> window = Window();
    const Ref<Inventory2> grid = window ? window->uiInventoryPet->inventory : Ref<Inventory2>();
    if (!grid || !tblItem)
        return nullptr;
    // The shown row may be that of a starred member, such as 103005, so the search starts from the
    // pet's base id.
    const InvenKey key{BaseOf(tblItem), 0};
    // Nodes without a row are skipped, because OnPre() and OnNext() read the row's id without a
    // further check.
    const auto hasRow = [](const Shared<ItemNode>& node) { return node && node->tbl; };
    return direction < 0 ? grid->FindPre(key, hasRow) : grid->FindNext(key, hasRow);
}

void UIItemGradeUpPet::OnPre() {
    // Searched anew at the click, as the list may have changed since the button was drawn.
    if (const Shared<ItemNode> node = FindNeighbour(-1))
        UIItemUpgradeStar::OnOpen(static_cast<int32_t>(node->tbl->dwID));
}

void UIItemGradeUpPet::OnNext() {
    if (const Shared<ItemNode> node = FindNeighbour(+1))
        UIItemUpgradeStar::OnOpen(static_cast<int32_t>(node->tbl->dwID));
}

void UIItemGradeUpPet::OnClose() {
    UIItemUpgradeStar::OnClose();
    // If the pet window is no longer open, there is nothing to refresh.
    if (const Ref<InterPet> window = Window()) {
        window->uiInventoryPet->UpdateData(true, true);
        window->uiItemInfo->ResetData();
    }
}

void UIItemGradeUpPet::EquipAbility() {
    // Lines are appended, so those of the pet shown before have to go first.
    abilityScroll1->Clear();
    TableHelper::GetAbilityPet(
        baseItemID, itemNode()->nStarGradeLevel,
        [list = abilityScroll1](int32_t ability, double value) { list->AddAbility(ability, value, 0); });
}

// The remainder by 1000 drops the stars and leaves the pet's number, so every star of a pet leads
// to the same row: an index of 103005 gives 5 + 101000 + 6000 = 107005.
void UIItemGradeUpPet::EnchnatAbility() {
    // The member with every star opens every line that the pet has.
    ShowRandomLines(tblItem->dwItemAbilityIndex % 1000 + int64_t{kPetBase} + kMaxStars * kStarStep);
}

void UIItemGradeUpPet::EquipSetAbility() {
    const SetBuff shown = ShowSetBuff(goAbilityScroll4, abilityScroll4, TableHelper::GetPetSetBuff(tblItemAbility));
    // For a pet that the player does not own, the set's lines stay as ShowSetBuff() drew them.
    if (!shown.buff || !Items::IsValid(itemNode()))
        return;
    // The shown pet counts once more when it is in the deck, as the game has it.
    const SharedList<int32_t> deck = PetDecks::CopyActiveDeck();
    const int32_t count = TableHelper::GetEquipGroupCountPet(shown.buff->dwConditionGroup, deck) +
                          (Items::IsEquipPet(Player(), itemNode()->nItemID) ? 1 : 0);
    // With three pets needed, a count of two leaves the line in the colour for possible, and three
    // or more turn it to activated.
    const bool complete = count >= shown.buff->dwNeedEquip;
    abilityScroll4->SetTextToggle(complete, complete);
    if (shown.line)
        shown.line->textValue->SetColor(complete ? AbilityValue::colorActivated : AbilityValue::colorPossible);
}

void UIItemGradeUpPet::OnStarInfo() {
    // A pet that is not owned has no item id in the node, so the base id of the shown row takes
    // its place. When that is 0 too, the browser is not even loaded.
    const int32_t id = itemNode()->nItemID != 0 ? itemNode()->nItemID : BaseOf(tblItem);
    if (const Ref<UIItemUpgradeStar> browser = id != 0 ? PetWindows::StarInfo() : Ref<UIItemUpgradeStar>())
        browser->OnOpen(id);
}

void UIItemGradeUpPet::OnOption() {
    if (!Items::IsValid(itemNode()))
        return;
    const Ref<UIItemOption> options = PetWindows::Options();
    if (!options)
        return;
    const int32_t id = itemNode()->nItemID;
    options->OnOpen(id);
    // Closing the options opens this pet again, so that the window shows what was changed there.
    // The id is kept by value, since the node may hold another pet by then, and the window may be
    // gone.
    options->onClosing = [window = Ref(this), id](int32_t) {
        if (window)
            window->UIItemUpgradeStar::OnOpen(id);
    };
}

void UIItemGradeUpPet::OnGradeup() {
    const Ref<Image> lastStar = itemSlot->GetStar_LastGrade();
    if ((lastStar && !lastStar->Object()->ActiveSelf()) || !Items::IsValid(itemNode()))
        return;
    // Without a row for the next star there is nothing to buy, and the player is not asked.
    const auto next = TableHelper::GetTableStarGradePet(TableHelper::GetPetSoulItem(itemNode()->nItemID),
                                                        WrappingAdd(itemNode()->nStarGradeLevel, 1));
    if (!next)
        return;
    // The row names the soul stone, and the pet lies 1000 above it: 100005 + 1000 = 101005. The
    // pet itself must be owned, not just its stones.
    const int32_t petID = WrappingAdd(next->dwitem_id, kStarStep);
    if (!Items::Find(Player()->ItemData, petID))
        return;
    // The box only shows the price; whether the player can pay is checked in OnConfirmed(). The
    // callback holds the row, but has to test the window, which may be destroyed while the box is
    // open.
    MessageBox::Set(MessageBox::MessageData{
        .message = Localize("IG_string_szText_160"),
        .callback =
            [window = Ref(this), next, petID](bool ok) {
                if (ok && window)
                    window->OnConfirmed(next, petID);
            },
        .state = MessageBox::BS_OKCANCEL,
        .needItems = {{.itemId = next->dwitem_id, .count = next->dwvalue1}},
    });
}

void UIItemGradeUpPet::OnConfirmed(const Shared<_TABLE_ITEM_STARGRADE>& next, int32_t petID) {
    // Without the soul stones there are none.
    const auto souls = Items::Find(Player()->ItemData, next->dwitem_id);
    // Exactly the price is enough: of 30 stones needed, 30 pass, while 29 bring the message and
    // send nothing.
    if (!souls || souls->nCount < next->dwvalue1) {
        MessageBox::Set(Localize("UI_summonstore_szText33"));
        return;
    }
    InterWait::Show(true);
    const auto answered = [window = Ref(this), petID](bool succeeded) {
        // This comes before the test of the window, so that the waiting display goes down even if
        // the window is gone.
        InterWait::Show(false);
        if (window)
            window->OnGradedUp(petID, succeeded);
    };
    // If the request is not taken, the callback cannot be relied on to end the waiting, so it is
    // ended here.
    if (!Send_GradeupItem(petID, {}, answered))
        InterWait::Show(false);
}

void UIItemGradeUpPet::OnGradedUp(int32_t petID, bool succeeded) {
    // Opened again after a refusal too, so the window shows the stored state either way. It has to
    // come before the effect, which plays on the star of the redrawn slot.
    UIItemUpgradeStar::OnOpen(petID);
    if (succeeded) {
        AudioManager::PlayEffect("ui_guardian_01");
        StarEffect::PlayOn(particle, itemSlot->GetStar_LastGrade());
    }
    if (goGradeUpNew) {
        // The price has just been paid, so the mark for a further star is worked out anew. The 0
        // below checks the red dots of all pet tabs.
        SetActive(goGradeUpNew, StarGradeUpFlag(itemNode()));
        InterPet::BadgeAllCheck(0);
    }
}

// The browser

void UIItemUpgradePetInfo::OnCreate() {
    SetText(textTitle, Localize("IG_string_szText_71"));
    // It only shows; none of the window's buttons has work here, and it steps through levels, not pets.
    for (const Ref<ButtonText>& button : {buttonOption, buttonGradeup, buttonEnchnat})
        button->Object()->SetActive(false);
    SetActive(goInfo, false);
    SetActive(goPre, false);
    SetActive(goNext, false);
}

void UIItemUpgradePetInfo::OnGradeUpPre() {
    Step(-1, 0);
}

void UIItemUpgradePetInfo::OnGradeUpNext() {
    Step(+1, 0);
}

void UIItemUpgradePetInfo::OnEnchnatPre() {
    // Enchant levels exist only on top of six stars, so below that a click does nothing.
    if (itemNode()->nStarGradeLevel >= kMaxStars)
        Step(0, -1);
}

void UIItemUpgradePetInfo::OnEnchnatNext() {
    if (itemNode()->nStarGradeLevel >= kMaxStars)
        Step(0, +1);
}

// Both levels are changed in the node first, because the redraw reads them from there. The sums
// are done in 64 bits and clamped, so a step past either end stays at the end.
void UIItemUpgradePetInfo::Step(int32_t stars, int32_t enchant) {
    if (!tblItem)
        return;
    const auto& copy = itemNode();
    copy->nStarGradeLevel =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{copy->nStarGradeLevel} + stars, 0, kMaxStars));
    // The star level, already updated, is the upper bound: with six stars the enchant runs from 0
    // to 6, and a step up from 6 stays at 6.
    copy->nEnchant =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{copy->nEnchant} + enchant, 0, copy->nStarGradeLevel));
    // The inherited OnOpen() builds the row from base id and stars and ignores the enchant, which
    // EnchnatAbility() takes from the node.
    OnOpen(BaseOf(tblItem), copy->nStarGradeLevel, copy->nEnchant);
}

void UIItemUpgradePetInfo::UpdateCondition() {
    // Stars and enchant are stepped one after the other. With three stars only the star buttons
    // work, with six stars and no enchant both pairs do, and from enchant 1 on only the enchant
    // buttons, until it is back at 0.
    const bool enchanted = itemNode()->nEnchant > 0;
    buttonGradeUpPre->SetInteractable(!enchanted);
    buttonGradeUpNext->SetInteractable(!enchanted);
    const bool enchantable = enchanted || itemNode()->nStarGradeLevel >= kMaxStars;
    buttonEnchnatPre->SetInteractable(enchantable);
    buttonEnchnatNext->SetInteractable(enchantable);
}

void UIItemUpgradePetInfo::EnchnatAbility() {
    // Hidden and emptied before the test, so that stepping back to enchant 0 leaves no lines of
    // the level before.
    goAbilityScroll2->SetActive(false);
    abilityScroll2->Clear();
    const int32_t enchant = itemNode()->nEnchant;
    if (itemNode()->nStarGradeLevel < kMaxStars || enchant < 1)
        return;
    // Enchant levels carry on the count of stars: enchant 2 of pet 101005 is row (6 + 2) * 1000 +
    // 101005 = 109005.
    const int64_t rowID = (int64_t{kMaxStars} + enchant) * kStarStep + BaseOf(tblItem);
    AddKept(abilityScroll2, RowOf(TableManager::instance().mTableItem, rowID));
    goAbilityScroll2->SetActive(true);
}
