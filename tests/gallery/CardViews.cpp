/*
 * Shows the card screens of the inventory window: enchanting, succession, the titles of the
 * gold-card expansion and the collection book. A view fills the player's lists first, then opens
 * the inventory, loads a screen into it and steps frames so that the layout catches up before the
 * next action. The later collection views start from an earlier one through Gallery::Show and then
 * fetch the open window again with GetUI, so a change to UICollectionGoldCard also changes the
 * views built on it.
 */
#include "enhance/cards/UICollectionGoldCard.h"
#include "enhance/cards/UIGoldCardExpansion.h"
#include "enhance/cards/UIItemFigureEnchnat.h"
#include "enhance/cards/UIItemFigureSuccession.h"
#include "flow/state/GameData.h"
#include "flow/state/inventory/InventoryData.h"
#include "gallery/Gallery.h"
#include "inventory/InterInventory.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/EquipmentSets.h"
#include "support/Frames.h"
#include "support/Items.h"
#include "tables/TableManager.h"
#include "tables/rows/items/LootRows.h"
#include "ui/popups/InterWait.h"

using namespace SampleItems;
using namespace Zelqor::Enum;
using Player = Zelqor::Struct::_USER_DATA;

namespace {

// Slots count up from here, and the succession views find a card by its item and slot number, so
// the order of the levels given to GiveCards decides which card they pick.
constexpr int32_t kFirstSlot = 9001;
constexpr int32_t kGuardian = 400032;

/// Cards of one item, one for each enchant level given, in slots from `firstSlot` on.
std::vector<Item> GiveCards(int32_t itemID, std::initializer_list<int32_t> enchants, SharedList<Item> Player::* list,
                            int32_t firstSlot = kFirstSlot) {
    // The cards come back in the order of the levels, so the first one can serve as the target and
    // the others as material. Levels {4, 0, 0, 0, 0, 0} from slot 9001 fill slots 9001 to 9006.
    std::vector<Item> cards;
    int32_t slot = firstSlot;
    for (const int32_t enchant : enchants)
        cards.push_back(Give({.nItemID = itemID, .nEnchant = enchant, .nSlotID = slot++, .nCost = 1}, list));
    // The derived card data is refreshed once all the cards are in. Both kinds are refreshed,
    // whichever list was filled.
    InventoryData::UpdateGoldCardData();
    InventoryData::UpdateGuardianCardData();
    return cards;
}

/// No server answers the window's refresh here.
Ref<InterInventory> OpenInventory() {
    const auto window = UGUIManager::Open<InterInventory>();
    // The wait popup is hidden by hand, since it would otherwise stay over the window with no
    // reply to close it.
    InterWait::Show(false);
    StepFrames(2);
    return window;
}

// Opens the inventory anew and loads the screen into it. The player's cards must be given before
// this call, and the caller still has to run the screen's own OnOpen.
template <class Screen>
Ref<Screen> Load(std::string_view path) {
    return OpenInventory()->LoadUI<Screen>(path);
}

Ref<UIItemFigureEnchnat> OpenEnchant(std::string_view path, const Item& target) {
    const Ref<UIItemFigureEnchnat> screen = Load<UIItemFigureEnchnat>(path);
    screen->OnOpen(target, true);
    StepFrames(2);
    return screen;
}

} // namespace

/// Three of the figures chosen automatically, none of them enchanted.
GALLERY_VIEW(UIItemFigureEnchnat) {
    const auto cards = GiveCards(kFigure, {4, 0, 0, 0, 0, 0}, &Player::FigureData);
    // The automatic choice is made on a screen that has already had its frames after OnOpen, and
    // two more frames show the result.
    OpenEnchant(UIItemFigureEnchnat::fileName, cards[0])->OnAutoRegister();
    StepFrames(2);
}

