#include "engine/os/net/HttpTransfer.h"

#include "engine/base/text/Strings.h"
#include "engine/os/net/Url.h"

#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 10;
constexpr size_t kMaxBodyInMemory = size_t{512} << 20;
constexpr int kIdleWaitMilliseconds = 60'000;

bool IsLoopback(const Url& url) {
    return url.host == "localhost" || url.host == "127.0.0.1" || url.host == "::1";
}

/// Where a Location header leads from `base`; nothing if that is no address.
std::optional<Url> Resolve(const char* base, const std::string& location) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (!base || curl_url_set(url.get(), CURLUPART_URL, base, 0) ||
        curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) || curl_url_get(url.get(), CURLUPART_URL, &text, 0))
        return std::nullopt;
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return Url::Parse(text);
}

} // namespace

class HttpTransfer::Worker {
public:
    static Worker& Instance() {
        static Worker worker;
        return worker;
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        const std::scoped_lock lock(mutex);
        arrivals.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi); }

    /// Requests that static objects own may outlive the worker.
    static inline std::atomic<bool> stopped = false;

private:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        thread = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        stopped = true;
        Wake();
        thread.join();
        curl_multi_cleanup(multi);
    }

    void Run() {
        while (!stopped) {
            AdmitArrivals();
            DropAbandoned();
            int running = 0;
            curl_multi_perform(multi, &running);
            ConcludeFinished();
            curl_multi_poll(multi, nullptr, 0, kIdleWaitMilliseconds, nullptr);
        }
        DropAbandoned();
    }

    void AdmitArrivals() {
        std::unique_lock lock(mutex);
        const auto admitted = std::exchange(arrivals, {});
        lock.unlock();
        for (const auto& transfer : admitted) {
            try {
                transfer->Prepare();
                curl_multi_add_handle(multi, transfer->handle.get());
                active.emplace(transfer->handle.get(), transfer);
            } catch (const std::exception& error) {
                transfer->Finish(HttpResult::ConnectionError, error.what());
            }
        }
    }

    void DropAbandoned() {
        std::erase_if(active, [this](const auto& entry) {
            const auto& [easy, transfer] = entry;
            if (!transfer->abandoned && !stopped)
                return false;
            curl_multi_remove_handle(multi, easy);
            transfer->Finish(HttpResult::ConnectionError, "Request aborted");
            return true;
        });
    }

    void ConcludeFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            const CURLcode code = message->data.result;
            const auto finished = active.extract(message->easy_handle);
            curl_multi_remove_handle(multi, finished.key());
            finished.mapped()->Conclude(code);
        }
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<HttpTransfer>> active;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpTransfer>> arrivals;
    std::thread thread;
};

void HttpTransfer::Start(std::shared_ptr<HttpTransfer> transfer) {
    Worker::Instance().Add(std::move(transfer));
}

void HttpTransfer::Abandon() {
    abandoned = true;
    if (result == HttpResult::InProgress && !Worker::stopped)
        Worker::Instance().Wake();
}

const HttpTransfer::Answer& HttpTransfer::FinalAnswer() const {
    static const Answer kNone;
    return result == HttpResult::InProgress ? kNone : answer;
}

void HttpTransfer::Prepare() {
    const std::optional<Url> url = Url::Parse(options.url);
    if (!url || !url->IsWeb())
        throw std::invalid_argument("Malformed URL");
    homeOrigin = url->Origin();

    handle.reset(curl_easy_init());
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.patience.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.patience.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError);
    if (IsLoopback(*url))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    Secure();

    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(
        easy, CURLOPT_HEADERFUNCTION, +[](char* line, size_t, size_t size, void* self) -> size_t {
            return static_cast<HttpTransfer*>(self)->OnHeader({line, size}) ? size : 0;
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t size, void* self) -> size_t {
            return static_cast<HttpTransfer*>(self)->OnBody({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
        });
    SetHeaders();
    SetMethod();
}

void HttpTransfer::Secure() {
    CURL* easy = handle.get();
    // These are curl's defaults, which nothing here may relax: the chain must reach a trusted authority, and the
    // certificate must name the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // In place of the system's file of authorities; its folder of them stays trusted.
    if (!certificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, certificates.c_str());
}

void HttpTransfer::SetHeaders() {
    // Waiting for "100 Continue" would only add a round trip.
    headerList.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : options.headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != line.npos)
            throw std::invalid_argument("Header " + name + " holds a line break");
        curl_slist_append(headerList.get(), line.c_str());
    }
    curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headerList.get());
}

