#pragma once

// Private to HttpRequest.

#include "engine/base/events/PendingWork.h"
#include "engine/os/files/Files.h"
#include "engine/os/net/Http.h"

#include <curl/curl.h>

#include <atomic>

/// One request as libcurl sees it, shared by its HttpRequest and the thread that moves the bytes.
class HttpTransfer {
public:
    struct Answer {
        int status = 0;
        HttpHeaders headers;
        std::string body;
        std::string error;
    };

    /// `certificates`: a PEM file of further authorities to trust, or empty.
    HttpTransfer(HttpOptions request, std::string certificates)
        : options(std::move(request)), certificates(std::move(certificates)) {}

    /// Hands the transfer to the one thread that serves them all, which lets requests share connections.
    static void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abandon();

    /// Empty until the result is in: until then the real one belongs to the other thread.
    const Answer& FinalAnswer() const;

    const HttpOptions options;
    const std::string certificates;
    std::atomic<HttpResult> result = HttpResult::InProgress;
    std::atomic<int64_t> receivedBytes = 0;
    std::atomic<int64_t> expectedBytes = 0;
    /// Told before the result.
    std::atomic<bool> tooLong = false;
    std::atomic<bool> untrusted = false;

private:
    class Worker;

    void Prepare();
    void Secure();
    void SetHeaders();
    void SetMethod();
    /// False ends the transfer.
    bool OnHeader(std::string_view line);
    bool MayFollow(const std::string& location);
    bool OnBody(std::string_view bytes);
    AtomicFile& File();
    void Conclude(CURLcode code);
    void Finish(HttpResult outcome, std::string error = {});

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};
    char curlError[CURL_ERROR_SIZE] = {};
    std::optional<AtomicFile> file;
    std::optional<std::string> storageError;
    /// The page of an error status was longer than `maxBytes`, and was not read to its end.
    bool errorPageCut = false;
    std::string homeOrigin;
    /// Where a redirect wanted the request sent on to.
    std::optional<std::string> refusedRedirect;
    Answer answer;
    std::atomic<bool> abandoned = false;
    std::optional<PendingWork> pending{std::in_place};
};
