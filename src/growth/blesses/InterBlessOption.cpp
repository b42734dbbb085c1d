/*
 * Runs the window for one blessing's option lines, where they are locked, rerolled or bought.
 * OnOpen() finds the blessing and its table row, binds the line widgets and reads the costs; from
 * then on only the ID is kept, and each redraw looks the stored blessing up again, since replies
 * replace it. The overrides give the shared OptionWindow its record, cost and send functions.
 * Requests pass through the static senders to BlessRequests, and the static `sendOptionChange`
 * holds back a second reroll.
 */
#include "growth/blesses/InterBlessOption.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "enhance/options/UIItemOptionAuto.h"
#include "enhance/options/UIItemOptionRate.h"
#include "flow/state/GameData.h"
#include "growth/InterGrowth.h"
#include "growth/blesses/BlessRequests.h"
#include "growth/blesses/InterBlessEnchant.h"
#include "growth/blesses/UIBlessOptionShop.h"
#include "growth/character/InterCharacter.h"
#include "growth/emblems/UIGrowthEmblem.h"
#include "growth/stats/AbilityScroll.h"
#include "growth/stats/AbilityValue.h"
#include "protocol/Extensions_Packet.h"
#include "protocol/Extensions_Struct.h"
#include "protocol/state/player/GrowthData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "ui/Controls.h"
#include "ui/badges/BadgeManager.h"
#include "ui/buttons/ButtonData.h"

DEFINE_TYPE(InterBlessOption);

using namespace Zelqor;
using Controls::SetActive;
using Bless = Shared<Struct::_BLESS_DATA>;

namespace {

// ID 0 stands for no blessing, which is the state after closing. A reply that arrives then finds
// null and redraws no lines.
Bless StoredBless(uint32_t id) {
    return id != 0 ? Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, id) : nullptr;
}

// Counts locks among the opened lines; `nExpansionLevel` is how many are open.
int32_t LockedOpened(const Struct::_BLESS_DATA& bless) {
    return Extensions_Struct::GetLockCount(bless.RandomAbility, bless.nExpansionLevel);
}

/// The option columns of the blessing's ability row, found through its emblem row.
Shared<_TABLE_ITEM_ABILITY> OptionRow(uint32_t id) {
    const auto emblem = TableManager::instance().mTableEmblem.Find(id);
    return emblem ? TableManager::instance().mTableItemAbility.Find(emblem->dwitemability) : nullptr;
}

} // namespace

// Life cycle

void InterBlessOption::OnCreate() {
    HideViews();
    SetActive(uiIBlessOptionShop, false);
}

void InterBlessOption::OnDisable() {
    // The shop is a view of its own, so it is hidden along with the panel and does not reappear
    // when the panel is shown again.
    SetActive(uiIBlessOptionShop, false);
    ForgetChanges();
}

// Opening

void InterBlessOption::OnOpen(uint32_t id) {
    auto& opened = InterBlessEnchant::optionSlotOpened;
    // The mark goes before the badge is checked, and before the blessing is looked up, so it is
    // gone even if the window then stays shut.
    std::erase(opened, id);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");

    const Bless bless = StoredBless(id);
    const auto row = bless ? OptionRow(id) : nullptr;
    // Returning before InterBase::OnOpen() keeps the window closed and the former `blessID` in
    // place.
    if (!row)
        return;

    InterBase::OnOpen();
    // Has to be set before UpdateData(), which finds the blessing through it.
    blessID = id;
    sendOptionChange = false;
    // Stays 0 while the lines are being bound, and with 0 the shop and the rate view do not open.
    // The row's own group follows below.
    ranAbilityGroup = 0;
    ResetLines();

    // The walk hands over the lines of option places only; a line whose ability the tables lack gets no widget.
    AbilityScroll::SetRandomAbility(abilityScroll, bless, [&](int32_t place, const Ref<AbilityValue>& line) {
        BindLine(place, line, bless->RandomAbility.At(place));
    });

    ranAbilityGroup = row->dwRanAbilityGroup;
    costItem = row->dwRanAbilitycostIndex;
    costValue = row->dwRanAbilitycostvalue;
    // A cost item of 0 means that the reroll has no price to show, so the button gets its label
    // alone.
    if (costItem != 0)
        buttonData->SetData1(Localize("UI_configuration33"), costItem, costValue);
    else
        buttonData->SetData(Localize("UI_configuration33"));
    UpdateData(false);
}

void InterBlessOption::OnClose() {
    InterBase::OnClose();
    // The emblem tab is redrawn only if its window is open, and keeps its scroll position.
    if (const auto growth = UGUIManager::GetOpened<InterGrowth>())
        if (const Ref<UIGrowthEmblem>& tab = growth->GetEmblemTab())
            tab->UpdateData(/*skipScrollTo=*/true);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");
    // Cleared last; from here FindBless() gives null until the next opening.
    blessID = 0;
}

// Drawing

Bless InterBlessOption::FindBless() const {
    return StoredBless(blessID);
}

bool InterBlessOption::HasRecord() const {
    return FindBless() != nullptr;
}

