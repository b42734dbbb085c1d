#include "growth/advance/UIGrowthRescue.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "inventory/pages/CompanionRows.h"
#include "inventory/pages/UIInventoryMercenary.h"
#include "modes/dungeons/Recommendations.h"
#include "modes/rescue/InterDungeonRescue.h"
#include "protocol/enums/SlotEnums.h"
#include "tables/Localize.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "tables/rows/hero/GrowthRows.h"
#include "tables/rows/items/ItemRows.h"
#include "tables/rows/world/ZoneRows.h"
#include "ui/panels/UGUIManager.h"

DEFINE_TYPE(UIGrowthRescue);

namespace {

/// The company whose rescue zones are of the first kind.
constexpr int32_t kCompany = Zelqor::Enum::EQUIPSLOT_STEEL_MERCENARY;

} // namespace

void UIGrowthRescue::OnEnable() {
    UpdateData();
}

void UIGrowthRescue::UpdateData() {
    const SharedList<Shared<_TABLE_ITEM>> company = UIInventoryMercenary::GetMercenaryList(kCompany);
    // The stage that the rescue stands at, so that the button opens the rescue that the rule allows. One that the
    // player has already waits for its training: the first stage after it still to be had is shown, with the reason.
    const int32_t standsAt = UIInventoryMercenary::GetNextRescueID(kCompany);
    bool reached = false;
    int32_t rescued = 0;
    next = nullptr;
    // The first stage that the player lacks, wherever it lies.
    Shared<_TABLE_ITEM> lacking;
    for (const Shared<_TABLE_ITEM>& row : company) {
        if (!row)
            continue;
        const auto id = static_cast<int32_t>(row->dwID);
        reached = reached || (standsAt != 0 && id == standsAt);
        if (CompanionRows::OwnedMercenary(id)) {
            ++rescued;
            continue;
        }
        if (!lacking)
            lacking = row;
        if (reached && !next)
            next = row;
    }
    txtProgress->SetText(Localize("UI_growth_rescue_progress", rescued, company.Count()));

    // Once the whole company is free, the last of it stands for it. Where the rescue has gone past a stage had out of
    // its order, or stands at a stage that the tables lack, nothing more is offered: the first one missing is shown.
    const Shared<_TABLE_ITEM> shown = next ? next : lacking ? lacking : company.At(company.Count() - 1);
    if (shown) {
        txtTitle->SetText(Format("{0} : {1}", TableHelper::GetMercenaryCompany(shown), shown->ItemName()));
        InterDungeonRescue::ShowPortrait(imgMercenary, *shown);
    }
    const Shared<_TABLE_MERCENARY_ABILITY> stage =
        next ? CompanionRows::MercenaryRow(static_cast<int32_t>(next->dwID)) : nullptr;
    const Shared<_TABLE_ZONE> zone = stage ? TableManager::instance().mTableZone.Find(stage->dwZoneID) : nullptr;
    for (const Ref<Text>& line : txtRecommendations)
        GameUtils::SetActive(line, zone != nullptr);
    if (zone && txtRecommendations.size() >= 2)
        ShowRecommendations(zone, txtRecommendations[0], txtRecommendations[1]);

    const bool open = CanRescueNext();
    std::string state;
    if (!next && lacking)
        state = Localize("UI_growth_rescue_closed", lacking->ItemName());
    else if (!next)
        state = Localize("UI_growth_rescue_done");
    else if (!open)
        state = UIInventoryMercenary::WhyNotYet(*next);
    if (next && !open && state.empty())
        state = Localize("UI_Dungeon_rescue_not_yet");
    txtState->SetText(state);
    GameUtils::SetActive(txtState, !state.empty());
    GameUtils::SetActive(btnRescue, next != nullptr);
    btnRescue->SetInteractable(open);
}

bool UIGrowthRescue::CanRescueNext() const {
    return next && static_cast<int32_t>(next->dwID) == UIInventoryMercenary::GetNextRescueID(kCompany) &&
           UIInventoryMercenary::CheckEnableRescue(kCompany, false);
}

void UIGrowthRescue::OnClickRescue() {
    if (!CanRescueNext())
        return;
    if (const auto rescue = UGUIManager::GetUI<InterDungeonRescue>())
        rescue->OnOpen(next);
}
