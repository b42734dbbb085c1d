/*
 * Sells one random ability for the lines of a blessing. OnOpen reads the price and ability group
 * from the tables and fills the list; later choices, grade changes and answered locks end in
 * UpdateCost, which sets the price that OnBuy compares with the balance. A successful purchase
 * reaches response_Update, which sends a second request to lock the filled lines, and
 * purchasePending spans both round trips so that the buy button stays off between them. Callbacks
 * test their reference to the shop first, since a reply can outlive it.
 */
#include "growth/blesses/UIBlessOptionShop.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOptionShop.h"
#include "flow/state/GameData.h"
#include "growth/blesses/BlessRequests.h"
#include "growth/blesses/InterBlessOption.h"
#include "growth/character/InterCharacter.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/AbilityRows.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/hints/InterWhy.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(UIBlessOptionShop);

using namespace Zelqor;
using Controls::SetActive;

namespace {

TableManager& Tables() {
    return TableManager::instance();
}

int64_t Owned(int32_t costItem) {
    // Balances are stored by point, not by item, so ItemPoint turns the cost item into the index
    // first.
    return GameData::Inst()->UserData()->llPoint.At(TableHelper::ItemPoint(costItem));
}

} // namespace

bool UIBlessOptionShop::Send_BlessOptionBuy(uint32_t blessID, const SharedList<int32_t>& slots, int32_t group,
                                            int32_t grade, Response response) {
    return BlessRequests::Send_OptionBuy(blessID, slots, group, grade, [response](int32_t code) {
        // An empty response is allowed; the reply's code is then dropped.
        if (response)
            response(code);
    });
}

// Opening

void UIBlessOptionShop::OnOpen(const Shared<Struct::_BLESS_DATA>& record) {
    baseToggle->Object()->SetActive(false);
    abilityScroll->Clear();
    purchasePending = false;
    button->SetInteractable(true);

    // Two lookups in a chain: the blessing's id gives its emblem row, and that row's dwitemability
    // gives the row with price and group. A null record or a miss at either step ends in the
    // return below, before blessData and the prices are replaced.
    const auto emblem = record ? Tables().mTableEmblem.Find(record->nBlessID) : nullptr;
    const auto row = emblem ? Tables().mTableItemAbility.Find(emblem->dwitemability) : nullptr;
    if (!row)
        return;
    blessData = record;
    costItem = row->dwRanAbilitycostIndex;
    costValue = row->dwRanAbilitycostvalue;
    ranAbilityGroup = row->dwRanAbilityGroup;
    // Reset here as well, because UpdateRandomAbility leaves the choice untouched when
    // ListAbilities gives nothing.
    selectGroup = 0;
    selectAbilityName.clear();
    GameData::SetIcon(iconCost, TableHelper::ItemIconID(costItem));

    const int32_t opened = record->nExpansionLevel;
    // The callback below binds only the places it is called for, so the others must not keep the
    // lines of an earlier blessing.
    for (OptionLine& widget : randomDatas)
        widget.Clear();
    // The callbacks carry no argument, so each place has its own function that knows its index.
    const Callback<> handlers[kLines] = {
        Bind(this, &UIBlessOptionShop::OnChangedLock0), Bind(this, &UIBlessOptionShop::OnChangedLock1),
        Bind(this, &UIBlessOptionShop::OnChangedLock2), Bind(this, &UIBlessOptionShop::OnChangedLock3),
        Bind(this, &UIBlessOptionShop::OnChangedLock4)};
    // The lambda captures locals by reference, handlers among them, and so must not be kept beyond
    // this call.
    AbilityScroll::SetRandomAbility(abilityScroll, record, [&](int32_t place, const Ref<AbilityValue>& line) {
        if (!InRange(place, kLines) || !line)
            return;
        // A closed line keeps no lock button.
        const auto option = record->RandomAbility.At(place);
        // With nExpansionLevel 3, places 0 to 2 get their handler and places 3 and 4 an empty
        // callback. A place without a stored option is bound to a default one.
        randomDatas[static_cast<size_t>(place)].Bind(line, place < opened ? handlers[place] : Callback<>(),
                                                     option ? *option : Struct::_RANDOM_ABILITY{});
    });

    // The choices come first because they set randomCount and groupRate, and UpdateData may
    // replace blessData, whose locks count in the price. UpdateCost reads all of these and so runs
    // last.
    UpdateRandomAbility();
    UpdateData(false);
    UpdateCost();
    Object()->SetActive(true);
    Object()->SetAsLastSibling();
}

