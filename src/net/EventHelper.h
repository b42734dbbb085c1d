#pragma once

#include "engine/base/events/Callback.h"

namespace EventHelper {

/// Whether the handler's functions occur, in order and in a row, among the publisher's. False when either is empty.
bool HasBound(const DelegateBase& publisher, const DelegateBase& handler);

} // namespace EventHelper
