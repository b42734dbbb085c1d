#include "growth/blesses/InterBlessOption.h"

#include "battle/sound/AudioManager.h"
#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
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
#include "ui/buttons/Payment.h"
#include "ui/hints/InterWhy.h"
#include "ui/popups/MessageBox.h"

DEFINE_TYPE(InterBlessOption);

using namespace Zelqor;
using Controls::SetActive;
using Bless = Shared<Struct::_BLESS_DATA>;

namespace {

Bless StoredBless(uint32_t id) {
    return id != 0 ? Extensions_Packet::FindBless(GameData::Inst()->UserData()->GrowthData, id) : nullptr;
}

/// The option columns of the blessing's ability row, found through its emblem row.
Shared<_TABLE_ITEM_ABILITY> OptionRow(uint32_t id) {
    const auto emblem = TableManager::instance().mTableEmblem.Find(id);
    return emblem ? TableManager::instance().mTableItemAbility.Find(emblem->dwitemability) : nullptr;
}

} // namespace

// Life cycle

void InterBlessOption::OnCreate() {
    SetActive(uiItemOptionRate, false);
    SetActive(uiItemOptionAuto, false);
    SetActive(uiIBlessOptionShop, false);
    SetActive(goAuto, false);
}

void InterBlessOption::OnDisable() {
    SetActive(uiItemOptionRate, false);
    SetActive(uiItemOptionAuto, false);
    SetActive(uiIBlessOptionShop, false);
    SetActive(goAuto, false);
    if (sendOptionChange) {
        sendOptionChange = false;
        // The reroll may have been answered after all: take the server's record of the character again.
        InterCharacter::Send_PcInfo();
    }
    StopAllTasks();
}

// Opening

void InterBlessOption::OnOpen(uint32_t id) {
    auto& opened = InterBlessEnchant::optionSlotOpened;
    std::erase(opened, id);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");

    const Bless bless = StoredBless(id);
    const auto row = bless ? OptionRow(id) : nullptr;
    if (!row)
        return;

    InterBase::OnOpen();
    blessID = id;
    sendOptionChange = false;
    SetActive(goAuto, false);
    abilityScroll->Clear();
    costValue = 0;
    ranAbilityGroup = 0;
    GameUtils::DestroyAllChild(fxGroup);
    for (RandomData& widget : randomDatas)
        widget.Clear();
    buttonShop->SetInteractable(false);
    buttonAuto->SetInteractable(false);
    buttonData->button->SetInteractable(false);
    ShowStopText();

    const Callback<> handlers[kLines] = {
        Bind(this, &InterBlessOption::OnChangedLock0), Bind(this, &InterBlessOption::OnChangedLock1),
        Bind(this, &InterBlessOption::OnChangedLock2), Bind(this, &InterBlessOption::OnChangedLock3),
        Bind(this, &InterBlessOption::OnChangedLock4)};
    // The walk hands over the lines of option places only; a line whose ability the tables lack gets no widget.
    AbilityScroll::SetRandomAbility(abilityScroll, bless, [&](int32_t place, const Ref<AbilityValue>& line) {
        if (!InRange(place, kLines) || !line || !line->goContent)
            return;
        RandomData& widget = randomDatas[static_cast<size_t>(place)];
        widget.SetData(line);
        if (widget.button) {
            // Reopening must not add a second handler: one tap is one flip.
            widget.button->click.RemoveAllListeners();
            widget.button->click.AddListener(handlers[place]);
        }
        const auto option = bless->RandomAbility.At(place);
        widget.UpdateData(option ? *option : Struct::_RANDOM_ABILITY{});
    });

    ranAbilityGroup = row->dwRanAbilityGroup;
    costItem = row->dwRanAbilitycostIndex;
    costValue = row->dwRanAbilitycostvalue;
    if (costItem != 0)
        buttonData->SetData1(Localize("UI_configuration33"), costItem, costValue);
    else
        buttonData->SetData(Localize("UI_configuration33"));
    UpdateData(false);
}

void InterBlessOption::OnClose() {
    InterBase::OnClose();
    if (const auto growth = UGUIManager::GetOpened<InterGrowth>())
        if (const Ref<UIGrowthEmblem>& tab = growth->GetEmblemTab())
            tab->UpdateData(/*skipScrollTo=*/true);
    BadgeManager::InstanceCheck("InterGrowth.BadgeCheckBlessOptionChange");
    blessID = 0;
}

// Drawing

Bless InterBlessOption::FindBless() const {
    return StoredBless(blessID);
}

int32_t InterBlessOption::Opened() const {
    const Bless bless = FindBless();
    return bless ? bless->nExpansionLevel : 0;
}

int64_t InterBlessOption::RerollCost(const Struct::_BLESS_DATA& bless) const {
    const int32_t locked = Extensions_Struct::GetLockCount(bless.RandomAbility, bless.nExpansionLevel);
    return int64_t{costValue} * (1 + int64_t{locked});
}

void InterBlessOption::ShowStopText() {
    textStop->SetText(Localize("IG_string_szText_150", GameData::GetGradeName(stopGrade)));
}

