/*
 * Runs the crafting tab: a list of recipe entries, the details of the selected one, and the
 * requests to start, collect or cancel a making. The workshop record drives the display.
 * UpdateData passes it to the entries, and the entry being made selects itself by calling back
 * into OnClickFormula, which draws materials, result, time and buttons. Replies write the record
 * first and then call the tab's callback, so the redraw reads the new state. SetData must come
 * before UpdateData, as it gives the entries their recipes and callbacks.
 */
#include "mine/workshop/UIFactoryExchange.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "inventory/slots/ItemSlot.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/WorkshopRules.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "tables/Localize.h"
#include "tables/TableManager.h"
#include "tables/rows/world/MineRows.h"
#include "ui/Controls.h"
#include "ui/StoreReply.h"
#include "ui/UIPlayerInfo.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;
using GameUtils::SetActive;

DEFINE_TYPE(VisionName);
DEFINE_TYPE(UIFactoryExchange);

namespace {

// The timer is started and stopped by this name, which has to match the method registered in the
// class's OPERATIONS; renaming one means renaming the other.
constexpr std::string_view kRemainTime = "UpdateRemainTime";
// The text shows whole minutes, so between ticks it can lag by up to ten seconds.
constexpr float kRemainSeconds = 10;

// Workshop value 0 gives "InterMineMap.BadgeCheckWorkShop.0", so one workshop's badge can be
// checked without the others.
std::string WorkShopBadgeKey(eARCANAWORKSHOP workShop) {
    return Format("InterMineMap.BadgeCheckWorkShop.{0}", ToInt(workShop));
}

/// The workshop record of a reply takes its order and end, and the reload is planned anew, record or not.
void TakeWorkShop(const Shared<_WORKSHOP_DATA>& sent) {
    const auto& base = GameData::Inst()->ArcanaData();
    // The held record is updated in place. A reply for a workshop that the base does not hold adds
    // none; the planned reload has to bring it.
    if (base && sent)
        if (const auto workShop = base->GetWorkShop(sent->eArcanaWorkShop))
            workShop->UpdateWorkShop(*sent);
    GameData::Inst()->ReserveLoadArcanaData();
}

} // namespace

// A recipe of the list

void VisionName::SetData(const _FORMULA_DATA::_INFO& info) {
    // The recipe info is kept because a later change of level needs a new key from it; until it is
    // set, UpdateData does nothing.
    formulaInfo = info;
    std::tie(workShop, recipe) = info.GetFormulaInfo();
    level = WorkshopRules::RecipeLevel(workShop, recipe);
    formulaID = info.GetFormulaID(level);
    DrawName();
    SetActive(buttonDisable, level == 0);
    // Lock and selection start cleared; UpdateData and the tab's OnClickFormula set them
    // afterwards.
    SetActive(goLock, false);
    SetActive(goSelect, false);
}

void VisionName::DrawName() {
    const auto row = WorkshopRules::Recipe(formulaID);
    // Both texts are blanked so that a reused entry does not keep the name of its former recipe.
    if (!row) {
        text->SetText("");
        textDisable->SetText("");
        return;
    }
    const std::string name = row->FormulaName();
    text->SetText(level > 0 ? Format("{0} <color=#FFD700>{1}</color>", name, Localize("IG_string_szText_17", level))
                            : name);
    textDisable->SetText(Localize("IG_string_szText_107", name));
}

void VisionName::UpdateData(const Shared<_WORKSHOP_DATA>& workShopData) {
    if (!formulaInfo)
        return;
    const int32_t current = workShopData ? workShopData->GetRecipeLevel(recipe) : 0;
    SetActive(buttonDisable, current == 0);
    // Without a record or a learned level just the cover changes; the level, name and lock stay as
    // they were.
    if (!workShopData || current == 0)
        return;
    // The key contains the level, so both change together. A recipe going from level 2 to 3 gets
    // the key of level 3, which the next click passes on.
    if (current != level) {
        level = current;
        formulaID = formulaInfo->GetFormulaID(level);
        // A level that the table does not list yet keeps the name that the entry shows.
        if (WorkshopRules::Recipe(formulaID))
            DrawName();
    }
    // With no order under way the entry is unlocked. During an order, or while its reward waits,
    // the entries of other recipes are locked and the matching one reports itself as clicked. That
    // is how the tab finds its selection after opening, so onClick must be bound by then.
    if (workShopData->eMakingState == eRECIPESTATE_NONE)
        SetActive(goLock, false);
    else if (workShopData->GetRecipe() != recipe)
        SetActive(goLock, true);
    else
        onClick(formulaID, Ref(this));
}

