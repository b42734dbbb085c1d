/*
 * Sells a chosen ability at a chosen grade for the unlocked lines of an item. OnOpen takes the
 * item's record and cost data, ListAbilities builds the toggles, and each change of ability, grade
 * or lock leads to UpdateCost, which prices the choice. OnBuy checks the points and the choice,
 * AskPurchase confirms, and a successful answer is followed by a request that locks the lines. The
 * purchase stays pending until that second answer, which keeps the buy button off. The record is
 * the source for drawing, and the widgets hold the lock states that RequestLock sends.
 */
#include "enhance/options/UIItemOptionShop.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/OptionFamily.h"
#include "flow/state/GameData.h"
#include "growth/character/InterCharacter.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIItemOptionShop);

using namespace Zelqor;
using Controls::SetActive;

namespace {

// A rate equal to this is certainty; a rate of 2500 is one chance in four and makes the price four
// times as high.
constexpr int32_t kFullRate = 10000;

TableManager& Tables() {
    return TableManager::instance();
}

/// "rrggbb", as a colour tag takes it.
std::string HexRgb(Color color) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    const uint32_t packed = color.Packed();
    std::string hex;
    // Red sits in the lowest byte, so the shifts run upwards to write it first: a packed 0x3380ff
    // becomes ff8033. Bits above the third byte are ignored.
    for (const int shift : {0, 8, 16}) {
        const uint32_t channel = packed >> shift & 0xFF;
        hex += kDigits[channel >> 4];
        hex += kDigits[channel & 0xF];
    }
    return hex;
}

int64_t Owned(int32_t costItem) {
    return GameData::Inst()->UserData()->llPoint.At(TableHelper::ItemPoint(costItem));
}

} // namespace

// With 10 abilities, 4 lines opened, 1 locked, a cost of 5 and a rate of 2500, the lines give 10 *
// 20 = 200, the rate makes it 800, and 3 unlocked lines multiply it by 1.4, for 1120. Locked lines
// lower only the last factor, as the opened count enters in full.
int64_t UIItemOptionShop::Price(int32_t nRandomCount, int32_t opened, int32_t locked, int32_t costValue,
                                int32_t nGroupRate) {
    const int32_t unlocked = opened - locked;
    // No rate is no price: the division would give infinity, whose conversion is undefined.
    if (unlocked < 1 || nGroupRate <= 0)
        return 0;
    const float rateFactor = static_cast<float>(kFullRate) / static_cast<float>(nGroupRate);
    // The inner product wraps at 32 bits and is widened only afterwards; the product with the
    // ability count is taken in 64 bits.
    const int64_t lines = int64_t{nRandomCount} * int64_t{WrappingMul(opened, costValue)};
    const double base = static_cast<double>(lines) * static_cast<double>(rateFactor);
    const auto baseCost = SaturatingCast<int64_t>(std::trunc(base));
    // The first unlocked line costs the plain price, and each further one adds a fifth of it: 1
    // line gives 1.0 and 5 lines give 1.8.
    const float multiplier = static_cast<float>(unlocked - 1) * 0.2f + 1.0f;
    // The product is a float, which cannot hold every whole number above 16777216, so large prices
    // are rounded to a neighbour before the cut. Moving this to double would change the amounts
    // shown.
    return SaturatingCast<int64_t>(std::trunc(multiplier * static_cast<float>(baseCost)));
}

// Opening

void UIItemOptionShop::OnOpen(const Shared<Struct::_ITEM_DATA>& record) {
    baseToggle->Object()->SetActive(false);
    abilityScroll->Clear();
    purchasePending = false;
    button->SetInteractable(true);

    const auto tbl = record ? Tables().mTableItem.Find(record->nItemID) : nullptr;
    const auto row = tbl ? OptionFamily::AbilityRow(*record) : nullptr;
    if (!row)
        return;
    itemData = record;
    equipItemType = tbl->dwEquipItemType;
    costItem = row->dwRanAbilitycostIndex;
    costValue = row->dwRanAbilitycostvalue;
    ranAbilityGroup = row->dwRanAbilityGroup;
    // The chosen ability belongs to the former item and is dropped, while the grade is kept from
    // the last opening.
    selectGroup = 0;
    selectAbilityName.clear();
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(costItem));

    const int32_t opened = TableHelper::GetRandomAbilityCount(record);
    // All widgets are cleared first, because the record may have fewer lines than there are
    // widgets, and those left over would keep the former item's state.
    for (UIItemOption::RandomData& widget : randomDatas)
        widget.Clear();
    const Callback<> handlers[UIItemOption::kLines] = {
        Bind(this, &UIItemOptionShop::OnChangedLock0), Bind(this, &UIItemOptionShop::OnChangedLock1),
        Bind(this, &UIItemOptionShop::OnChangedLock2), Bind(this, &UIItemOptionShop::OnChangedLock3),
        Bind(this, &UIItemOptionShop::OnChangedLock4)};
    AbilityScroll::SetRandomAbility(
        abilityScroll, record, [&](int32_t /*equipSlot*/, int32_t place, const Ref<AbilityValue>& line) {
            if (!InRange(place, UIItemOption::kLines) || !line)
                return;
            // A closed line keeps no lock button.
            const auto option = record->RandomAbility.At(place);
            randomDatas[static_cast<size_t>(place)].Bind(line, place < opened ? handlers[place] : Callback<>(),
                                                         option ? *option : Struct::_RANDOM_ABILITY{});
        });

    // The ability list comes before the cost, since it sets the ability count and the rate that
    // the price is made from.
    UpdateRandomAbility();
    UpdateData(false);
    UpdateCost();
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
}

