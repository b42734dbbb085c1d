#include "engine/os/files/Gzip.h"
#include "flow/startup/StartupServices.h"
#include "fuzz/FuzzTarget.h"

// The input is the BSON document, since random bytes would never get past the checksum around it.
FUZZ_TARGET(StartupFile) {
    try {
        const auto services = StartupServices::Services::Parse(Gzip(input));
        if (const auto* service = services.Find(Market::PlayStore, "1.0.0"))
            service->IsFlag(StartupFlag::COUPON);
    } catch (const std::runtime_error&) {
        return;
    }
}