void InterBlessOption::UpdateData(bool updateToggle) {
    const Bless bless = FindBless();
    if (!bless) {
        buttonData->button->SetInteractable(false);
        buttonAuto->SetInteractable(false);
        buttonShop->SetInteractable(false);
        return;
    }
    const int32_t opened = bless->nExpansionLevel;
    const int64_t cost = RerollCost(*bless);
    buttonData->UpdateCost(costItem, cost, /*bHave=*/true);
    if (const auto payment = Payment::Of(costItem, cost))
        textAutoCost->SetText(payment->Describe(Payment::AmountText(cost, buttonData->UnitCost()), /*showHeld=*/true));
    // Nothing to reroll when every opened line is locked, or none is open yet.
    if (Extensions_Struct::GetLockCount(bless->RandomAbility, opened) >= opened)
        buttonData->button->SetInteractable(false);
    const bool usable = buttonData->button->Interactable();
    buttonAuto->SetInteractable(usable);
    buttonShop->SetInteractable(usable);

    for (int32_t i = 0; i < std::min(bless->RandomAbility.Count(), kLines); ++i) {
        RandomData& widget = randomDatas[static_cast<size_t>(i)];
        if (updateToggle)
            widget.UpdateToggle();
        else if (const auto option = bless->RandomAbility[i])
            widget.UpdateData(*option);
    }
}

void InterBlessOption::response_Update(int32_t ret) {
    if (ret <= 0)
        return;
    UpdateData(false);
    for (RandomData& widget : randomDatas) {
        widget.SetPosition(fxGroup);
        widget.Play();
    }
}

void InterBlessOption::PointAt(int32_t line) const {
    if (const Ref<AbilityValue> shown = abilityScroll->GetAbilityValue(line))
        InterWhy::Show(shown->Object());
}

// Locks

std::array<int32_t, InterBlessOption::kLines> InterBlessOption::LockArray() const {
    std::array<int32_t, kLines> locks{};
    for (int32_t i = 0; i < kLines; ++i)
        locks[static_cast<size_t>(i)] = randomDatas[static_cast<size_t>(i)].nLock;
    return locks;
}

void InterBlessOption::RequestLock(const std::vector<int32_t>& indexs) {
    for (const int32_t index : indexs) {
        if (!InRange(index, kLines))
            continue;
        RandomData& widget = randomDatas[static_cast<size_t>(index)];
        widget.nLock = widget.nLock == 1 ? 0 : 1;
        widget.UpdateToggle();
    }
    // A refused lock leaves the blessing as it was: the redraw takes the toggles back. One that never went out, since
    // another is on its way, takes back only its own lines, and the other keeps showing the lock that it sent.
    if (!Send_BlessOptionLock(blessID, LockArray(), [self = Ref(this)](int32_t /*ret*/) {
            if (self)
                self->UpdateData(false);
        }))
        RestoreLocks(indexs);
}

void InterBlessOption::RestoreLocks(const std::vector<int32_t>& indexs) {
    const Bless bless = FindBless();
    for (const int32_t index : indexs) {
        if (!InRange(index, kLines))
            continue;
        const auto stored = bless ? bless->RandomAbility.At(index) : nullptr;
        RandomData& widget = randomDatas[static_cast<size_t>(index)];
        widget.nLock = stored ? stored->nLock : 0;
        widget.UpdateToggle();
    }
}

// Rerolls by hand

void InterBlessOption::OnPre() {
    stopGrade = std::max(stopGrade - 1, kLowestStopGrade);
    ShowStopText();
}

void InterBlessOption::OnNext() {
    stopGrade = std::min(stopGrade + 1, kHighestStopGrade);
    ShowStopText();
}

void InterBlessOption::RerollByHand() {
    AudioManager::PlayEffect("ui_option_01");
    // Whatever the stop grade: a reroll by hand aims for nothing.
    Send_BlessOptionChange(blessID, 0, 1, empty4, Bind(this, &InterBlessOption::response_Update));
}

void InterBlessOption::OnButton() {
    const Bless bless = FindBless();
    if (!bless)
        return;
    const int32_t reached = IndexOfRandomAbility(bless, stopGrade);
    if (reached < 0)
        return RerollByHand();
    MessageBox::Set(
        Localize("IG_string_szText_233", GameData::GetGradeName(stopGrade)),
        [self = Ref(this), reached](bool ok) {
            if (!self)
                return;
            if (ok)
                self->RerollByHand();
            else if (self->Object()->ActiveInHierarchy())
                self->PointAt(reached);
        },
        0, MessageBox::BS_OKCANCEL);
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
    return IndexOfRandomAbilities(blessData, grade, findAbilities).At(0, -1);
}

// Requests

bool InterBlessOption::Send_BlessOptionChange(uint32_t id, int32_t automatic, int32_t grade,
                                              const std::array<int32_t, kSelects>& select, Response response) {
    if (sendOptionChange)
        return false;
    const bool sent = BlessRequests::Send_OptionChange(id, automatic, grade, select, [response](int32_t code) {
        sendOptionChange = false;
        if (response)
            response(code);
    });
    sendOptionChange = sent;
    return sent;
}

bool InterBlessOption::Send_BlessOptionLock(uint32_t id, const std::array<int32_t, kLines>& locks, Response response) {
    return BlessRequests::Send_OptionLock(id, locks, [response](int32_t code) {
        if (response)
            response(code);
    });
}