int32_t UIItemOptionShop::Identifier() const {
    return itemData ? OptionFamily::Identifier(*itemData) : 0;
}

int32_t UIItemOptionShop::OpenedCount() const {
    return itemData ? TableHelper::GetRandomAbilityCount(itemData) : 0;
}

// The choice

void UIItemOptionShop::UpdateRandomAbility() {
    const auto choices = ListAbilities(ranAbilityGroup, grade, parentAbility, baseToggle,
                                       [self = Ref(this)](const Ref<Toggle>& toggle, int32_t entry, bool isOn) {
                                           if (self)
                                               self->OnAbilityToggle(toggle, entry, isOn);
                                       });
    // A group that the tables lack leaves the choice, the count and the rate as they were.
    if (!choices)
        return;
    selectGroup = 0;
    selectAbilityName.clear();
    nRandomCount = choices->count;
    nGroupRate = choices->rate;
}

std::optional<UIItemOptionShop::Choices>
UIItemOptionShop::ListAbilities(int32_t group, int32_t grade, const Ref<SceneObject>& parent, const Ref<Toggle>& model,
                                const Callback<Ref<Toggle>, int32_t, bool>& changed) {
    const auto row = Tables().mTableRandomAbilityGroup.Find(static_cast<uint32_t>(group));
    if (!row)
        return std::nullopt;
    Choices choices;
    // The copies are active while OnOpen keeps the model inactive, so clearing only active
    // children spares the model even if it shares their parent.
    GameUtils::DestroyActiveChild(parent);
    const int32_t column = grade - 1;
    for (const int32_t entry : row->dwGroup) {
        const auto random = entry != 0 ? Tables().mTableRandomAbility.Find(static_cast<uint32_t>(entry)) : nullptr;
        if (!random)
            continue;
        // Counted before the order row is looked up, so an ability that gets no toggle still
        // raises the price. Zero entries and unknown ids do not count: 11, 0, 12 makes 2 if both
        // ids are known.
        ++choices.count;
        // The last row's rate prices every ability of the group.
        choices.rate = random->dwabilityrate.At(column);
        const auto order = TableHelper::FindAbilityOrder(random->dwabilityIndex);
        if (!order)
            continue;
        const Ref<Toggle> toggle = Instantiate(model, parent);
        toggle->Object()->SetName(FormatValue(entry));
        toggle->Object()->SetActive(true);
        toggle->SetIsOnSilently(false);
        if (const Ref<Text> label = toggle->GetComponentInChildren<Text>())
            label->SetText(
                Format("{0} {1}", order->AbilityName(), order->GetString(random->dwabilitycount.At(column))));
        // The listener is added after the silent reset, so building the list reports no choice to
        // the owner.
        toggle->changed.AddListener([changed, toggle, entry](bool isOn) { changed(toggle, entry, isOn); });
    }
    return choices;
}

void UIItemOptionShop::OnAbilityToggle(const Ref<Toggle>& toggle, int32_t randomID, bool isOn) {
    selectGroup = isOn ? randomID : 0;
    const Ref<Text> label = toggle ? toggle->GetComponentInChildren<Text>() : nullptr;
    // The label holds the name together with its value at the grade, as ListAbilities wrote it,
    // and the purchase question prints that same text.
    selectAbilityName = label ? label->GetText() : "";
    UpdateData(false);
    UpdateCost();
}

void UIItemOptionShop::OnGrade5(bool bToggle) {
    // Only the toggle that goes on counts; acting on the one that goes off would set its grade
    // again.
    if (bToggle)
        OnGradeChanged(5);
}

void UIItemOptionShop::OnGrade6(bool bToggle) {
    if (bToggle)
        OnGradeChanged(6);
}

