#include "engine/os/net/Http.h"

#include "engine/base/text/Strings.h"
#include "engine/os/files/Settings.h"
#include "engine/os/net/HttpTransfer.h"

namespace {

const Setting kCertificates("https.certificates");

} // namespace

const char* ToString(HttpResult result) {
    switch (result) {
    case HttpResult::InProgress: return "InProgress";
    case HttpResult::Success: return "Success";
    case HttpResult::ConnectionError: return "ConnectionError";
    case HttpResult::ProtocolError: return "ProtocolError";
    case HttpResult::DataProcessingError: return "DataProcessingError";
    }
    return "";
}

HttpRequest::HttpRequest(HttpOptions options)
    : transfer(std::make_shared<HttpTransfer>(std::move(options), kCertificates.Value())) {
    HttpTransfer::Start(transfer);
}

HttpRequest::~HttpRequest() {
    transfer->Abandon();
}

HttpResult HttpRequest::Result() const {
    return transfer->result;
}

bool HttpRequest::IsTooLong() const {
    return IsDone() && transfer->tooLong;
}

bool HttpRequest::IsUntrusted() const {
    return IsDone() && transfer->untrusted;
}

void HttpRequest::Wait() const {
    transfer->result.wait(HttpResult::InProgress);
}

float HttpRequest::Progress() const {
    if (IsDone())
        return 1;
    const int64_t expected = transfer->expectedBytes;
    return expected > 0 ? std::min(1.0f, static_cast<float>(DownloadedBytes()) / static_cast<float>(expected)) : 0;
}

int64_t HttpRequest::DownloadedBytes() const {
    return transfer->receivedBytes;
}

const std::string& HttpRequest::Address() const {
    return transfer->options.url;
}

int HttpRequest::Status() const {
    return transfer->FinalAnswer().status;
}

const std::string& HttpRequest::Body() const {
    return transfer->FinalAnswer().body;
}

const std::string& HttpRequest::Error() const {
    return transfer->FinalAnswer().error;
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
    std::optional<std::string> joined;
    for (const auto& [key, value] : transfer->FinalAnswer().headers)
        if (Strings::EqualsIgnoreCase(key, name))
            joined = joined ? *joined + "," + value : value;
    return joined;
}