int32_t UIBlessOptionShop::Opened() const {
    // Zero without a blessing, so that UpdateCost can also run before one is loaded.
    return blessData ? blessData->nExpansionLevel : 0;
}

// The choice

void UIBlessOptionShop::UpdateRandomAbility() {
    const auto choices =
        UIItemOptionShop::ListAbilities(ranAbilityGroup, grade, parentAbility, baseToggle,
                                        [self = Ref(this)](const Ref<Toggle>& toggle, int32_t entry, bool isOn) {
                                            if (self)
                                                self->OnAbilityToggle(toggle, entry, isOn);
                                        });
    if (!choices)
        return;
    // The old choice belonged to the list just replaced. With group 0 UpdateCost gives a price of
    // 0 until another ability is chosen.
    selectGroup = 0;
    selectAbilityName.clear();
    randomCount = choices->count;
    groupRate = choices->rate;
}

void UIBlessOptionShop::OnAbilityToggle(const Ref<Toggle>& toggle, int32_t randomID, bool isOn) {
    // Switching a toggle off gives group 0, which has no price and which OnBuy answers with a
    // message.
    selectGroup = isOn ? randomID : 0;
    const Ref<Text> label = toggle ? toggle->GetComponentInChildren<Text>() : nullptr;
    selectAbilityName = label ? label->GetText() : "";
    UpdateData(false);
    UpdateCost();
}

void UIBlessOptionShop::OnGradeChanged(int32_t nGrade) {
    // Stored first, because UpdateRandomAbility lists the abilities by grade, and the price needs
    // the rate that comes with that list.
    grade = nGrade;
    UpdateRandomAbility();
    UpdateCost();
}

// Drawing

void UIBlessOptionShop::UpdateData(bool updateToggle) {
    // Looked up again by id, so that what a reply has stored is what gets drawn. If the blessing
    // is not found, the last known record stays in use.
    if (blessData)
        if (const auto fresh =
                Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, blessData->nBlessID))
            blessData = fresh;
    if (!blessData)
        return;
    // A place without a stored option keeps what its widget shows.
    for (int32_t i = 0; i < kLines; ++i) {
        OptionLine& widget = randomDatas[static_cast<size_t>(i)];
        if (updateToggle)
            widget.UpdateToggle();
        else if (const auto option = blessData->RandomAbility.At(i))
            widget.UpdateData(*option);
    }
}

void UIBlessOptionShop::UpdateCost() {
    totalCost = 0;
    const int32_t opened = Opened();
    const int32_t locked = blessData ? Extensions_Struct::GetLockCount(blessData->RandomAbility, opened) : 0;
    if (selectGroup != 0)
        totalCost = UIItemOptionShop::Price(randomCount, opened, locked, costValue, groupRate);
    // Owning 300 at a price of 500 draws the balance in red. Equal amounts stay white, in line
    // with OnBuy, which lets them through.
    const int64_t owned = Owned(costItem);
    textCost->SetText(Format(
        "{0} / {1}",
        Format("<color=\"{0}\">{1}</color>", owned < totalCost ? "red" : "white", GameUtils::GetUnitNumber(owned)),
        GameUtils::GetDigitNumber(totalCost)));
    // A grade without a rate has no price: it sells nothing.
    button->SetInteractable(!purchasePending && groupRate > 0);
}

// Locks