/// A step that also costs gold-card points.
GALLERY_VIEW(UIItemFigureEnchnat_GoldCard) {
    const auto cards = GiveCards(kGoldCard, {5, 0, 0, 0}, &Player::GoldCardData);
    OpenEnchant(UIItemFigureEnchnat::fileNameGoldCard, cards[0]);
}

GALLERY_VIEW(UIItemFigureEnchnat_KeeperCard) {
    const auto cards = GiveCards(kGuardian, {1, 0, 0}, &Player::GuardianCardData);
    OpenEnchant(UIItemFigureEnchnat::fileNameKeeperCard, cards[0]);
}

/// At its maximum the materials are covered.
GALLERY_VIEW(UIItemFigureEnchnat_Max) {
    const auto cards = GiveCards(kFigure, {10, 0, 0}, &Player::FigureData);
    OpenEnchant(UIItemFigureEnchnat::fileName, cards[0]);
}

/// A target chosen from the strip.
GALLERY_VIEW(UIItemFigureSuccession) {
    const auto cards = GiveCards(kFigure, {6, 0, 2, 0}, &Player::FigureData);
    const Ref<UIItemFigureSuccession> screen = Load<UIItemFigureSuccession>(UIItemFigureSuccession::fileName);
    screen->OnOpen(cards[0]);
    StepFrames(1);
    // Cells are found by an object name made of the item and the slot. Slot 9002 is the second
    // card given, at level 0, and tapping it must come before OnTargetSelect, which takes the card
    // being shown.
    screen->OnFigureInfo(GameUtils::FindChildByName(Format("{0} {1}", kFigure, kFirstSlot + 1), screen->Object())
                             ->GetComponent<ItemSlot>());
    screen->OnTargetSelect();
    StepFrames(2);
}

/// A card of the strip shown before it is chosen.
GALLERY_VIEW(UIItemFigureSuccession_Select) {
    const auto cards = GiveCards(kGoldCard, {4, 0, 1}, &Player::GoldCardData);
    const Ref<UIItemFigureSuccession> screen = Load<UIItemFigureSuccession>(UIItemFigureSuccession::fileName);
    screen->OnOpen(cards[0]);
    StepFrames(1);
    // Slot 9003 holds the third card given, at level 1. Leaving out OnTargetSelect is what keeps
    // it only shown and not chosen.
    screen->OnFigureInfo(GameUtils::FindChildByName(Format("{0} {1}", kGoldCard, kFirstSlot + 2), screen->Object())
                             ->GetComponent<ItemSlot>());
    StepFrames(2);
}

/// The first titles claimed, the next to claim and the rest still to reach.
GALLERY_VIEW(UIGoldCardExpansion) {
    // The conditions are set up before the loop reads them, as the titles of the first group are
    // taken from that table.
    UIGoldCardExpansion::InitCondition();
    int32_t i = 0;
    for (const auto& title : UIGoldCardExpansion::dicTitleCondition[UIGoldCardExpansion::kGroups[0]]) {
        auto& titles = GameData::Inst()->UserData()->TitleData;
        auto record = Zelqor::Extensions_Struct::Find(titles, title.nTitleID);
        // A title that the player has no record of gets one. It can join the list before its state
        // is set, because the list and this variable share the same record.
        if (!record) {
            record = MakeShared<Zelqor::Struct::_TITLE_DATA>();
            record->nTitleID = title.nTitleID;
            titles.Add(record);
        }
        // By position, titles 0 and 1 are active and complete, title 2 is active with its reward
        // waiting, and those from 3 on are not active and only registered.
        record->nState = i < 3 ? TITLESTATE_ACTIVE : TITLESTATE_NONE;
        record->nRewards = SharedList<eTITLEQUESTSTATE>({i < 2   ? TITLE_QUESTSTATE_COMPLETE
                                                         : i < 3 ? TITLE_QUESTSTATE_REWARD
                                                                 : TITLE_QUESTSTATE_REGIST});
        ++i;
    }
    Load<UIGoldCardExpansion>(UIGoldCardExpansion::fileName)->OnOpen();
    StepFrames(3);
}

