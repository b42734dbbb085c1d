/*
 * Follows chat from a line pushed by the server to the row on the screen, and from the typed line
 * back out, and covers the list of blocked players as well. Pushed lines go through AddChatData
 * into one static list per channel; an open window builds its rows from the current channel and
 * leaves out blocked senders. Tests compare those two levels, since a line may be stored and yet
 * have no row. The channel lists, the block list and the flags are static and outlive a window, so
 * the fixture resets them before a test starts. Replies built by hand take the server's place, and
 * injected text and touches take the player's.
 */
#include "devtools/record/PingGraph.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/text/RichText.h"
#include "engine/widgets/controls/DropDown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "net/PacketManager.h"
#include "protocol/Define.h"
#include "protocol/PacketIds.h"
#include "protocol/enums/AccountEnums.h"
#include "protocol/packets/contents/ChatPackets.h"
#include "protocol/state/player/UserData.h"
#include "social/chat/ChattingScroller.h"
#include "social/chat/InterBlockList.h"
#include "social/chat/InterChatting.h"
#include "social/chat/PlayerPart.h"
#include "social/chat/UIChatting.h"
#include "support/ExpectLog.h"
#include "support/Replies.h"
#include "tables/TableHelper.h"
#include "ui/UITest.h"

#include <gmock/gmock.h>

using namespace Zelqor::Packet;
using ChatType = InterChatting::ChatType;
using ChatData = InterChatting::ChatData;

namespace {

// Differs from the senders used for other people's lines, so that a line counts as the player's
// own only where a test says so.
constexpr int32_t kOwnId = 4242;

class ChatTest : public UITest {
protected:
    ChatTest() {
        // These lists belong to the class and not to a window, so lines and blocks of an earlier
        // test would still be in them.
        InterChatting::listNormalChatData.clear();
        InterChatting::listGuildChatData.clear();
        InterChatting::listServerChatData.clear();
        InterChatting::listChatBlockData.clear();
        InterChatting::eCurChatType = ChatType::Normal;
        InterChatting::bIsCalled = true;
        // AddChatData drops what arrives while this is off, so the tests start with it on and the
        // destructor turns it off again.
        InterChatting::bIsChattingStart = true;
        game->playerID = kOwnId;
        // The right to chat depends on the furthest zone, so the player is placed at the limit for
        // the tests that send.
        player->nMaxZone = Zelqor::Define::ALLOW_CHAT_ZONEID;
        Network::Packets().WatchRequests([this](int32_t replyId) { asked.push_back(replyId); });
        // The callback is handed requests of all kinds. As gives nothing for a type other than
        // chat, so only chat texts are kept, with a missing text noted as an empty one.
        Network::Packets().WatchSends([this](const AnyRecord& request) {
            if (const auto chat = request.As<_PACKET_REQUEST_CHAT>())
                said.push_back(chat->strChatContents.value_or(""));
        });
    }
    ~ChatTest() override {
        // Both callbacks point into this fixture and must be unhooked before its vectors go.
        Network::Packets().WatchRequests({});
        Network::Packets().WatchSends({});
        UGUIManager::RemoveUI<InterBlockList>();
        UGUIManager::RemoveUI<InterChatting>();
        InterChatting::bIsChattingStart = false;
        MessageBox::Clear();
    }