void UIItemOptionShop::OnGradeChanged(int32_t nGrade) {
    grade = nGrade;
    // The values and the rate differ by grade, so the list is rebuilt and the choice dropped,
    // which brings the cost to 0 until an ability is picked again.
    UpdateRandomAbility();
    UpdateCost();
}

// Drawing

void UIItemOptionShop::UpdateData(bool updateToggle) {
    // A newer record replaces the held one when it can be found; otherwise the old one is still
    // drawn.
    if (itemData)
        if (const auto fresh = OptionFamily::FindFresh(*itemData))
            itemData = fresh;
    if (!itemData)
        return;
    for (int32_t i = 0; i < UIItemOption::kLines; ++i) {
        UIItemOption::RandomData& widget = randomDatas[static_cast<size_t>(i)];
        // With updateToggle set, only the toggles are redrawn from the widgets' own state; without
        // it, the widgets take over the record's lines.
        if (updateToggle) {
            widget.UpdateToggle();
        } else if (i < itemData->RandomAbility.Count()) {
            if (const auto option = itemData->RandomAbility[i])
                widget.UpdateData(*option);
        }
    }
}

void UIItemOptionShop::UpdateCost() {
    totalCost = 0;
    const int32_t opened = OpenedCount();
    const int32_t locked = itemData ? Extensions_Struct::GetLockCount(itemData->RandomAbility, opened) : 0;
    // Without a choice the cost stays 0. The lock count comes from the record, so a flipped lock
    // changes the price only once the record has it.
    if (selectGroup != 0)
        totalCost = Price(nRandomCount, opened, locked, costValue, nGroupRate);
    const int64_t owned = Owned(costItem);
    textCost->SetText(Format(
        "{0} / {1}",
        Format("<color=\"{0}\">{1}</color>", owned < totalCost ? "red" : "white", GameUtils::GetUnitNumber(owned)),
        GameUtils::GetDigitNumber(totalCost)));
    // A rate of zero has no price, so it blocks buying just as a pending purchase does.
    button->SetInteractable(!purchasePending && nGroupRate > 0);
}

// Locks

void UIItemOptionShop::RequestLock(const std::vector<int32_t>& indexs) {
    // The widgets are flipped first because the request is read from them, and it names every
    // line, not just the flipped ones.
    OptionLine::FlipLocks(randomDatas, indexs);
    auto locks = SharedList<int32_t>::Make(UIItemOption::kLines);
    for (int32_t i = 0; i < UIItemOption::kLines; ++i)
        locks[i] = randomDatas[static_cast<size_t>(i)].nLock;
    const auto redraw = [self = Ref(this)](int32_t /*ret*/) {
        if (!self)
            return;
        self->UpdateData(false);
        self->UpdateCost();
    };
    // If nothing was sent, the redraw is run by hand, which draws the widgets from the record
    // again.
    if (!OptionFamily::SendLock(OptionFamily::Of(equipItemType), Identifier(), locks, redraw))
        redraw(0);
}

// Buying

void UIItemOptionShop::OnBuy() {
    if (!itemData)
        return;
    // With no ability chosen the total is 0, so an empty choice passes this check and is caught by
    // the next one.
    if (Owned(costItem) < totalCost) {
        InterWhy::Show(textCost->Object()->Parent());
        return;
    }
    if (selectGroup == 0) {
        MessageBox::Set(Localize("IG_string_szText_477"), [self = Ref(this)](bool /*ok*/) {
            if (self)
                InterWhy::Show(self->parentAbility->Parent());
        });
        return;
    }
    UIItemOptionShop::AskPurchase(
        itemData->RandomAbility, OpenedCount(), abilityScroll,
        {selectGroup, grade, selectAbilityName, costItem, totalCost},
        [self = Ref(this), group = selectGroup, bought = grade](const SharedList<int32_t>& locks) {
            // The window may be gone or hold no item by the time the player answers. The ability
            // and grade were captured with the question, so what is bought is what was asked.
            if (!self || !self->itemData)
                return;
            const bool sent = OptionFamily::SendBuy(OptionFamily::Of(self->equipItemType), self->Identifier(), locks,
                                                    group, bought, Bind(self, &UIItemOptionShop::response_Update));
            // The button goes off only for a request that really went out, since only its answer
            // can end the wait.
            if (sent) {
                self->purchasePending = true;
                self->button->SetInteractable(false);
            }
        });
}

void UIItemOptionShop::response_Update(int32_t retValue) {
    if (retValue <= 0)
        return;
    for (UIItemOption::RandomData& widget : randomDatas) {
        widget.SetPosition(fxGroup);
        widget.Play();
    }
    // The pending mark is cleared in the answer to the lock request, not here, so no second
    // purchase can start while the bought lines are not yet locked.
    OptionLockAll([self = Ref(this)](int32_t /*ret*/) {
        if (!self)
            return;
        self->purchasePending = false;
        self->UpdateData(false);
        self->UpdateCost();
    });
}

