/*
 * Plays whole sessions of the game's connection against the fixture's `server` and checks three
 * things: the state SocketMng settles in, the requests the server received, and the popups shown.
 * A session starts with SignIn and OpenGame, or with EnterGame for both. A loss moves it from
 * GameProcess to Error and, after a new log-in, back to GameProcess; an end for good moves it to
 * Logout. Drop, Refuse and Delay act on requests that come after them, so each test sets them
 * before the step that sends the request. Zone replies collect in `codes`, which the recovery
 * tests use to see which listeners survived.
 */
#include "net/SocketMng.h"

#include "engine/json/Json.h"
#include "engine/os/Application.h"
#include "engine/os/files/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/graphics/Text.h"
#include "flow/platform/NativeManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "net/PacketManager.h"
#include "net/transport/CommonSocket.h"
#include "protocol/ErrorCode.h"
#include "protocol/packets/ConnectionPackets.h"
#include "protocol/packets/contents/ZonePackets.h"
#include "protocol/packets/player/PlayerPackets.h"
#include "quests/titles/InterTitle.h"
#include "support/Eventually.h"
#include "support/ExpectLog.h"
#include "support/Frames.h"
#include "support/OnlineTest.h"
#include "support/SamplePlayer.h"
#include "tables/TableHelper.h"
#include "ui/panels/UGUIManager.h"
#include "ui/popups/InterAttention.h"
#include "ui/popups/MessageBox.h"

#include <gmock/gmock.h>

using namespace Network;
using namespace Zelqor::ErrorCode;
using namespace Zelqor::Packet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum SocketMng::BehaviorState;

namespace {

/// A title of the sample world.
constexpr uint32_t kTitle = 1000;

// Expected popup texts are looked up by key, so the tests hold whatever the wording in the tables
// is.
std::string Text(std::string_view key) {
    return TableHelper::GetLocalization(key);
}

// Adds to the online fixture what these tests share: a predicate for a state, a request whose
// replies are kept, and checks on the relaunch and on the busy indicator.
struct GameConnection : OnlineTest {
    // Gives StepUntil and AwaitServer something to poll. The lambda keeps only the wanted state
    // and asks the instance anew at each call, so it stays usable while the state changes.
    static Delegate<bool()> In(SocketMng::BehaviorState state) {
        return [state] { return SocketMng::Inst()->behaviorState() == state; };
    }

    // Steps two seconds before it looks, so a relaunch asked for a little after the tap still
    // counts. The call therefore also moves the session on by that time.
    static bool Restarts() {
        StepSeconds(2);
        return Application::IsRelaunchRequested();
    }

    /// Its code appears in `codes`.
    void StartZone(int32_t zone) {
        // emplace_back returns a reference to the new element, so the listener hands back the very
        // code it has just stored. It captures `this`, as the reply arrives long after StartZone
        // has returned.
        const ReplyListener<_PACKET_RESPONSE_ZONE_START> listener = [this](const auto& reply) {
            return codes.emplace_back(reply.nReturnCode);
        };
        Packets().SendRequest(listener, _PACKET_REQUEST_ZONE_START{.nZoneID = zone});
    }

    /// As a battle does while it waits for a reply.
    static void ShowBusy() {
        NativeManager::instance()->ShowIndicator();
        // A failed ASSERT leaves only this helper, not the test that called it; the test would go
        // on without the indicator.
        ASSERT_TRUE(BusyShows());
    }

    // Steps frames before the lookup, so that a change just asked for has reached the scene. It
    // works as a polled predicate as well as a single check.
    static bool BusyShows() {
        StepFrames();
        return static_cast<bool>(Scene::FindObject("SystemOverlay(Clone)/systemBusy"));
    }

