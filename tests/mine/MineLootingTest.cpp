/*
 * Drives the looting window of the mines as a player would, with the server's replies made by
 * hand. A case opens the window, delivers a target list, picks a row and clicks a raid, then hands
 * in the reply and reads the result back from labels, buttons, queued messages and the player's
 * records. The fixture notes the reply id of each request sent, so a case can tell a click that
 * reached the server from one stopped before it. Raids that are accepted load a real battle scene,
 * which outlives the window and has to be ended before the next case. The last cases feed the raid
 * logs from JSON and check names that carry markup.
 */
#include "engine/text/RichText.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"
#include "mine/RaidBattle.h"
#include "mine/looting/InterMineLootPvp.h"
#include "mine/looting/InterMineLooting.h"
#include "mine/looting/MineLootPvp.h"
#include "mine/looting/UILootingInfoNode.h"
#include "mine/looting/UIMineLooting.h"
#include "mine/looting/UIMineLootingLog.h"
#include "net/PacketManager.h"
#include "net/web/WebReply.h"
#include "protocol/ErrorCode.h"
#include "protocol/enums/StatEnums.h"
#include "protocol/packets/contents/MinePackets.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "ui/UITest.h"
#include "ui/lists/UIReuseScrollContainer.h"

using namespace Zelqor::Enum;
using namespace Zelqor::Packet;
using namespace Zelqor::Struct;

namespace {

// Holds a player who is able to raid: three tickets, a gauge of 50 and one soldier in the first of
// five team slots. Cases then take away one of these at a time.
class MineLootingTest : public UITest {
protected:
    MineLootingTest() {
        // The hook is replaced for the whole process, so the destructor has to put the old one
        // back.
        MineLootPvp::isPlaying = [] { return true; };
        game->SetArcanaData(MakeShared<_ARCANAMINE_DATA>());
        // The game's data and the fixture share this one barrack, so a case that changes the gauge
        // or the team changes what the window reads.
        game->ArcanaData()->Barrack = barrack;
        barrack->nSoldierGage = 50;
        barrack->SoldierData = {MakeShared<_SOLDIER_DATA>(_SOLDIER_DATA{.nSerial = 1, .nID = 1000})};
        // A slot holds a soldier's serial, here that of the soldier above, and 0 stands for an
        // empty slot.
        barrack->AttackEquip = {1, 0, 0, 0, 0};
        player->llPoint.TrySet(PLUNDER_TICKET, 3);
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
    }
    // The watcher goes first because it captures this fixture. The windows are removed before the
    // battle is ended, and the playing hook is restored last, so that it still answers true while
    // the scene unloads.
    ~MineLootingTest() override {
        Network::Packets().WatchRequests({});
        UGUIManager::RemoveUI<InterMineLootPvp>();
        UGUIManager::RemoveUI<InterMineLooting>();
        MessageBox::Clear();
        EndLeftBattle();
        MineLootPvp::isPlaying = wasPlaying;
    }

    // Builds a target with two mines, the first holding 1234 in one store and the second 7 in the
    // other. The name follows from the id: 101 gives "Player101".
    static Shared<_MINE_LOOTING_DATA> Target(uint32_t id) {
        auto target = MakeShared<_MINE_LOOTING_DATA>();
        target->PlayerID = id;
        target->szNickName = Format("Player{0}", id);
        target->Mine = {MakeShared<_MINE_DATA>(), MakeShared<_MINE_DATA>()};
        target->Mine[0]->nSave = 1234;
        target->Mine[1]->nSave2 = 7;
        return target;
    }

    /// The window on its search, with `count` targets listed.
    Ref<UIMineLooting> Open(int count = 3) {
        window = UGUIManager::Open<InterMineLooting>();
        StepFrames(2);
        auto reply = Replies::Answered<_PACKET_RESPONSE_GET_MINE_LIST>();
        // Ids run on from 101, so three targets are 101 to 103 and twenty are 101 to 120.
        for (int i = 0; i < count; ++i)
            reply->MineList.Add(Target(uint32_t(101 + i)));
        Replies::Deliver(reply);
        StepFrames(3);
        // Forgets the requests made by opening the window, so a case counts just what it causes
        // itself.
        asked.clear();
        return window->Looting();
    }

