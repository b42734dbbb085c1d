#include "net/web/WebScheme.h"

#include "engine/Prelude.h"
#include "engine/os/files/Settings.h"

namespace Network {
namespace {

const Setting kScheme("web.scheme");

const std::string& Scheme() {
    const std::string& scheme = kScheme.Value();
    if (scheme != "http" && scheme != "https")
        throw std::runtime_error(Format("the setting \"web.scheme\" is http or https, not \"{0}\"", scheme));
    return scheme;
}

} // namespace

std::string WebServiceUrl(std::string_view host, int32_t port) {
    return Format("{0}://{1}:{2}/", Scheme(), host, port);
}

} // namespace Network
