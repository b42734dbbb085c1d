#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// An absolute address of any scheme, taken apart.
struct Url {
    std::string scheme; ///< Lower case.
    std::string host;   ///< An IPv6 address comes without its brackets.
    uint16_t port = 0;  ///< If not given: 80 for http and ws, 443 for https and wss, otherwise 0.
    std::string target; ///< Path and query; at least "/".

    static std::optional<Url> Parse(const std::string& text);
    /// The whole address as it was understood: scheme in lower case, dot segments resolved, no default port. Nothing
    /// for one that is malformed or holds a blank.
    static std::optional<std::string> Normalised(const std::string& text);

    /// Percent-encodes all but letters, digits and "-._~", for a value in a query.
    static std::string Escape(std::string_view text);

    /// "scheme://host:port", the host in lower case: what tells one server's address from another's.
    std::string Origin() const;

    bool IsWeb() const { return scheme == "http" || scheme == "https"; }
    bool IsWebSocket() const { return scheme == "ws" || scheme == "wss"; }
};
