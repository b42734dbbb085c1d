#include "mine/workshop/UIFactoryVision.h"

#include "core/GameUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/state/GameData.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/InterMineFactory.h"
#include "mine/workshop/WorkshopRules.h"
#include "net/PacketManager.h"
#include "protocol/packets/contents/WorkshopPackets.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/player/UserData.h"
#include "tables/Localize.h"
#include "ui/StoreReply.h"
#include "ui/UICommon.h"
#include "ui/UIPlayerInfo.h"
#include "ui/lists/StepScroller.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor;
using namespace Zelqor::Enum;
using namespace Zelqor::Struct;
using namespace Zelqor::Packet;
using GameUtils::SetActive;

DEFINE_TYPE(VisionCellView);
DEFINE_TYPE(UIFactoryVision);

namespace {

constexpr Color kShort{1, 0, 0};

int32_t MaxZone() {
    const auto& player = GameData::Inst()->UserData();
    return player ? player->nMaxZone : 0;
}

std::string ZoneText(int32_t zone) {
    const auto [chapter, stage] = TableHelper::GetChapterStage(zone);
    return Localize("IG_string_szText_177", chapter, stage);
}

} // namespace

// A row

void VisionCellView::SetData(const _FORMULA_DATA::_INFO& info, int32_t workShopLevel) {
    formulaInfo = info;
    std::tie(workShop, recipe) = info.GetFormulaInfo();
    level = WorkshopRules::RecipeLevel(workShop, recipe);
    SetActive(goDisable, false);
    SetActive(goLevelup, false);
    SetActive(goMax, false);
    icon->SetColor(Color::White());

    const uint32_t key = info.GetFormulaID(level);
    const auto row = WorkshopRules::Recipe(key);
    if (!row) {
        textName->SetText("");
        textDescription->SetText("");
        textInfo1->SetText("");
        textInfo2->SetText("");
        SetActive(goMax, true);
        return;
    }

    GameData::SetIcon(icon, static_cast<int32_t>(row->dwIcon));
    textDescription->SetText(
        UICommon::Josa::Replace(Localize("UI_Craft_00039", TableHelper::GetItemName(row->dwResult.index))));
    const std::string name = row->FormulaName();
    textName->SetText(level > 0 ? Format("{0} <color=#FFD700>{1}</color>", name, Localize("IG_string_szText_17", level))
                                : Format("{0} <color=\"red\">{1}</color>", name, Localize("UI_Craft_00041")));
    textInfo1->SetText(Localize("UI_Craft_00035") + WorkshopRules::MakingTimeText(row->nMakingTime));
    textInfo2->SetText(Localize("UI_Craft_00036") + GameUtils::GetDigitNumber(row->dwResult.count));

    // The level to reach next: the first for a recipe not learned.
    const auto target = level > 0 ? WorkshopRules::Recipe(key + 1) : row;
    if (!target) {
        SetActive(goMax, true);
        return;
    }
    const bool zoneReached = MaxZone() >= target->dwOpen;
    if (level > 0 && level > workShopLevel) {
        SetActive(goDisable, true);
        const std::string behind = Localize("UI_Craft_00037", level);
        textDisable->SetText(zoneReached ? behind : Format("{0}\n{1}", ZoneText(target->dwOpen), behind));
        return;
    }
    if (!zoneReached) {
        SetActive(goDisable, true);
        textDisable->SetText(ZoneText(target->dwOpen));
        return;
    }

    SetActive(goLevelup, true);
    bool affordable = true;
    for (size_t i = 0; i < iconPrice.size() && i < textPrice.size(); ++i) {
        const _TABLE_CRAFTRECIPE::_Item price = target->dwCondition.At(i);
        const Ref<SceneObject> holder = iconPrice[i]->Object()->Parent();
        holder->SetActive(price.index != 0);
        if (price.index == 0)
            continue;
        GameData::SetPriceData(iconPrice[i], textPrice[i], price.index, price.count, true);
        const bool covered = TableHelper::OwnedPoint(price.index) >= price.count;
        textPrice[i]->SetColor(covered ? Color::White() : kShort);
        affordable = affordable && covered;
    }
    SetActive(goNew, affordable);
    textLevelup->SetText(Localize(level > 0 ? "IG_string_szText_172" : "UI_Craft_00013"));
}

