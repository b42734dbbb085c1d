/*
 * Draws one product of the shop table in a reusable cell and carries a press of a price button
 * through to the server request. SetTable empties the cell, fills in the fixed parts of the row,
 * then runs the limit, time limit, cooldown and cost steps; UpdateData runs those same steps again
 * for the bound row. The steps share one lock mark and its text, so their order decides which
 * reason the player reads. Buy copies the row and callback into a PurchaseContext, which travels
 * with the request until RefreshAfterBuy redraws the cell and open windows.
 */
#include "economy/shop/ShopItem.h"

#include "battle/hud/InterInGame.h"
#include "core/GameUtils.h"
#include "economy/shop/InterShop.h"
#include "economy/shop/ShopPrices.h"
#include "economy/shop/UIBuyQuantity.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "flow/platform/partners/ADXManager.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "protocol/EquipSlotTool.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/enums/ShopEnums.h"
#include "protocol/state/player/UserData.h"
#include "quests/events/UIExchangeBoard.h"
#include "social/guild/InterGuildMember.h"
#include "social/guild/shop/UIGuildMemberShop.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/SkillRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/buttons/ButtonData.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(ShopItem);

using namespace Controls;
using namespace Zelqor;
using namespace Zelqor::Enum;

namespace {

// White with no opacity: an image without a sprite stays unseen instead of showing as a blank
// square.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int32_t kGuildOwned = 1;

// Null while the game or its user data is absent, so each caller tests it. The pointer is
// borrowed: fetch it anew in a callback rather than keep it.
const Struct::_USER_DATA* Player() {
    const Ref<GameData> game = GameData::Get();
    return game && game->UserData() ? game->UserData().Get() : nullptr;
}

/// One line for each ability that merely owning the item grants: its name and its value.
std::string AbilityLines(int32_t itemID) {
    std::string lines;
    TableHelper::GetAbilityBuff(itemID, [&lines](int32_t abilityID, double value) {
        const auto order = TableHelper::FindAbilityOrder(abilityID);
        // An ability without a display order is left out. As the line break is added only before a
        // further line, a skipped ability leaves no blank line behind.
        if (!order)
            return;
        if (!lines.empty())
            lines += '\n';
        lines += order->AbilityName() + " " + order->GetString(value);
    });
    return lines;
}

/// The items that the first way of receiving the product hands over.
SharedList<ITEM_COUNT> ContentsOf(const _TABLE_SHOP::_Buy& buy) {
    switch (buy.dwBuyType) {
    case SHOPBUYTYPE_DAILY_PACKAGE: return TableHelper::GetDailyPackageItem(buy.dwBuyValue);
    case SHOPBUYTYPE_PACKAGE_MAIL: return TableHelper::GetPackageItem(buy.dwBuyValue);
    // Here dwBuyValue is the item itself, not the id of a package. Wrapping it in a list lets
    // OwnsCostumeOf loop over either kind.
    default: {
        SharedList<ITEM_COUNT> single;
        single.Add(ITEM_COUNT{.Index = buy.dwBuyValue, .count = buy.dwValueCount});
        return single;
    }
    }
}

// One owned costume is enough: a package of an owned costume and an unowned weapon gives true.
// Without user data nothing counts as owned.
bool OwnsCostumeOf(const _TABLE_SHOP::_Buy& buy) {
    const Struct::_USER_DATA* player = Player();
    if (!player)
        return false;
    for (const ITEM_COUNT& item : ContentsOf(buy)) {
        // An empty entry is passed over here and the search goes on, whereas UpdatePackage takes
        // it as the end of the list.
        if (item.Index == 0)
            continue;
        if (EquipSlotTool::IsCostume(TableHelper::GetEquipItemType(item.Index)) &&
            Extensions_Struct::ContainsItemID(player->ItemData, item.Index))
            return true;
    }
    return false;
}

/// What one press of a price button bought with: the product as it was bound at the press, so that a cell rebound
/// meanwhile buys nothing else.
struct PurchaseContext {
    Ref<ShopItem> cell;
    // Shared ownership keeps the row at hand until the reply comes, even if the cell has let go of
    // it.
    Shared<_TABLE_SHOP> tbl;
    int32_t shopID = 0;
    // Index into the row's Price: 0 for the first button, 1 for the second.
    int32_t select = 0;
    Callback<int32_t> onBuyShopResponse;
};

void RefreshAfterBuy(const PurchaseContext& purchase) {
    // UpdateData redraws whatever product the cell holds by now, while the steps below go by the
    // product that was bought.
    if (purchase.cell)
        purchase.cell->UpdateData();
    if (const Ref<InterShop> shop = UGUIManager::GetOpened<InterShop>())
        shop->UpdateData(purchase.tbl && purchase.tbl->next(), true);
    if (const Ref<InterGuildMember> guild = InterGuildMember::Opened(); guild && guild->Shop())
        guild->Shop()->UpdatePoint();
    if (purchase.tbl && ShopPrices::IsFree(*purchase.tbl))
        BadgeManager::InstanceCheckMethodName("InterShop.BadgeFreeGoods");
    BadgeManager::InstanceCheck("InterMail.BadgeCheckMail");
    BadgeManager::InstanceCheckMethodName("InterSummon.BadgeSummonTickets");
    if (const Ref<InterInGame> hub = InterInGame::Find()) {
        hub->UpdatePoint();
        hub->UpdateObtainableRuby();
    }
    // Called last, so that the listener finds the cell and the open windows already redrawn. It is
    // the callback copied at the press, not the one the cell may hold now.
    if (purchase.onBuyShopResponse)
        purchase.onBuyShopResponse(purchase.shopID);
}

void Confirmed(const PurchaseContext& purchase) {
    InterAttention::Set(TableHelper::GetLocalization("IG_string_szText_413"));
    RefreshAfterBuy(purchase);
}

/// The quantity popup of the window that holds the cell, if it has one.
Ref<UIBuyQuantity> QuantityPopupOf(const ShopItem& cell) {
    const Ref<InterBase> panel = cell.GetComponentInParent<InterBase>();
    if (const Ref<InterShop> shop = panel.As<InterShop>())
        return shop->uiBuyQuantity;
    if (const Ref<UIExchangeBoard> board = cell.GetComponentInParent<UIExchangeBoard>())
        return board->uiBuyQuantity;
    return {};
}

} // namespace

