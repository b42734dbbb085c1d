#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Runs sandbox/serve for one test, and works its remote control (sandbox/server/remote.py). A request that was
/// malformed or had no rule fails the test, unless the test takes that problem.
///
/// A request is named as in the rules: "ZONE_END", a web method such as "login", or "startup" and "archive".
/// Parameters called `json` are the text of a JSON object.
class LocalServer {
public:
    /// As `times`: every request of that name, until ClearIntercepts().
    static constexpr int kAlways = 0;

    /// All that a client learns on its way to the game log-in.
    struct Account {
        int32_t accountId = 0;
        int32_t playerId = 0;
        std::string otp;
        /// "connect.sid=...".
        std::string cookie;
    };

    /// With Https, the control and web APIs are reached over TLS too, and the start-up file names those ports.
    enum class Transport { Plain, Https };

    explicit LocalServer(Transport transport = Transport::Plain);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    /// https, with Transport::Https.
    const std::string& StartupUrl() const { return startupUrl; }
    /// With Transport::Https, the authority (PEM) that the server's certificate, for 127.0.0.1 alone, leads to.
    std::string CertificateFile() const { return dataFolder.Path() + "/certificate.pem"; }
    /// "http://127.0.0.1:port/", also with Transport::Https.
    std::string ControlUrl() const;
    /// The base address of the table archive, as in the start-up file.
    std::string TablesUrl() const { return ControlUrl() + "tables"; }
    std::string WebSocketUrl() const;
    int GamePort() const;
    int WebPort() const;

    // Players. A preset is "new", "mid-game", "rich", "developer", "collector" or "wallet".

    /// What new players start as. With a nickname, the client is not asked for one.
    void Prepare(std::string_view preset, std::string_view nickname = {}) const;
    /// `deviceId`, if given, signs in to the account with the device provider.
    Account CreatePlayer(std::string_view preset = "new", std::string_view nickname = "Tester",
                         std::string_view deviceId = {}) const;
    /// The newest player's record, as JSON.
    std::string Player() const;
    /// Changes the newest player, unseen until the next log-in:
    /// `{"fields": {"nMaxZone": 100501}, "points": {"GOLD": 5}, "items": {"10002": 1}}`.
    void EditPlayer(std::string_view json) const;
    /// Gives the newest player an item or points, with a reward push.
    void Reward(int32_t itemId, int64_t count) const;

    // The game connection.

    /// `Push("NOTICE", R"({"szMessage": "Hello"})")`. Members left out are blank.
    void Push(std::string_view name, std::string_view json = "{}") const;
    /// The same, with the text of `field` repeated `times` times by the server.
    void PushRepeated(std::string_view name, std::string_view json, std::string_view field, int64_t times) const;
    void SendBytes(std::string_view bytes) const;
    /// Sends the close push, then hangs up.
    void Close(int32_t code) const;
    void Disconnect() const;
    /// While offline, every connection and HTTP request fails.
    void SetOffline(bool offline) const;
    int OpenConnections() const;

    // The next requests of one name.

    /// The request takes effect at once, and its answer is held back.
    void Delay(std::string_view request, double seconds, int times = 1) const;
    void Refuse(std::string_view request, int32_t code, std::string_view json = "{}", int times = 1) const;
    /// A game request is ignored, and an HTTP request hung up on.
    void Drop(std::string_view request, int times = 1) const;
    /// Answers a web method with this very text.
    void Answer(std::string_view request, std::string_view body, int status = 200, int times = 1) const;
    /// Answers once with the body followed by that many blanks, which the server makes itself.
    void AnswerPadded(std::string_view request, std::string_view body, int64_t padding) const;
    void ClearIntercepts() const;

    // The start-up.

    /// `type`: 1 close, 2 quit, 3 close or follow the link, 4 quit or follow the link.
    void ShowNotice(std::string_view message, int type = 1, std::string_view link = {}) const;
    void AnnounceVersion(std::string_view version) const;
    /// "normal", "html", "cut", "bad-bson", "no-store", "no-servers" or "missing".
    void SetStartupFile(std::string_view state) const;
    /// "normal", "changed", "html", "corrupt", "cut" (the download breaks off) or "missing".
    void SetArchive(std::string_view state) const;

    // What the server has seen.

    /// The names of all requests so far, in order.
    std::vector<std::string> Requests() const;
    /// The JSON bodies of the requests of one name. For the two files: {"method": "HEAD", "path": ...}.
    std::vector<std::string> Bodies(std::string_view request) const;
    int Count(std::string_view request) const { return static_cast<int>(Bodies(request).size()); }
    std::vector<std::string> TakeProblems() const;

    /// Any command of the remote control; gives its result as JSON. Throws if the server rejects it.
    std::string Call(std::string_view command, std::string_view json = "{}") const;

private:
    void Stop() const;

    TempFolder dataFolder;
    pid_t process = 0;
    std::string startupUrl;
    int controlPort = 0;
    /// Of the remote control.
    std::string token;
};
