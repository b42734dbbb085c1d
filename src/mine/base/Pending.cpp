// Stand-ins until the base's windows are written; they do nothing.
#include "engine/animation/Animator.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/graphics/Image.h"
#include "mine/base/InterMineMap.h"
#include "mine/base/MineBuildings.h"

// Not registered by name until its window is built, so that no template is looked for.
const TypeInfo& InterMineMap::StaticType() {
    // The window's type is described directly here, while its BarrackSlot and the two building
    // slots go through DEFINE_TYPE.
    return DescribeType<InterMineMap>();
}

DEFINE_TYPE(InterMineMap::BarrackSlot);
DEFINE_TYPE(MineSlot);
DEFINE_TYPE(FactorySlot);

// The record is ignored, so a mine slot keeps the look it was created with, and a click does not
// reach its onClick callback.
void MineSlot::UpdateData(const Shared<Zelqor::Struct::_MINE_DATA>&) {}
void MineSlot::OnClick() {}
void MineSlot::OnCreate() {}
void FactorySlot::UpdateData(const Shared<Zelqor::Struct::_WORKSHOP_DATA>& data) {
    // The record is still kept, so the slot shares ownership of it until the next call; a null
    // replaces it.
    workShopData = data;
}
void FactorySlot::OnClick() {}
// The cast to void counts as a use of the private field and does nothing at run time.
void FactorySlot::OnUpdate() {
    (void)makingTime;
}

void InterMineMap::BarrackSlot::AddListener(Callback<>, Callback<>) {}
void InterMineMap::BarrackSlot::UpdateGage() {}
// The callback is dropped without being run, so a caller must not rely on it to continue.
// Send_RecipeReward does the same.
void InterMineMap::Send_LoadArcana(Callback<>) {}
void InterMineMap::CheckArcanaOpen() {}
void InterMineMap::Send_RecipeReward(Callback<>, Zelqor::Enum::eARCANAWORKSHOP, Zelqor::Enum::eWORKSHOPRECIPE) {}
// This and the other badge tests ignore their arguments and answer false, so none of them asks for
// a red dot.
bool InterMineMap::BadgeCheckMineReward(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineMap::BadgeCheckWorkShop(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineMap::BadgeCheckBarrackUpgrade(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineMap::BadgeCheckBarrackRecruit(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineMap::BadgeCheckBarrackGageLow(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineMap::BadgeCheckWorkShopReward(int32_t) {
    return false;
}
bool InterMineMap::BadgeCheckWorkShopRecipe(int32_t) {
    return false;
}
bool InterMineMap::BadgeCheckAchievementReward(int32_t, int32_t) {
    return false;
}
Shared<_TABLE_BARRACK> InterMineMap::EnableUpgradeBarrack() {
    // Null is the answer for "no upgrade can be paid", which is what callers test for.
    return {};
}
bool InterMineMap::CheckMineSkipTicket(Zelqor::Enum::eARCANAMINE) {
    return false;
}
bool InterMineMap::CheckEnableReceiveAll() {
    return false;
}
Ref<InterMineMap> InterMineMap::Opened() {
    // Null means that the window isn't open, so callers that test the result skip their redraw.
    return {};
}
// Passing the call on keeps the opening steps of InterBase running; an empty override would cut
// them off.
void InterMineMap::OnOpen() {
    InterBase::OnOpen();
}
void InterMineMap::OnCreate() {}
void InterMineMap::ReloadData() {}
void InterMineMap::UpdateData() {}
void InterMineMap::UpdateMineData(Zelqor::Enum::eARCANAMINE) {}
void InterMineMap::UpdateWorkShopData(Zelqor::Enum::eARCANAWORKSHOP) {}
void InterMineMap::UpdateRecevieAllButton() {}
void InterMineMap::UpdateSoldierGage() {}
// This and the handlers below take their clicks without changing any state.
void InterMineMap::OnClickMine(Zelqor::Enum::eARCANAMINE) {}
void InterMineMap::OnClickWorkShop(Zelqor::Enum::eARCANAWORKSHOP) {}
void InterMineMap::OnClickSoldierGage() {}
void InterMineMap::OnAllReceive() {}
void InterMineMap::OnSearchLooting() {}
void InterMineMap::OnClickHelp() {}
void InterMineMap::OnClickShowGoods() {}