void ShopItem::Clear() {
    // Used without a null test because REFLECT lists it among the required fields; shopImage,
    // baseItemSlot and textLock are optional and are tested.
    textLog->SetText("");
    if (shopImage) {
        shopImage->SetSprite(nullptr);
        shopImage->SetColor(kClear);
    }
    for (const Ref<Text>& label : {textName, textCount, textDescription, textRemain, textLimit})
        SetText(label, "");
    SetPlateText(textMileage, "");
    SetPlateText(textRuby, "");
    for (const Ref<SceneObject>& mark : goLineUp)
        SetActive(mark, false);
    SetActive(goDetail, false);
    for (const Ref<ScrollView>& list : scrollRects)
        SetActive(list, false);
    if (baseItemSlot) {
        // The slot is the template that UpdatePackage and UpdatePackageBuff copy. It stays
        // inactive, so it is never shown as an item itself and DestroyActiveChild, which goes by
        // active children, passes it over.
        baseItemSlot->Object()->SetActive(false);
        baseItemSlot->Clear();
    }
    if (textLock) {
        textLock->SetText("");
        textLock->SetColor(kWhite);
    }
    SetActive(goLock, false);
    SetText(textRemain2, "");
    SetActive(goSelect, false);
}

void ShopItem::SetTable(const Shared<_TABLE_SHOP>& row) {
    Clear();
    tbl = row;
    if (!tbl)
        return;
    shopID = static_cast<int32_t>(tbl->dwID);
    shopGroup = tbl->dwShopGroup;
    nextShopID = tbl->dwNextShopID;

    SetText(textName, tbl->ShopName());
    // A costume describes itself by the abilities that owning it grants, under a coloured heading.
    // If its first Buy entry names no item, the description stays blank as Clear left it.
    if (tbl->dwShopType != SHOPTYPE_COSTUME) {
        SetText(textDescription, tbl->Description());
    } else if (const int32_t costume = tbl->Buy.At(0).dwBuyValue; costume != 0) {
        SetText(textDescription,
                Format("<color=#EE6200>{0}</color>\n", TableHelper::GetLocalization("IG_string_szText_404")) +
                    AbilityLines(costume));
    }
    if (shopImage) {
        // The picture stays transparent until its icon has been set. The callback holds the image
        // rather than the cell and tests it, since it may run later.
        GameData::SetIcon(shopImage, tbl->dwIcon, [image = shopImage] {
            if (image)
                image->SetColor(kWhite);
        });
    }
    // A zero amount is written as empty text, so the plate never reads 0.
    SetPlateText(textMileage, tbl->dwMileage != 0 ? GameUtils::GetDigitNumber(tbl->dwMileage) : "");
    SetPlateText(textRuby, tbl->dwRubylimit != 0 ? GameUtils::GetDigitNumber(tbl->dwRubylimit) : "");
    // Clear has turned all marks off, so a value beyond the list simply leaves the product
    // unmarked.
    if (InRange(tbl->dwEventLineUp, goLineUp.size()))
        SetActive(goLineUp[tbl->dwEventLineUp], true);

    // Counts the lists handed out, not the Buy entries. If entry 0 is a mail item and entry 1 a
    // package, the package goes into scrollRects[0]; two packages take lists 0 and 1.
    size_t nextList = 0;
    for (int32_t i = 0; i < 2; ++i) {
        const _TABLE_SHOP::_Buy buy = tbl->Buy.At(i);
        switch (buy.dwBuyType) {
        case SHOPBUYTYPE_MAIL:
        case SHOPBUYTYPE_INVENTORY:
            // Both entries write to the same label: when each has a count, the second one stays. A
            // count of 0 leaves the label alone.
            if (buy.dwValueCount != 0)
                SetText(textCount, GameUtils::GetDigitNumber(buy.dwValueCount));
            break;
        case SHOPBUYTYPE_PACKAGE_MAIL:
        case SHOPBUYTYPE_DAILY_PACKAGE:
            if (nextList < scrollRects.size())
                UpdatePackage(scrollRects[nextList++], buy);
            break;
        default: break;
        }
    }
    // Guild buffs need exactly two lists, the first for the guild's own buffs and the second for
    // the rest, and the two titles follow that order.
    if (tbl->Buy.At(0).dwBuyType == SHOPBUYTYPE_GUILD_BUFF && scrollRects.size() == 2) {
        for (size_t i = 0; i < packageName.size() && i < 2; ++i)
            SetText(packageName[i],
                    TableHelper::GetLocalization(i == 0 ? "UI_Guild_Shop_Buff02" : "UI_Guild_Shop_Buff03"));
        UpdatePackageBuff();
    }
    SetActive(goDetail, tbl->dwinfo == 1);

    // The order matters. The zone or level lock comes first because UpdateTimeLimit leaves a lock
    // that is already on alone; the cooldown comes after both because it overwrites the lock text.
    UpdateLimit();
    UpdateTimeLimit();
    if (tbl->dwList == 1)
        UpdateTimeLimit_Cooltime();
    UpdateCost();
}