    // Finds a row by the player it shows now, not by its place. Rows are reused while scrolling,
    // so a target out of view may have none and the result is then empty.
    Ref<UILootingInfoNode> RowOf(uint32_t id) const {
        for (const auto& row : window->Looting()->GetComponentsInChildren<UILootingInfoNode>())
            if (row->PlayerID() == id)
                return row;
        return {};
    }

    static std::string RivalName() { return Find("profileRival")->GetComponentInChildren<::Text>()->GetText(); }
    /// What a reader sees of a row's name.
    static std::string NameSeen(const Ref<UILootingInfoNode>& row) {
        // Strips the markup as the text widget would read it, so a tag that took effect is gone
        // from the result while one shown as typed remains.
        return RichText::Strip(row->Object()->FindDescendant("txtName")->GetComponent<::Text>()->GetText());
    }

    /// Its reply's id stands under a key of its own.
    static void Attacked(const Shared<_PACKETE_RESPONSE_MINE_ATTACK>& reply) {
        Network::Packets().RunEvent(_PACKETE_RESPONSE_MINE_ATTACK::kId, reply);
    }

    int Asked(int32_t replyId) const { return int(std::ranges::count(asked, replyId)); }
    // This name hides the widget class inside the fixture, which is why the component is written
    // ::Text throughout.
    static std::string Text(std::string_view key) { return TableHelper::GetLocalization(key); }
    // Gives the newest message, or an empty string when none is queued. It does not remove it, so
    // an earlier message can still be the answer.
    static std::string Queued() {
        const auto& queue = MessageBox::Inst()->MessageList();
        return queue.empty() ? std::string() : queue.back()->message;
    }
    // Answers the newest message as a tap on yes or no would. At least one message has to be
    // queued.
    static void Answer(bool yes) { MessageBox::Inst()->MessageList().back()->callback(yes); }

    // Member initializers run before the constructor's body, so this keeps the hook as it was
    // before the body replaces it.
    const Delegate<bool()> wasPlaying = MineLootPvp::isPlaying;
    const Shared<_BARRACK_DATA> barrack = MakeShared<_BARRACK_DATA>();
    Ref<InterMineLooting> window;
    // Reply ids of the requests sent, in order, with one entry for each request.
    std::vector<int32_t> asked;
};

TEST_F(MineLootingTest, TheSearchWaitsAMinuteBetweenTwoLists) {
    const auto looting = Open();
    EXPECT_EQ(TextOf("txtTicket"), "3 / 3");
    EXPECT_FALSE(Get<Button>("btnSearch")->Interactable());
    // Closing the window must not stop or restart the wait. Of the 60 seconds 20 pass while it is
    // closed, so the reopened window shows 40 and sends no new request.
    window->OnClose();
    StepSeconds(20);
    UGUIManager::Open<InterMineLooting>();
    StepFrames(2);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_GET_MINE_LIST::kId), 0);
    EXPECT_EQ(TextOf("txtRemainTime"), "40");
    EXPECT_FALSE(Get<Button>("btnSearch")->Interactable());
    // One second more than the 40 left, so the wait is over and the label changes from a number to
    // its text.
    StepSeconds(41);
    EXPECT_TRUE(Get<Button>("btnSearch")->Interactable());
    EXPECT_EQ(TextOf("txtRemainTime"), Text("UI_Plunder_0015"));
    looting->OnClickSearch();
    EXPECT_EQ(Asked(_PACKET_RESPONSE_GET_MINE_LIST::kId), 1);

    // A refused list empties the view.
    Replies::Deliver(Replies::Answered<_PACKET_RESPONSE_GET_MINE_LIST>(-6));
    StepFrames(2);
    EXPECT_EQ(looting->List().Count(), 0);
}

