/*
 * Runs the web services against the online fixture's `server` and, where the raw exchange matters,
 * against a ScriptedPeer that answers by hand. Ask makes a call and hands back its outcome and
 * reply, and a peer's handler keeps what it received for the checks afterwards. Much of it
 * concerns where private values go: the session cookie, the account and the device's id may reach
 * only the control server's origin, and not logs, partners or redirect targets. The cookie lives
 * in Prefs and is shared between services, so the order of SignIn, Setup and the calls matters.
 */
#include "app/desktop/StandIn.h"
#include "engine/os/Device.h"
#include "engine/os/files/Prefs.h"
#include "engine/os/files/Settings.h"
#include "flow/platform/partners/AirbridgeManager.h"
#include "flow/signin/SocialManager.h"
#include "flow/state/GameData.h"
#include "net/web/ControlService.h"
#include "net/web/Leaderboard.h"
#include "net/web/WalletService.h"
#include "protocol/ErrorCode.h"
#include "support/ExpectLog.h"
#include "support/OnlineTest.h"
#include "support/PeakMemory.h"
#include "support/ReplaceJavaClass.h"
#include "support/ScriptedPeer.h"
#include "tables/TableHelper.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace Network;
using Client = ScriptedPeer::Client;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

struct WebServices : OnlineTest {
    // The call for tests that are about the transport and not about an answer's content; it needs
    // no sign-in.
    Answer AskTime() { return Ask(Bind(ControlService::instance(), &ControlService::RequestServerTime)); }
};

// The first argument may carry further headers after the status, joined by a line break. The
// length is taken from the body, so a client knows where the answer ends.
std::string HttpAnswer(std::string_view statusAndHeaders, std::string_view body = "{}") {
    return Format("HTTP/1.1 {0}\r\nConnection: close\r\nContent-Length: {1}\r\n\r\n{2}", statusAndHeaders, body.size(),
                  body);
}

/// The head of a request and its JSON body.
std::string ReadRequest(const Client& client) {
    // Reads the body up to its first closing brace, which is enough for flat objects but would cut
    // a nested one short. A request without a body is returned as it is, since waiting for a brace
    // would never end.
    std::string request = client.ReadHttpHead();
    return request.starts_with("POST") && !Strings::Contains(request, "Content-Length: 0")
               ? request + client.ReadThrough("}")
               : request;
}

TEST_F(WebServices, TheServerAcceptsEveryCallOnTheWayIn) {
    SignIn();
    EXPECT_THAT(Prefs::GetString("SessionCookie"), testing::MatchesRegex("connect.sid=[0-9a-f]+"));
    const Ref<ControlService> control = ControlService::instance();
    const Ref<Leaderboard> web = Leaderboard::instance();
    const Callback<WebResult> calls[] = {
        Bind(control, &ControlService::RequestServerTime),
        Bind(control, &ControlService::RequestServiceStep),
        Bind(control, &ControlService::RequestGroupList),
        [&](WebResult result) { control->RequestGroupSelect(1, result); },
        Bind(control, &ControlService::ReqCancelUnRegist),
        Bind(web, &Leaderboard::GetVornexdata),
        Bind(web, &Leaderboard::CheckRegion),
    };
    // On a failure the message names the last request the server saw, as the calls in the array
    // have no names of their own.
    for (const Callback<WebResult>& call : calls)
        EXPECT_EQ(Ask(call).reply.ReturnCode(), 1) << server.Requests().back();
}

