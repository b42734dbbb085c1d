/*
 * Poses the workshop window in its tabs, making states and popups for the gallery. Every view goes
 * through OpenWorkShop, which first has SampleBase overwrite the player's mine, points and quests
 * and then opens the window for one of three workshops. The workshop type passed in therefore also
 * picks the making state: under way, ready to collect, or idle. The view then steers the returned
 * window by choosing tabs or calling its handlers, or lays a message over it.
 */
#include "flow/state/GameData.h"
#include "gallery/Gallery.h"
#include "gallery/GuildSamples.h"
#include "mine/workshop/InterMineFactory.h"
#include "mine/workshop/UIFactoryAchievement.h"
#include "mine/workshop/UIFactoryExchange.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/state/arcana/ArcanaData.h"
#include "protocol/state/arcana/FormulaData.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "support/Frames.h"
#include "tables/Localize.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Struct;

namespace {

/// A workshop with its recipes at these levels, idle unless it makes `makingID`.
Shared<_WORKSHOP_DATA> SampleWorkShop(eARCANAWORKSHOP type, std::vector<int32_t> levels, int32_t makingID = 0,
                                      eRECIPESTATE state = eRECIPESTATE_NONE) {
    auto workShop = MakeShared<_WORKSHOP_DATA>();
    workShop->eArcanaWorkShop = type;
    // The ID is one above the enum's number, so a type of value 0 gets ID 1.
    workShop->WorkShopID = ToInt(type) + 1;
    // A recipe gets nothing but its level, so the order of the list tells the recipes apart: {2,
    // 1, 0} puts level 2 first and level 0 last.
    for (const int32_t level : levels) {
        auto recipe = MakeShared<_WORKSHOP_DATA::_RECIPE_DATA>();
        recipe->nLevel = level;
        workShop->Recipe.Add(recipe);
    }
    workShop->nMakingID = makingID;
    workShop->eMakingState = state;
    // The end is counted from the server's present time, so 83 minutes remain whenever the test
    // runs. Date and time come from the same sum, which keeps them right past midnight: 23:00
    // gives 00:23 of the next day. An idle workshop gets them too.
    const DateTime end = GameData::Inst()->GetServerDateTimeNow().AddMinutes(83);
    workShop->date = Gallery::DateOf(end);
    workShop->time = Gallery::TimeOf(end);
    return workShop;
}

// The counts keep their order in nCount: {150, 1} puts 150 at index 0 and 1 at index 1.
Shared<_ARCANA_QUEST_DATA> SampleQuest(uint32_t id, eARCANAQUESTSTATE state, std::vector<int32_t> counts) {
    auto quest = MakeShared<_ARCANA_QUEST_DATA>();
    quest->nQuestID = id;
    quest->nQuestState = state;
    for (const int32_t count : counts)
        quest->nCount.Add(count);
    return quest;
}

/// The smithy making its second recipe, the kitchen with a product to collect, the laboratory with nothing learned;
/// quests in every state, and a bonus from those claimed.
void SampleBase() {
    auto base = MakeShared<_ARCANAMINE_DATA>();
    base->WorkShop.Add(SampleWorkShop(eARCANAWORKSHOP_1, {2, 1, 0}, 10201, eRECIPESTATE_MAKING));
    base->WorkShop.Add(SampleWorkShop(eARCANAWORKSHOP_2, {1, 1, 1}, 20101, eRECIPESTATE_REWARD));
    base->WorkShop.Add(SampleWorkShop(eARCANAWORKSHOP_3, {0, 0, 0}));
    // Replaced before SetArcanaData runs, so that the new mine is set beside a fresh formula
    // record and not the player's earlier one.
    GameData::Inst()->FormulaData = MakeShared<_FORMULA_DATA>();
    GameData::Inst()->SetArcanaData(base);

    _USER_DATA& player = *GameData::Inst()->UserData();
    player.nMaxZone = 100501;
    player.llPoint[GOLD] = 250000;
    player.llPoint[MINE1_BASIC] = 1500;
    player.llPoint[MINE1_RARE] = 1;
    player.llPoint[MINE2_BAISC] = 90;
    // Emptied first, since the loop only adds: the six quests below are then the whole list.
    player.ArcanaQuestData = {};
    for (const auto& quest :
         {SampleQuest(70101, ARCANAQUESTSTATE_COMPLETE, {1, 0}), SampleQuest(70102, ARCANAQUESTSTATE_REGIST, {5, 0}),
          SampleQuest(70201, ARCANAQUESTSTATE_COMPLETE, {3, 0}), SampleQuest(70202, ARCANAQUESTSTATE_COMPLETE, {10, 0}),
          SampleQuest(70301, ARCANAQUESTSTATE_NONE, {0, 0}), SampleQuest(70901, ARCANAQUESTSTATE_NONE, {150, 1})})
        player.ArcanaQuestData.Add(quest);
    // Written as fixed values, not summed from the completed quests above; changing those quests
    // does not change the bonus.
    player.llAbility[ALCHEMY_ATTACK_PERCENT] = 10300;
    player.llAbility[ALCHEMY_DEFENCE_PERCENT] = 10050;
}

// Every call lays the sample data anew before opening, and two frames pass before the caller gets
// the window to act on.
Ref<InterMineFactory> OpenWorkShop(eARCANAWORKSHOP type) {
    SampleBase();
    const Ref<InterMineFactory> window = UGUIManager::Open<InterMineFactory>(type);
    StepFrames(2);
    return window;
}

} // namespace

