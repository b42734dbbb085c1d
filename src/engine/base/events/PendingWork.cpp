#include "engine/base/events/PendingWork.h"

#include <atomic>

namespace {

std::atomic<int> held = 0;

} // namespace

PendingWork::PendingWork() {
    ++held;
}

PendingWork::~PendingWork() {
    --held;
}

bool PendingWork::Any() {
    return held > 0;
}
