/*
 * Runs sandbox/serve as a child process, learns its address and token from the two lines it
 * prints, and then steers it over HTTP. Commands are built as JSON objects and go through Command,
 * or as ready text straight through Call, which posts them to the control port with the token.
 * Call waits for the answer and throws on failure, so a test never goes on after a rejected
 * command. The destructor collects the server's problems while it still runs, and only then stops
 * it.
 */
#include "support/LocalServer.h"

#include "engine/BuildPaths.h"
#include "engine/base/text/Strings.h"
#include "engine/os/net/Http.h"
#include "engine/os/net/Url.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

using Tree = nlohmann::ordered_json;

// Callers convert the result implicitly to their return type. A missing key reads as null, and
// converting that to a number or a string throws.
Tree Command(const LocalServer& server, std::string_view name, const Tree& arguments = Tree::object()) {
    return Tree::parse(server.Call(name, arguments.dump()));
}

// Reads single bytes, since a larger read could swallow the start of the next line, which the next
// call needs. The end of the stream also ends the line, so a server that dies before printing
// gives an empty string.
std::string ReadLine(int descriptor) {
    std::string line;
    for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

LocalServer::LocalServer(Transport transport) {
    int output[2];
    // Close-on-exec keeps both ends out of the child; the copy that adddup2 makes as its standard
    // output does not carry the flag and stays open.
    if (pipe2(output, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const bool https = transport == Transport::Https;
    // Without Https the fourth entry is already the null that ends the list.
    const char* arguments[] = {ZELQOR_SOURCE_DIR "/sandbox/serve", "--data-dir", dataFolder.Path().c_str(),
                               https ? "--https" : nullptr, nullptr};
    const int error = posix_spawn(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Must come before the reads: while the parent holds the write end, they would wait forever on
    // a child that exited early or was never spawned.
    close(output[1]);
    startupUrl = ReadLine(output[0]);
    // "remote http://127.0.0.1:port/sandbox/ token".
    const std::string remoteLine = ReadLine(output[0]);
    const std::vector<std::string_view> remote = Strings::Split(remoteLine, ' ');
    close(output[0]);
    // Checked only now, so that a failed spawn leaves no descriptor open. There is no child to
    // stop in that case.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments[0]);

    const std::optional<Url> url = remote.size() == 3 ? Url::Parse(std::string(remote[1])) : std::nullopt;
    if (!url) {
        // The destructor does not run when the constructor throws, so the child is ended here.
        Stop();
        throw std::runtime_error("the local server did not start");
    }
    controlPort = url->port;
    token = remote[2];
}

LocalServer::~LocalServer() {
    try {
        // An exception leaving a destructor would end the whole test process, so a server that no
        // longer answers becomes a test failure instead.
        for (const std::string& problem : TakeProblems())
            ADD_FAILURE() << "The local server reports: " << problem;
    } catch (const std::exception& exception) {
        ADD_FAILURE() << exception.what();
    }
    Stop();
}

void LocalServer::Stop() const {
    kill(process, SIGTERM);
    // Reaps the child and waits until it has ended, since dataFolder, which it was given, is
    // destroyed right after the destructor's body.
    waitpid(process, nullptr, 0);
}

std::string LocalServer::Call(std::string_view command, std::string_view json) const {
    const HttpRequest request({.method = HttpMethod::Post,
                               .url = ControlUrl() + "sandbox/" + std::string(command),
                               .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}},
                               .body = std::string(json)});
    request.Wait();
    if (!request.Succeeded())
        throw std::runtime_error(request.Address() + ": " + request.Error() + "\n" + request.Body());
    return request.Body();
}

std::string LocalServer::ControlUrl() const {
    return "http://127.0.0.1:" + std::to_string(controlPort) + "/";
}

std::string LocalServer::WebSocketUrl() const {
    return "ws://127.0.0.1:" + std::to_string(controlPort) + "/game";
}

int LocalServer::GamePort() const {
    return Command(*this, "addresses")["game"];
}

int LocalServer::WebPort() const {
    return Command(*this, "addresses")["web"];
}

void LocalServer::Prepare(std::string_view preset, std::string_view nickname) const {
    Command(*this, "prepare", {{"preset", preset}, {"nickname", nickname}});
}

LocalServer::Account LocalServer::CreatePlayer(std::string_view preset, std::string_view nickname,
                                               std::string_view deviceId) const {
    const Tree made =
        Command(*this, "create_player", {{"preset", preset}, {"nickname", nickname}, {"account", deviceId}});
    return {made["accountid"], made["playerid"], made["otp"], "connect.sid=" + made["cookie"].get<std::string>()};
}

std::string LocalServer::Player() const {
    return Call("player");
}

void LocalServer::EditPlayer(std::string_view json) const {
    Call("edit_player", json);
}

void LocalServer::Reward(int32_t itemId, int64_t count) const {
    // The item id becomes a key: Reward(10002, 5) sends {"items": {"10002": 5}}.
    Command(*this, "reward", {{"items", {{std::to_string(itemId), count}}}});
}

void LocalServer::Push(std::string_view name, std::string_view json) const {
    // Parsed first, so that the fields travel as a nested object and not as a quoted string;
    // malformed text throws here, before anything is sent.
    Command(*this, "push", {{"name", name}, {"fields", Tree::parse(json)}});
}

void LocalServer::PushRepeated(std::string_view name, std::string_view json, std::string_view field,
                               int64_t times) const {
    Command(*this, "push", {{"name", name}, {"fields", Tree::parse(json)}, {"repeat", {{field, times}}}});
}

void LocalServer::SendBytes(std::string_view bytes) const {
    // Each byte travels as a number from 0 to 255; going through uint8_t keeps 0xFF from becoming
    // -1 where char is signed.
    Command(*this, "send_bytes", {{"values", std::vector<uint8_t>(bytes.begin(), bytes.end())}});
}

void LocalServer::Close(int32_t code) const {
    Command(*this, "close", {{"code", code}});
}

void LocalServer::Disconnect() const {
    Call("disconnect");
}

void LocalServer::SetOffline(bool offline) const {
    Command(*this, "offline", {{"on", offline}});
}

int LocalServer::OpenConnections() const {
    return Command(*this, "connections")["open"];
}

void LocalServer::Delay(std::string_view request, double seconds, int times) const {
    Command(*this, "delay", {{"request", request}, {"seconds", seconds}, {"times", times}});
}

void LocalServer::Refuse(std::string_view request, int32_t code, std::string_view json, int times) const {
    Command(*this, "refuse", {{"request", request}, {"code", code}, {"fields", Tree::parse(json)}, {"times", times}});
}

void LocalServer::Drop(std::string_view request, int times) const {
    Command(*this, "drop", {{"request", request}, {"times", times}});
}

void LocalServer::Answer(std::string_view request, std::string_view body, int status, int times) const {
    Command(*this, "answer", {{"request", request}, {"body", body}, {"status", status}, {"times", times}});
}

void LocalServer::AnswerPadded(std::string_view request, std::string_view body, int64_t padding) const {
    Command(*this, "answer", {{"request", request}, {"body", body}, {"padding", padding}});
}

void LocalServer::ClearIntercepts() const {
    Call("clear_intercepts");
}

void LocalServer::ShowNotice(std::string_view message, int type, std::string_view link) const {
    Command(*this, "notice", {{"message", message}, {"type", type}, {"link", link}});
}

void LocalServer::AnnounceVersion(std::string_view version) const {
    Command(*this, "announce_version", {{"version", version}});
}

void LocalServer::SetStartupFile(std::string_view state) const {
    Command(*this, "startup", {{"state", state}});
}

void LocalServer::SetArchive(std::string_view state) const {
    Command(*this, "archive", {{"state", state}});
}

std::vector<std::string> LocalServer::Requests() const {
    return Command(*this, "requests");
}

std::vector<std::string> LocalServer::Bodies(std::string_view request) const {
    std::vector<std::string> bodies;
    // Each body is written out again without blanks, with its members in the order received,
    // because Tree is the ordered kind.
    for (const Tree& body : Command(*this, "requests", {{"request", request}}))
        bodies.push_back(body.dump());
    return bodies;
}

std::vector<std::string> LocalServer::TakeProblems() const {
    return Command(*this, "take_problems");
}