    // The return code of each answered StartZone in order of arrival, refusals included.
    std::vector<int32_t> codes;
};

TEST_F(GameConnection, LogsInAfterThreeSecondsAndOutAgain) {
    SignIn();
    SocketMng::Inst()->SetBehaviorState(OpenGame);
    // Stops a tenth of a second short of the three: at 2.9 s no connection may have been begun,
    // and the wait that follows takes the session over the mark.
    StepSeconds(2.9);
    EXPECT_EQ(SocketMng::Inst()->State(), SocketMng::SocketState::None);
    ASSERT_TRUE(StepUntil(In(GameProcess)));
    EXPECT_EQ(GameData::Inst()->UserData()->szNickName, "Tester");
    // A single matcher in ElementsAre also demands that exactly one log-in was sent. `nGameState`
    // is 0 for the first log-in of a session; a recovery sends 1.
    EXPECT_THAT(server.Bodies("LOGIN"), ElementsAre(testing::AllOf(HasSubstr(R"("nGameState":0)"),
                                                                   HasSubstr(R"("nLanguage":2,"nAuthType":1)"))));

    bool isDone = false;
    Packets().GameLogout([&] { isDone = true; });
    // The callback must not run inside the call itself, since the log-out is over only once frames
    // have been stepped.
    EXPECT_FALSE(isDone);
    EXPECT_TRUE(StepUntil([&] { return isDone; }));
}

TEST_F(GameConnection, AFailedReplyShowsItsTextUnlessTheCodeIsSilent) {
    EnterGame();
    // Each Refuse serves one request, in the order given: the first StartZone gets
    // ERROR_LOGIN_BLOCK, the second -1, and from the third on the server decides by the zone.
    server.Refuse("ZONE_START", ERROR_LOGIN_BLOCK);
    server.Refuse("ZONE_START", -1);
    for (const int32_t zone : {0, 0, 100101, 900101}) {
        // Taken before the request, so the wait ends with this zone's reply and not with an
        // earlier one. The next request goes out only after that.
        const size_t answered = codes.size();
        StartZone(zone);
        ASSERT_TRUE(StepUntil([&] { return codes.size() > answered; }));
    }
    // Zone 100101 is accepted with 1 and 900101 is refused for its level. All four codes reach the
    // listener, but only the last failure has a popup; the other two are silent.
    EXPECT_THAT(codes, ElementsAre(ERROR_LOGIN_BLOCK, -1, 1, ERROR_LIMIT_ZONELEVEL));
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("ERROR_LIMIT_ZONELEVEL")));
}

TEST_F(GameConnection, APushReachesItsListenerThroughGarbage) {
    EnterGame();
    std::string message;
    Packets().AddEvent<_PACKET_BROADCAST_NOTICE>([&](const auto& notice) {
        message = notice.szMessage;
        return 0;
    });
    // The stray bytes arrive ahead of the push on the same connection, so the reader has to get
    // past them to the frame behind without giving the connection up.
    server.SendBytes("\xAA\x55\xFF\xFF\xFF\xFF garbage");
    // The text mixes multi-byte characters with escaped quotes, so the comparison below covers
    // both the encoding and the unescaping.
    server.Push("NOTICE", R"({"nType": 1, "szMessage": "안녕 \"all\""})");
    ASSERT_TRUE(AwaitServer([&] { return !message.empty(); }));
    EXPECT_EQ(message, "안녕 \"all\"");
}

TEST_F(GameConnection, RecoversFromALossAndKeepsTheListenerOfADroppedRequest) {
    EnterGame();
    int resumed = 0;
    resumeBattle.Connect([&] { ++resumed; });
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Error)));
    // Asked while there is no connection: the request itself is dropped, which the count of 0
    // further down confirms, but its listener stays registered.
    StartZone(100101);
    ASSERT_TRUE(StepUntil(In(GameProcess)));
    EXPECT_THAT(server.Bodies("LOGIN"), ElementsAre(testing::_, HasSubstr(R"("nGameState":1)")));
    // The names differ by case: `login` is the web request and `LOGIN` the packet on the socket. A
    // recovery repeats both, so each has happened twice by now.
    EXPECT_EQ(server.Count("login"), 2);
    EXPECT_EQ(server.Count("ZONE_START"), 0);
    EXPECT_EQ(resumed, 1);

    StartZone(100101);
    ASSERT_TRUE(StepUntil([&] { return !codes.empty(); }));
    // One reply, two codes: the listener left over from the dropped request and that of the new
    // one are both called with the same answer.
    EXPECT_THAT(codes, ElementsAre(1, 1));
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