void VisionCellView::OnClickLevelup() {
    if (!formulaInfo)
        return;
    const auto record = WorkshopRules::WorkShop(workShop);
    if (!record)
        return;
    if (record->eMakingState != eRECIPESTATE_NONE &&
        record->nMakingID == static_cast<int32_t>(formulaInfo->GetFormulaID(level))) {
        MessageBox::Set(Localize("UI_Craft_00046"));
        return;
    }
    const auto next = WorkshopRules::Recipe(formulaInfo->GetFormulaID(level + 1));
    if (!next)
        return;
    if (!WorkshopRules::CanPay(next->dwCondition)) {
        MessageBox::Set(Localize("UI_Craft_00010"));
        return;
    }
    onLevelUp(workShop, recipe);
}

// The tab

void UIFactoryVision::OnCreate() {
    stepScroller->onCount = [self = Ref(this)] { return self ? static_cast<int32_t>(self->listFormulas.size()) : 0; };
    stepScroller->onDrawRow = Bind(this, &UIFactoryVision::DrawRow);
}

void UIFactoryVision::DrawRow(const Ref<StepCellView>& cell, int32_t row) {
    const auto view = cell.As<VisionCellView>();
    if (!view || !InRange(row, listFormulas.size()))
        return;
    view->onLevelUp = [self = Ref(this)](eARCANAWORKSHOP shop, eWORKSHOPRECIPE recipe) {
        Send_GetWorkShopRecipe(
            [self] {
                if (self)
                    self->ReloadData(nullptr, true);
            },
            shop, recipe);
    };
    view->SetData(listFormulas[static_cast<size_t>(row)], minLevel);
}

void UIFactoryVision::OnEnable() {
    sendRequest = false;
    ReloadData(nullptr, false);
}

void UIFactoryVision::SetData(eARCANAWORKSHOP value) {
    workShop = value;
    const auto formulas = WorkshopRules::Formulas(value);
    listFormulas.assign(formulas.begin(), formulas.end());
}

void UIFactoryVision::UpdateData() {
    SetData(workShop);
    ReloadData(nullptr, true);
}

void UIFactoryVision::ReloadData(const Ref<VisionCellView>& visionCellView, bool keepPosition) {
    // A hidden tab draws when it shows.
    if (listFormulas.empty() || !Object()->ActiveInHierarchy())
        return;
    const int32_t level = WorkshopRules::WorkShopLevel(WorkshopRules::WorkShop(workShop));
    if (visionCellView && level == minLevel) {
        visionCellView->RefreshCellView();
        return;
    }
    minLevel = level;
    if (visionCellView || keepPosition)
        stepScroller->ReloadDataKeepPosition();
    else
        stepScroller->ReloadData();
}

void UIFactoryVision::Send_GetWorkShopRecipe(Callback<> response, eARCANAWORKSHOP workShop, eWORKSHOPRECIPE recipe) {
    if (sendRequest)
        return;
    sendRequest = true;
    const auto handle = HandleReply([response](const _PACKET_RESPONSE_GET_WORKSHOP_RECIPE& reply) {
        if (reply.nReturnCode <= 0) {
            UIPlayerInfo::ErrorSign(1);
            return;
        }
        const auto& base = GameData::Inst()->ArcanaData();
        if (reply.WorkShop && base)
            if (const auto record = base->GetWorkShop(reply.WorkShop->eArcanaWorkShop))
                record->UpdateRecipeLevel(reply.WorkShop->eRecipe, reply.WorkShop->nLevel);
        const bool learned = reply.WorkShop && reply.WorkShop->nLevel == 1;
        InterAttention::Set(Localize(learned ? "UI_Craft_00042" : "UI_Craft_00043"));
        if (base)
            base->UpdateMaterial(reply.Materials);
        response();
        for (int32_t shop = 0; shop < TOTAL_ARCANAWORKSHOP; ++shop)
            BadgeManager::InstanceCheck(Format("InterMineMap.BadgeCheckWorkShop.{0}", shop));
        if (const auto window = InterMineFactory::Opened()) {
            window->BadgeCheckWorkShopReward();
            window->BadgeCheckWorkShopRecipe();
            window->BadgeCheckAchievementReward();
        }
        InterMineMap::Send_LoadArcana();
    });
    Network::Packets().Send_GetWorkshopRecipe(
        [handle](_PACKET_RESPONSE_GET_WORKSHOP_RECIPE& reply) {
            sendRequest = false;
            return handle(reply);
        },
        workShop, recipe);
}