    // Builds a line as the server pushes it. Return code 1 marks success, and channels 1, 2 and 3
    // are normal, guild and server. Date and time are decimal digits run together: 20260105 and
    // 120000 mean noon on 5 January 2026. The -1 values mean no guild emblem.
    static _PACKET_BROADCAST_CHAT Line(int32_t channel, int32_t sender, std::string contents, int32_t time = 120000) {
        _PACKET_BROADCAST_CHAT line;
        line.nReturnCode = 1;
        line.chattype = channel;
        line.playerid = sender;
        line.nickname = Format("p{0}", sender);
        line.contents = std::move(contents);
        line.date = 20260105;
        line.time = time;
        line.guildFlag = line.guildEmblem = -1;
        return line;
    }
    static std::vector<std::string> Messages(const std::list<ChatData>& channel) {
        std::vector<std::string> texts;
        for (const ChatData& line : channel)
            texts.push_back(line.message);
        return texts;
    }
    // Reads the messages the window's list holds. Row 0 is skipped because it is a spacer that
    // pushes a short conversation to the bottom, so the first message is row 1, and its cell is
    // named "Cell 1".
    static std::vector<std::string> Rows(const Ref<InterChatting>& window) {
        std::vector<std::string> texts;
        const auto& rows = window->chattingScroller->Rows();
        for (size_t row = 1; row < rows.size(); ++row)
            texts.push_back(rows[row].message);
        return texts;
    }
    static Ref<InterChatting> Open() {
        const Ref<InterChatting> window = UGUIManager::Open<InterChatting>();
        StepFrames(2);
        return window;
    }
    // Asks for the block list and answers at once, in the order of a real exchange. The entries
    // replace what the list held before.
    static void BlockList(std::vector<std::pair<int32_t, std::string>> entries) {
        InterChatting::RequestChatBlockList();
        const auto reply = Replies::Answered<_PACKET_RESPONSE_CHATBLOCKID_LIST>();
        for (auto& [id, name] : entries)
            reply->blocklist.Add(MakeShared<Zelqor::Struct::BlockData>(Zelqor::Struct::BlockData{id, name}));
        Replies::Deliver(reply);
    }

    std::vector<int32_t> asked;
    /// The lines sent to the server.
    std::vector<std::string> said;
};

} // namespace

TEST_F(ChatTest, PushedLinesAreCutAtTheMaskAndRoutedAndOnlyStartedChatTakesThem) {
    // Until chat has started, a pushed line is dropped and not kept for later.
    InterChatting::bIsChattingStart = false;
    InterChatting::AddChatData(Line(1, 7, "too early"));
    EXPECT_TRUE(InterChatting::listNormalChatData.empty());

    InterChatting::bIsChattingStart = true;
    InterChatting::AddChatData(Line(1, 7, "d***≡damn"));
    // The mark ≡ separates the masked text from what was typed, and only the part before it is
    // kept. With nothing before it the line still counts, as an empty message.
    InterChatting::AddChatData(Line(1, 7, "≡all hidden"));
    InterChatting::AddChatData(Line(1, 7, "plain"));
    InterChatting::AddChatData(Line(2, 7, "to the guild"));
    InterChatting::AddChatData(Line(3, 7, "to the server"));
    auto refused = Line(1, 7, "refused");
    refused.nReturnCode = 0;
    {
        // The two expected logs live only in this block, so they cover the refused line and the
        // line for an unknown channel and nothing after them.
        ExpectLog code("_PACKET_BROADCAST_CHAT retValue 0");
        ExpectLog channel("_PACKET_BROADCAST_CHAT chattype = 4");
        InterChatting::AddChatData(refused);
        InterChatting::AddChatData(Line(4, 7, "nowhere"));
    }
    // The refused line is missing and the empty one is present: a failed return code drops a line,
    // an empty text does not.
    EXPECT_EQ(Messages(InterChatting::listNormalChatData), (std::vector<std::string>{"d***", "", "plain"}));
    EXPECT_EQ(Messages(InterChatting::listGuildChatData), std::vector<std::string>{"to the guild"});
    EXPECT_EQ(Messages(InterChatting::listServerChatData), std::vector<std::string>{"to the server"});
    EXPECT_EQ(InterChatting::listNormalChatData.front().time.ToString(), "2026-01-05 12:00:00");
}