// Dereferences the blessing, so the caller must know that it exists, as UpdateData() does. With
// three lines open and three locked it is true; with none open it is true as well, since there is
// nothing to reroll.
bool InterBlessOption::AllOpenedLocked() const {
    const Bless bless = FindBless();
    return LockedOpened(*bless) >= bless->nExpansionLevel;
}

// Each locked line adds the base cost once more: a base of 10 with two locks costs 30. The
// blessing must exist, as for AllOpenedLocked().
int64_t InterBlessOption::RerollCost() const {
    return costValue * (1 + int64_t{LockedOpened(*FindBless())});
}

SharedList<int32_t> InterBlessOption::Qualifying(int32_t grade, const SharedList<int32_t>& abilities) const {
    return IndexOfRandomAbilities(FindBless(), grade, abilities);
}

void InterBlessOption::UpdateData(bool updateToggle) {
    const Bless bless = FindBless();
    // Without a blessing only the buttons are disabled; the cost functions below would dereference
    // null.
    if (!bless)
        return DisableButtons();
    ShowCost(RerollCost(), AllOpenedLocked());
    ShowLines(bless->RandomAbility, updateToggle);
}

// Locks

void InterBlessOption::RequestLock(const std::vector<int32_t>& indexs) {
    // The toggles are flipped before sending, so that the array taken from the lines carries the
    // wanted state.
    OptionLine::FlipLocks(randomDatas, indexs);
    // A refused lock leaves the blessing as it was: the redraw takes the toggles back. One that never went out, since
    // another is on its way, takes back only its own lines, and the other keeps showing the lock that it sent.
    const bool sent = SendLocks(LockArray(), [self = Ref(this)](int32_t /*ret*/) {
        if (self)
            self->UpdateData(false);
    });
    if (!sent) {
        const Bless bless = FindBless();
        OptionLine::RestoreLocks(randomDatas, bless ? bless->RandomAbility : nullptr, indexs);
    }
}

// The automatic change

void InterBlessOption::OnButtonAuto() {
    // Counts the toggles as they stand on screen, not the stored locks, and passes over lines
    // without a toggle.
    const auto locked = std::ranges::count_if(
        randomDatas, [](const RandomData& widget) { return widget.toggle && widget.toggle->IsOn(); });
    OpenAutoSettings(ranAbilityGroup, static_cast<int64_t>(locked));
}

// The other views

void InterBlessOption::OnButtonShop() {
    if (ranAbilityGroup == 0 || !uiIBlessOptionShop)
        return;
    if (const Bless bless = FindBless())
        uiIBlessOptionShop->OnOpen(bless);
}

void InterBlessOption::OnOptionRate() {
    if (ranAbilityGroup != 0)
        uiItemOptionRate->OnOpen(ranAbilityGroup);
}

// The lines that qualify

SharedList<int32_t> InterBlessOption::IndexOfRandomAbilities(const Bless& blessData, int32_t grade,
                                                             const SharedList<int32_t>& findAbilities) {
    if (!blessData)
        return SharedList<int32_t>::Make();
    // A list of zeros names no ability, and so asks for any.
    const bool any = std::ranges::none_of(findAbilities, [](int32_t id) { return id != 0; });
    return Extensions_Struct::IndexOfRandomAbilities(blessData->RandomAbility, grade,
                                                     any ? SharedList<int32_t>() : findAbilities);
}

int32_t InterBlessOption::IndexOfRandomAbility(const Bless& blessData, int32_t grade,
                                               const SharedList<int32_t>& findAbilities) {
    // Takes the first entry of the list, or -1 when nothing qualifies.
    return IndexOfRandomAbilities(blessData, grade, findAbilities).At(0, -1);
}

// Requests

bool InterBlessOption::SendReroll(int32_t automatic, int32_t grade, const Selects& select, Response response) {
    return Send_BlessOptionChange(blessID, automatic, grade, select, std::move(response));
}

bool InterBlessOption::SendLocks(const Locks& locks, Response response) {
    return Send_BlessOptionLock(blessID, locks, std::move(response));
}

bool InterBlessOption::Send_BlessOptionChange(uint32_t id, int32_t automatic, int32_t grade,
                                              const std::array<int32_t, kSelects>& select, Response response) {
    // Opening or hiding the panel can clear this flag while a reroll is still unanswered;
    // Send_OptionChange() then refuses through its own check of the awaited packet.
    if (sendOptionChange)
        return false;
    const bool sent = BlessRequests::Send_OptionChange(id, automatic, grade, select, [response](int32_t code) {
        // Cleared before `response` is called, so that the response can send the next reroll at
        // once.
        sendOptionChange = false;
        if (response)
            response(code);
    });
    // Takes the result of the send: a reroll that never went out gets no reply to clear the flag,
    // so it must not be left set.
    sendOptionChange = sent;
    return sent;
}

// Keeps no flag of its own; the check of the awaited packet in Send_OptionLock() is what holds
// back a second lock. `response` may be empty.
bool InterBlessOption::Send_BlessOptionLock(uint32_t id, const std::array<int32_t, kLines>& locks, Response response) {
    return BlessRequests::Send_OptionLock(id, locks, [response](int32_t code) {
        if (response)
            response(code);
    });
}
