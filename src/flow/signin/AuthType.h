#pragma once

#include "engine/reflect/Reflect.h"

namespace Society {

/// The numbers are stored and sent. Only Device, Google, Apple and OneStore have a provider.
ENUM(AuthType, None, Device, FaceBook, Google, Apple, PortalA, PortalB, OneStore);

} // namespace Society
