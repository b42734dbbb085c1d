/*
 * Times the first opening of the quest guide window and the folding of its cards, and counts the
 * refreshes that a burst of pushed quest updates sets off. Each figure fills the shared guide
 * table and the player's records before it opens the window, since the list is built from them.
 * The check for visible cards stays outside the timed part and makes an empty list fail the
 * figure, so it can't pass as a fast one.
 */
#include "engine/json/Json.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "engine/widgets/Canvas.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/PushHooks.h"
#include "protocol/packets/contents/QuestPackets.h"
#include "protocol/state/contents/QuestData.h"
#include "protocol/state/player/UserData.h"
#include "quests/guide/InterContentsGuide.h"
#include "quests/guide/UIContentsGuide.h"
#include "support/Bench.h"
#include "support/Frames.h"
#include "support/Screens.h"
#include "tables/TableManager.h"
#include "tables/rows/world/QuestRows.h"

#include <stdexcept>

using namespace Zelqor::Enum;

namespace {

constexpr uint32_t kFirstGoal = 50001;
constexpr int kCards = 60;
constexpr int kGoalsPerCard = 5;
constexpr int kPushes = 50;

/// 300 goals on 60 cards, 20 cards a tab, every state among them, over the rich player's HUD.
void ShowManyGoals() {
    ShowRichPlayerOverHud();
    auto& table = TableManager::instance().mTableContentsGuide;
    auto& records = GameData::Inst()->UserData()->GuideQuestData;
    for (int card = 0; card < kCards; ++card) {
        for (int goal = 0; goal < kGoalsPerCard; ++goal) {
            // Ids run on without a gap: card 2, goal 3 gives 50001 + 13 = 50014, and the last is
            // 50300. The table row and the player's record share the id.
            const uint32_t id = kFirstGoal + static_cast<uint32_t>(card * kGoalsPerCard + goal);
            table.Set(id,
                      MakeShared<_TABLE_CONTENTS_GUIDE>(_TABLE_CONTENTS_GUIDE{.dwID = id,
                                                                              .dwTabGroup = 1 + card % 3,
                                                                              .dwCardGroup = 100 + card,
                                                                              .szCard = "guide_card_1_1",
                                                                              .szMission = "guide_1101",
                                                                              .dwFilterKey = 11,
                                                                              .dwRewardItemIndex = {1},
                                                                              .dwRewardItemValue = {100},
                                                                              .dwCardConditionValue = {1, 0},
                                                                              .dwIcon = goal % 2 == 0 ? 4000001 : 0}));
            // The state moves on by one with each goal and each card: card 0 gets 0, 1, 2, 0, 1
            // and card 1 gets 1, 2, 0, 1, 2, so each card mixes all three.
            records.Add(MakeShared<Zelqor::Struct::_GUIDE_QUEST_DATA>(Zelqor::Struct::_GUIDE_QUEST_DATA{
                .nQuestID = id, .nQuestState = static_cast<eGUIDEQUESTSTATE>((card + goal) % 3)}));
        }
    }
    InterContentsGuide::ClearCardGroups();
}

Ref<InterContentsGuide> OpenGuide() {
    const Ref<InterContentsGuide> window = UGUIManager::Open<InterContentsGuide>();
    // The tab strip chooses its first tab in the frame, and the list fills then.
    Loop::Step();
    return window;
}

void ExpectCards(const Ref<InterContentsGuide>& window) {
    if (window->uiContentsGuide->scroller->Scroller()->ActiveCells().empty())
        throw std::runtime_error("the guide shows no cards");
}

} // namespace

FIGURE("guide.first_open_ms") {
    ShowManyGoals();
    Ref<InterContentsGuide> window;
    // The loop step inside OpenGuide falls within the timed call, so filling the list counts,
    // while building the goals does not.
    const double milliseconds = MillisecondsToFrame([&] { window = OpenGuide(); });
    ExpectCards(window);
    return milliseconds;
}

FIGURE("guide.fold_all_ms") {
    ShowManyGoals();
    const Ref<InterContentsGuide> window = OpenGuide();
    StepFrames(2);
    ExpectCards(window);
    // The step and the painting belong to the timed call, so work that the fold leaves for the
    // frame counts too.
    return 1000 * SecondsPerCall([&] {
               window->OnFold();
               Loop::Step();
               UGUIManager::Inst()->GetCanvas()->Painted();
           });
}

FIGURE("guide.push_redraws") {
    ShowManyGoals();
    const Ref<InterContentsGuide> window = OpenGuide();
    StepFrames(2);
    int redraws = 0;
    PushHooks::guideQuestsChanged.Connect([&redraws] { ++redraws; });
    const auto push = [](uint32_t id) {
        Network::Packets().RunEvent(Zelqor::Packet::_PACKET_SEND_GUIDE_QUEST_UPDATE::kId,
                                    Json::Read<Shared<Zelqor::Packet::_PACKET_SEND_GUIDE_QUEST_UPDATE>>(
                                        Format(R"({{"nQuestID":{0}, "nQuestState":1, "nCount":1}})", id)));
    };
    // The refresh runs at the turn of a second: one push and its refresh start the second that the rest fall in.
    push(kFirstGoal);
    // The limit of 600 ends the wait even if no refresh comes.
    for (int frame = 0; redraws == 0 && frame < 600; ++frame)
        StepFrames();
    redraws = 0;
    for (int each = 0; each < kPushes; ++each) {
        // No id comes twice in this loop: the last is 50001 + 49 * 3 = 50148, still among the 300
        // goals.
        push(kFirstGoal + static_cast<uint32_t>(each * 3));
        // Fifty steps of 16 ms make 0.8 s, short of a full second, so the burst can end before the
        // next refresh is due.
        StepSeconds(0.8 / kPushes);
    }
    // Leaves time for a refresh that is still pending to run and be counted.
    StepSeconds(3);
    ExpectCards(window);
    return redraws;
}