void ShopItem::UpdateData() {
    if (shopID == 0)
        return;
    // A cell that knows only its id is bound here. It gets the limits and prices, but not the
    // name, picture or contents, which SetTable alone draws.
    if (!tbl)
        tbl = TableManager::instance().mTableShop.Find(shopID);
    if (!tbl)
        return;
    // The day's reset may have given back purchases: the locks are worked out again from nothing.
    SetActive(goLock, false);
    SetText(textLock, "");
    UpdateLimit();
    UpdateTimeLimit();
    if (tbl->dwList == 1)
        UpdateTimeLimit_Cooltime();
    UpdateCost();
}

void ShopItem::UpdateLimit() {
    if (!tbl)
        return;
    const int32_t lock = tbl->GetLimitLock();
    if (lock == _TABLE_SHOP::kUnlocked)
        return;
    // Any other locked state is a matter of progress: dwLimit is turned into a chapter and a stage
    // for the text.
    if (lock == _TABLE_SHOP::kLockedByLevel) {
        SetText(textLock, "\n" + Localize("IG_string_szText_176", tbl->dwLimitlevel));
    } else {
        const auto [chapter, stage] = TableHelper::GetChapterStage(tbl->dwLimit);
        SetText(textLock, Localize("IG_string_szText_177", chapter, stage));
    }
    SetActive(goLock, true);
    // Such a product disappears as a whole while it is locked, instead of being shown under a
    // lock.
    if (tbl->dwhide == 1)
        Object()->SetActive(false);
}