TEST_F(MineLootingTest, NoTicketOrNoTeamStopsBothRaidsAndATiredTeamIsAskedFirst) {
    const auto looting = Open();
    looting->SelectNode(RowOf(101));
    EXPECT_TRUE(Get<Button>("btnLooting")->Interactable());

    // Tickets are checked when the button is clicked: the row stays chosen and the button was
    // live, yet both kinds of raid stop here.
    player->llPoint.TrySet(PLUNDER_TICKET, 0);
    looting->OnClickLooting();
    EXPECT_EQ(Queued(), Text("UI_Arcana_notice_04"));
    looting->OnClickStealthLooting();
    EXPECT_EQ(Queued(), Text("UI_Arcana_notice_04"));
    player->llPoint.TrySet(PLUNDER_TICKET, 2);
    // Setting the points does not go through the window, so the label is redrawn by hand.
    looting->UpdateTicket();
    EXPECT_EQ(TextOf("txtTicket"), "2 / 3");

    // Five empty slots are a team without soldiers, even though the barrack still owns one.
    barrack->AttackEquip = {0, 0, 0, 0, 0};
    looting->OnClickStealthLooting();
    EXPECT_EQ(Queued(), Text("UI_Plunder_0008"));
    barrack->AttackEquip = {1};
    // Neither kind of raid may have reached the server in the stopped attempts above.
    EXPECT_EQ(Asked(_PACEKT_RESPONSE_MINE_STEALTH_ATTACK::kId) + Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), 0);

    // The server's refusals each have their text; any other code shows nothing.
    barrack->nSoldierGage = 31;
    // Each code is paired with the key of its text. An empty key marks a code for which the
    // message queue must not grow.
    const std::pair<int32_t, std::string_view> refusals[] = {
        {Zelqor::ErrorCode::ERROR_MINE_ATTACK, "UI_Arcana_notice_01"},
        {Zelqor::ErrorCode::ERROR_EMPTY_MINE, "UI_Arcana_notice_02"},
        {Zelqor::ErrorCode::ERROR_EMPTY_ATTACKTEAM, "UI_Arcana_notice_03"},
        {Zelqor::ErrorCode::ERROR_PROTECT_MINE, "UI_Plunder_0017"},
        {Zelqor::ErrorCode::ERROR_CONDITION, ""},
    };
    for (const auto& [code, key] : refusals) {
        const size_t queued = MessageBox::Inst()->MessageList().size();
        looting->OnClickLooting();
        Attacked(Replies::Answered<_PACKETE_RESPONSE_MINE_ATTACK>(code));
        if (key.empty())
            EXPECT_EQ(MessageBox::Inst()->MessageList().size(), queued) << code;
        else
            EXPECT_EQ(Queued(), Text(key)) << code;
    }
    // One request for each of the five codes shows that a refusal frees the window for the next
    // click.
    EXPECT_EQ(Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), int(std::size(refusals)));
    EXPECT_FALSE(MineLootPvp::Inst);

    asked.clear();
    // The limit lies here: at 31 the clicks above went straight out, at 30 the player is asked
    // first.
    barrack->nSoldierGage = 30;
    looting->OnClickLooting();
    EXPECT_EQ(Queued(), Text("UI_Plunder_0013"));
    EXPECT_EQ(Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), 0);
    // Answering no is what sends the raid; until then nothing has been asked of the server.
    Answer(false);
    EXPECT_EQ(Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), 1);
}

TEST_F(MineLootingTest, AStealthRaidThatSlipsInEndsThereAndAFailedOneGoesToBattleWithoutTheGaugeQuestion) {
    // Well under the 30 at which an ordinary raid asks about the tired team, so any question in
    // this case would show up in the queue.
    barrack->nSoldierGage = 10;
    const auto looting = Open();
    looting->SelectNode(RowOf(101));
    looting->OnClickStealthLooting();
    auto slipped = Replies::Answered<_PACEKT_RESPONSE_MINE_STEALTH_ATTACK>();
    // A result of 1 means the raid slipped in. It is finished with this reply: the row is
    // disabled, the choice goes back to 0, the tickets come from the reply and no battle is asked
    // for.
    slipped->nResult = 1;
    slipped->PlunderTicket = 2;
    Replies::Deliver(slipped);
    EXPECT_FALSE(RowOf(101)->Enabled());
    EXPECT_EQ(looting->SelectedID(), 0u);
    EXPECT_EQ(TextOf("txtTicket"), "2 / 3");
    EXPECT_EQ(Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), 0);
    EXPECT_TRUE(Queued().empty());

    asked.clear();
    looting->SelectNode(RowOf(102));
    looting->OnClickStealthLooting();
    // The second click comes before the first is answered and must not send another request.
    looting->OnClickStealthLooting();
    EXPECT_EQ(Asked(_PACEKT_RESPONSE_MINE_STEALTH_ATTACK::kId), 1);
    // The result stays 0 here, so the raid was noticed. The window then asks for an ordinary
    // attack by itself, without the gauge question.
    Replies::Deliver(Replies::Answered<_PACEKT_RESPONSE_MINE_STEALTH_ATTACK>());
    EXPECT_EQ(Asked(_PACKETE_RESPONSE_MINE_ATTACK::kId), 1);
    EXPECT_TRUE(Queued().empty());

    // The accepted attack starts loading the battle, and the frames after it give the battle's
    // controller time to appear.
    Attacked(Replies::Answered<_PACKETE_RESPONSE_MINE_ATTACK>());
    StepFrames(4);
    EXPECT_FALSE(Get<Button>("btnLooting")->Interactable());
    ASSERT_TRUE(MineLootPvp::Inst);
    EXPECT_EQ(MineLootPvp::Inst->currentState(), MineLootPvp::State::Message);
    EXPECT_EQ(RivalName(), "Player102");
}