TEST_F(ChatTest, ALongLineIsCutToWhatARowShowsBeforeAnythingLaysItOut) {
    const std::string longest(InterChatting::MaxChatLength, 'x');
    // One unit short of the limit. The emoji after it takes two units of UTF-16, which makes the
    // line one unit too long. A cut at the limit would leave half a character, so the whole emoji
    // has to go.
    const std::string shorter(InterChatting::MaxChatLength - 1, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {longest, longest},
        {longest + "y", longest + "…"},
        // A character of two units is not split.
        {shorter + "\U0001F600", shorter + "…"},
        // The mask's cut comes first: what others see is measured, not what was typed.
        {"d***≡" + longest + "y", "d***"},
        {longest + "y≡damn", longest + "…"},
        {std::string(1 << 20, 'w'), std::string(InterChatting::MaxChatLength, 'w') + "…"},
    };
    // The window is open before the lines come, so the rows are built as they arrive, the line of
    // a million characters included.
    const Ref<InterChatting> window = Open();
    std::vector<std::string> expected;
    for (const auto& [contents, kept] : cases) {
        InterChatting::AddChatData(Line(1, 7, contents));
        expected.push_back(kept);
    }
    EXPECT_EQ(Messages(InterChatting::listNormalChatData), expected);
    // Six cases make rows 1 to 6 after the spacer, so the last case is in the cell named after the
    // number of cases.
    EXPECT_EQ(Rows(window), expected);
    // The newest row, in view.
    EXPECT_EQ(Get<UIChattingItem>(Format("Cell {0}", expected.size()))->message->GetText(),
              RichText::Literal(expected.back()));

    // The history takes the same cut.
    const auto history = Replies::Answered<_PACKET_RESPONSE_PREVIOUS_CHAT>();
    // The history reaches the channel lists by another way than a single push, so it needs its own
    // check against an overlong line.
    history->chat.Add(MakeShared<_PACKET_BROADCAST_CHAT>(Line(3, 7, std::string(1 << 20, 'h'))));
    // Starting the chat makes the request for earlier lines, and the reply prepared above then
    // answers it.
    InterChatting::StartChatting();
    Replies::Deliver(history);
    ASSERT_EQ(InterChatting::listServerChatData.size(), 1U);
    EXPECT_EQ(InterChatting::listServerChatData.front().message, std::string(InterChatting::MaxChatLength, 'h') + "…");
}

TEST_F(ChatTest, TheTypedLineStopsAtTheSameLengthAndItsBoxSaysSo) {
    const Ref<InterChatting> window = Open();
    const Ref<InputField> input = window->uiChatting->inputChat;
    input->Focus();
    // Twenty characters beyond the limit arrive in one piece, as from a paste, so the field has to
    // cut the text and cannot just refuse the next key.
    Input::Inject({.type = InputEvent::Type::Text, .text = std::string(InterChatting::MaxChatLength + 20, 'x')});
    StepFrames(2);
    EXPECT_EQ(input->GetText(), std::string(InterChatting::MaxChatLength, 'x'));
    ASSERT_TRUE(IsShown("InterTooltip"));
    EXPECT_EQ(TextOf("tip"), Format(TableHelper::GetLocalization("UI_input_tooLong"), InterChatting::MaxChatLength));
    // The line goes out at exactly the limit. The cut for incoming lines leaves that length alone,
    // so others see it whole and without an ellipsis.
    window->uiChatting->OnSubmit();
    EXPECT_THAT(said, testing::ElementsAre(std::string(InterChatting::MaxChatLength, 'x')));
}

TEST_F(ChatTest, AChannelKeepsItsFortyNewestLines) {
    for (int32_t line = 0; line < 45; ++line)
        InterChatting::AddChatData(Line(3, 7, std::to_string(line)));
    ASSERT_EQ(InterChatting::listServerChatData.size(), InterChatting::MaxChatCount);
    EXPECT_EQ(InterChatting::listServerChatData.front().message, "5");
    EXPECT_EQ(InterChatting::listServerChatData.back().message, "44");

    // One that somehow holds more is cut to the cap before the next line.
    InterChatting::listServerChatData.resize(50);
    InterChatting::AddChatData(Line(3, 7, "next"));
    EXPECT_EQ(InterChatting::listServerChatData.size(), InterChatting::MaxChatCount);
    EXPECT_EQ(InterChatting::listServerChatData.back().message, "next");
}

TEST_F(ChatTest, TheBlockListIsTheLastReplysAndAnUnblockLeavesNoCopy) {
    BlockList({{10, "ten"}, {0, "nobody"}, {11, "eleven"}});
    // The second reply must replace the first. Adding to it would leave doubles of 10 and 11, and
    // an unblock would then take away only one of them.
    BlockList({{10, "ten"}, {11, "eleven"}});
    ASSERT_EQ(InterChatting::listChatBlockData.size(), 2U);
    // GetBlockPlayer returns the place in the list, counted from 0, or -1 for a player who is not
    // blocked.
    EXPECT_EQ(InterChatting::GetBlockPlayer(11), 1);

    InterChatting::RemoveChatBlockData(10);
    EXPECT_EQ(InterChatting::GetBlockPlayer(10), -1);
    // A second removal of the same id finds nothing, which is logged and leaves the list as it is.
    ExpectLog expect("_PACKET_RESPONSE_UNREGIST_BLOCKCHAT => NotExist packet.blockid: 10");
    InterChatting::RemoveChatBlockData(10);
}