TEST_F(WebServices, CallsThatNeedASignInFailWithoutOneInsteadOfThrowing) {
    SignIn();
    // A sign-in followed by a sign-out leaves the services set up but without an account, which is
    // the case under test.
    Society::SocialManager::instance()->Logout([](Society::AuthType) {});
    const ExpectLog expected("needs a sign-in");
    const Ref<ControlService> control = ControlService::instance();
    const Callback<WebResult> calls[] = {
        Bind(control, &ControlService::RequestLogin),
        Bind(control, &ControlService::ReqCancelUnRegist),
        [&](WebResult result) { control->RequestAuth(1, Society::AuthType::Google, result); },
    };
    const size_t before = server.Requests().size();
    for (const Callback<WebResult>& call : calls)
        EXPECT_EQ(Ask(call).outcome, WebOutcome::Failed);
    // The calls fail before anything is sent: the number of requests is the same as before.
    EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(WebServices, TellsAFailedRequestFromAnUnusableReply) {
    // Error means that an answer came but cannot be used; Failed means that the request itself did
    // not succeed. A status of 500 is therefore Failed although its body is a proper object, and
    // an empty object with 200 is enough for OK.
    const struct {
        const char* body;
        int status;
        WebOutcome outcome;
    } cases[] = {{"{}", 200, WebOutcome::OK},
                 {"  ", 200, WebOutcome::Error},
                 {"[1]", 200, WebOutcome::Error},
                 {"<html>", 200, WebOutcome::Error},
                 {R"({"returncode":1})", 500, WebOutcome::Failed}};
    for (const auto& [body, status, outcome] : cases) {
        server.Answer("getservertime", body, status);
        const Answer answer = AskTime();
        EXPECT_EQ(answer.outcome, outcome) << body;
        // The fallback of 200 stands in where the reply carries no `responseCode`, so the one line
        // serves the failed case and the others.
        EXPECT_EQ(answer.reply.Int("responseCode", 200), status) << body;
    }
    server.SetOffline(true);
    EXPECT_EQ(AskTime().outcome, WebOutcome::Failed);
    EXPECT_THAT(PopupTexts(), testing::IsEmpty());
}

TEST_F(WebServices, AnAnswerLargerThanAnyAReplyNeedsFailsWithoutBeingReadToItsEnd) {
    // Announced or not, a hundred megabytes of an answer that would otherwise do.
    constexpr size_t kPiece = 1 << 20;
    constexpr int kPieces = 100;
    for (const bool announced : {true, false}) {
        // Atomic, because the peer's handler counts while the test reads it.
        std::atomic<int> written = 0;
        const ScriptedPeer control([&](const Client& client) {
            ReadRequest(client);
            // The 25 bytes are those around the padding: 23 for the opening up to the quote and 2
            // for the closing. Without the announced length the client can notice the excess only
            // while it reads.
            const std::string length = announced ? Format("Content-Length: {0}\r\n", kPieces * kPiece + 25) : "";
            client.Write("HTTP/1.1 200 OK\r\nConnection: close\r\n" + length + "\r\n" + R"({"returncode":1,"pad":")");
            const std::string piece(kPiece, 'x');
            // Write fails once the client has hung up, which ends the loop early; otherwise all
            // hundred pieces would go out.
            while (written < kPieces && client.Write(piece))
                ++written;
            client.Write("\"}");
        });
        ControlService::instance()->Setup(control.Address());
        const ExpectLog refused("The answer to getservertime is refused: The answer is longer than");
        // The peak is reset before the starting value is taken, so the difference below belongs to
        // this one answer.
        ForgetPeakMemory();
        const int64_t before = Device::UsedMemoryBytes();
        const Answer answer = AskTime();
        EXPECT_EQ(answer.outcome, WebOutcome::Failed) << announced;
        EXPECT_THAT(answer.reply.Text("error"), HasSubstr("longer than")) << announced;
        // Leaves room for what the sockets buffer after the client has stopped. Twenty pieces are
        // still only a fifth of the answer.
        EXPECT_LT(written, 20) << announced;
        EXPECT_LT(Device::PeakMemoryBytes() - before, int64_t{50} << 20) << announced;
    }
}

TEST_F(WebServices, ARegionRefusalInAnyReplyShowsItsPopup) {
    server.Refuse("getservertime", Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    const Answer answer = AskTime();
    // The answer is well-formed and its status is fine, so it is the return code alone that makes
    // this an Error.
    EXPECT_EQ(answer.outcome, WebOutcome::Error);
    EXPECT_EQ(answer.reply.ReturnCode(), Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    EXPECT_THAT(PopupTexts(), ElementsAre(TableHelper::GetLocalization("ERROR_CAN_NOT_USE_REGION")));
}

// Even an answer refused for its length: the region rule comes first.
TEST_F(WebServices, ARegionRefusalWithAnOverlongListShowsItsPopupToo) {
    // One entry more than an unnamed list may hold, so the answer breaks the length rule as well.
    std::string entries = "0";
    for (size_t i = 0; i < Network::kMostInAWebList; ++i)
        entries += ",0";
    server.Refuse("getservertime", Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION, Format(R"({{"rows":[{0}]}})", entries));
    const ExpectLog refused("The answer to getservertime is refused");
    const Answer answer = AskTime();
    EXPECT_EQ(answer.outcome, WebOutcome::Error);
    // The return code is still readable although the answer as a whole is refused; the popup
    // depends on it.
    EXPECT_EQ(answer.reply.ReturnCode(), Zelqor::ErrorCode::ERROR_CAN_NOT_USE_REGION);
    EXPECT_THAT(PopupTexts(), ElementsAre(TableHelper::GetLocalization("ERROR_CAN_NOT_USE_REGION")));
}

TEST_F(WebServices, CredentialsAreSentButNeverLogged) {
    std::string log;
    // Collects every line whatever its level, from before the sign-in on, so that the sign-in's
    // own requests are covered.
    const Log::Listener listener = [&](LogLevel, std::string_view line) { log += line; };
    Log::AddListener(listener);
    SignIn();
    const std::string account = Society::SocialManager::instance()->MainSocial()->AccountID();
    SessionService debugged;
    // The second argument turns on the logging of answers, the setting under which a secret is
    // most likely to slip out.
    debugged.Setup(ControlService::instance()->GetUrl(), true);
    const Answer login = Ask([&](WebResult result) { debugged.Request("login", Login{1, account, "1"}, result); });
    // Taken off before the checks, and before the string it writes to goes out of scope.
    Log::RemoveListener(listener);

    EXPECT_EQ(login.reply.Int("accountid"), GameData::Inst()->mainAccount);
    // Shows that the exchange was logged at all. Without it the two absences below would also hold
    // for an empty log.
    EXPECT_THAT(log, HasSubstr("login Response"));
    EXPECT_THAT(log, Not(HasSubstr(account)));
    EXPECT_THAT(log, Not(HasSubstr(login.reply.Text("otp"))));
}

TEST_F(WebServices, ThePartnerNeitherGetsNorSetsTheSessionCookie) {
    SignIn();
    const std::string cookie = Prefs::GetString("SessionCookie");
    std::string head;
    {
        const ScriptedPeer partner([&](const ScriptedPeer::Client& client) {
            // Only the head is kept, as that is where a cookie would be. The body is still read to
            // its end before the answer goes out.
            head = client.ReadHttpHead();
            client.ReadThrough("}");
            client.Write("HTTP/1.1 200 OK\r\nSet-Cookie: connect.sid=theirs\r\nContent-Length: 2\r\n\r\n{}");
        });
        // The override has to come before Setup, which takes up the address. The block then ends
        // the peer before `head` is looked at.
        Settings::Override("wallet.serviceUrl", partner.Address());
        WalletService::instance()->Setup();
        EXPECT_EQ(Ask(Bind(WalletService::instance(), &WalletService::WalletQid)).outcome, WebOutcome::OK);
    }
    EXPECT_THAT(head, testing::StartsWith("POST /game/get-qr-login "));
    EXPECT_THAT(head, Not(HasSubstr("connect.sid")));
    // The partner's own `connect.sid` has not replaced the one stored at sign-in.
    EXPECT_EQ(Prefs::GetString("SessionCookie"), cookie);
}

TEST_F(WebServices, WalletCallsSendTheWalletsStateWithAmountsAsTexts) {
    SignIn();
    WalletState wallet{.gameCode = "g", .email = "e", .amountIn = 5, .amountOut = 500};
    // Both handlers share `wallet` by reference, so a serial set by the second is part of the
    // state that the first gives out next.
    currentWalletState.Connect([&] { return wallet; });
    nftMintingBegan.Connect([&](const std::string& serial) { wallet.serial = serial; });
    const Ref<Leaderboard> web = Leaderboard::instance();
    for (const char* method : {"buygamepoint", "createnft", "checkmintqr"})
        server.Answer(method, "{}");

    Ask(Bind(web, &Leaderboard::ReqPurchasePoint));
    // Minting reports the serial "77" through nftMintingBegan, and the check that follows sends it
    // along. The order of these two calls is therefore part of the test.
    Ask([&](WebResult result) { web->CreateNFT("77", result); });
    Ask([&](WebResult result) { web->Checkmintqr("t", result); });
    // The rate is the amount out for one in: 500 / 5 = 100. Amounts and rate are texts, while
    // `playerid` below stays a number.
    EXPECT_THAT(server.Bodies("buygamepoint"),
                ElementsAre(R"({"gcd":"g","email":"e","amountIn":"5","amountOut":"500","rate":"100"})"));
    EXPECT_THAT(server.Bodies("checkmintqr"), ElementsAre(R"({"email":"e","serial":"77","tradeId":"t","playerid":1})"));
}

TEST_F(WebServices, AStartAgainstAnotherControlServerSendsItNoCookieAndDropsIt) {
    SignIn();
    // Saving and reloading stands for a new start of the game: the cookie is now the stored one,
    // as at a launch.
    Prefs::Save();
    Prefs::Reload();
    std::string head;
    {
        const ScriptedPeer other([&](const Client& client) {
            head = ReadRequest(client);
            client.Write(HttpAnswer("200 OK"));
        });
        ControlService::instance()->Setup(other.Address());
        EXPECT_EQ(AskTime().outcome, WebOutcome::OK);
    }
    EXPECT_THAT(head, testing::StartsWith("POST /users/getservertime "));
    EXPECT_THAT(head, Not(HasSubstr("connect.sid")));
    // Not just withheld but deleted: a cookie that belongs to another server is of no further use.
    EXPECT_FALSE(Prefs::HasKey("SessionCookie"));

    // Nor does the first one's game server get it, now that it is gone.
    Leaderboard::instance()->UpdateAddress();
    EXPECT_EQ(Ask(Bind(Leaderboard::instance(), &Leaderboard::RequestPlayerID)).reply.ReturnCode(),
              Zelqor::ErrorCode::ERROR_INVALID_USERID);
    // The first server's complaint about the missing session is what the test wants to see, so it
    // is taken from the list here.
    EXPECT_THAT(server.TakeProblems(), ElementsAre(HasSubstr("came without a session")));
}

TEST_F(WebServices, ARedirectElsewhereGetsNeitherTheBodyNorTheCookieAndSetsNoCookie) {
    const Login login{1, "the-device-credential", "1"};
    std::vector<std::string> home;
    std::vector<std::string> elsewhere;
    {
        const ScriptedPeer otherPort([&](const Client& client) {
            elsewhere.push_back(ReadRequest(client));
            client.Write(HttpAnswer("200 OK\r\nSet-Cookie: connect.sid=theirs"));
        });
        // The handler needs the port of the very peer it belongs to, which is known only after
        // construction. It is therefore captured by reference and filled in before the first
        // request.
        std::atomic<uint16_t> homePort = 0;
        const ScriptedPeer control([&, otherPort = otherPort.Port()](const Client& client) {
            const std::string request = ReadRequest(client);
            // `localhost` leads to this same peer, as the port is the same. Only the Host header
            // tells that the client went to another host, so such a request is counted as gone
            // elsewhere.
            if (Strings::Contains(request, "Host: localhost")) {
                elsewhere.push_back(request);
                client.Write(HttpAnswer("200 OK\r\nSet-Cookie: connect.sid=theirs"));
                return;
            }
            home.push_back(request);
            // The method and path without the version. "POST /users/" is 12 characters long, so
            // the last branch turns "POST /users/login" into the cookie `connect.sid=login`, which
            // tells later which request set it.
            const std::string path = request.substr(0, request.find(" HTTP/"));
            if (path == "POST /users/otherport")
                client.Write(HttpAnswer(
                    Format("307 Temporary Redirect\r\nLocation: http://127.0.0.1:{0}/users/login", otherPort)));
            else if (path == "POST /users/otherhost")
                client.Write(HttpAnswer(
                    Format("308 Permanent Redirect\r\nLocation: http://localhost:{0}/users/login", homePort.load())));
            else if (path == "POST /users/samehost")
                client.Write(HttpAnswer("307 Temporary Redirect\r\nLocation: /users/again"));
            else
                client.Write(HttpAnswer(Format("200 OK\r\nSet-Cookie: connect.sid={0}; Path=/", path.substr(12))));
        });
        homePort = control.Port();
        SessionService service;
        service.Setup(control.Address() + "/users/", false);
        const auto ask = [&](std::string_view method) {
            return Ask([&](WebResult result) { service.Request(method, login, result); });
        };
        // An ordinary log-in first, so that there is a cookie which the redirects could give away.
        ask("login");
        ASSERT_EQ(Prefs::GetString("SessionCookie"), "connect.sid=login");

        // A different port and a different host each make another origin. Statuses 307 and 308
        // have the client repeat the method and body, so following one would pass the credential
        // on. The call ends as Failed with the redirect's own status instead.
        for (const char* method : {"otherport", "otherhost"}) {
            const Answer answer = ask(method);
            EXPECT_EQ(answer.outcome, WebOutcome::Failed) << method;
            EXPECT_THAT(answer.reply.Int("responseCode"), testing::AnyOf(307, 308)) << method;
            EXPECT_EQ(Prefs::GetString("SessionCookie"), "connect.sid=login") << method;
            EXPECT_EQ(service.GetSessionCookie(), "connect.sid=login") << method;
        }
        // Within the origin, the redirect is followed as before.
        EXPECT_EQ(ask("samehost").outcome, WebOutcome::OK);
        EXPECT_EQ(Prefs::GetString("SessionCookie"), "connect.sid=again");
    }
    EXPECT_THAT(elsewhere, IsEmpty());
    // One each for login, otherport, otherhost and samehost, and the one to `again` that samehost
    // leads to.
    ASSERT_EQ(home.size(), 5u);
    for (const std::string& request : home)
        EXPECT_THAT(request, HasSubstr("the-device-credential"));
    // The followed request still carries the cookie of the log-in; `connect.sid=again` comes only
    // with its answer.
    EXPECT_THAT(home.back(), testing::AllOf(testing::StartsWith("POST /users/again "), HasSubstr("connect.sid=login")));
}

TEST_F(WebServices, ThirdPartiesGetStableIdsThatSignNobodyIn) {
    std::vector<std::string> handed;
    // Stands in for the tracker's Java class and notes what it is given: the user bundle as text,
    // then the device alias.
    ReplaceJavaClass("com.zelqor.attribution.UserTracker", [&](JavaPeer& type) {
        type.Define("setUser", [&](const JavaObject& user, const JavaObject&) {
            handed.push_back(user.As<JavaBundle>().ToString());
        });
        type.Define("setDeviceAlias", [&](const std::string&, const std::string& value) { handed.push_back(value); });
    });
    std::string body;
    {
        const ScriptedPeer partner([&](const Client& client) {
            body = ReadRequest(client);
            client.Write(HttpAnswer("200 OK"));
        });
        Settings::Override("wallet.serviceUrl", partner.Address());
        WalletService::instance()->Setup();
        Ask([](WebResult result) { WalletService::instance()->WalletQRLogin("qid", "pw", "given", result); });
    }
    // The second run repeats the sign-in, so `handed` holds user and alias twice: entries 0 and 2
    // must match, and so must 1 and 3.
    for (int run = 0; run < 2; ++run) {
        SignIn();
        AirbridgeManager::instance()->AirbridgeSet();
    }
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed[2], handed[0]);
    EXPECT_EQ(handed[3], handed[1]);
    // The user's id, the device alias and the wallet's `deviceid`. The first is cut from behind
    // "id=" to the end of the bundle's text, so it must be the last thing in there.
    const std::string ids[] = {handed[0].substr(handed[0].find("id=") + 3), handed[1],
                               WebReply::Parse(body.substr(body.find('{'))).Text("deviceid")};
    for (const std::string& id : ids) {
        EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
        // The device's own id serves as a credential elsewhere, so it may not be contained in what
        // a third party gets.
        EXPECT_THAT(id, Not(HasSubstr(Device::UniqueId()))) << "an id that signs in";
    }
    // All three pairs differ, so no two of these ids can be matched by their value.
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
    EXPECT_NE(ids[0], ids[2]);
}

} // namespace
