/*
 * Runs requests against scripted peers on the local machine and checks both what they report and
 * what they leave on disk. The peers write raw answers, so a test can cut one short, hold it back,
 * redirect it or flood the client. A download must leave its target untouched until the whole
 * answer has arrived, and counting the files in the folder reveals a forgotten draft. Work may
 * still be pending shortly after a request has ended, so the tests poll for that.
 */
#include "engine/os/net/Http.h"

#include "engine/base/events/PendingWork.h"
#include "engine/os/files/Files.h"
#include "support/Eventually.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <latch>

namespace {

using Client = ScriptedPeer::Client;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The first argument may hold further header lines, joined by line breaks but without a last one.
// The length always matches the body, so an answer meant to be cut short has to be written out by
// hand.
std::string Answer(const std::string& statusAndHeaders, const std::string& body) {
    return "HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// The script owns a copy of the answer, because it runs after this function has returned. It reads
// the request's head before it writes.
auto Answering(std::string answer) {
    return [answer](const Client& client) {
        client.ReadHttpHead();
        client.Write(answer);
    };
}

size_t FileCount(const TempFolder& folder) {
    return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())));
}

TEST(Http, PostsABodyReadsHeadersAndKeepsNoCookie) {
    const ScriptedPeer echo([](const Client& client) {
        std::string request = client.ReadHttpHead();
        // The head ends before the body, so the three bytes of the POST are read separately. The
        // peer then sends the whole request back as its body, which lets the test see what went
        // over the wire.
        request += client.Read(request.starts_with("POST") ? 3 : 0);
        client.Write(Answer("200 OK\r\nSet-Cookie: a=1; Path=/\r\nset-cookie:  b=2 ", request));
    });
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string body("x\0y", 3);
    HttpRequest post({.method = HttpMethod::Post,
                      .url = echo.Address() + "/users/login",
                      .headers = {{"Cookie", "sid=7"}},
                      .body = body});
    post.Wait();
    ASSERT_TRUE(post.Succeeded()) << post.Error();
    EXPECT_THAT(post.Body(), AllOf(StartsWith("POST /users/login "), HasSubstr("Cookie: sid=7\r\n")));
    EXPECT_TRUE(post.Body().ends_with(body));
    // Header names match in any letter case, repeated headers are joined by a comma, and the
    // spaces around a value are trimmed.
    EXPECT_EQ(post.Header("SET-COOKIE"), "a=1; Path=/,b=2");
    EXPECT_EQ(post.Header("ETag"), std::nullopt);

    HttpRequest get({.url = echo.Address()});
    get.Wait();
    // The first answer set two cookies; neither may turn up in a later request to the same peer.
    EXPECT_THAT(get.Body(), AllOf(StartsWith("GET / "), Not(HasSubstr("Cookie"))));
}

TEST(Http, HeadFollowsARedirectAndReportsOnlyTheLastAnswer) {
    // An answer to HEAD announces a length but has no body, so the client must not wait for the
    // 5000 bytes.
    const ScriptedPeer target(Answering("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n"));
    const ScriptedPeer redirect(Answering(Answer("302 Found\r\nETag: old\r\nLocation: " + target.Address(), "")));
    HttpRequest head({.method = HttpMethod::Head, .url = redirect.Address()});
    head.Wait();
    EXPECT_EQ(head.Status(), 200);
    EXPECT_TRUE(head.Succeeded());
    EXPECT_EQ(head.Header("Content-Length"), "5000");
    EXPECT_EQ(head.Header("ETag"), std::nullopt);
}

TEST(Http, ADownloadShowsProgressAndReplacesTheFileOnlyAtTheEnd) {
    const TempFolder folder;
    const std::string file = folder.Write("archive", "old");
    // Holds back the second part of the body, so that the test can look at a download that is
    // surely unfinished: 2 of 8 bytes, a progress of 0.25.
    std::latch resume(1);
    const ScriptedPeer server([&](const Client& client) {
        Answering("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nne")(client);
        resume.wait();
        client.Write("w data");
    });
    HttpRequest download({.url = server.Address(), .downloadTo = file});
    EXPECT_TRUE(Eventually([&] { return download.Progress() == 0.25f; }));
    EXPECT_TRUE(PendingWork::Any());
    EXPECT_EQ(Files::Read(file), "old");

    resume.count_down();
    download.Wait();
    EXPECT_EQ(Files::Read(file), "new data");
    EXPECT_EQ(download.DownloadedBytes(), 8);
    EXPECT_TRUE(Eventually([] { return !PendingWork::Any(); }));
}