void ShopItem::UpdateTimeLimit() {
    if (!tbl)
        return;
    // The sold-out lock hangs on this label as well: a cell without it gets neither the count nor
    // that lock from this method.
    if (textLimit) {
        const int32_t left = ShopPrices::PurchasesLeft(*tbl);
        std::string_view label;
        switch (tbl->dwTimeLimitType) {
        case SHOPLIMITTYPE_ACCOUNT: label = "IG_string_szText_206"; break;
        case SHOPLIMITTYPE_MONTH: label = "IG_string_szText_207"; break;
        case SHOPLIMITTYPE_WEEK: label = "IG_string_szText_208"; break;
        case SHOPLIMITTYPE_DAILY: label = "IG_string_szText_209"; break;
        case SHOPLIMITTYPE_GUILDBUFF: label = "IG_string_szText_514"; break;
        default: textLimit->SetText(""); return;
        }
        textLimit->SetText(Format("{0} {1}/{2}", TableHelper::GetLocalization(label), left, tbl->dwTimeLimit_Count));
        // PurchasesLeft never goes below 0, so zero is the only value that means used up. With 3
        // of 5 left the label ends in 3/5 and the checks below decide.
        bool soldOut = left == 0;
        if (left > 0) {
            const int32_t type = tbl->dwShopType;
            // In these shop types a costume the player already owns makes the product sold out,
            // even with purchases left.
            const bool contentsShop = type == SHOPTYPE_PACKAGE || type == SHOPTYPE_GROWTH_PACKAGE ||
                                      type == SHOPTYPE_COSTUME || type == SHOPTYPE_SPECIAL;
            if (contentsShop && OwnsCostumeOf(tbl->Buy.At(0)))
                soldOut = true;
            else
                soldOut =
                    !ShopPrices::IsFree(*tbl) && tbl->Price.At(0).dwPriceType == 0 && tbl->Price.At(1).dwPriceType == 0;
        }
        // A lock that is already on keeps its own text, so a product out of the player's reach
        // still names the zone or level it needs.
        if (soldOut && goLock && !goLock->ActiveSelf()) {
            goLock->SetActive(true);
            if (textLock) {
                textLock->SetText(TableHelper::GetLocalization("IG_string_szText_202"));
                textLock->SetColor(kRed);
            }
        }
    }

    const int32_t buffID = tbl->dwBuff.At(0);
    const Struct::_USER_DATA* player = Player();
    if (buffID == 0 || !player)
        return;
    const auto buff = Extensions_Struct::Find(player->BuffData, buffID);
    if (!buff)
        return;
    // From two days up, a minute is taken off before the days are counted: 2 days and 30 seconds
    // become 1 day, 23:59:30 and show as 1. Below two days the time is left as it is.
    TimeSpan remaining = buff->GetRemainTime();
    if (remaining.Days() >= 2)
        remaining = remaining - TimeSpan::FromMinutes(1);
    if (remaining > TimeSpan{}) {
        const std::string text = Localize("IG_string_szText_219", remaining.Days());
        SetText(textRemain, text);
        SetText(textRemain2, text);
    }
}

