/*
 * Takes addresses apart and puts them back together with curl's URL parser. Parse and Normalised
 * each feed the text to a fresh CURLU handle and give nothing if curl rejects it; the parts are
 * copied into std::string by Piece and Taken, which also free curl's memory. Parse accepts spaces,
 * while Normalised refuses blanks of any kind.
 */
#include "engine/os/net/Url.h"

#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf.h"

#include <curl/curl.h>
#include <unicode/uchar.h>

#include <memory>

namespace {

constexpr uint16_t kPlainWebPort = 80;
constexpr uint16_t kSecureWebPort = 443;

std::string Taken(char* text) {
    // Frees curl's string after the return value has been copied from it.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

// A part that the address lacks leaves text null and comes back empty, so callers cannot tell
// missing from empty.
std::string Piece(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    return Taken(text);
}

/// Spaces and line breaks, of any script, and control characters.
bool HasBlank(std::string_view text) {
    // Utf::Next moves offset on to the next character, hence no step in the loop header.
    for (size_t offset = 0; offset < text.size();) {
        const char32_t code = Utf::Next(text, offset);
        if (u_isUWhiteSpace(static_cast<UChar32>(code)) || u_iscntrl(static_cast<UChar32>(code)))
            return true;
    }
    return false;
}

uint16_t DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws")
        return kPlainWebPort;
    return scheme == "https" || scheme == "wss" ? kSecureWebPort : 0;
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // c_str() ends at the first null character, so without this check curl would see only the text
    // before it.
    if (text.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE))
        return std::nullopt;

    Url url{.scheme = Piece(parsed.get(), CURLUPART_SCHEME),
            .host = Piece(parsed.get(), CURLUPART_HOST),
            .target = Piece(parsed.get(), CURLUPART_PATH)};
    // "[::1]" has 5 characters; the 3 from index 1 give "::1".
    if (url.host.starts_with('['))
        url.host = url.host.substr(1, url.host.size() - 2);
    const std::string port = Piece(parsed.get(), CURLUPART_PORT);
    url.port = port.empty() ? DefaultPort(url.scheme) : static_cast<uint16_t>(std::stoi(port));
    if (const std::string query = Piece(parsed.get(), CURLUPART_QUERY); !query.empty())
        url.target += "?" + query;
    return url;
}

std::optional<std::string> Url::Normalised(const std::string& text) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    char* whole = nullptr;
    if (text.find('\0') != std::string::npos || HasBlank(text) ||
        curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) ||
        curl_url_get(parsed.get(), CURLUPART_URL, &whole, CURLU_NO_DEFAULT_PORT))
        return std::nullopt;
    return Taken(whole);
}

std::string Url::Origin() const {
    std::string name = Strings::ToLower(host);
    if (name.find(':') != std::string::npos)
        name = "[" + name + "]";
    return scheme + "://" + name + ":" + std::to_string(port);
}

std::string Url::Escape(std::string_view text) {
    // A length of 0 would make curl look for a terminator.
    return text.empty() ? "" : Taken(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}