// A reply that is lost, or that does not fit its record and is dropped, leaves its request awaited, and with it every
// guard against asking twice. The link may hold for hours, so the wait ends as the battle's does: with the connection.
// The wait passes on the real clock, as for any answer from outside; the game's 30 s are shortened here.
TEST_F(GameConnection, AReplyThatNeverComesCostsTheConnectionAndNotTheRequest) {
    // The real default is checked first, because the override below hides it for the rest of the
    // test.
    EXPECT_EQ(ReplyWatch::Patience(), 30);
    constexpr double kPatience = 8;
    // The patience must stay longer than kShowAfter, or the connection would be cut before the
    // busy indicator had its turn. It is set before the game is entered.
    Settings::Override("net.replyPatience", FormatValue(kPatience));
    EnterGame();
    const ExpectLog unanswered("went unanswered");
    const ExpectLog unfit("does not fit");
    ProtocolProcessor codec;
    // A well-formed frame whose `llPoint` is a text where the record cannot take one. It gets
    // through the codec and fails only when the record is read. The doubled braces are Format's
    // way of writing single ones.
    const std::string unreadable =
        codec.Frame(Format(R"({{"nID": {0}, "nReturnCode": 1, "llPoint": "many"}})", _PACKET_RESPONSE_PC_INFO::kId));
    int answers = 0;
    const ReplyListener<_PACKET_RESPONSE_PC_INFO> listener = [&](const auto&) { return ++answers, 1; };
    // The empty entry stands for a reply that is lost, the other for one that arrives and is
    // dropped. Both rounds must run through the same stages at the same times.
    for (const std::string_view reply : {std::string_view(), std::string_view(unreadable)}) {
        server.Drop("PC_INFO");
        Packets().Send_PcInfo(listener);
        const double sent = Time::Real();
        if (!reply.empty())
            server.SendBytes(reply);
        ASSERT_TRUE(StepUntil(BusyShows, 10));
        EXPECT_NEAR(Time::Real() - sent, ReplyWatch::kShowAfter, 0.5);
        // Still awaited although, in the second round, something did come back: a reply that does
        // not fit does not count as an answer.
        EXPECT_TRUE(Packets().IsAwaiting<_PACKET_REQUEST_PC_INFO>());
        ASSERT_TRUE(StepUntil(In(Error), 20));
        EXPECT_NEAR(Time::Real() - sent, kPatience, 0.5);

        ASSERT_TRUE(StepUntil(In(GameProcess)));
        EXPECT_FALSE(Packets().IsAwaiting<_PACKET_REQUEST_PC_INFO>());
        EXPECT_FALSE(BusyShows());
        // The lost request is given up with the connection and is not sent again by itself, so its
        // listener has heard nothing until the game asks once more.
        EXPECT_EQ(answers, 0);
        Packets().Send_PcInfo(listener);
        ASSERT_TRUE(StepUntil([&] { return answers > 0; }));
        answers = 0;
    }
    // The log-in on entering, and one for the recovery in each of the two rounds.
    EXPECT_EQ(server.Count("LOGIN"), 3);
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

// A window opened while the game connects again may ask before there is a connection to ask over. Nothing will answer
// that, and the window's own guard stays up: so once the game has logged in again the window goes, as those of the lost
// connection did, and the player is told to ask again. One that asked nothing stays.
TEST_F(GameConnection, AWindowThatAskedWithoutAConnectionGoesOnceLoggedInAgain) {
    LoadSampleTables();
    EnterGame();
    UGUIManager::LoadManager();
    StepFrames(2);
    const auto notice = [] {
        const Ref<InterAttention> shown = UGUIManager::GetOpened<InterAttention>();
        // An unopened popup reads as an empty text, so one comparison covers both rounds. The `::`
        // reaches the widget class; without it the name would find the helper function of this
        // namespace.
        return shown ? shown->Object()->FindDescendant("labelMessage")->GetComponent<::Text>()->GetText() : "";
    };
    // The window that asks nothing goes first: it shows that the reconnection alone closes no
    // window opened during it and raises no notice.
    for (const bool asks : {false, true}) {
        server.Disconnect();
        ASSERT_TRUE(AwaitServer(In(Error)));
        const Ref<InterTitle> window = UGUIManager::Open<InterTitle>();
        StepFrames(2);
        if (asks)
            window->RequestActive(kTitle);
        ASSERT_TRUE(StepUntil(In(GameProcess)));
        StepFrames(3);
        // The reference turns false once its window is gone, which is how the closing is seen
        // here.
        EXPECT_EQ(static_cast<bool>(window), !asks);
        EXPECT_EQ(notice(), asks ? Text("UI_Connection_RequestUnsent") : "");
    }
    // The unsent request must not go out late either. Only a window opened afterwards sends one,
    // and exactly one.
    EXPECT_EQ(server.Count("TITLE_ACITVE"), 0);
    UGUIManager::Open<InterTitle>()->RequestActive(kTitle);
    EXPECT_TRUE(AwaitServer([&] { return server.Count("TITLE_ACITVE") == 1; }));
}

// Between a new connection and the answer to its log-in the server knows no player on it, and would refuse.
TEST_F(GameConnection, ARequestMadeBeforeTheLogInIsAnsweredGoesOutAfterIt) {
    EnterGame();
    // Holding back the web log-in stretches the moment in which the socket is connected but the
    // log-in packet has not been sent, so the request below falls into it.
    server.Delay("login", 2);
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Error)));
    ASSERT_TRUE(StepUntil([] { return SocketMng::Inst()->State() == SocketMng::SocketState::Connected; }));
    ASSERT_EQ(server.Count("LOGIN"), 1);
    StartZone(100101);
    // With a connection present the request is held and counts as awaited, unlike one made with no
    // connection at all, which is dropped.
    EXPECT_TRUE(Packets().IsAwaiting<_PACKET_REQUEST_ZONE_START>());
    ASSERT_TRUE(StepUntil([&] { return !codes.empty(); }));
    EXPECT_THAT(codes, ElementsAre(1));
    const std::vector<std::string> order = server.Requests();
    // Finds the first log-in, steps past it and searches on for the second. The step needs a first
    // one to exist, which the count asserted above guarantees. The search is for the packet; the
    // web request's lower-case name does not match.
    const auto secondLogIn = std::ranges::find(std::ranges::find(order, "LOGIN") + 1, order.end(), "LOGIN");
    EXPECT_NE(std::find(secondLogIn, order.end(), "ZONE_START"), order.end());
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