TEST_F(ChatTest, TheRightToChatFollowsTheFurthestZone) {
    // The limit lies between 202500 and 202501, and a zone with a higher number passes as well.
    // CheckChatRight stores its answer in bIsChatRight and has to run again after the zone
    // changes.
    for (const auto& [zone, right] : {std::pair{202501, true}, {202500, false}, {302501, true}}) {
        player->nMaxZone = zone;
        InterChatting::CheckChatRight();
        EXPECT_EQ(InterChatting::bIsChatRight, right) << zone;
    }
}

TEST_F(ChatTest, TheGuildsRedDotWaitsForItsNewestLineToBeSeen) {
    // Without a guild there is no dot, although a line is in the guild's list and the time last
    // seen is 0.
    player->guildID = 0;
    InterChatting::AddChatData(Line(2, 7, "early", 100000));
    // With an argument LastTicks sets the time of the newest line seen; without one it reads it.
    InterChatting::LastTicks(0);
    EXPECT_FALSE(InterChatting::BadgeNewGuildChat({}));

    player->guildID = 5;
    auto history = SharedList<Shared<_PACKET_BROADCAST_CHAT>>::Make(0);
    history.Add(MakeShared<_PACKET_BROADCAST_CHAT>(Line(2, 7, "first", 100000)));
    history.Add(MakeShared<_PACKET_BROADCAST_CHAT>(Line(2, 8, "newest", 110000)));
    // The history takes the place of what the channel held, so "early" is gone afterwards. Storing
    // lines does not count as seeing them: the time last seen stays 0 and the dot comes on.
    InterChatting::AddPreviousGuildChat(history);
    EXPECT_EQ(Messages(InterChatting::listGuildChatData), (std::vector<std::string>{"first", "newest"}));
    EXPECT_EQ(InterChatting::LastTicks(), 0);
    EXPECT_TRUE(InterChatting::BadgeNewGuildChat({}));

    // The guild channel's rows are filled as the window shows them, and that counts as seen.
    InterChatting::eCurChatType = ChatType::Guild;
    Open();
    EXPECT_EQ(InterChatting::LastTicks(), InterChatting::listGuildChatData.back().time.Ticks());
    EXPECT_FALSE(InterChatting::BadgeNewGuildChat({}));
}

TEST_F(ChatTest, TheBansLineNamesTheEndsMonthDayAndHour) {
    // The ban's end is one entry in a list of times, so the list is made long enough for its index
    // first.
    player->DateTime = SharedList<Shared<Zelqor::Struct::_DATETIME>>::Make(4);
    player->DateTime.TrySet(Zelqor::Enum::DATETIME_CHATBLOCK,
                            MakeShared<Zelqor::Struct::_DATETIME>(Zelqor::Struct::_DATETIME{20240305, 214000}));
    InterChatting::AddChatLimitMessage();
    ASSERT_EQ(InterChatting::listNormalChatData.size(), 1U);
    const ChatData& line = InterChatting::listNormalChatData.back();
    // 20240305 gives month 3 and day 5, and 214000 gives hour 21; the 40 minutes are left out of
    // the message.
    EXPECT_EQ(line.message, Format(TableHelper::GetLocalization("UI_Chat_String_24"), 3, 5, 21));
    // Player id 0 marks a line of the game's own that no player sent, so it has neither flag nor
    // emblem.
    EXPECT_EQ((std::tuple{line.playerId, line.guildFlag, line.guildEmblem}), (std::tuple{0, -1, -1}));
}

