#pragma once

#include "engine/os/java/JavaPeer.h"

/// Puts a class of the test's own in place of the desktop's stand-in.
inline void ReplaceJavaClass(std::string name, std::function<void(JavaPeer& type)> define) {
    const JavaStandIn replacement(std::move(name), std::move(define));
}