void ShopItem::UpdateTimeLimit_Cooltime() {
    const Struct::_USER_DATA* player = Player();
    // HasPurchase matters besides the count: a row whose limit is 0 has none left even without a
    // record, yet has no purchase that could come back.
    if (!tbl || !player || !goLock || !textLock || !ShopPrices::HasPurchase(*tbl) ||
        ShopPrices::PurchasesLeft(*tbl) > 0)
        return;
    // The lock goes on before the return time is known. Where a return below cuts the method
    // short, the text already set, such as the sold-out one, stays.
    goLock->SetActive(true);
    TimeSpan remaining;
    switch (tbl->dwTimeLimitType) {
    case SHOPLIMITTYPE_DAILY:
    case SHOPLIMITTYPE_WEEK:
    case SHOPLIMITTYPE_MONTH: {
        // Picks the player's own reset time for the period; a missing one ends the method without
        // a day count.
        const int32_t slot = tbl->dwTimeLimitType == SHOPLIMITTYPE_DAILY  ? DATETIME_DAILY
                             : tbl->dwTimeLimitType == SHOPLIMITTYPE_WEEK ? DATETIME_WEEKLY
                                                                          : DATETIME_MONTHLY;
        const auto reset = player->DateTime.At(slot);
        if (!reset)
            return;
        // Measured against the server's time, so the clock of the device has no say in it.
        remaining = Extensions_Struct::GetDateTime(reset) - GameData::Inst()->GetServerDateTimeNow();
        break;
    }
    case SHOPLIMITTYPE_GUILDBUFF: {
        const int32_t buffID = tbl->dwBuff.At(0);
        // A guild buff's purchases have no calendar reset; their wait is the time the buff still
        // runs.
        const auto buff = buffID != 0 ? Extensions_Struct::Find(player->BuffData, buffID) : nullptr;
        if (!buff)
            return;
        remaining = buff->GetRemainTime();
        break;
    }
    default: return;
    }
    const int32_t days = remaining.Days();
    if (days == -1)
        return;
    // Replaces the red sold-out text, hence the colour is set back to white too.
    textLock->SetText(Localize("IG_string_szText_221", days));
    textLock->SetColor(kWhite);
}

void ShopItem::UpdateCost() {
    if (buttonData.empty() || !tbl)
        return;
    const auto setFrom = [](const Ref<ButtonData>& button, const _TABLE_SHOP::_Price& price) {
        if (!button)
            return;
        // Type 0 means that this way of paying does not exist, so its button is hidden. The other
        // branch turns the button on again, since a reused cell may have hidden it for the last
        // product.
        if (price.dwPriceType == 0) {
            button->Object()->SetActive(false);
            return;
        }
        button->Object()->SetActive(true);
        SetText(button->text, "");
        if (price.dwPriceType == SHOPPRICETYPE_AD)
            button->SetData2("UIAtlas", "icon_AD_buff", TableHelper::GetLocalization("IG_string_szText_205"));
        else
            button->SetData2(ShopPrices::PriceItem(price), price.dwPriceValue);
    };
    // Comes before the prices because a free row needs none: one FREE button is left and the
    // second is hidden.
    if (ShopPrices::IsFree(*tbl)) {
        buttonData[0]->Object()->SetActive(true);
        buttonData[0]->SetData("FREE");
        if (buttonData.size() > 1)
            SetActive(buttonData[1], false);
        return;
    }
    setFrom(buttonData[0], tbl->Price.At(0));
    if (buttonData.size() > 1) {
        setFrom(buttonData[1], tbl->Price.At(1));
        // The row that holds the buttons is switched on when there is a second price to set beside
        // the first.
        if (tbl->Price.At(1).dwPriceType != 0)
            if (const auto row = buttonData[1]->Object()->Parent()->GetComponent<Row>())
                row->SetEnabled(true);
    }
}

