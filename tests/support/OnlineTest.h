#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/EventSystem.h"
#include "net/web/SessionService.h"
#include "support/LocalServer.h"

#include <gtest/gtest.h>

/// A client without windows, on virtual time, beside a local server. Popups stay in their queue.
class OnlineTest : public testing::Test {
protected:
    struct Answer {
        Network::WebOutcome outcome;
        Network::WebReply reply;
    };

    explicit OnlineTest(LocalServer::Transport transport = LocalServer::Transport::Plain);
    /// Shuts the client down as quitting does, so that its connections end before the server does.
    ~OnlineTest() override;

    /// Starts a web request with the callback that it is handed, and steps until the answer has come.
    static Answer Ask(const Callback<Network::WebResult>& request);

    /// Does what the flow does up to the game connection, with the device sign-in.
    void SignIn(std::string_view preset = "new");
    /// And then connects and logs in; with `edits`, after edit_player has made them.
    void EnterGame(std::string_view preset = "new", std::string_view edits = {});

    /// Steps until the condition holds, letting no game time race by: for what the server does unasked.
    static bool AwaitServer(const Delegate<bool()>& condition);
    /// Steps until every request sent has its answer, such as the loads that opening a window sends: a test that
    /// writes records before then may see them overwritten by a late load.
    static bool AwaitReplies();
    /// Steps until nothing that the client asked for is awaited any more, be it a game reply, a web answer or a worker,
    /// and what came has been handled. A request that the server drops is awaited for good, and what the server sends
    /// unasked is not awaited: for those, AwaitServer.
    static bool AwaitQuiet();

    static std::vector<std::string> PopupTexts();
    /// Answers the newest popup with OK.
    static void ConfirmPopup();

    LocalServer server;
    /// What a test opens, closes and taps is the player's doing: windows take its taps at once.
    const EventSystem::AnsweringThePlayer asThePlayer;
};