TEST_F(ChatTest, TheListLeavesOutBlockedSendersAndDropsItsFirstRowOnlyForTheSameSender) {
    for (int32_t line = 0; line < 40; ++line)
        InterChatting::AddChatData(Line(1, line == 0 ? 9 : 7, std::to_string(line)));
    BlockList({{9, "nine"}});
    const Ref<InterChatting> window = Open();
    ASSERT_EQ(Rows(window).size(), 39U);
    EXPECT_EQ(Rows(window).front(), "1");

    // The channel drops line 0, from the blocked sender, which has no row: the first row stays.
    InterChatting::AddChatData(Line(1, 7, "40"));
    // The channel still holds forty lines, but its list of rows grows from 39 to 40, because the
    // line that fell out had no row to give up.
    EXPECT_EQ(Rows(window).size(), 40U);
    EXPECT_EQ(Rows(window).front(), "1");
    // Now it drops line 1, whose sender's row is first.
    InterChatting::AddChatData(Line(1, 7, "41"));
    EXPECT_EQ(Rows(window).size(), 40U);
    EXPECT_EQ(Rows(window).front(), "2");
    // A blocked sender's new line gets no row, though the channel drops line 2, whose row goes too.
    InterChatting::AddChatData(Line(1, 9, "unseen"));
    EXPECT_EQ(Rows(window).back(), "41");
    EXPECT_EQ(Rows(window).front(), "3");
    const Ref<ChattingScroller> list = window->chattingScroller;
    // The scroller counts the spacer as a row as well. If the two counts drifted apart, the view
    // would ask for a row that has no line behind it.
    EXPECT_EQ(list->Scroller()->RowCount(), static_cast<int32_t>(list->Rows().size()));
    // Scrolled through, the view finds a line for every row.
    list->Scroller()->ReloadData(0);
    StepFrames(1);
    list->Scroller()->ReloadData(1);
    StepFrames(1);
    EXPECT_EQ(Get<UIChattingItem>("Cell 39")->message->GetText(), RichText::Literal("41"));
}

TEST_F(ChatTest, AShortConversationSitsAtTheBottomAndALongOneScrolls) {
    InterChatting::AddChatData(Line(1, 7, "short"));
    const Ref<InterChatting> window = Open();
    const Ref<ChattingScroller> list = window->chattingScroller;
    const float view = list->Scroller()->VisibleLength();
    ASSERT_EQ(list->Rows().size(), 2U);
    // The spacer takes the height that the messages leave free, which puts a single line at the
    // bottom, and there is nothing to scroll.
    EXPECT_FLOAT_EQ(list->Rows()[0].cellSize, view - list->TotalCellSize());
    EXPECT_FALSE(list->Scroller()->Vertical());

    for (int32_t line = 0; line < 12; ++line)
        InterChatting::AddChatData(
            Line(1, 7, "a line long enough to wrap onto a second line of the bubble " + std::to_string(line)));
    // Once the messages are taller than the view the spacer shrinks to 0, never below it, and
    // scrolling is switched on.
    EXPECT_EQ(list->Rows()[0].cellSize, 0);
    EXPECT_TRUE(list->Scroller()->Vertical());

    // Scrolled up, another's line keeps the place; the player's own goes to the end.
    list->Scroller()->ReloadData(0);
    // The view is at the top here, and a factor of 0 afterwards shows that it stayed. A factor of
    // 1 is the end of the list.
    InterChatting::AddChatData(Line(1, 7, "another's"));
    EXPECT_NEAR(list->Scroller()->ScrollFactor(), 0, 1e-3);
    InterChatting::AddChatData(Line(1, kOwnId, "own"));
    EXPECT_NEAR(list->Scroller()->ScrollFactor(), 1, 1e-3);

    // Titles off: the rows with titles lose that line's height.
    const auto withTitle = [&] {
        auto line = Line(1, 7, "titled");
        line.title_1 = 1001;
        return line;
    };
    InterChatting::AddChatData(withTitle());
    const float tall = list->Rows().back().cellSize;
    // Row heights are worked out when a line is added, so switching the titles off must measure
    // the existing rows again. Otherwise this row would keep a gap where its title was.
    window->uiChatting->OnCalled(false);
    EXPECT_LT(list->Rows().back().cellSize, tall);
}

