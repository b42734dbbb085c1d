/*
 * Runs the shop window and the red dots of its free and video products. A tab sets the current
 * page index, and UpdateData redraws the header, that page and the button for all video rewards.
 * The header is drawn from the static priceItems, which the page fills, so its counters follow the
 * page shown last. The red dot checks need no window: they combine product lists cached from the
 * shop table with the player's purchase records, and the video check also decides whether the
 * button for all rewards can be tapped.
 */
#include "economy/shop/InterShop.h"

#include "core/GameUtils.h"
#include "economy/passes/StoreChoices.h"
#include "economy/shop/ShopPrices.h"
#include "economy/shop/UIBuyQuantity.h"
#include "economy/shop/UIShopPackageDetail.h"
#include "economy/shop/UIShopView2.h"
#include "economy/wallet/WalletDeepLinkMng.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/player/UserData.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"

DEFINE_TYPE(InterShop);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

constexpr int32_t kDiamondPoint = 4;
// Item types from this number up stand for points: the type less 100 is the index into llPoint, so
// type 104 reads point 4.
constexpr int32_t kPointItemType = 100;
constexpr int32_t kPickPowerItem = 7;
constexpr int32_t kPartnerTokenItem = 6;
/// The tab whose page holds the button that takes every video product's reward.
constexpr int32_t kADTab = 2;

// Built on first use and kept for the run, as the table does not change within it.
std::map<int32_t, std::vector<uint32_t>>& FreeRows() {
    // Product IDs grouped by shop type. The separate flag, rather than a test for emptiness, keeps
    // a table without free products from being scanned at every call. The first call must come
    // after the shop table is loaded, as its result is final.
    static std::map<int32_t, std::vector<uint32_t>> dicFree;
    static bool built = false;
    if (!built) {
        built = true;
        for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values())
            if (row->dwFreeType == 1)
                dicFree[row->dwShopType].push_back(row->dwID);
    }
    return dicFree;
}

// Maps each video product to its purchase limit, so BadgeADGoods can compare counts directly.
// Built once, under the same rule as FreeRows.
std::map<uint32_t, int32_t>& ADRows() {
    static std::map<uint32_t, int32_t> dicAD;
    static bool built = false;
    if (!built) {
        built = true;
        for (const Shared<_TABLE_SHOP>& row : TableManager::instance().mTableShop.Values())
            if (row->dwShopType == SHOPTYPE_AD)
                dicAD[row->dwID] = row->dwTimeLimit_Count;
    }
    return dicAD;
}

// Null while there is no game data or no user data, so callers test the result. The pointer does
// not own the player: fetch it anew for each use instead of keeping it.
const Struct::_USER_DATA* Player() {
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() ? game->UserData().Get() : nullptr;
}

/// A whole number and nothing else.
std::optional<int32_t> StrictInt(const std::string& text) {
    // "12" and "-3" are accepted; "12x", " 12", "+12", an empty text and a number too large for 32
    // bits give nothing.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return {};
    return value;
}

} // namespace

// A counter of the header

void InterShop::PointData::Set(int32_t itemid) const {
    const auto row = TableManager::instance().mTableItem.Find(itemid);
    const Ref<GameData> game = GameData::Get();
    if (!row || !game || !game->UserData()) {
        SetActive(go, false);
        return;
    }
    const Shared<Struct::_USER_DATA>& player = game->UserData();
    // Minus one means that no amount is known, which differs from holding 0: a 0 is displayed,
    // while a negative value hides the counter.
    int64_t value = -1;
    if (row->dwItemType >= kPointItemType)
        value = player->llPoint.At(row->dwItemType - kPointItemType, -1);
    // These two items take their amount from elsewhere, replacing whatever their item type gave
    // above.
    if (itemid == kPickPowerItem)
        value = Extensions_Packet::GetPickPower(player);
    else if (itemid == kPartnerTokenItem)
        value = ShopPrices::Owned(kPartnerTokenItem);
    if (value < 0) {
        SetActive(go, false);
        return;
    }
    SetText(textName, row->ItemName());
    GameData::SetIcon(icon, TableHelper::ItemIconID(itemid));
    textValue->SetText(GameUtils::GetDigitNumber(value));
    SetActive(go, true);
}