TEST_F(GameConnection, SeveralFailuresOfOneRecoveryGiveOneConnectionAndOneLogIn) {
    EnterGame();
    int resumed = 0;
    resumeBattle.Connect([&] { ++resumed; });
    // The recovery's own log-in is lost, so the state machine is caught halfway: connected again,
    // but not yet logged in.
    server.Drop("LOGIN");
    SocketMng::Inst()->SetBehaviorState(Error);
    ASSERT_TRUE(StepUntil([&] { return SocketMng::Inst()->State() == SocketMng::SocketState::Closed; }));
    ASSERT_TRUE(StepUntil([&] { return server.Count("LOGIN") == 2; }));

    server.SetOffline(true);
    StepSeconds(10);
    // Reports two more failures by hand while the recovery is already under way. Each could start
    // a connection of its own if it were not folded into the running one.
    SocketMng::Inst()->OnError();
    SocketMng::Inst()->OnClose();
    server.SetOffline(false);
    ASSERT_TRUE(StepUntil(In(GameProcess)));
    // Ten more seconds give a surplus attempt time to show. The three log-ins are the first, the
    // dropped one and the one that succeeded.
    StepSeconds(10);
    EXPECT_EQ(server.Count("LOGIN"), 3);
    EXPECT_EQ(server.OpenConnections(), 1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(GameConnection, ALossInTheStepOfTheLogInReplyIsRecoveredToo) {
    SignIn();
    server.Delay("LOGIN", 0.2);
    SocketMng::Inst()->SetBehaviorState(OpenGame);
    ASSERT_TRUE(StepUntil([] { return SocketMng::Inst()->State() == SocketMng::SocketState::Connected; }));
    // The reply has to be in and the socket down before the next frame is stepped, so these two
    // waits use Eventually rather than StepUntil. The next step then finds both at once.
    ASSERT_TRUE(Eventually([] { return !PendingWork::Any(); }));
    server.Disconnect();
    ASSERT_TRUE(Eventually([] { return !SocketMng::Inst()->Socket()->IsConnected(); }));
    // The log-in reply must not cover up the loss: Error has to be reached before the game can
    // recover.
    ASSERT_TRUE(StepUntil(In(Error)));
    EXPECT_TRUE(StepUntil(In(GameProcess)));
}

// The connection's thread is still parsing the burst when the main thread hangs up and builds the next connection.
TEST_F(GameConnection, ALossInTheMiddleOfABurstOfPushesIsRecovered) {
    EnterGame();
    int notices = 0;
    Packets().AddEvent<_PACKET_BROADCAST_NOTICE>([&](const auto&) { return ++notices, 0; });
    ProtocolProcessor codec;
    std::string burst;
    for (int i = 0; i < 2000; ++i)
        burst += codec.Frame(Json::Write(_PACKET_BROADCAST_NOTICE{.nType = 1, .szMessage = Format("notice {0}", i)}));
    // The whole burst goes out in one piece with the hang-up right behind it, so the loss is
    // noticed while frames are still being taken apart.
    server.SendBytes(burst);
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Error)));
    ASSERT_TRUE(StepUntil(In(GameProcess)));
    // Only an upper bound, since timing decides how many get through before the loss. More than
    // 2000 would mean that a push was delivered twice.
    EXPECT_LE(notices, 2000);

    // The listener and the parsing must both have outlived the change of connection: half a frame
    // left from the burst may not spoil the first push on the new one.
    server.Push("NOTICE", R"({"nType": 1, "szMessage": "after"})");
    const int before = notices;
    EXPECT_TRUE(AwaitServer([&] { return notices > before; }));
    EXPECT_EQ(server.OpenConnections(), 1);
}