TEST_F(MineLootingTest, TheChoiceFollowsThePlayerWhenRowsAreReusedAndAWonRaidGreysItsRow) {
    // Twenty targets are more than the view has rows for, so scrolling to the last index, 19,
    // hands the first row object to another player.
    const auto looting = Open(20);
    const Ref<UILootingInfoNode> first = RowOf(101);
    looting->SelectNode(first);
    Get<UIReuseScrollContainer>("targets")->ScrollTo(19);
    StepFrames(3);
    ASSERT_NE(first->PlayerID(), 101u) << "the row object was not reused";
    // The choice is kept as a player's id, not as a row. With 101 out of view no visible row may
    // carry the mark, yet the raid below still goes against 101.
    EXPECT_EQ(looting->SelectedID(), 101u);
    for (const auto& row : looting->GetComponentsInChildren<UILootingInfoNode>())
        EXPECT_FALSE(row->Object()->FindDescendant("goSelected")->ActiveSelf()) << row->PlayerID();

    looting->OnClickLooting();
    Attacked(Replies::Answered<_PACKETE_RESPONSE_MINE_ATTACK>());
    StepFrames(4);
    EXPECT_EQ(RivalName(), "Player101");

    Get<UIReuseScrollContainer>("targets")->ScrollTo(0);
    StepFrames(3);
    ASSERT_TRUE(RowOf(101));
    EXPECT_TRUE(RowOf(101)->Object()->FindDescendant("goSelected")->ActiveSelf());

    // The battle's end: a won raid greys the row out and the tickets come from the reply.
    looting->LootPvpDone(1, 101);
    EXPECT_FALSE(RowOf(101)->Enabled());
    EXPECT_EQ(looting->SelectedID(), 0u);
    EXPECT_EQ(Asked(_PACKET_RESPONSE_MINE_ATTACK_END::kId), 1);
    auto end = Replies::Answered<_PACKET_RESPONSE_MINE_ATTACK_END>();
    end->nResult = 1;
    end->PlunderTicket = 1;
    // Differs from the barrack's 50 on purpose, so a gauge taken from the reply of a won raid
    // would be noticed.
    end->SoldierGage = 5;
    Replies::Deliver(end);
    EXPECT_EQ(TextOf("txtTicket"), "1 / 3");
    EXPECT_EQ(barrack->nSoldierGage, 50) << "a won raid leaves the gauge";

    // A lost one chooses its row again; its end lowers the gauge.
    looting->SelectNode(RowOf(102));
    looting->LootPvpDone(0, 102);
    EXPECT_EQ(looting->SelectedID(), 102u);
    EXPECT_TRUE(Get<Button>("btnLooting")->Interactable());
    // The same reply is delivered again with just its result changed, so the gauge's fall from 50
    // to 5 is due to the loss alone.
    end->nResult = 0;
    Replies::Deliver(end);
    EXPECT_EQ(barrack->nSoldierGage, 5);
}

