#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class HttpMethod { Get, Head, Post };

enum class HttpResult {
    InProgress,
    Success,
    ConnectionError,     ///< No whole answer arrived.
    ProtocolError,       ///< The status is 400 or above, or a redirect led where it might not.
    DataProcessingError, ///< The body could not be stored.
};

/// The enumerator's name, for messages.
const char* ToString(HttpResult result);

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// Where a redirect may send a request on to.
enum class HttpRedirects {
    Follow,
    /// Only to the scheme, host and port that the request was made to. A redirect elsewhere ends the request as a
    /// ProtocolError with the redirect's status, and nothing is sent there: neither the body nor the headers.
    SameOrigin,
};

struct HttpOptions {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// If set, the answer's body goes to this file, which is created or replaced only on success.
    std::string downloadTo;
    /// If set, the most that the body may hold. A body that is announced or found to be longer is cut off at once, and
    /// the request fails as a DataProcessingError for which IsTooLong() holds. The page of an error status is cut off
    /// there too, and the request fails for its status.
    std::optional<int64_t> maxBytes;
    HttpRedirects redirects = HttpRedirects::Follow;
    /// How long the server may stay silent before the request fails.
    std::chrono::seconds patience{60};
};

class HttpTransfer;

/// One http(s) request. It starts when constructed, runs in the background and is abandoned when destroyed.
/// Redirects are followed (see HttpOptions::redirects); no cookies are kept.
///
/// A server's certificate must name the host asked for and lead to an authority that the system trusts, or to one of
/// the certificates (PEM) in the file that the setting "https.certificates" names, if it names one.
///
///     HttpRequest request({.url = url});
///     co_await request;
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return Result() != HttpResult::InProgress; }
    bool Succeeded() const { return Result() == HttpResult::Success; }
    HttpResult Result() const;
    /// Whether it failed for a body longer than its `maxBytes`.
    bool IsTooLong() const;
    /// Whether it failed because the server's certificate did not pass the check, so that nothing was sent.
    bool IsUntrusted() const;

    /// Blocks until the request is done.
    void Wait() const;

    /// From 0 to 1; it stays 0 until the end if the server gives no length.
    float Progress() const;
    int64_t DownloadedBytes() const;
    const std::string& Address() const;

    // The rest reads as 0 or empty until the request is done.

    int Status() const;
    const std::string& Body() const;
    const std::string& Error() const;

    /// Names match in any letter case. The values of a repeated header are joined with commas.
    std::optional<std::string> Header(std::string_view name) const;

private:
    std::shared_ptr<HttpTransfer> transfer;
};