void UIBlessOptionShop::RequestLock(const std::vector<int32_t>& indexs) {
    // The flip comes before the request because the array to send is read back from the widgets.
    // The reply redraws from the stored blessing whatever its code.
    OptionLine::FlipLocks(randomDatas, indexs);
    const OptionLine::Locks locks = OptionLine::LockArray(randomDatas);
    const auto redraw = [self = Ref(this)](int32_t /*ret*/) {
        if (!self)
            return;
        self->UpdateData(false);
        self->UpdateCost();
    };
    if (!blessData || !InterBlessOption::Send_BlessOptionLock(blessData->nBlessID, locks, redraw)) {
        // Not sent, since another lock is on its way: only these lines take back their stored locks.
        OptionLine::RestoreLocks(randomDatas, blessData ? blessData->RandomAbility : nullptr, indexs);
    }
}

// Buying

void UIBlessOptionShop::OnBuy() {
    if (!blessData)
        return;
    // Without a choice the price is 0, so this test normally passes and the message about the
    // missing choice follows.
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
    // Group and grade are copied when the question is put, so the purchase matches what was asked
    // even if the toggles change before the answer.
    UIItemOptionShop::AskPurchase(
        blessData->RandomAbility, Opened(), abilityScroll, {selectGroup, grade, selectAbilityName, costItem, totalCost},
        [self = Ref(this), group = selectGroup, bought = grade](const SharedList<int32_t>& locks) {
            if (!self || !self->blessData)
                return;
            if (Send_BlessOptionBuy(self->blessData->nBlessID, locks, group, bought,
                                    Bind(self, &UIBlessOptionShop::response_Update))) {
                // Set only when the request went out, since otherwise no reply would come to clear
                // it.
                self->purchasePending = true;
                self->button->SetInteractable(false);
            }
        });
}

void UIBlessOptionShop::response_Update(int32_t retValue) {
    // A refused purchase keeps the button off until the shop opens again.
    if (retValue <= 0)
        return;
    for (OptionLine& widget : randomDatas) {
        widget.SetPosition(fxGroup);
        widget.Play();
    }
    // The id is copied because the callback has to recognise the option window's blessing even
    // when the shop is gone.
    OptionLockAll([self = Ref(this), id = blessData ? blessData->nBlessID : 0](int32_t /*ret*/) {
        // A shop closed before this reply has the option window back already, drawn without the locks.
        if (const auto panel = UGUIManager::GetOpened<InterBlessOption>(); panel && panel->BlessID() == id)
            panel->UpdateData(false);
        if (!self)
            return;
        // Cleared before UpdateCost, which works out the button again from this flag and the rate.
        self->purchasePending = false;
        self->button->SetInteractable(true);
        self->UpdateData(false);
        self->UpdateCost();
    });
}

void UIBlessOptionShop::OptionLockAll(Response response) {
    // The lines come from the blessing that the purchase wrote, not from the widgets: a line that it filled was empty
    // in them.
    UpdateData(false);
    // Stored nIndex values of 12, 0 and 7 with nothing after them give the locks 1, 0, 1, 0, 0.
    std::array<int32_t, kLines> locks{};
    for (int32_t i = 0; i < kLines; ++i) {
        OptionLine& widget = randomDatas[static_cast<size_t>(i)];
        const auto line = blessData ? blessData->RandomAbility.At(i) : nullptr;
        locks[static_cast<size_t>(i)] = line && line->nIndex != 0 ? 1 : 0;
        widget.UpdateToggle();
    }
    // When no request goes out, the response is called here with 0. Otherwise response_Update's
    // callback would never run and the buy button would stay off.
    if ((!blessData || !InterBlessOption::Send_BlessOptionLock(blessData->nBlessID, locks, response)) && response)
        response(0);
}

void UIBlessOptionShop::OnHelp() {
    MessageBox::Set({.title = Localize("UI_Info_szText_1"),
                     .message = Localize("IG_string_szText_474"),
                     .state = MessageBox::BS_NONE,
                     .alignment = TextAlign::Left});
}

void UIBlessOptionShop::OnClose() {
    Object()->SetActive(false);
    // With a purchase still unanswered, the player's state is requested anew, and a successful
    // reply rewrites points and stats.
    if (purchasePending)
        InterCharacter::Send_PcInfo();
    if (const auto panel = UGUIManager::GetOpened<InterBlessOption>(); panel && blessData)
        panel->OnOpen(blessData->nBlessID);
}