TEST_F(GameConnection, GivesUpAfterAMinuteForGood) {
    EnterGame();
    server.SetOffline(true);
    ASSERT_TRUE(AwaitServer(In(Error)));
    const double lostAt = Time::Real();
    ASSERT_TRUE(StepUntil(In(Logout), 100));
    // Measured from the moment the loss was noticed, not from when the server went away.
    EXPECT_NEAR(Time::Real() - lostAt, 65, 2.5);

    server.SetOffline(false);
    // The server is back and a recovery is asked for outright, yet nothing may connect: once given
    // up, the session is ended by the popup alone.
    SocketMng::Inst()->SetBehaviorState(Error);
    StepSeconds(10);
    EXPECT_EQ(server.OpenConnections(), 0);
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("SYS_error_message_0008")));
    ConfirmPopup();
    EXPECT_TRUE(Restarts());
}

TEST_F(GameConnection, AClosePushReconnectsSilentlyOrEndsTheGame) {
    EnterGame();
    // The reason in the close decides the way on. After a heartbeat timeout the game reconnects
    // without a word; after ERROR_LOGIN_ALREADY_CLOSE it may not log in again, so the count stays
    // at 2.
    server.Close(ERROR_HEARTBEAT_TIMEOUT);
    ASSERT_TRUE(AwaitServer(In(Error)));
    ASSERT_TRUE(StepUntil(In(GameProcess)));
    EXPECT_THAT(PopupTexts(), IsEmpty());

    server.Close(ERROR_LOGIN_ALREADY_CLOSE);
    ASSERT_TRUE(AwaitServer(In(Logout)));
    StepSeconds(10);
    EXPECT_EQ(server.Count("LOGIN"), 2);
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("SYS_error_message_0004")));
    ConfirmPopup();
    // This message ends the application instead of restarting it, so the relaunch flag must stay
    // down.
    EXPECT_TRUE(StepUntil(Loop::IsQuitting, 1));
    EXPECT_FALSE(Application::IsRelaunchRequested());
}

TEST_F(GameConnection, AnUnansweredLogInIsTriedAgainTheFirstTimeAndLater) {
    // Loses the first log-in that `begin` leads to and tells whether the game gets to play all the
    // same. The result is kept in a variable so that the time scale is put back either way.
    const auto answered = [this](const auto& begin) {
        server.Drop("LOGIN");
        begin();
        // An unanswered request holds virtual time to the real clock's pace.
        Time::SetScale(15);
        const bool playing = StepUntil(In(GameProcess), 60);
        Time::SetScale(1);
        return playing;
    };
    const ExpectLog unanswered("The log-in went unanswered");
    SignIn();
    EXPECT_TRUE(answered([] { SocketMng::Inst()->SetBehaviorState(OpenGame); }));
    EXPECT_EQ(server.Count("LOGIN"), 2);
    EXPECT_TRUE(answered([this] {
        server.Disconnect();
        ASSERT_TRUE(AwaitServer(In(Error)));
    }));
    // Two for each round: one lost and one repeated.
    EXPECT_EQ(server.Count("LOGIN"), 4);
    EXPECT_THAT(PopupTexts(), IsEmpty());
}

// Each message needs a tap, which the busy indicator above it would swallow.
TEST_F(GameConnection, AMessageThatEndsTheSessionTakesTheBusyIndicatorAway) {
    EnterGame();
    ShowBusy();
    server.Close(ERROR_UPDATE_FAIL);
    ASSERT_TRUE(AwaitServer(In(Logout)));
    // Contains, not ElementsAre: other texts may be up beside this one.
    EXPECT_THAT(PopupTexts(), testing::Contains(HasSubstr("The game will restart")));
    EXPECT_FALSE(BusyShows());
}