// Empties the icon and the texts as well as hiding the counter, so nothing of the previous
// currency is left when it is shown again.
void InterShop::PointData::Clear() const {
    SetActive(go, false);
    if (icon)
        icon->SetSprite(nullptr);
    SetText(textName, "");
    SetText(textValue, "");
}

// The window

void InterShop::OnCreate() {
    SetActive(btnProbabilityInfo, GameData::ShowProbabilityInfo());
    for (const Ref<UIShopView2>& page : uiShopViews)
        if (page)
            page->onDetail = [self = Ref(this)](const Shared<_TABLE_SHOP>& tbl) {
                if (self)
                    self->OpenPackageDetail(tbl);
            };
    for (const PointData& counter : pointDatas)
        counter.Clear();
}

void InterShop::OnOpen() {
    InterBase::OnOpen();
    StoreChoices::Show(dropdownStore);
    // The wallet's callback redraws the header alone. UpdatePoint also runs directly below, so the
    // counters don't wait for the wallet or depend on there being one.
    if (const Ref<WalletDeepLinkMng> wallet = WalletDeepLinkMng::instance())
        wallet->InitPurchaseCoin(Bind(this, &InterShop::UpdatePoint));
    UpdatePoint();
}

void InterShop::OnClose() {
    InterBase::OnClose();
    UGUIManager::RemoveUI<InterShop>();
}

// Only switching on acts. A toggle going off is ignored, so the tab being left can't overwrite the
// index of the one chosen. The nine toggles pass the page indices 0 to 8 in order.
void InterShop::OnToggle1(bool on) {
    if (on)
        ToggleTab(0, 0);
}

void InterShop::OnToggle2(bool on) {
    if (on)
        ToggleTab(1, 0);
}

void InterShop::OnToggle3(bool on) {
    if (on)
        ToggleTab(2, 0);
}

void InterShop::OnToggle4(bool on) {
    if (on)
        ToggleTab(3, 0);
}

void InterShop::OnToggle5(bool on) {
    if (on)
        ToggleTab(4, 0);
}

void InterShop::OnToggle6(bool on) {
    if (on)
        ToggleTab(5, 0);
}

void InterShop::OnToggle7(bool on) {
    if (on)
        ToggleTab(6, 0);
}

void InterShop::OnToggle8(bool on) {
    if (on)
        ToggleTab(7, 0);
}

void InterShop::OnToggle9(bool on) {
    if (on)
        ToggleTab(8, 0);
}

// Records the choice and refreshes the header, but does not reload the page.
void InterShop::ToggleTab(int32_t index, int32_t /*shopType*/) {
    shopTypeIndex = index;
    UpdatePoint();
    if (index == kADTab)
        UpdateADAllRewardButton();
}

// The starting index of -1 fails the range test and gives null, as does a tab beyond the pages
// laid out. A slot can itself be null, so callers test the result in any case.
Ref<UIShopView2> InterShop::GetShopView() const {
    return InRange(shopTypeIndex, uiShopViews.size()) ? uiShopViews[shopTypeIndex] : Ref<UIShopView2>();
}

void InterShop::UpdateData(bool lineup, bool keepPosition) {
    UpdatePoint();
    if (const Ref<UIShopView2> page = GetShopView()) {
        // The lineup decides which products the page shows, so it has to precede the reload that
        // draws them.
        if (lineup)
            page->LineupShopGroup();
        page->ReloadData(lineup, keepPosition);
    }
    if (shopTypeIndex == kADTab)
        UpdateADAllRewardButton();
    if (uiBuyQuantity && uiBuyQuantity->Object()->ActiveSelf())
        uiBuyQuantity->Hide();
}

void InterShop::UpdatePoint() {
    // Removed from the shared list itself, before items are paired with counters, so the later
    // ones move up: with the list A, this item, B, the first two counters show A and B.
    std::erase(priceItems, TableHelper::PointItem(kDiamondPoint));
    // Every counter is cleared first because the list may be shorter: one item and three counters
    // leave two hidden. Items beyond the last counter are not shown.
    for (const PointData& counter : pointDatas)
        counter.Clear();
    for (size_t i = 0; i < pointDatas.size() && i < priceItems.size(); ++i)
        pointDatas[i].Set(priceItems[i]);
}

