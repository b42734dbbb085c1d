/*
 * Queues work on the loop, then marks the operation done and calls its listeners.
 */
#include "engine/resources/AsyncOperation.h"

#include "engine/base/Log.h"
#include "engine/time/Loop.h"

void AsyncOperation::Schedule(Shared<AsyncOperation> operation, Callback<> work) {
    Loop::Post([operation = std::move(operation), work = std::move(work)] {
        Guarded(work);
        // Set before the calls, so that a listener added by another listener runs at once.
        operation->done = true;
        std::exchange(operation->listeners, {})();
    });
}

void AsyncOperation::OnCompleted(const Callback<>& listener) {
    if (done)
        listener();
    else
        listeners += listener;
}