void HttpTransfer::SetMethod() {
    if (options.method == HttpMethod::Head) {
        curl_easy_setopt(handle.get(), CURLOPT_NOBODY, 1L);
    } else if (options.method == HttpMethod::Post) {
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDS, options.body.data());
        curl_easy_setopt(handle.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
    }
}

bool HttpTransfer::OnHeader(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        long status = 0;
        curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
        answer = {.status = static_cast<int>(status)}; // What a redirect said is forgotten.
        return true;
    }
    const size_t colon = line.find(':');
    if (colon == line.npos)
        return true;
    const auto& [name, value] =
        answer.headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    // curl follows a redirect only once its answer is complete, so this is in time to keep the request home.
    const bool isRedirect = answer.status >= kFirstRedirectStatus && answer.status < kFirstErrorStatus;
    return !isRedirect || !Strings::EqualsIgnoreCase(name, "Location") || MayFollow(value);
}

bool HttpTransfer::MayFollow(const std::string& location) {
    if (options.redirects == HttpRedirects::Follow)
        return true;
    char* current = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_EFFECTIVE_URL, &current);
    const std::optional<Url> target = Resolve(current, location);
    const std::string origin = target ? target->Origin() : "an unreadable address";
    if (target && origin == homeOrigin)
        return true;
    refusedRedirect = origin;
    return false;
}

bool HttpTransfer::OnBody(std::string_view bytes) {
    curl_off_t length = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    expectedBytes = length;
    if (options.maxBytes && std::max<int64_t>(length, receivedBytes + std::ssize(bytes)) > *options.maxBytes) {
        // The page that comes with an error status is no part of what was asked for: the status tells all.
        if (answer.status >= kFirstErrorStatus) {
            errorPageCut = true;
            return false;
        }
        tooLong = true;
        storageError = "The answer is longer than " + std::to_string(*options.maxBytes) + " bytes";
        return false;
    }
    try {
        if (!options.downloadTo.empty() && answer.status < kFirstErrorStatus)
            File().Write(bytes);
        else if (answer.body.size() + bytes.size() <= kMaxBodyInMemory)
            answer.body += bytes;
        else
            throw std::length_error("The answer is too large");
    } catch (const std::exception& error) {
        storageError = error.what();
        return false;
    }
    receivedBytes += std::ssize(bytes);
    return true;
}

AtomicFile& HttpTransfer::File() {
    return file ? *file : file.emplace(options.downloadTo);
}

void HttpTransfer::Conclude(CURLcode code) {
    if (refusedRedirect)
        return Finish(HttpResult::ProtocolError, "A redirect to " + *refusedRedirect + " was not followed");
    if (storageError)
        return Finish(HttpResult::DataProcessingError, *storageError);
    untrusted = code == CURLE_PEER_FAILED_VERIFICATION;
    if (code != CURLE_OK && !errorPageCut)
        return Finish(HttpResult::ConnectionError, curlError[0] ? curlError : curl_easy_strerror(code));
    if (answer.status >= kFirstErrorStatus)
        return Finish(HttpResult::ProtocolError, "HTTP status " + std::to_string(answer.status));
    try {
        if (!options.downloadTo.empty() && !abandoned)
            File().Commit();
    } catch (const std::exception& error) {
        return Finish(HttpResult::DataProcessingError, error.what());
    }
    Finish(HttpResult::Success);
}

void HttpTransfer::Finish(HttpResult outcome, std::string error) {
    handle.reset();
    file.reset();
    answer.error = std::move(error);
    result = outcome;
    result.notify_all();
    pending.reset();
}
