#pragma once

#include "engine/Prelude.h"

namespace BuildInfoUtility {

/// What the build says about itself.
class BuidInfo : public Component {
public:
    /// Empty, with an error in the log, when the resource is missing.
    static Ref<BuidInfo> Instance();

    std::string Version;
    std::string BuildNumber;

    REFLECT(BuidInfo, Component, FIELDS(Version, BuildNumber));
};

} // namespace BuildInfoUtility