void VisionName::OnClick() {
    if (level > 0)
        onClick(formulaID, Ref(this));
}

void VisionName::SetSelect(bool select) {
    SetActive(goSelect, select);
}

// The tab

std::string UIFactoryExchange::HoursMinutes(TimeSpan time) {
    // A making past its end reads as zero instead of a negative time. The hours are total hours,
    // not the hour part: one day, two hours and five minutes gives 26 and 5. Seconds are dropped.
    if (time < TimeSpan())
        time = TimeSpan();
    return Localize("UI_Craft_00007", static_cast<int64_t>(time.TotalHours()), time.Minutes());
}

Shared<_WORKSHOP_DATA> UIFactoryExchange::WorkShopData() const {
    const auto& base = GameData::Inst()->ArcanaData();
    return base ? base->GetWorkShop(workShop) : nullptr;
}

std::vector<Ref<VisionName>> UIFactoryExchange::Entries() const {
    std::vector<Ref<VisionName>> entries;
    // Looks at direct children and skips those without the component. Hidden entries have to be
    // included, since SetData reuses them before it makes new ones.
    for (const auto& child : scrollRect->Content()->Object()->Children())
        if (const auto entry = child->GetComponent<VisionName>())
            entries.push_back(entry);
    return entries;
}

void UIFactoryExchange::SetData(eARCANAWORKSHOP value) {
    // The mark is taken off before the reference is dropped; afterwards nothing here would know
    // which entry to clear.
    if (selected)
        selected->SetSelect(false);
    selected = nullptr;
    workShop = value;
    scrollRect->SetVerticalNormalizedPosition(1);

    std::vector<Ref<VisionName>> entries = Entries();
    const std::span<const _FORMULA_DATA::_INFO> formulas = WorkshopRules::Formulas(value);
    // Copies the first entry until there is one for each recipe: with 3 entries and 5 recipes, two
    // are made. An empty list has nothing to copy and stays empty. Entries beyond the recipes are
    // hidden below, not destroyed.
    while (!entries.empty() && entries.size() < formulas.size())
        entries.push_back(Instantiate(entries.front(), scrollRect->Content()->Object()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const bool used = i < formulas.size();
        entries[i]->Object()->SetActive(used);
        if (!used)
            continue;
        // Bound again on each pass because copies need it too, and because UpdateData may call it
        // without a click from the player.
        entries[i]->onClick = Bind(this, &UIFactoryExchange::OnClickFormula);
        entries[i]->SetData(formulas[i]);
    }

    SetActive(btnCancel, false);
    // The factory table counts from 1 while the enum value is used as it is, so workshop 0 reads
    // row 1.
    const auto factory = TableManager::instance().mTableCraftFactory.Find(ToInt(value) + 1);
    textTitle->SetText(factory ? factory->FactoryName() : "");
}

void UIFactoryExchange::OnEnable() {
    UpdateData();
}

void UIFactoryExchange::OnDisable() {
    // No ticks run while the tab is hidden; OnEnable calls UpdateData, which starts the timer
    // again if a making is still under way.
    CancelInvoke(kRemainTime);
}

void UIFactoryExchange::UpdateData() {
    const auto record = WorkShopData();
    // This has to run before the test of the selection, because the entry of the current order
    // selects itself inside the loop.
    for (const auto& entry : Entries())
        entry->UpdateData(record);

    if (!selected) {
        ShowCover(true);
        // With nothing selected, the cover's text depends on whether the record has any learned
        // recipe.
        textDisable->SetText(Localize(WorkshopRules::AnyLearned(record) ? "UI_Craft_00005" : "UI_Craft_00045"));
    } else {
        ShowCover(false);
    }

    // Cancelled first, since UpdateData runs after each action and the repeats would otherwise
    // pile up. The first tick comes after ten seconds; until then the time drawn by OnClickFormula
    // stands.
    CancelInvoke(kRemainTime);
    if (record && record->eMakingState == eRECIPESTATE_MAKING)
        InvokeRepeating(kRemainTime, kRemainSeconds, kRemainSeconds);
}

void UIFactoryExchange::ShowCover(bool show) {
    SetActive(goDisable, show);
}

void UIFactoryExchange::OnClickFormula(uint32_t formulaID, Ref<VisionName> select) {
    // Clearing before setting also works when the same entry is selected again, as Reselect does
    // to redraw the details.
    if (selected)
        selected->SetSelect(false);
    selected = select;
    if (selected)
        selected->SetSelect(true);

    const auto row = WorkshopRules::Recipe(formulaID);
    // A key without a recipe row leaves the entry selected but covers the details, which still
    // belong to the recipe drawn before.
    if (!row) {
        ShowCover(true);
        return;
    }
    // The last two digits of the key are the level: a key ending in 03 shows level 3.
    textName->SetText(Format("{0} {1}", row->FormulaName(), Localize("IG_string_szText_17", formulaID % 100)));

    // A row may list fewer materials than there are slots: the rest stay empty.
    for (size_t i = 0; i < materialSlots.size(); ++i) {
        const Ref<ItemSlot>& slot = materialSlots[i];
        const _TABLE_CRAFTRECIPE::_Item material = row->dwMaterial.At(i);
        // Index 0 marks an unused material place. The slot is cleared as well as hidden, so it
        // keeps nothing of the previous recipe.
        if (material.index == 0) {
            slot->Clear();
            SetActive(slot, false);
            continue;
        }
        SetActive(slot, true);
        slot->SetTableCount(material.index, 0);
        // The slot's own count is passed as 0 and its text replaced by owned and needed. Owning 5
        // of 8 is shown in red; owning exactly 8 is enough and shows white.
        const int64_t owned = TableHelper::OwnedPoint(material.index);
        Controls::SetText(slot->textCount,
                          Format("<color=\"{0}\">{1}</color> / {2}", owned < material.count ? "red" : "white",
                                 GameUtils::GetUnitNumber(owned), GameUtils::GetUnitNumber(material.count)));
        SetActive(slot->textCount, true);
    }
    resultSlot->SetTableCount(row->dwResult.index, 0);
    Controls::SetText(resultSlot->textCount, Localize("UI_Craft_00009", GameUtils::GetUnitNumber(row->dwResult.count)));
    SetActive(resultSlot->textCount, true);

    const auto record = WorkShopData();
    // The buttons follow the workshop's single order, not the clicked recipe. A missing record
    // counts as idle.
    const eRECIPESTATE state = record ? record->eMakingState : eRECIPESTATE_NONE;
    switch (state) {
    case eRECIPESTATE_REWARD:
        textRemainTime->SetText("");
        SetActive(btnExchange, false);
        SetActive(goExchanging, false);
        SetActive(btnCancel, false);
        SetActive(btnReward, true);
        break;
    case eRECIPESTATE_MAKING:
        // Draws the time at once instead of leaving the old text until the timer's next tick.
        UpdateRemainTime();
        SetActive(btnExchange, false);
        SetActive(btnReward, false);
        SetActive(goExchanging, true);
        SetActive(btnCancel, true);
        break;
    case eRECIPESTATE_NONE:
        // An idle workshop shows the full duration from the table, in minutes: 90 becomes 1 hour
        // and 30 minutes.
        textRemainTime->SetText(
            Format("{0} : {1}", Localize("UI_Craft_00006"), HoursMinutes(TimeSpan::FromMinutes(row->nMakingTime))));
        SetActive(btnExchange, true);
        SetActive(goExchanging, false);
        SetActive(btnReward, false);
        SetActive(btnCancel, false);
        break;
    default: ShowCover(false); return;
    }
    ShowCover(false);
}

void UIFactoryExchange::UpdateRemainTime() {
    const auto record = WorkShopData();
    // The state is read anew at each tick, as a reply or reload may have ended the making since
    // the timer started; the text is then left alone.
    if (!record || record->eMakingState != eRECIPESTATE_MAKING)
        return;
    textRemainTime->SetText(Format("{0} : {1}", Localize("IG_Auction_61"), HoursMinutes(record->GetRemainTime())));
}

// Needed after a collect or cancel: the workshop is then idle, and in that state UpdateData merely
// unlocks the entries. Going through onClick redraws the materials, time and buttons. A start
// needs no such call, because the entry being made selects itself.
void UIFactoryExchange::Reselect() {
    if (selected && selected->Level() > 0)
        selected->onClick(selected->GetFormulaID(), selected);
}

void UIFactoryExchange::OnClickExchange() {
    if (!selected || selected->GetRecipeInfo().first != workShop)
        return;
    // Too few materials end here with a message, before any request is sent.
    if (const auto row = WorkshopRules::Recipe(selected->GetFormulaID());
        row && !WorkshopRules::CanPay(row->dwMaterial)) {
        MessageBox::Set(Localize("UI_Craft_00010"));
        return;
    }
    const auto [shop, recipe] = selected->GetRecipeInfo();
    Send_RecipeActive(
        [self = Ref(this)] {
            if (self)
                self->UpdateData();
        },
        shop, recipe);
}

void UIFactoryExchange::OnClickReward() {
    if (!selected || selected->GetRecipeInfo().first != workShop)
        return;
    const auto [shop, recipe] = selected->GetRecipeInfo();
    InterMineMap::Send_RecipeReward(
        [self = Ref(this)] {
            if (!self)
                return;
            // The update comes first so that the entry has its current level and key when it is
            // selected again.
            self->UpdateData();
            self->Reselect();
        },
        shop, recipe);
}

void UIFactoryExchange::OnClickCancel() {
    if (!selected || selected->GetRecipeInfo().first != workShop)
        return;
    // Workshop and recipe are taken before the question is asked, so a selection that changes
    // while the box is open does not change what gets cancelled.
    const auto [shop, recipe] = selected->GetRecipeInfo();
    MessageBox::Confirm(Localize("UI_Craft_00050"), [self = Ref(this), shop, recipe] {
        Send_RecipeCancel(
            [self] {
                if (!self)
                    return;
                self->UpdateData();
                self->Reselect();
            },
            shop, recipe);
    });
}

// The requests

void UIFactoryExchange::Send_RecipeActive(Callback<> response, eARCANAWORKSHOP workShop, eWORKSHOPRECIPE recipe) {
    // A second press while the first request is unanswered is dropped, and its response is not
    // called.
    if (Network::Packets().IsAwaiting<_PACKET_REQUEST_RECIPE_ACTIVE>())
        return;
    const auto handle = [response](const _PACKET_RESPONSE_RECIPE_ACTIVE& reply) {
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
            return;
        }
        // Record and materials are written before the response, which redraws from them. The badge
        // check comes last and needs the workshop named in the reply.
        TakeWorkShop(reply.WorkShop);
        if (const auto& base = GameData::Inst()->ArcanaData())
            base->UpdateMaterial(reply.Materials);
        response();
        if (reply.WorkShop)
            BadgeManager::InstanceCheck(WorkShopBadgeKey(reply.WorkShop->eArcanaWorkShop));
    };
    Network::Packets().Send_RecipeActive(HandleReply(handle), workShop, recipe);
}

void UIFactoryExchange::Send_RecipeCancel(Callback<> response, eARCANAWORKSHOP workShop, eWORKSHOPRECIPE recipe) {
    const auto handle = [response](const _PACKET_RESPONSE_RECIPE_CANCLE& reply) {
        if (reply.nReturnCode <= 0)
            return;
        // The record has to be idle before the response runs, because Reselect picks the buttons
        // by its state.
        TakeWorkShop(reply.WorkShop);
        response();
        InterAttention::Set(Localize("UI_Craft_00052"));
        if (reply.WorkShop)
            BadgeManager::InstanceCheck(WorkShopBadgeKey(reply.WorkShop->eArcanaWorkShop));
    };
    Network::Packets().Send_RecipeCancel(HandleReply(handle), workShop, recipe);
}