void InterShop::OnStoreChanged(int32_t index) {
    testStore = index + 1;
    // Every page takes the new choice, but only the current one is lined up and reloaded. Before a
    // tab is chosen there is no current page and nothing is redrawn.
    for (const Ref<UIShopView2>& page : uiShopViews)
        if (page)
            page->SetTable();
    if (const Ref<UIShopView2> page = GetShopView()) {
        page->LineupShopGroup();
        page->ReloadData(true, true);
    }
}

void InterShop::OnProbabilityInfo() {
    GameData::OpenProbabilityInformation();
}

void InterShop::UpdateADAllRewardButton() {
    if (!InRange(kADTab, uiShopViews.size()) || !uiShopViews[kADTab] || !uiShopViews[kADTab]->goButton)
        return;
    const Ref<SceneObject> holder = uiShopViews[kADTab]->goButton;
    const Struct::_USER_DATA* player = Player();
    // The button belongs to players whose nCheckADDelete is 1; for others its holder is hidden
    // altogether.
    if (!player || player->nCheckADDelete != 1) {
        holder->SetActive(false);
        return;
    }
    holder->SetActive(true);
    // The search includes inactive objects, so a button that is switched off is found too. It can
    // be tapped only while some video product has a reward left.
    if (const Ref<Button> button = holder->GetComponentInChildren<Button>(Inactive::Include))
        button->SetInteractable(BadgeADGoods({}));
}

void InterShop::OnADAllReward() {
    Send_ShopADAllReward([self = Ref(this)] {
        // Stays outside the test of `self`: the reply may arrive after the window is gone, and the
        // red dot must still be brought up to date.
        BadgeManager::InstanceCheck("InterShop.BadgeADGoods");
        if (self)
            self->UpdateData(false, true);
    });
}

void InterShop::OpenPackageDetail(const Shared<_TABLE_SHOP>& tbl) {
    UIShopPackageDetail::OpenUnder(*this, uiShopPackageDetail, tbl);
}

// Red dots

bool InterShop::BadgeFreeGoods(const BadgeManager::Arguments& arguments) {
    const auto& dicFree = FreeRows();
    if (dicFree.empty() || arguments.size() != 2)
        return false;
    // Both arguments must be whole numbers and the second must be 0; anything else leaves the dot
    // dark.
    const std::optional<int32_t> shopType = StrictInt(arguments[0]);
    const std::optional<int32_t> second = StrictInt(arguments[1]);
    if (!shopType || !second || *second != 0)
        return false;
    const auto found = dicFree.find(*shopType);
    const Struct::_USER_DATA* player = Player();
    if (found == dicFree.end() || !player)
        return false;
    // `size` starts at the number of free products of this type and drops by one for each locked
    // one; `count` is the number with a purchase record. With three products, one locked and one
    // of the others taken, 1 is less than 2 and the dot lights; taking the last makes it 2 against
    // 2, and the dot goes out.
    int64_t size = static_cast<int64_t>(found->second.size());
    int64_t count = 0;
    for (const uint32_t id : found->second) {
        if (const auto row = TableManager::instance().mTableShop.Find(id);
            row && row->GetLimitLock() != _TABLE_SHOP::kUnlocked)
            --size;
        if (Extensions_Struct::Find(player->LimitShopData, static_cast<int32_t>(id)))
            ++count;
    }
    return count < size;
}

// Ignores its arguments, which is why UpdateADAllRewardButton can call it with an empty list.
bool InterShop::BadgeADGoods(const BadgeManager::Arguments& /*arguments*/) {
    const auto& dicAD = ADRows();
    const Struct::_USER_DATA* player = Player();
    if (dicAD.empty() || !player)
        return false;
    for (const auto& [id, limit] : dicAD) {
        // The row is looked up at each call because only the limit is cached, not the lock.
        const auto row = TableManager::instance().mTableShop.Find(id);
        if (row && row->GetLimitLock() != _TABLE_SHOP::kUnlocked)
            continue;
        const auto record = Extensions_Struct::Find(player->LimitShopData, static_cast<int32_t>(id));
        // A product without a record counts as having a reward left. With a limit of 5, a count of
        // 4 lights the dot and a count of 5 moves on to the next product.
        if (!record || record->nCount < limit)
            return true;
    }
    return false;
}