void ShopItem::UpdatePackage(const Ref<ScrollView>& scrollRect, const _TABLE_SHOP::_Buy& buy) {
    if (!scrollRect)
        return;
    const Ref<SceneObject> content = scrollRect->Content() ? scrollRect->Content()->Object() : scrollRect->Object();
    // Removes the slots of the last product; without this, each new binding would add to them.
    GameUtils::DestroyActiveChild(content);
    // A reused list would otherwise open at the place where the last product was scrolled to.
    scrollRect->SetNormalizedPosition({0, 1});
    SharedList<ITEM_COUNT> items;
    if (buy.dwBuyType == SHOPBUYTYPE_DAILY_PACKAGE)
        items = TableHelper::GetDailyPackageItem(buy.dwBuyValue);
    else if (buy.dwBuyType == SHOPBUYTYPE_PACKAGE_MAIL)
        items = TableHelper::GetPackageItem(buy.dwBuyValue);
    else
        return;
    bool any = false;
    for (const ITEM_COUNT& item : items) {
        // The first empty entry ends the list, so items after it are not drawn.
        if (item.Index == 0)
            break;
        // An item unknown to the item table is skipped. If no slot is made at all, the list is
        // hidden at the end.
        if (!baseItemSlot || !TableManager::instance().mTableItem.Find(item.Index))
            continue;
        const Ref<ItemSlot> slot = Instantiate(baseItemSlot, content);
        // The copy comes from an inactive template and has to be turned on itself.
        slot->Object()->SetActive(true);
        slot->Object()->SetName(std::to_string(item.Index));
        slot->SetTableCount(item.Index, item.count);
        any = true;
    }
    scrollRect->Object()->SetActive(any);
}

void ShopItem::UpdatePackageBuff() {
    if (!tbl || scrollRects.size() < 2 || !scrollRects[0] || !scrollRects[1])
        return;
    std::array<Ref<SceneObject>, 2> contents;
    for (size_t i = 0; i < 2; ++i) {
        const Ref<ScrollView>& list = scrollRects[i];
        contents[i] = list->Content() ? list->Content()->Object() : list->Object();
        GameUtils::DestroyActiveChild(contents[i]);
        list->SetNormalizedPosition({0, 1});
    }
    // Buffs fill dwBuff from the front, and the first 0 ends them. An id without an aura row is
    // skipped.
    for (const int32_t buffID : tbl->dwBuff) {
        if (buffID == 0)
            break;
        const auto aura = TableManager::instance().mTableAura.Find(buffID);
        if (!aura || !baseItemSlot)
            continue;
        // dwOwner 1 puts the buff into the first list, any other value into the second.
        const Ref<ItemSlot> slot = Instantiate(baseItemSlot, contents[aura->dwOwner == kGuildOwned ? 0 : 1]);
        slot->Clear();
        slot->Object()->SetActive(true);
        slot->Object()->SetName(std::to_string(buffID));
        if (slot->icon) {
            GameData::SetIcon(slot->icon, aura->dwIcon);
            slot->icon->SetColor(kWhite);
        }
    }
    // Both lists are shown even when one has no buff, unlike the lists of UpdatePackage.
    scrollRects[0]->Object()->SetActive(true);
    scrollRects[1]->Object()->SetActive(true);
}

void ShopItem::OnButton1() {
    Buy(0);
}

void ShopItem::OnButton2() {
    Buy(1);
}

void ShopItem::OnButtonDetail() {
    if (onDetail)
        onDetail(tbl);
}

void ShopItem::Select(bool bSelect) {
    SetActive(goSelect, bSelect);
}

