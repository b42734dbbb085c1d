/*
 * Brings a client without windows up against its own local server, as far as a test needs: the
 * constructor readies texts and the control address, SignIn makes the web requests, and EnterGame
 * adds the game connection. Everything moves only while the loop is stepped, so each wait is a
 * StepUntil with its own condition. What signing in yields is kept in the GameData singleton,
 * where the connection code and the tests find it.
 */
#include "support/OnlineTest.h"

#include "engine/base/events/PendingWork.h"
#include "engine/os/Application.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "flow/state/UserSetting.h"
#include "net/PacketManager.h"
#include "net/SocketMng.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "support/Frames.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/popups/MessageBox.h"

using namespace Network;

OnlineTest::OnlineTest(LocalServer::Transport transport) : server(transport) {
    UseVirtualTime();
    TableManager::instance().TempLoads();
    TableHelper::InitLocalization();
    TableHelper::SetLocalization(UserSetting::data.language);
    MessageBox::Inst()->SetEnabled(false);
    GameData::Inst()->szAppVersion = Application::kVersion;
    // The server member is already running here, so its port is known.
    ControlService::instance()->Setup(server.ControlUrl());
}

OnlineTest::~OnlineTest() {
    // The server member is destroyed after this body and still has to answer for its problems
    // then.
    Loop::Shutdown();
}

OnlineTest::Answer OnlineTest::Ask(const Callback<WebResult>& request) {
    // Shared with the callback, so that an answer arriving after the wait was given up still has
    // somewhere to go. If none came, value() below throws.
    const auto answer = std::make_shared<std::optional<Answer>>();
    request([answer](WebOutcome outcome, const WebReply& reply) { *answer = {outcome, reply}; });
    StepUntil([&] { return answer->has_value(); });
    return answer->value();
}

void OnlineTest::SignIn(std::string_view preset) {
    // Has to precede the log-in, which creates the player from this preset.
    server.Prepare(preset, "Tester");
    Society::SocialManager::instance()->Login(Society::AuthType::Device, {});
    const Ref<GameData> game = GameData::Inst();
    const Ref<ControlService> control = ControlService::instance();

    const WebReply login = Ask(Bind(control, &ControlService::RequestLogin)).reply;
    game->mainAccount = login.Int("accountid");
    game->szOTP = login.Text("otp");
    const WebReply list = Ask(Bind(control, &ControlService::RequestServerList)).reply;
    // Takes the first server listed; at() throws if the list is empty.
    game->SetGameServer(list.Read<std::vector<Shared<GameData::SERVER>>>("servers").value().at(0));
    game->playerID = Ask(Bind(Leaderboard::instance(), &Leaderboard::RequestPlayerID)).reply.Int("playerid");
}

void OnlineTest::EnterGame(std::string_view preset, std::string_view edits) {
    SignIn(preset);
    // The player exists only after SignIn, and edits show only at the next log-in, so they belong
    // between the two.
    if (!edits.empty())
        server.EditPlayer(edits);
    const Ref<SocketMng> connection = SocketMng::Inst();
    connection->SetBehaviorState(SocketMng::BehaviorState::OpenGame);
    if (!StepUntil([&] { return connection->behaviorState() == SocketMng::BehaviorState::GameProcess; }))
        throw std::runtime_error("the game log-in failed");
}

bool OnlineTest::AwaitServer(const Delegate<bool()>& condition) {
    // Has to live until StepUntil returns: work marked as pending is what holds game time back.
    const PendingWork waiting;
    return StepUntil(condition);
}

bool OnlineTest::AwaitReplies() {
    return AwaitServer([] { return !Packets().LongestDue(); });
}

bool OnlineTest::AwaitQuiet() {
    // An answer is handled in a frame after its work has ended, and may start the next request there.
    constexpr int kQuietFrames = 5;
    int quiet = 0;
    return StepUntil([&] {
        // Any new work starts the count again: after three quiet frames and a busy one, five more
        // in a row are needed.
        quiet = PendingWork::Any() ? 0 : quiet + 1;
        return quiet >= kQuietFrames;
    });
}

std::vector<std::string> OnlineTest::PopupTexts() {
    std::vector<std::string> texts;
    for (const Shared<MessageBox::MessageData>& popup : MessageBox::Inst()->MessageList())
        texts.push_back(popup->message);
    return texts;
}

void OnlineTest::ConfirmPopup() {
    const auto& popups = MessageBox::Inst()->MessageList();
    popups.at(popups.size() - 1)->callback(true);
}