GALLERY_OPENS(InterMineFactory) {
    OpenWorkShop(eARCANAWORKSHOP_1);
}

GALLERY_VIEW(InterMineFactory_Collect) {
    OpenWorkShop(eARCANAWORKSHOP_2);
}

GALLERY_VIEW(InterMineFactory_Pick) {
    const auto window = OpenWorkShop(eARCANAWORKSHOP_2);
    // Index 2 counts on a third entry; SampleBase gives this workshop three recipes, all at level
    // 1.
    window->Exchange()->Entries()[2]->OnClick();
    StepFrames(2);
}

GALLERY_VIEW(InterMineFactory_NothingLearned) {
    OpenWorkShop(eARCANAWORKSHOP_3);
}

GALLERY_VIEW(InterMineFactory_Recipes) {
    Gallery::Choose(OpenWorkShop(eARCANAWORKSHOP_1)->Object(), "tabRecipes");
}

GALLERY_VIEW(InterMineFactory_RecipesToLearn) {
    Gallery::Choose(OpenWorkShop(eARCANAWORKSHOP_3)->Object(), "tabRecipes");
}

GALLERY_VIEW(InterMineFactory_Quests) {
    Gallery::Choose(OpenWorkShop(eARCANAWORKSHOP_1)->Object(), "tabQuests");
}

GALLERY_VIEW(InterMineFactory_QuestsMaterials) {
    const auto window = OpenWorkShop(eARCANAWORKSHOP_1);
    Gallery::Choose(window->Object(), "tabQuests");
    Gallery::Choose(window->Object(), "tabGroup3");
}

GALLERY_VIEW(InterMineFactory_CancelQuestion) {
    const auto window = OpenWorkShop(eARCANAWORKSHOP_1);
    // Workshop 1 is the one to cancel in, as it alone is sampled with eRECIPESTATE_MAKING.
    window->Exchange()->OnClickCancel();
}

GALLERY_VIEW(InterMineFactory_QuestHelp) {
    const auto window = OpenWorkShop(eARCANAWORKSHOP_1);
    Gallery::Choose(window->Object(), "tabQuests");
    window->Achievement()->OnHelp();
}

GALLERY_VIEW(InterMineFactory_TooPoor) {
    OpenWorkShop(eARCANAWORKSHOP_1);
    // The message is raised directly. No purchase is tried, and the player still holds the 250000
    // gold from SampleBase.
    MessageBox::Set(Localize("UI_Craft_00010"));
}

GALLERY_VIEW(InterMineFactory_BeingMade) {
    OpenWorkShop(eARCANAWORKSHOP_1);
    MessageBox::Set(Localize("UI_Craft_00046"));
}

GALLERY_VIEW(InterMineFactory_Learned) {
    Gallery::Choose(OpenWorkShop(eARCANAWORKSHOP_3)->Object(), "tabRecipes");
    // Only the notice is shown: the recipes behind it stay at level 0.
    InterAttention::Set(Localize("UI_Craft_00042"));
}
