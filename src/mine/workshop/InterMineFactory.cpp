/*
 * Drives the workshop window, whose three views all show the one workshop given to OnOpen. Each
 * view gets that workshop on opening, and the red dots are worked out by InterMineMap's
 * predicates. Turning a tab on may ask for the base to be loaded again, and UpdateData then
 * redraws whichever view is visible. Closing passes the workshop on to the hub, so its building
 * and badge follow what was done here.
 */
#include "mine/workshop/InterMineFactory.h"

#include "core/GameUtils.h"
#include "engine/time/Time.h"
#include "engine/widgets/controls/Toggle.h"
#include "mine/base/InterMineMap.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "mine/workshop/UIFactoryExchange.h"
#include "mine/workshop/UIFactoryVision.h"

using namespace Zelqor::Enum;

DEFINE_TYPE(InterMineFactory);

namespace {

/// Switching tabs reloads the base at most this often.
constexpr double kReloadSeconds = 2;

bool Shown(const Ref<Component>& view) {
    return view && view->Object()->ActiveSelf();
}

} // namespace

Ref<InterMineFactory> InterMineFactory::Opened() {
    return UGUIManager::GetOpened<InterMineFactory>();
}

void InterMineFactory::OnCreate() {
    GameUtils::SetActive(uiFactoryExchange, false);
    GameUtils::SetActive(uiFactoryVision, false);
    GameUtils::SetActive(uiFactoryAchievement, false);
}

void InterMineFactory::OnDisable() {
    // The OnTab methods ignore a tab being turned off, so this cannot set off a reload.
    for (const auto& tab : tabs)
        tab->SetIsOn(false);
}

void InterMineFactory::OnOpen(eARCANAWORKSHOP type) {
    // Stored first, because the badge checks below read it.
    workShop = type;
    uiFactoryExchange->SetData(type);
    uiFactoryVision->SetData(type);
    uiFactoryAchievement->SetData(type);
    InterBase::OnOpen();
    BadgeCheckWorkShopReward();
    BadgeCheckWorkShopRecipe();
    BadgeCheckAchievementReward();
}

void InterMineFactory::UpdateData() {
    if (Shown(uiFactoryExchange))
        uiFactoryExchange->UpdateData();
    // Hidden views are skipped; the recipe book gets its data again before its list is reloaded.
    if (Shown(uiFactoryVision)) {
        uiFactoryVision->SetData(workShop);
        uiFactoryVision->ReloadData(nullptr, true);
    }
    if (Shown(uiFactoryAchievement))
        uiFactoryAchievement->SetData(workShop);
}

void InterMineFactory::UpdateAchievement() {
    if (Shown(uiFactoryAchievement))
        uiFactoryAchievement->SetData(workShop);
}

void InterMineFactory::OnClose() {
    InterBase::OnClose();
    // The hub may not be open, but the badge is asked again either way.
    if (const auto hub = InterMineMap::Opened())
        hub->UpdateWorkShopData(workShop);
    BadgeManager::InstanceCheck(Format("InterMineMap.BadgeCheckWorkShop.{0}", ToInt(workShop)));
}

void InterMineFactory::BadgeCheckWorkShopReward() {
    UpdateNew(0, InterMineMap::BadgeCheckWorkShopReward(workShop));
}

void InterMineFactory::BadgeCheckWorkShopRecipe() {
    UpdateNew(1, InterMineMap::BadgeCheckWorkShopRecipe(workShop));
}

void InterMineFactory::BadgeCheckAchievementReward() {
    bool any = false;
    // The predicate stands left of `||`, so it runs for each group even after one has returned
    // true.
    for (const int32_t group : UIFactoryAchievement::kQuestGroups)
        any = InterMineMap::BadgeCheckAchievementReward(workShop, group) || any;
    UpdateNew(2, any);
}

void InterMineFactory::UpdateNew(int32_t index, bool bNew) {
    if (InRange(index, goNew.size()))
        GameUtils::SetActive(goNew[static_cast<size_t>(index)], bNew);
}

bool InterMineFactory::BadgeExchange(const BadgeManager::Arguments&) {
    return false;
}

bool InterMineFactory::BadgeVision(const BadgeManager::Arguments&) {
    return false;
}

// The tabs: the template's group shows the view; each switch may reload the base.

void InterMineFactory::OnTab0(bool bToggle) {
    if (bToggle)
        SetTab(0);
}

void InterMineFactory::OnTab1(bool bToggle) {
    if (bToggle)
        SetTab(1);
}

void InterMineFactory::OnTab2(bool bToggle) {
    if (bToggle)
        SetTab(2);
}

void InterMineFactory::SetTab(int32_t) {
    const auto now = static_cast<float>(Time::Scaled());
    // A reload at 10 s blocks a tab switch at 12 s, while one at 12.5 s sends again. The far
    // negative start value lets the first switch through.
    if (now - lastLoadArcana <= kReloadSeconds)
        return;
    lastLoadArcana = now;
    InterMineMap::Send_LoadArcana();
}