TEST_F(ChatTest, LinesThatComeWhileAFingerIsOnTheListWaitSoThatATapPicksTheLineItCameDownOn) {
    // Each line has a sender of its own, 100 to 111, so the player id in the box tells exactly
    // which row the tap picked.
    for (int32_t line = 0; line < 12; ++line)
        InterChatting::AddChatData(
            Line(1, 100 + line, "a line long enough to wrap onto a second line of the bubble " + std::to_string(line)));
    const Ref<InterChatting> window = Open();
    const Ref<ChattingScroller> list = window->chattingScroller;
    std::vector<Ref<UIChattingItem>> rows;
    // The active cells can include the spacer, which is no chat item; the cast gives nothing for
    // it and it is passed over.
    for (const Ref<ListCell>& cell : list->Scroller()->ActiveCells())
        if (const Ref<UIChattingItem> row = cell.As<UIChattingItem>())
            rows.push_back(row);
    ASSERT_GE(rows.size(), 2U);
    const Ref<UIChattingItem> under = rows[rows.size() - 2];
    const int32_t sender = under->PlayerId();
    // The position is taken before the touch and used for both Down and Up. If new lines moved the
    // list in between, another sender's row would lie under the same point.
    const Vec2 at = under->Box().WorldRect().Center();

    Down(at);
    InterChatting::AddChatData(Line(1, 7, "another's"));
    InterChatting::AddChatData(Line(1, 8, "and another's"));
    StepFrames(2);
    // Two lines have reached the channel by now, yet the window still has its twelve rows.
    EXPECT_EQ(Rows(window).size(), 12U) << "the list holds still under the finger";
    Up(at);
    EXPECT_TRUE(window->uiChatPlayerSet->Object()->ActiveSelf());
    EXPECT_EQ(window->uiChatPlayerSet->playerId, sender);
    // Once it lifts, the lines come in their order.
    StepFrames();
    // The waiting lines are taken up in the frame after the finger lifts, behind the twelve, so
    // they stand at 12 and 13.
    const std::vector<std::string> shown = Rows(window);
    ASSERT_EQ(shown.size(), 14U);
    EXPECT_EQ(shown[12], "another's");
    EXPECT_EQ(shown[13], "and another's");
}

TEST_F(ChatTest, AMessagesTagsAndAnOwnLinesTapStayInert) {
    auto tagged = Line(1, 7, "<color=red>loud</color>");
    tagged.nickname = "<b>Boss</b>";
    InterChatting::AddChatData(tagged);
    InterChatting::AddChatData(Line(1, kOwnId, "mine"));
    const Ref<InterChatting> window = Open();
    const Ref<UIChattingItem> first = Get<UIChattingItem>("Cell 1");
    // The label must hold the escaped form, so that the tags are read as plain characters and do
    // not colour the text.
    EXPECT_EQ(first->message->GetText(), RichText::Literal("<color=red>loud</color>"));
    // NicknameText may wrap the name in markup of its own, so the test looks for the escaped name
    // inside it and does not compare the whole.
    EXPECT_NE(first->NicknameText().find(RichText::Literal("<b>Boss</b>")), std::string::npos);

    // Cell 2 is the player's own line, and a tap on it opens no box. The tap on the other player's
    // line after it shows that the box does work.
    Get<PlayerPart>("Cell 2")->OnClickPlayer();
    EXPECT_FALSE(window->uiChatPlayerSet->Object()->ActiveSelf());
    first->player->OnClickPlayer();
    EXPECT_TRUE(window->uiChatPlayerSet->Object()->ActiveSelf());
    EXPECT_EQ(window->uiChatPlayerSet->playerId, 7);
    EXPECT_EQ(window->uiChatPlayerSet->nickname, first->NicknameText());
}

