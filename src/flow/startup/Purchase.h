#pragma once

#include "engine/reflect/Reflect.h"

ENUM(Market, AppStore = 1, PlayStore = 2, OneStore = 3, Zelqor = 5, MSStore = 8, Steam = 9);

namespace Purchase {

/// The store that this build is sold in.
constexpr Market GetMarkeType() {
    return Market::PlayStore;
}

} // namespace Purchase
