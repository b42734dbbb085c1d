/*
 * Loads the build's version data through Resources on every call, so callers must check the result
 * for empty.
 */
#include "flow/startup/BuidInfo.h"

#include "engine/resources/Resources.h"

namespace BuildInfoUtility {

DEFINE_TYPE(BuidInfo);

Ref<BuidInfo> BuidInfo::Instance() {
    const Ref<BuidInfo> info = Resources::Load<BuidInfo>("BuildInfo/BuildInfoSettings");
    if (!info)
        Log::Error("build info resource is missing");
    return info;
}

} // namespace BuildInfoUtility