/// The book, with cards that fit some of its slots.
GALLERY_VIEW(UICollectionGoldCard) {
    GiveCards(310041, {0, 0}, &Player::GoldCardData);
    // Starting ten slots further on, at 9011, keeps this card clear of slots 9001 and 9002 used
    // just above.
    GiveCards(320041, {0}, &Player::GoldCardData, kFirstSlot + 10);
    const Ref<InterInventory> window = OpenInventory();
    Gallery::Choose(window->Object(), "tabGoldCards");
    StepFrames(1);
    Gallery::Choose(window->Object(), "collection");
    StepFrames(30);
}

/// The complete tab, with a collection that asks for an enchanted card of a cost and raises every capacity.
GALLERY_VIEW(UICollectionGoldCard_Complete) {
    // This is the table's own row and not a copy, so the costs and the enchant level written below
    // are what the book reads when it opens afterwards.
    const Shared<_TABLE_ITEM_COLLECTION> row = *TableManager::instance().mTableItemCollection.Values().begin();
    row->Coll[0].dwCost = 2;
    row->Coll[0].dwUpgrade = 3;
    row->dwAddCost_1 = 2;
    row->dwAddCost_2 = 3;
    row->dwAddCost_3 = 1;
    // The record is used without a null test, so the sample player must already have an entry for
    // the first collection of the table.
    const auto record = GameData::Inst()->UserData()->GoldCardCollection.Find(
        [&](const auto& entry) { return entry && entry->nCollectionID == static_cast<int32_t>(row->dwID); });
    record->nCollectionSlot = SharedList<int32_t>({1, 1, 1, 0, 0});
    Gallery::Show("UICollectionGoldCard");
    Gallery::Choose(UGUIManager::GetUI<InterInventory>()->Object(), "tabComplete");
    StepFrames(2);
}

/// The abilities of the complete collections, summed.
GALLERY_VIEW(UICollectionGoldCard_Abilities) {
    Gallery::Show("UICollectionGoldCard_Complete");
    // The button's handler is called on the book left open by the view above, where the complete
    // tab is already chosen.
    UGUIManager::GetUI<InterInventory>()->Object()->GetComponentInChildren<UICollectionGoldCard>()->OnClickGetAbility();
    StepFrames(3);
}

/// The picker of a slot, with more cards than a row holds.
GALLERY_VIEW(UICollectionGoldCard_Picker) {
    Gallery::Show("UICollectionGoldCard");
    const auto book = UGUIManager::GetUI<InterInventory>()->Object()->GetComponentInChildren<UICollectionGoldCard>();
    auto list = SharedList<Item>::Make();
    for (const Item& card : GameData::Inst()->UserData()->GoldCardData)
        if (card && card->nItemID == 310041)
            list.Add(card);
    // Repeats the cards in turn until there are seven. With two cards A and B the list becomes A B
    // A B A B A. The index stays within the list because each pass also adds one entry, and the
    // test for an empty list keeps the first read valid.
    for (int32_t copy = 0; !list.empty() && list.Count() < 7; ++copy)
        list.Add(list[copy]);
    book->SelectItem()->OnOpen(list);
    StepFrames(2);
}

/// A card of the picker tapped: shown, to be registered.
GALLERY_VIEW(UICollectionGoldCard_PickerCard) {
    Gallery::Show("UICollectionGoldCard_Picker");
    const auto picker = UGUIManager::GetUI<InterInventory>()->Object()->GetComponentInChildren<UISelectItem>();
    for (const Ref<ItemSlot>& cell : picker->GetComponentsInChildren<ItemSlot>())
        if (cell->itemData) {
            // The cell is passed to its own handler, as a tap would do. Cells without an item are
            // skipped, and the loop ends after the first card so that one alone is shown.
            cell->onClickSlot(cell);
            break;
        }
    StepFrames(2);
}