TEST_F(ChatTest, TheLineRefusesHangulAndTheCommandAndABanSendNothing) {
    // The three come from different Unicode blocks: a whole syllable, a leading jamo and a
    // compatibility jamo. A check of the syllable range alone would let the last two through. A
    // returned zero refuses the character.
    for (const char32_t refused : {U'한', U'ᄀ', U'ㅎ'})
        EXPECT_EQ(UIChatting::ValidateCharacter(refused), U'\0');
    for (const char32_t kept : {U'a', U'か', U'漢'})
        EXPECT_EQ(UIChatting::ValidateCharacter(kept), kept);

    const Ref<InterChatting> window = Open();
    const Ref<InputField> input = window->uiChatting->inputChat;
    // The command is handled in the client: it opens the developer panel and empties the field,
    // and it must not go out as a chat line.
    input->SetText("/xqlrkmt");
    window->uiChatting->OnSubmit();
    EXPECT_TRUE(window->goDev->ActiveSelf());
    EXPECT_EQ(input->GetText(), "");
    // The ping option switches the latency log of the option window's graph, and back.
    window->options->Open();
    StepFrames(1);
    Tap("Option 2");
    StepFrames(2);
    EXPECT_EQ(window->options->GetValue(), 2);
    // Picking the option changes nothing by itself; the switch happens on submit.
    EXPECT_FALSE(PingGraph::bLog);
    window->OnDevSubmit();
    EXPECT_TRUE(PingGraph::bLog);
    window->OnDevSubmit();
    EXPECT_FALSE(PingGraph::bLog);
    window->options->Close();
    window->OnDevClose();
    EXPECT_FALSE(window->goDev->ActiveSelf());

    // With this permission the player may not chat. The submit adds a single line with player id
    // 0, the game's own notice, in place of the message.
    player->ePermission = Zelqor::Enum::PERMISSION_EDITUSER;
    input->SetText("hello");
    window->uiChatting->OnSubmit();
    EXPECT_EQ(Rows(window).size(), 1U);
    EXPECT_EQ(window->chattingScroller->Rows().back().playerId, 0);
    // Put back before the blanks are tried, since otherwise the ban would stop them and the check
    // for white space would prove nothing.
    player->ePermission = Zelqor::Enum::PERMISSION_USER;

    // White space of any script is nothing to send either: the field is emptied. Only a line with more goes out.
    for (const char* blank : {" \t", "\u3000\u3000", "\u00a0", " \u2003 "}) {
        input->SetText(blank);
        window->uiChatting->OnSubmit();
        EXPECT_EQ(input->GetText(), "") << blank;
    }
    // Covers all submits so far: the command, the line under the ban and the blanks.
    EXPECT_THAT(said, testing::IsEmpty());
    input->SetText("\u3000hi");
    window->uiChatting->OnSubmit();
    // The wide space in front is still there: white space only decides whether a line is empty and
    // is not trimmed from one that is sent.
    EXPECT_THAT(said, testing::ElementsAre("\u3000hi"));
}

TEST_F(ChatTest, WithoutASoftKeyboardATallWindowHasNoKeyboardHeight) {
    // The screen's sizes are shared by all tests, so they are noted here and put back at the end.
    const Vec2 window = Screen::WindowSize();
    const int lines = Screen::Height();
    const int32_t device = game->DeviceScreenHeight();
    Screen::SetWindowSize(1280, 1440);
    game->SetDeviceScreenHeight(1440);
    Screen::SetResolution(640, 720);
    // The window is 1440 tall and the picture drawn in it 720. That difference must not be taken
    // for the height of a keyboard when there is none.
    EXPECT_EQ(UIChatting::GetHeight(true), 0);
    Screen::SetWindowSize(RoundToInt(window.x), RoundToInt(window.y));
    Screen::SetResolution(Screen::Width(), lines);
    game->SetDeviceScreenHeight(device);
}

TEST_F(ChatTest, AfterASendTheWindowStaysAboveTheKeyboard) {
    const Ref<InterChatting> window = Open();
    const Ref<UIChatting> chat = window->uiChatting;
    const Ref<InputField> input = chat->inputChat;
    // The window's resting height, from which a keyboard's height is counted.
    const float base = chat->baseChatWindowPosY;
    input->Focus();
    // The keyboard's height as the tracking last found it.
    chat->inputFieldHeight = 300;
    // No real keyboard appears in a test, so the raised state is set by hand: the stored height
    // and the window's position have to agree.
    chat->rtChatWindow->SetAnchoredPosition({0, base + 300});

    input->SetText("hello");
    chat->OnSubmit();
    // A soft keyboard's send key also takes the focus away. After a send the field must win it
    // back within the next frames, and the window may not drop in the meantime.
    input->Blur();
    StepFrames(2);
    EXPECT_TRUE(input->IsFocused());
    EXPECT_EQ(chat->inputFieldHeight, 300);
    EXPECT_FLOAT_EQ(chat->rtChatWindow->AnchoredPosition().y, base + 300);

    // Leaving an empty field puts the window back.
    input->Blur();
    // No frame passes between the blur and this check: with nothing typed and nothing just sent,
    // the window is put back at once.
    EXPECT_EQ(chat->inputFieldHeight, 0);
    EXPECT_FLOAT_EQ(chat->rtChatWindow->AnchoredPosition().y, base);
}

