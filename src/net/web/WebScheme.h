#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Network {

/// "scheme://host:port/" of a web service that the start-up file or a server list names only by its host and port:
/// the control server or a game server's web API. The scheme is the build's choice ("web.scheme"): http, or https,
/// whose certificates are checked.
std::string WebServiceUrl(std::string_view host, int32_t port);

} // namespace Network
