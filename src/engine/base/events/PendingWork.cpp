#include "engine/base/events/PendingWork.h"

#include <atomic>

namespace {

// Only a count, which orders nothing: a result reaches the loop through its own lock. Were it ordered, the wait of
// virtual time would order the loop after every worker, and ThreadSanitizer would miss a race that the real clock
// allows.
std::atomic<int> held = 0;

} // namespace

PendingWork::PendingWork() {
    held.fetch_add(1, std::memory_order_relaxed);
}

PendingWork::~PendingWork() {
    held.fetch_sub(1, std::memory_order_relaxed);
}

bool PendingWork::Any() {
    return held.load(std::memory_order_relaxed) > 0;
}