TEST_F(GameConnection, ARefusedLogInAgainTakesTheBusyIndicatorAway) {
    EnterGame();
    ShowBusy();
    // Set after EnterGame, so the first log-in passes and the one made during the recovery is
    // refused.
    server.Refuse("LOGIN", ERROR_INVALID_OTP);
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Logout)));
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("SYS_error_message_0006")));
    EXPECT_FALSE(BusyShows());
}

// Besides the refusal's own text, which leads nowhere, the session's end must offer the way out.
TEST_F(GameConnection, ARefusedLogInAgainWithoutATextOfItsOwnStillRestarts) {
    EnterGame();
    server.Refuse("LOGIN", ERROR_UPDATE_FAIL);
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Logout)));
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("SYS_error_message_0008"), Text("ERROR_UPDATE_FAIL")));
    // The restart message is the first of the two, so its callback is called directly; the
    // refusal's own popup would not restart anything.
    MessageBox::Inst()->MessageList().front()->callback(true);
    EXPECT_TRUE(Restarts());
}

TEST_F(GameConnection, ARefusedLogInSaysWhyAndRestarts) {
    SignIn();
    // Replaced after the sign-in and before the socket logs in, so the server gets a value it did
    // not hand out and refuses.
    GameData::Inst()->szOTP = "stale";
    SocketMng::Inst()->SetBehaviorState(OpenGame);
    ASSERT_TRUE(AwaitServer(In(Logout)));
    EXPECT_FALSE(GameData::Inst()->UserData());
    EXPECT_THAT(PopupTexts(), ElementsAre(Text("SYS_error_message_0006")));
    ConfirmPopup();
    EXPECT_TRUE(Restarts());
}

TEST_F(GameConnection, ALongStayInTheBackgroundRestarts) {
    // Called for its effect alone: the instance has to exist before the focus is lost if it is to
    // measure the absence.
    SocketMng::Inst();
    // Half a second to either side of the 180 s limit. The short stay goes first, because nothing
    // here takes a relaunch request back once it is raised.
    for (const double seconds : {179.5, 180.5}) {
        Loop::SetFocused(false);
        Time::Sleep(seconds);
        StepFrames();
        Loop::SetFocused(true);
        EXPECT_EQ(Restarts(), seconds > 180);
    }
}

TEST_F(GameConnection, ASeriesKeepsItsPaceAndStopsAtAFailureOrASilence) {
    EnterGame();
    // Gives the seconds from the start at which each request went out, and then that of the end.
    const auto run = [](std::vector<std::optional<bool>> answers) {
        std::vector<long> times;
        const double start = Time::Real();
        const auto note = [&] { times.push_back(std::lround(Time::Real() - start)); };
        const auto send = [&](int32_t i, const Callback<bool>& done) {
            note();
            if (answers[i])
                done(*answers[i]);
        };
        const TaskHandle series = SocketMng::Inst()->StartTask(PacketManager::Repeater(answers.size(), send, {}, note));
        StepUntil([&] { return series.IsDone(); });
        return times;
    };
    // One request a second, and the end one second after the last. A failure ends the series at
    // its next turn, so the second request is never sent; a silence is waited out for four seconds
    // and then ends it too.
    EXPECT_THAT(run({true, true, true}), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(run({false, true}), ElementsAre(0, 1));
    EXPECT_THAT(run({std::nullopt, true}), ElementsAre(0, 4));
}

// Holds the result for one known input in place, so a change to the hash shows. It needs no server
// and therefore no fixture.
TEST(PacketManager, HashesBytes) {
    EXPECT_EQ(PacketManager::ByteHash("abc"), 1'706'761);
}

} // namespace

TEST_F(GameConnection, AReconnectionAfterASignOutLogsNothingInAndGoesBackToTheStart) {
    EnterGame();
    server.Disconnect();
    ASSERT_TRUE(AwaitServer(In(Error)));
    // Signed out between the loss and the new connection, so the recovery finds no account to log
    // in with.
    Society::SocialManager::instance()->Logout([](Society::AuthType) {});
    const ExpectLog expected("needs a sign-in");
    ASSERT_TRUE(StepUntil([] { return Singletons::rebooting; }));
    // Both counts are still those of EnterGame: neither the web log-in nor the packet was tried
    // without an account.
    EXPECT_EQ(server.Count("login"), 1);
    EXPECT_EQ(server.Count("LOGIN"), 1);
}
