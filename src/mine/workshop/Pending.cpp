// Stand-ins until the workshop's windows are written; they do nothing.
#include "mine/workshop/InterMineFactory.h"
#include "mine/workshop/UIFactoryAchievement.h"

// Not registered by name until its window is built, so that no template is looked for.
const TypeInfo& InterMineFactory::StaticType() {
    return DescribeType<InterMineFactory>();
}

DEFINE_TYPE(UIFactoryAchievement);

Ref<InterMineFactory> InterMineFactory::Opened() {
    return {};
}
void InterMineFactory::OnOpen(Zelqor::Enum::eARCANAWORKSHOP) {
    InterBase::OnOpen();
}
void InterMineFactory::UpdateData() {}
void InterMineFactory::UpdateAchievement() {}
void InterMineFactory::OnClose() {
    InterBase::OnClose();
}
void InterMineFactory::BadgeCheckWorkShopReward() {}
void InterMineFactory::BadgeCheckWorkShopRecipe() {}
void InterMineFactory::BadgeCheckAchievementReward() {}
bool InterMineFactory::BadgeExchange(const BadgeManager::Arguments&) {
    return false;
}
bool InterMineFactory::BadgeVision(const BadgeManager::Arguments&) {
    return false;
}

const std::vector<uint32_t>& UIFactoryAchievement::GetQuestTableList(int32_t, int32_t) {
    static const std::vector<uint32_t> none;
    return none;
}
void UIFactoryAchievement::LateRefresh() {}