TEST_F(MineLootingTest, TheLogsListNewestFirstWithTheOtherSideAndTheOutcome) {
    Open();
    Get<Toggle>("tabDefenceLog")->SetIsOn(true);
    StepFrames(2);
    const auto log = window->DefenceLog();
    // The serials do not follow the dates, and the second entry has a date that cannot be read.
    const auto reply = Network::WebReply::Parse(R"({"returncode": 1, "data": [
        {"logserial": 1, "playerid": 5, "attackid": 9, "registtime": "2026-12-01 10:00:00",
         "arcanadata": {"nResult": 1, "Attack": {"szNickName": "Old", "AttackEquip": [3], "SoldierData": [
             {"nSerial": 3, "nID": 1000, "SpecailAbility": []}]},
             "MineReward": [{"nNormalCount": 1500, "nRareCount": 2}]}},
        {"logserial": 2, "playerid": 5, "attackid": 8, "registtime": "not a date",
         "arcanadata": {"nResult": 0, "Attack": {"szNickName": "Odd"}}},
        {"logserial": 3, "playerid": 5, "attackid": 7, "registtime": "2026-12-03 10:00:00",
         "arcanadata": {"nResult": 0, "Attack": {"szNickName": "New"}}}]})");
    log->TakeLog(*reply.Read<std::vector<UIMineLootingLog::_MINE_LOG>>("data"));
    StepFrames(3);
    std::vector<std::string> names;
    for (const auto& entry : log->Log())
        names.push_back(entry.arcanadata->Attack->szNickName);
    // Order goes by date, newest first. The entry with the unreadable date comes last, though its
    // serial lies between the other two.
    EXPECT_THAT(names, testing::ElementsAre("New", "Old", "Odd"));
    EXPECT_FALSE(IsShown("noDefences"));

    const auto rows = log->GetComponentsInChildren<UILootingInfoNode>();
    // The name has to be among the rows, as the search result is used without a check.
    const auto shows = [&](std::string_view name) {
        return *std::ranges::find_if(rows, [&](const auto& row) {
            return row->Object()->FindDescendant("txtName")->template GetComponent<::Text>()->GetText() == name;
        });
    };
    const auto text = [](const Ref<UILootingInfoNode>& row, std::string_view name) {
        return row->Object()->FindDescendant(name)->GetComponent<::Text>();
    };
    // In the defence log a raid that won is one the player lost: red ore, and the attacker's team.
    EXPECT_TRUE(shows("Old")->Object()->FindDescendant("goLose")->ActiveSelf());
    // The 1500 of the reward is shortened to thousands with one decimal.
    EXPECT_EQ(text(shows("Old"), "txtOre1")->GetText(), "1.5K");
    EXPECT_EQ(text(shows("Old"), "txtOre1")->GetColor().g, 0);
    EXPECT_TRUE(shows("New")->Object()->FindDescendant("goWin")->ActiveSelf());
    EXPECT_EQ(text(shows("New"), "txtTime")->GetText().empty(), false);
    EXPECT_EQ(text(shows("Odd"), "txtTime")->GetText(), "");

    // An empty list clears the rows shown before and brings up the notice.
    log->TakeLog({});
    StepFrames(2);
    EXPECT_TRUE(IsShown("noDefences"));
}

TEST_F(MineLootingTest, NamesWithMarkupShowAsTypedInTheTargetsTheBattleAndTheLogs) {
    // If these tags took effect, stripping them would leave just "GM"; shown as typed, the whole
    // string comes back.
    const std::string marked = "<color=red><size=400%>GM";
    player->szNickName = "<b>Me";
    // Opened step by step instead of through Open, because the target's name has to be changed
    // before the list is delivered.
    window = UGUIManager::Open<InterMineLooting>();
    StepFrames(2);
    auto reply = Replies::Answered<_PACKET_RESPONSE_GET_MINE_LIST>();
    reply->MineList.Add(Target(101));
    reply->MineList[0]->szNickName = marked;
    Replies::Deliver(reply);
    StepFrames(3);
    EXPECT_EQ(NameSeen(RowOf(101)), marked);

    const auto looting = window->Looting();
    looting->SelectNode(RowOf(101));
    looting->OnClickLooting();
    Attacked(Replies::Answered<_PACKETE_RESPONSE_MINE_ATTACK>());
    StepFrames(4);
    ASSERT_TRUE(MineLootPvp::Inst);
    EXPECT_EQ(RichText::Strip(RivalName()), marked);
    EXPECT_EQ(RichText::Strip(Find("profileOwn")->GetComponentInChildren<::Text>()->GetText()), "<b>Me");

    Get<Toggle>("tabDefenceLog")->SetIsOn(true);
    StepFrames(2);
    const auto log = window->DefenceLog();
    log->TakeLog(*Network::WebReply::Parse(R"({"data": [{"logserial": 1, "registtime": "2026-12-01 10:00:00",
        "arcanadata": {"nResult": 1, "Attack": {"szNickName": "<size=400%><color=red>Raider"}}}]})")
                      .Read<std::vector<UIMineLootingLog::_MINE_LOG>>("data"));
    StepFrames(3);
    const auto rows = log->GetComponentsInChildren<UILootingInfoNode>();
    // Stops the case before the first row is read from an empty list.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(NameSeen(rows.front()), "<size=400%><color=red>Raider");
}

} // namespace