// Takes one of three ways. A price paid by video goes through the advert, another price goes
// through the quantity popup if the window has one, and the rest, free products included, go
// through the message box. Nothing is sent before the matching answer, except where the player's
// advert flag spares the video.
void ShopItem::Buy(int32_t nPaymentSelect) {
    if (!tbl)
        return;
    const PurchaseContext purchase{.cell = Ref<ShopItem>(this),
                                   .tbl = tbl,
                                   .shopID = shopID,
                                   .select = nPaymentSelect,
                                   .onBuyShopResponse = onBuyShopResponse};
    const _TABLE_SHOP::_Price price = tbl->Price.At(nPaymentSelect);
    const bool free = ShopPrices::IsFree(*tbl);

    if (!free && price.dwPriceType == SHOPPRICETYPE_AD) {
        // Unlike the other ways, this one shows no notice; it also has the advert badge checked
        // again.
        const auto done = [purchase] {
            RefreshAfterBuy(purchase);
            BadgeManager::InstanceCheck("InterShop.BadgeADGoods");
        };
        const Struct::_USER_DATA* player = Player();
        // With the flag at 1 the purchase is sent at once, without a video.
        if (player && player->nCheckADDelete == 1) {
            InterShop::Send_BuyShop(purchase.shopID, purchase.select, 1, done);
            return;
        }
        ADXManager::instance()->ShowRewardedAd([purchase, done](int32_t answer) {
            // Any answer other than watched sends nothing, so a video that was broken off uses up
            // no purchase.
            if (answer == ADXManager::kWatched)
                InterShop::Send_BuyShop(purchase.shopID, purchase.select, 1, done);
        });
        return;
    }

    const auto confirmed = [purchase] { Confirmed(purchase); };
    if (!free) {
        if (const Ref<UIBuyQuantity> popup = QuantityPopupOf(*this);
            popup && TableManager::instance().mTableShop.Find(shopID)) {
            popup->OnOpen(tbl, nPaymentSelect, [purchase, confirmed](int64_t count) {
                // A count of 0 or less never reaches the server; a positive one is converted to
                // the request's range first.
                if (count <= 0) {
                    RefreshAfterBuy(purchase);
                    return;
                }
                InterShop::Send_BuyShop(purchase.shopID, purchase.select, UIBuyQuantity::ToRequestCount(count),
                                        confirmed);
            });
            return;
        }
    }

    // Being a compile-time constant, it can be used in the callback without being captured. The
    // request and the cost shown both use it, so they agree.
    constexpr int32_t quantity = 1;
    MessageBox::MessageData message{
        .title = TableHelper::GetLocalization("IG_string_szText_127"),
        .message = Localize("IG_string_szText_210", tbl->ShopName()),
        .callback =
            [purchase, confirmed](bool yes) {
                if (yes)
                    InterShop::Send_BuyShop(purchase.shopID, purchase.select, quantity, confirmed);
            },
        .state = MessageBox::BS_OK,
        .close = true,
    };
    // A free product keeps the plain button; otherwise the button shows the item and the amount to
    // be paid.
    if (!free)
        message.button1 = MessageBox::MessageData::ButtonCustomizing{
            .type = MessageBox::MessageData::ButtonCustomizing::kCostOnly,
            .itemId = ShopPrices::PriceItem(price),
            .cost = price.dwPriceValue * quantity,
        };
    MessageBox::Set(std::move(message));
}

// Walks back along pre: with A, B and C in a row, C gives A, and A gives itself. The guard ends
// the walk if the links run into a circle that does not include this cell.
Ref<ShopItem> ShopItem::Top() {
    Ref<ShopItem> cell(this);
    // A chain that runs in a circle ends where it began.
    for (size_t guard = 0; cell->pre && cell->pre != this && guard < 10000; ++guard)
        cell = cell->pre;
    return cell;
}

Ref<ShopItem> ShopItem::GetShow() {
    return pre ? Top() : Ref<ShopItem>(this);
}

void ShopItem::GetNextShop(const Callback<Ref<ShopItem>>& action) {
    Ref<ShopItem> cell(this);
    action(cell);
    // A neighbour without a pre of its own counts as unlinked and ends the walk. The callback runs
    // before the next link is read, so it must leave the links intact.
    for (size_t guard = 0; cell->next && cell->next->pre && cell->next != this && guard < 10000; ++guard) {
        cell = cell->next;
        action(cell);
    }
}

void ShopItem::ActiveNextShop(int32_t id) {
    GetNextShop([id](const Ref<ShopItem>& cell) { cell->Object()->SetActive(cell->shopID == id); });
}