// A player is blocked under what the chat row showed of it, markup and all, and the server hands that back as it kept
// it. The list shows what a reader saw, and nothing that the server sends styles it.
TEST_F(ChatTest, TheBlockListShowsTheNameAsTheChatRowReadAndObeysNoMarkup) {
    auto line = Line(1, 7, "hi");
    // The tag is never closed, so if it were obeyed it would also style whatever follows the name.
    line.nickname = "<b>Boss";
    line.rank = 3;
    InterChatting::AddChatData(line);
    Open();
    // Taken while the row still exists, since the chat window is removed before the block list
    // opens.
    const std::string rowName = Get<UIChattingItem>("Cell 1")->NicknameText();
    UGUIManager::RemoveUI<InterChatting>();
    BlockList({{7, rowName}, {8, "<color=red><size=400%>GM"}});
    const Ref<InterBlockList> blockList = UGUIManager::Open<InterBlockList>();
    StepFrames(2);
    const auto label = [&](int32_t row) {
        return blockList->chatBlockScroller->scroller->CellAt(row).As<UIChatBlockItem>()->nickname->GetText();
    };
    // Parsing splits a text into runs with equal attributes, so more than one run means that some
    // markup took effect.
    const auto styled = [](const std::string& text) { return RichText::Parse(text, 1).attributes.size() > 1; };
    EXPECT_EQ(RichText::Strip(label(0)), RichText::Strip(rowName));
    // The tag that was part of the player's name stays visible as letters, because the chat row
    // had escaped it.
    EXPECT_NE(RichText::Strip(label(0)).find("<b>Boss"), std::string::npos);
    // These tags came as real markup, so they are dropped from the label: they neither show nor
    // style the name.
    EXPECT_EQ(RichText::Strip(label(1)), "GM");
    EXPECT_FALSE(styled(label(0)));
    EXPECT_FALSE(styled(label(1)));
}

TEST_F(ChatTest, BlockingIsRefusedAtSeventyAndTheLastUnblockEmptiesTheList) {
    std::vector<std::pair<int32_t, std::string>> entries;
    // Fills the list exactly to its maximum, with ids that do not include the player who is to be
    // blocked.
    for (int32_t id = 1; id <= Zelqor::Define::MAX_CHATBLOCK; ++id)
        entries.emplace_back(id, std::to_string(id));
    BlockList(entries);
    const Ref<InterChatting> window = Open();
    window->uiChatPlayerSet->SetData(900, "someone");
    window->uiChatPlayerSet->OnClickBlock();
    // The limit is checked before anything is sent, so the server is not asked at all.
    EXPECT_EQ(std::ranges::count(asked, Zelqor::Protocol::_PACKET_RESPONSE_REGIST_BLOCKCHAT_ID), 0);

    // A reply with one entry replaces the full list, so that the next unblock removes the last
    // one.
    BlockList({{5, "five"}});
    const Ref<InterBlockList> blockList = UGUIManager::Open<InterBlockList>();
    StepFrames(2);
    EXPECT_FALSE(blockList->goEmpty->ActiveSelf());
    // In the block list a tap on the player part asks for the unblock, whereas in a chat row it
    // opens the player's box.
    blockList->chatBlockScroller->scroller->CellAt(0).As<UIChatBlockItem>()->player->OnClickPlayer();
    ASSERT_EQ(std::ranges::count(asked, Zelqor::Protocol::_PACKET_RESPONSE_UNREGIST_BLOCKCHAT_ID), 1);
    const auto reply = MakeShared<_PACKET_RESPONSE_UNREGIST_BLOCKCHAT>();
    reply->ReturnCode = 1;
    reply->blockid = 5;
    Replies::Deliver(reply);
    StepFrames();
    // The entry goes only with the server's reply. The open window has to follow by itself,
    // showing its empty notice and keeping no cell of the removed row.
    EXPECT_TRUE(InterChatting::listChatBlockData.empty());
    EXPECT_TRUE(blockList->goEmpty->ActiveSelf());
    EXPECT_EQ(blockList->chatBlockScroller->scroller->ActiveCells().size(), 0U);
}