void UIItemOptionShop::OptionLockAll(UIItemOption::Response response) {
    // The lines come from the record that the purchase wrote, not from the widgets: a line that it filled was empty
    // in them. A conjurant's purchase writes no record, and it fills every opened line.
    const bool conjurant = OptionFamily::Of(equipItemType) == OptionFamily::Conjurant;
    const int32_t opened = OpenedCount();
    if (!conjurant)
        UpdateData(false);
    auto locks = SharedList<int32_t>::Make(UIItemOption::kLines);
    for (int32_t i = 0; i < UIItemOption::kLines; ++i) {
        UIItemOption::RandomData& widget = randomDatas[static_cast<size_t>(i)];
        // For a conjurant with 3 opened lines this gives 1, 1, 1, 0, 0. For other items, the lines
        // whose widget has a nonzero index are locked.
        locks[i] = (conjurant ? i < opened : widget.nIndex != 0) ? 1 : 0;
        widget.UpdateToggle();
    }
    // The response is run with 0 when nothing was sent, so that the caller still ends its pending
    // state.
    if (!OptionFamily::SendLock(OptionFamily::Of(equipItemType), Identifier(), locks, response) && response)
        response(0);
}

void UIItemOptionShop::OnHelp() {
    MessageBox::Set({.title = Localize("UI_Info_szText_1"),
                     .message = Localize("IG_string_szText_474"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left});
}

void UIItemOptionShop::OnClose() {
    Object()->SetActive(false);
    // The mark is still set only if the lock request after a purchase has not been answered, so an
    // ordinary close sends nothing.
    if (purchasePending)
        InterCharacter::Send_PcInfo();
    // The option window that holds the shop draws the fresh record, whichever window holds it in turn.
    const Ref<UIItemOption> window =
        Object()->Parent() ? Object()->Parent()->GetComponentInParent<UIItemOption>() : nullptr;
    if (window && itemData)
        if (const auto fresh = OptionFamily::FindFresh(*itemData))
            window->OnOpen(fresh);
}

// Uses only its arguments, so the caller's item and selection must be passed in full. It ends in
// one of three ways: a message about a line that is already good enough, a hint when no line is
// free, or the question whose OK runs buy.
void UIItemOptionShop::AskPurchase(const SharedList<Shared<Zelqor::Struct::_RANDOM_ABILITY>>& lines, int32_t opened,
                                   const Ref<AbilityScroll>& scroll, const Purchase& purchase,
                                   Callback<const SharedList<int32_t>&> buy) {
    auto locks = SharedList<int32_t>::Make();
    int32_t count = 0;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const auto& line = lines[i];
        // Added before any line is skipped, so that each lock keeps the index of its line; a
        // missing line counts as unlocked.
        locks.Add(line ? line->nLock : 0);
        if (!line || i >= opened || line->nLock == 1)
            continue;
        ++count;
        // An unlocked line that already has the ability at this grade or higher stops the
        // purchase, as with a grade 6 line when grade 5 is asked for. The same line locked would
        // have been skipped above.
        if (static_cast<int32_t>(line->nGrade) >= purchase.grade && line->nGroup == purchase.group) {
            MessageBox::Set(Localize("IG_string_szText_478"), [scroll, i](bool /*ok*/) {
                if (scroll)
                    if (const Ref<AbilityValue> shown = scroll->GetAbilityValue(i))
                        InterWhy::Show(shown->Object());
            });
            return;
        }
    }
    // Every opened line is locked or missing, so there is nothing to fill, and the list is pointed
    // out instead of asking.
    if (count == 0) {
        if (scroll)
            InterWhy::Show(scroll->Object());
        return;
    }

    MessageBox::MessageData question;
    question.title = Localize("IG_Auction_6");
    question.message = Format("{0}\n\n<color=#{1}>{2}</color>", Localize("IG_string_szText_479", count),
                              HexRgb(GameData::GetGradeColor(purchase.grade)), purchase.abilityName);
    question.close = true;
    question.state = MessageBox::BS_OKCANCEL;
    question.button1 =
        MessageBox::MessageData::ButtonCustomizing{.type = MessageBox::MessageData::ButtonCustomizing::kTextAndItem,
                                                   .text = Localize("IG_Auction_6"),
                                                   .itemId = purchase.costItem,
                                                   .count = purchase.totalCost,
                                                   .unitCost = true};
    // The locks are those read when the question was asked, and a cancel drops them without
    // calling buy.
    question.callback = [locks, buy = std::move(buy)](bool ok) {
        if (ok && buy)
            buy(locks);
    };
    MessageBox::Set(std::move(question));
}
