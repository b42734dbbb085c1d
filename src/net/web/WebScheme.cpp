/*
 * Puts the configured scheme before a host and port to form a web service's root address.
 */
#include "net/web/WebScheme.h"

#include "engine/Prelude.h"
#include "engine/os/files/Settings.h"

namespace Network {
namespace {

const Setting kScheme("web.scheme", {"http", "https"});

} // namespace

std::string WebServiceUrl(std::string_view host, int32_t port) {
    return Format("{0}://{1}:{2}/", kScheme.Value(), host, port);
}

} // namespace Network