TEST(Http, FailuresAreToldApartAndLeaveTheFileAlone) {
    using enum HttpResult;
    const TempFolder folder;
    const std::string file = folder.Write("archive", "old");
    const ScriptedPeer good(Answering(Answer("200 OK", "data")));
    const ScriptedPeer missing(Answering(Answer("404 Not Found", "no")));
    // Promises eight bytes and hangs up after two.
    const ScriptedPeer cut(Answering("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nne"));
    const ScriptedPeer silent([](const Client& client) { client.ReadToEnd(); });
    // Following this redirect would read a local file, so the scheme has to be checked again after
    // each hop and not just for the first address.
    const ScriptedPeer toFile(Answering(Answer("302 Found\r\nLocation: file://" + file, "")));
    const std::pair<HttpOptions, HttpResult> cases[] = {
        {{.url = missing.Address()}, ProtocolError},
        {{.url = cut.Address()}, ConnectionError},
        {{.url = silent.Address(), .patience = std::chrono::seconds(1)}, ConnectionError},
        {{.url = "http://127.0.0.1:" + std::to_string(ScriptedPeer::ClosedPort())}, ConnectionError},
        {{.url = "file://" + file}, ConnectionError},
        {{.url = toFile.Address()}, ConnectionError},
        {{.url = good.Address(), .headers = {{"Cookie", "a\r\nHost: other"}}}, ConnectionError},
        {{.url = good.Address(), .downloadTo = file + "/below a file"}, DataProcessingError},
    };
    // Takes a copy of each case, since the target is filled in below. A case without a target of
    // its own aims at the existing file, so one check of its content serves them all.
    for (auto [options, expected] : cases) {
        if (options.downloadTo.empty())
            options.downloadTo = file;
        HttpRequest request(options);
        request.Wait();
        EXPECT_STREQ(ToString(request.Result()), ToString(expected)) << options.url;
        EXPECT_NE(request.Error(), "");
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(FileCount(folder), 1u);
    }
}

TEST(Http, ABodyLongerThanAllowedIsCutOffAndLeavesTheFileAlone) {
    constexpr int64_t kAllowed = 100'000;
    const TempFolder folder;
    const std::string file = folder.Write("archive", "old");
    std::atomic<int64_t> sent = 0;
    std::atomic<bool> stopped = false;
    // Up to a gibibyte, for as long as the client reads.
    const auto flooding = [&](std::string head) {
        // The head is copied because the parameter is gone once this function returns; the two
        // counters are shared with the test.
        return [&, head](const Client& client) {
            client.ReadHttpHead();
            client.Write(head);
            const std::string piece(size_t{1} << 16, 'x');
            // 16384 pieces of 64 KiB make one gibibyte. A write that fails, because the client has
            // hung up, ends the loop early.
            for (int i = 0; i < (1 << 14) && client.Write(piece); ++i)
                sent += std::ssize(piece);
            stopped = true;
        };
    };
    // Without a length the limit can only be noticed by counting what arrives; the other peer
    // announces a gibibyte at the start.
    const ScriptedPeer unannounced(flooding("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"));
    const ScriptedPeer announced(flooding("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n"));
    for (const ScriptedPeer* peer : {&unannounced, &announced}) {
        sent = 0;
        stopped = false;
        HttpRequest request({.url = peer->Address(), .downloadTo = file, .maxBytes = kAllowed});
        request.Wait();
        EXPECT_STREQ(ToString(request.Result()), "DataProcessingError");
        EXPECT_TRUE(request.IsTooLong());
        EXPECT_THAT(request.Error(), HasSubstr("longer than 100000 bytes"));
        EXPECT_LE(request.DownloadedBytes(), kAllowed);
        EXPECT_EQ(Files::Read(file), "old");
        EXPECT_EQ(FileCount(folder), 1u);
        // The script must have ended before its count is read and before the next round resets the
        // shared counters.
        ASSERT_TRUE(Eventually([&] { return stopped.load(); }));
        // The peer can send more than the client takes, as the system buffers some of it. The
        // bound of 64 MiB leaves room for that and is still far below the full gibibyte.
        EXPECT_LT(sent, int64_t{64} << 20) << "the client hung up";
    }

    const ScriptedPeer exact(Answering(Answer("200 OK", "12345")));
    // The limit is inclusive: five bytes pass where five are allowed.
    HttpRequest request({.url = exact.Address(), .maxBytes = 5});
    request.Wait();
    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_FALSE(request.IsTooLong());
    EXPECT_EQ(request.Body(), "12345");
}

TEST(Http, AnAbandonedDownloadHangsUpAndLeavesNothing) {
    const TempFolder folder;
    const ScriptedPeer server([](const Client& client) {
        Answering("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nne")(client);
        client.ReadToEnd();
    });
    {
        // The inner block destroys the request while six of its eight bytes are outstanding.
        const HttpRequest download({.url = server.Address(), .downloadTo = folder / "archive"});
        EXPECT_TRUE(Eventually([&] { return download.DownloadedBytes() > 0; }));
    }
    // The clean-up may go on after the request is destroyed, so the files are counted once no work
    // is pending.
    EXPECT_TRUE(Eventually([] { return !PendingWork::Any(); }));
    EXPECT_EQ(FileCount(folder), 0u);
}

} // namespace
